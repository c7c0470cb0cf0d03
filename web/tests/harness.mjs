// What the page's tests share: the site served on 127.0.0.1, Debian's
// chromium headless (no browser download), a page that records every console
// error and uncaught exception, and the desktop programs to compare with.
import http from 'node:http';
import { readFile, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');
export const site = process.env.ZELKOTRA_SITE || path.join(root, 'build-web/site');
export const runner = process.env.ZELKOTRA_RUN || path.join(root, 'build/zelkotra-run');
export const layoutTable = process.env.ZELKOTRA_LAYOUT_TABLE || '';
const chromium = process.env.ZELKOTRA_CHROMIUM || '/usr/bin/chromium';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.json': 'application/json', '.wasm': 'application/wasm', '.txt': 'text/plain; charset=windows-1252',
  '.xpm': 'text/plain', '.png': 'image/png', '.svg': 'image/svg+xml',
};

// A static server of the site folder, as any web server would serve it.
export async function serve(folder = site) {
  const server = http.createServer(async (req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let file = path.normalize(path.join(folder, decodeURIComponent(url.pathname)));
    if (!file.startsWith(folder)) {
      res.writeHead(403).end();
      return;
    }
    if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      res.end(body);
    } catch (e) {
      res.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return { base: `http://127.0.0.1:${port}/`, close: () => new Promise((r) => server.close(r)) };
}

export async function launch() {
  const profile = await mkdtemp(path.join(tmpdir(), 'zelkotra-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // The page's grids show their scroll bars, as the desktop's do.
    ignoreDefaultArgs: ['--hide-scrollbars'],
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`, '--window-size=1000,800'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page with an address's query and waits until the window is
// painted; every console error and uncaught exception is recorded. The
// browser's storage holds only `storage` (the page's remembered settings).
export async function open(browser, base, query = '', { storage = null } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 800 });
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('requestfailed', (r) => {
    if (!r.url().startsWith('blob:')) errors.push('request failed: ' + r.url());
  });
  // Each page starts with the storage given, not with what an earlier page remembered.
  await page.evaluateOnNewDocument((s) => {
    localStorage.clear();
    if (s !== null) localStorage.setItem('zelkotra.settings', s);
  }, storage);
  await page.goto(base + 'index.html' + query);
  await page.waitForFunction(() => document.body.dataset.ready === '1' || document.body.dataset.failed, { timeout: 30000 });
  const failed = await page.evaluate(() => document.body.dataset.failed || '');
  if (failed) throw new Error('the page failed to start: ' + failed);
  return { page, errors };
}

// Waits until the core's state has been shown (the page paints on frames).
export async function settle(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => { window.zelkotra.flush(); r(); })));
}

export async function controls(page) {
  await settle(page);
  return page.evaluate(() => window.zelkotra.core.controls());
}

// Waits until a run has ended: the clock button enabled, no timer, no slices.
export async function runEnded(page, timeout = 60000) {
  await page.waitForFunction(() => {
    const c = window.zelkotra.core.controls();
    return c.buTakt.enabled && !c.timerEnabled && !window.zelkotra.page.slicing;
  }, { timeout, polling: 20 });
  await settle(page);
}

export const sel = (name) => `[data-name="${name}"]`;

// Opens the page, runs the test body, and fails on any console error.
export async function withPage(browser, base, query, body, options) {
  const { page, errors } = await open(browser, base, query, options);
  try {
    await body(page);
    await settle(page);
  } finally {
    await page.close();
  }
  if (errors.length) throw new Error('console errors: ' + errors.join('; '));
}

// Presses a key with modifiers held ("Control", "Alt").
export async function chord(page, modifiers, key) {
  for (const m of modifiers) await page.keyboard.down(m);
  await page.keyboard.press(key);
  for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
  await settle(page);
}

// The page's downloads from now on, by name: the bytes of each.
export async function recordDownloads(page) {
  await page.evaluate(() => { window.zelkotraDownloads = []; });
}

export async function downloaded(page, name) {
  await page.waitForFunction((n) => window.zelkotraDownloads.some((d) => d.name === n), { timeout: 10000 }, name);
  return Buffer.from(await page.evaluate(async (n) => {
    const d = window.zelkotraDownloads.find((x) => x.name === n);
    return [...new Uint8Array(await d.blob.arrayBuffer())];
  }, name));
}

// Answers the page's save dialog with a file name and a type (by its index).
export async function saveAs(page, name, typeIndex = null) {
  await page.waitForSelector('dialog[open] input[type=text]');
  await page.$eval('dialog[open] input[type=text]', (e) => { e.value = ''; });
  if (typeIndex !== null) await page.select('dialog[open] select', String(typeIndex));
  await page.type('dialog[open] input[type=text]', name);
  await page.keyboard.press('Enter');
}
