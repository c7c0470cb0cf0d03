// Start-up of the page: the module, the texts and the glyphs, the window
// built and laid out, then the core's start-up with the address's files and
// settings (index.html?mps=examples/isa.mpd&ram=examples/sum.ras&lang=en&speed=3).
import ZelkotraModule from './zelkotra.js';
import { Texts } from './texts.js';
import { loadGlyphs } from './glyphs.js';
import { Page, WINDOW } from './page.js';
import { Settings } from './settings.js';
import { putBytes, extensionOf, MpsExtensions, RamExtensions } from './files.js';

async function fetchFile(page, address) {
  const url = new URL(address, location.href);
  const response = await fetch(url);
  if (!response.ok) throw new Error(`Cannot open file ${address}`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  return putBytes(page.FS, decodeURIComponent(url.pathname.split('/').pop()), bytes);
}

async function main() {
  const params = new URLSearchParams(location.search);
  const settings = new Settings();
  const texts = new Texts();
  const [module, glyphs] = await Promise.all([ZelkotraModule(), loadGlyphs(), texts.load(settings.language(params))]);
  // The desktop window's measures (its menu bar, the grids' frames and scroll
  // bars), so that the same layout rules give the same places.
  const root = getComputedStyle(document.documentElement);
  WINDOW.menuBar = parseInt(root.getPropertyValue('--menubar'), 10);
  WINDOW.frame = parseInt(root.getPropertyValue('--frame'), 10);
  WINDOW.bar = parseInt(root.getPropertyValue('--bar'), 10);
  const page = new Page(module, texts, glyphs, settings);
  page.build();
  const { args, fast } = settings.startOptions(params);
  // The address's files, loaded by start-up like files named on the command line.
  for (const [key, extensions] of [['mps', MpsExtensions], ['ram', RamExtensions]]) {
    const address = params.get(key);
    if (!address) continue;
    try {
      if (!extensions.includes(extensionOf(address))) throw new Error(`${address}: ${key}`);
      args.push(await fetchFile(page, address));
    } catch (e) {
      page.errorReport(String(e.message || e));
    }
  }
  const list = new module.StringList();
  for (const a of args) list.push_back(a);
  page.core.startUp(list);
  list.delete();
  if (fast !== null) page.core.setSpeed(fast);
  page.layout();
  page.GrMps.rebuildDue = page.GrRam.rebuildDue = true;
  page.flush();
  page.showAll();
  settings.started = true;
  settings.remember(page);
  // The window starts with the focus on the clock button.
  page.BuTakt.focus();
  requestAnimationFrame(() => {
    window.zelkotra.paintedAt = performance.now();
    document.body.dataset.ready = '1';
  });
  window.zelkotra = { page, core: page.core, module, flush: () => page.flush(), paintedAt: null };
}

main().catch((e) => {
  console.error(e);
  document.body.dataset.failed = String(e && e.message || e);
  document.getElementById('client').textContent = 'Zelkotra could not start: ' + document.body.dataset.failed;
});
