// Renders the README's picture of the web page beside the desktop window, in
// the same scene (AX + 1 into AX by hand: gates 1, 7 and 0, one ALU clock):
//
//   node web/tests/side-by-side.mjs DESKTOP.png OUT.png
//
// DESKTOP.png is the desktop window's picture of that scene
// (build/zelkotra-screenshot DESKTOP.png examples/isa.mpd examples/sum.ras).
import { readFileSync, writeFileSync } from 'node:fs';
import { serve, launch, open, settle, sel } from './harness.mjs';

const [desktopFile, outFile] = process.argv.slice(2);
if (!desktopFile || !outFile) {
  console.error('usage: node web/tests/side-by-side.mjs DESKTOP.png OUT.png');
  process.exit(2);
}
const server = await serve();
const browser = await launch();
try {
  // The slowest speed holds the ALU phase on the screen; the desktop's
  // speed comes back before the picture is taken.
  const { page, errors } = await open(browser, server.base, '?mps=examples/isa.mpd&ram=examples/sum.ras&speed=13');
  await page.evaluate(() => {
    const c = window.zelkotra.core;
    c.regTyped(0, '81');
    c.regTyped(2, '02');
    for (const g of [1, 7, 0]) c.gateClick(g);
  });
  await page.click(sel('BuTakt'));
  await page.evaluate(() => window.zelkotra.core.setSpeed(8));
  await settle(page);
  await page.mouse.move(0, 0);
  const box = await (await page.$('#window')).boundingBox();
  const web = await page.screenshot({ clip: { x: box.x + 1, y: box.y + 1, width: 728, height: 552 }, encoding: 'base64' });
  if (errors.length) throw new Error(errors.join('; '));
  const desktop = readFileSync(desktopFile).toString('base64');
  // The two pictures side by side, each under its name, drawn by the browser.
  await page.setContent('<canvas id="c"></canvas>');
  const png = await page.evaluate(async (a, b) => {
    const load = (data) => new Promise((resolve) => {
      const i = new Image();
      i.onload = () => resolve(i);
      i.src = 'data:image/png;base64,' + data;
    });
    const [left, right] = [await load(a), await load(b)];
    const c = document.getElementById('c');
    const gap = 16;
    const head = 28;
    c.width = left.width + right.width + 3 * gap;
    c.height = Math.max(left.height, right.height) + head + gap;
    const ctx = c.getContext('2d');
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, c.width, c.height);
    ctx.fillStyle = '#000';
    ctx.font = 'bold 15px "Liberation Sans", Arial, sans-serif';
    ctx.fillText('Desktop (Qt)', gap, 20);
    ctx.fillText('Web page (WebAssembly, Chromium)', 2 * gap + left.width, 20);
    ctx.drawImage(left, gap, head);
    ctx.drawImage(right, 2 * gap + left.width, head);
    return c.toDataURL('image/png').split(',')[1];
  }, desktop, web);
  writeFileSync(outFile, Buffer.from(png, 'base64'));
  console.log(outFile);
} finally {
  await browser.close();
  await server.close();
}
