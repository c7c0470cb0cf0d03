// The page's controls beyond the core's rules: the picture of the data path
// as SVG and PNG, the key hook's gate keys and row keys, access keys, the
// hint switch, the picture and its explanation, printing the listing, the
// window's resizing and the six file formats.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, mkdtempSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serve, launch, settle, controls, sel, withPage, chord, recordDownloads, downloaded, saveAs, root, runner } from './harness.mjs';

let server;
let browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser.close();
  await server.close();
});
const run = (query, body, options) => withPage(browser, server.base, query, body, options);
const EXAMPLES = '?mps=examples/isa.mpd&ram=examples/sum.ras';

test('"Bild speichern..." saves the data path with its ribbons as SVG and as PNG', async () => {
  // The slowest speed holds the ALU phase (and its ribbons) while the pictures are taken.
  await run(EXAMPLES + '&speed=13', async (page) => {
    await recordDownloads(page);
    // AX + 1 into AX by hand: gates 1, 7, 0 and one ALU clock show the ribbons.
    await page.click(sel('EdAX'), { clickCount: 3 });
    await settle(page);
    await page.keyboard.type('81');
    for (const g of ['1', '7', '0']) await page.click(sel('Tor_' + g));
    await page.click(sel('BuTakt'));
    await settle(page);
    await chord(page, ['Alt'], 'KeyD');
    await page.keyboard.press('KeyB');
    await saveAs(page, 'datenpfad.svg');
    const svg = (await downloaded(page, 'datenpfad.svg')).toString('utf8');
    assert.match(svg, /^<svg /);
    assert.match(svg, /stroke="rgb\(255,255,0\)"/, 'a yellow bit line of the active transfer');
    assert.match(svg, />82</, 'the register field AL with its value');
    // A bare name gets the type chosen: PNG.
    await chord(page, ['Alt'], 'KeyD');
    await page.keyboard.press('KeyB');
    await saveAs(page, 'datenpfad', 0);
    const png = await downloaded(page, 'datenpfad.png');
    assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    assert.ok(png.length > 2000, `a PNG of ${png.length} bytes`);
  });
});

test('the key hook: Control with a digit works a gate, Control with Insert and Delete edits the rows', async () => {
  await run(EXAMPLES, async (page) => {
    await page.focus(sel('BuTakt'));
    await chord(page, ['Control'], 'Digit1');
    assert.equal(await page.$eval(sel('Tor_1'), (e) => e.dataset.open), '1');
    assert.equal(await page.$eval(sel('Tor_1'), (e) => e.getAttribute('aria-description')), 'Tor schließen');
    await chord(page, ['Control'], 'Digit1');
    assert.equal(await page.$eval(sel('Tor_1'), (e) => e.dataset.open), '0');
    // In the store grid: Control+Insert inserts a row before the current one.
    const row = (r) => page.evaluate((x) => window.zelkotra.core.cellText(0, 1, x), r);
    const first = await row(1);
    const second = await row(2);
    await page.click(`${sel('GrMps')} .cell[data-col="1"][data-row="1"]`);
    await settle(page);
    await chord(page, ['Control'], 'Insert');
    assert.equal(await row(1), '');
    assert.equal(await row(2), first);
    await chord(page, ['Control'], 'Delete');
    assert.equal(await row(1), first);
    assert.equal(await row(2), second);
  });
});

test('access keys move the focus, press buttons and open menus', async () => {
  await run('', async (page) => {
    await chord(page, ['Alt'], 'KeyA');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'EdAX');
    await chord(page, ['Alt'], 'KeyL');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'EdAL');
    await chord(page, ['Alt'], 'KeyM');
    assert.equal(await page.evaluate(() => document.activeElement.closest('fieldset').dataset.name), 'RaRam');
    // Alt+D is the menu "Datei", not the field DR.
    await chord(page, ['Alt'], 'KeyD');
    assert.equal(await page.$eval('.menu', (m) => m.dataset.name), 'MeDatei');
    await page.keyboard.press('Escape');
    assert.equal(await page.$('.menu'), null);
    // Alt+T presses the clock button ("Alu-&Takt"): AL is computed.
    await page.click(sel('EdAX'), { clickCount: 3 });
    await settle(page);
    await page.keyboard.type('41');
    for (const g of ['1', '7', '0']) await page.click(sel('Tor_' + g));
    await chord(page, ['Alt'], 'KeyT');
    await page.waitForFunction(() => window.zelkotra.core.registers().AX === 0x42, { timeout: 5000 });
  });
});

test('the hint switch, the picture and its explanation, and printing the listing', async () => {
  await run(EXAMPLES, async (page) => {
    assert.equal(await page.$eval(sel('EdAX'), (e) => e.title), 'Akkumulator');
    await chord(page, ['Alt'], 'KeyE');
    await page.keyboard.press('KeyH');
    await settle(page);
    assert.equal(await page.$eval(sel('EdAX'), (e) => e.title), '');
    assert.equal((await controls(page)).hintsShown, false);
    // A click on the picture shows its explanation, a click on that the picture.
    await page.click(sel('ImNeum'));
    assert.equal(await page.$eval(sel('MoNeum'), (e) => e.hidden), false);
    assert.match(await page.$eval(sel('MoNeum'), (e) => e.textContent), /John von Neumann/);
    await page.click(sel('MoNeum'));
    assert.equal(await page.$eval(sel('ImNeum'), (e) => e.hidden), false);
    // F8 prints the store's listing through the browser's print.
    await page.evaluate(() => { window.print = () => { window.printed = document.getElementById('printout').textContent; }; });
    await page.keyboard.press('F8');
    const printed = await page.evaluate(() => window.printed);
    assert.match(printed, /isa\.mpd/);
    assert.match(printed, /AR:=IP/);
    // F1 shows the help text in a dialog of the page.
    await page.keyboard.press('F1');
    await page.waitForSelector('dialog[open][data-name="HelpDialog"]');
    assert.ok((await page.$eval('dialog[open] .body', (e) => e.textContent)).length > 500);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  });
});

test('a larger window moves the regions as the resize rules of the desktop do', async () => {
  await run('', async (page) => {
    const bounds = () => page.evaluate(() => {
      const out = {};
      for (const n of ['GrMps', 'GrRam', 'PaMain', 'EdAX']) {
        const e = document.querySelector(`[data-name="${n}"]`);
        out[n] = [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight];
      }
      return out;
    });
    const start = await bounds();
    await page.$eval('#window', (w) => { w.style.height = '652px'; });
    await page.waitForFunction((top) => document.querySelector('[data-name="PaMain"]').offsetTop === top + 100, {}, start.PaMain[1]);
    const taller = await bounds();
    assert.deepEqual(taller.PaMain, [start.PaMain[0], start.PaMain[1] + 100, start.PaMain[2], start.PaMain[3]]);
    assert.deepEqual(taller.GrMps, [start.GrMps[0], start.GrMps[1], start.GrMps[2], start.GrMps[3] + 100]);
    assert.deepEqual(taller.GrRam, [start.GrRam[0], start.GrRam[1] + 100, start.GrRam[2], start.GrRam[3]]);
    assert.deepEqual(taller.EdAX, start.EdAX);
    await page.$eval('#window', (w) => { w.style.width = '828px'; });
    await page.waitForFunction((w) => document.querySelector('[data-name="GrRam"]').offsetWidth === w + 100, {}, start.GrRam[2]);
    // Back at the smallest size the layout is the first layout again.
    await page.$eval('#window', (w) => { w.style.width = '728px'; w.style.height = '552px'; });
    await page.waitForFunction((top) => document.querySelector('[data-name="PaMain"]').offsetTop === top, {}, start.PaMain[1]);
    assert.deepEqual(await bounds(), start);
  });
});

test('files of all six formats dropped onto the page load by their extension', async () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'zelkotra-formats-'));
  const isa = path.join(root, 'examples/isa.mpd');
  const sum = path.join(root, 'examples/sum.ras');
  // zelkotra-run writes each format from the examples.
  const files = { mpd: 'isa.mpd', mps: 'isa.mps', ras: 'sum.ras', rad: 'sum.rad', ram: 'sum.ram', erm: 'sum.erm' };
  for (const [ext, name] of Object.entries(files)) {
    const target = path.join(dir, name);
    const option = ext === 'mpd' || ext === 'mps' ? '--save-mps' : '--save-ram';
    execFileSync(runner, ['--until', 'none', option, target, isa, sum]);
  }
  for (const [ext, name] of Object.entries(files)) {
    await run('', async (page) => {
      await recordDownloads(page);
      await page.evaluate(async (fileName, bytes) => {
        const data = new DataTransfer();
        data.items.add(new File([new Uint8Array(bytes)], fileName));
        document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
      }, name, [...readFileSync(path.join(dir, name))]);
      await page.waitForFunction((n) => window.zelkotra.core.controls().caption.includes(n), { timeout: 10000 }, name);
      if (ext === 'mpd' || ext === 'mps') {
        // The store as loaded, saved again as a listing: the bytes zelkotra-run
        // saves after loading the same file.
        const again = path.join(dir, `again-${ext}`, 'again.mpd');
        mkdirSync(path.dirname(again));
        execFileSync(runner, ['--until', 'none', '--save-mps', again, path.join(dir, name)]);
        await page.keyboard.press('F6');
        await saveAs(page, 'again.mpd');
        assert.deepEqual(await downloaded(page, 'again.mpd'), readFileSync(again), ext);
      } else {
        const want = JSON.parse(execFileSync(runner, ['--json', '--until', 'none', path.join(dir, name)], { encoding: 'utf8' }));
        const ram = await page.evaluate(() => window.zelkotra.core.ram());
        assert.equal(ram.map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join(''), want.ram, ext);
      }
    });
  }
});
