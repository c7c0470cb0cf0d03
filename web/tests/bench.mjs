// The page's figures (a benchmark, not a test): the module's size gzipped,
// the time from navigation to a painted window in headless chromium, the
// cycles per second of a run without timer in the page against zelkotra-run
// on the same machine, and how soon Stop and Space act during that run.
//
//   scripts/web-test.sh --bench
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { serve, launch, open, runEnded, sel, root, runner, site } from './harness.mjs';

const gz = (name) => gzipSync(readFileSync(path.join(site, name)), { level: 9 }).length;
const kib = (n) => (n / 1024).toFixed(1) + ' KiB';
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];

const server = await serve();
const browser = await launch();
try {
  const wasm = gz('zelkotra.wasm');
  const js = gz('zelkotra.js');
  console.log(`size: zelkotra.wasm ${kib(wasm)} + zelkotra.js ${kib(js)} = ${kib(wasm + js)} gzipped`);

  const painted = [];
  for (let i = 0; i < 5; ++i) {
    const { page } = await open(browser, server.base, '?mps=examples/isa.mpd&ram=examples/sum.ras');
    painted.push(await page.evaluate(() => window.zelkotra.paintedAt));
    await page.close();
  }
  console.log(`painted window: ${median(painted).toFixed(0)} ms after navigation (median of 5: ${painted.map((t) => t.toFixed(0)).join(', ')})`);

  // zelkotra-run on the endless loop, a fixed number of cycles; the best of
  // three runs, as for the page below (the machine is shared: the best run
  // is the one least disturbed).
  const loop = path.join(root, 'bench/loop.mpd');
  const cycles = 20_000_000;
  const nativeRates = [];
  for (let i = 0; i < 3; ++i) {
    const t0 = process.hrtime.bigint();
    try {
      execFileSync(runner, ['--max-cycles', String(cycles), loop], { stdio: 'ignore' });
    } catch (e) {
      if (e.status !== 3) throw e;  // 3: the cycle bound was reached
    }
    nativeRates.push(cycles / (Number(process.hrtime.bigint() - t0) / 1e9));
  }
  const native = Math.max(...nativeRates);

  const { page, errors } = await open(browser, server.base, '');
  await page.evaluate(async (bytes) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], 'loop.mpd'));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, [...readFileSync(loop)]);
  await page.waitForFunction(() => window.zelkotra.core.controls().caption.includes('loop.mpd'));
  await page.click(`${sel('RaTor')} label:nth-of-type(1) input`);
  await page.click(`${sel('RaTakt')} label:nth-of-type(4) input`);
  await page.evaluate(() => {
    const s = document.querySelector('[data-name="TrZeit"]');
    s.value = -3;
    s.dispatchEvent(new Event('input'));
  });
  const rates = [];
  const stops = [];
  const spaces = [];
  for (let round = 0; round < 3; ++round) {
    await page.click(sel('BuTakt'));
    const start = await page.evaluate(() => [performance.now(), window.zelkotra.core.cycles()]);
    await new Promise((r) => setTimeout(r, 2000));
    await page.keyboard.press('Space');
    spaces.push(await page.evaluate(() => window.zelkotra.page.timing.spaceWait));
    await new Promise((r) => setTimeout(r, 1000));
    const end = await page.evaluate(() => [performance.now(), window.zelkotra.core.cycles()]);
    rates.push((end[1] - start[1]) / ((end[0] - start[0]) / 1000));
    await page.click(sel('BuStopp'));
    await runEnded(page, 5000);
    stops.push(await page.evaluate(() => window.zelkotra.page.timing.runEnded - window.zelkotra.page.timing.stopEvent));
  }
  const web = Math.max(...rates);
  console.log(`run without timer (best of 3): page ${(web / 1e6).toFixed(2)} M cycles/s, zelkotra-run ${(native / 1e6).toFixed(2)} M cycles/s, ratio ${(web / native).toFixed(2)}`);
  console.log(`Stop: run ended ${stops.map((t) => t.toFixed(1)).join(', ')} ms after the click`);
  console.log(`Space: handled ${spaces.map((t) => t.toFixed(1)).join(', ')} ms after the key`);
  if (errors.length) console.log('console errors: ' + errors.join('; '));
} finally {
  await browser.close();
  await server.close();
}
