// The web page in Debian's chromium: the desktop window's layout, a run to
// halt equal to zelkotra-run's, the editing rules through real keys, files
// in and out, Space and Stop during a run without timer, stepping back and
// breakpoints, the English page, the two text windows. Every test fails on a
// console error.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, existsSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serve, launch, open, settle, controls, runEnded, sel, root, runner, layoutTable, chord,
  recordDownloads, downloaded, saveAs, withPage as harnessWithPage } from './harness.mjs';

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

// Opens the page, runs the test body, and fails on any console error.
const withPage = (query, body, options) => harnessWithPage(browser, server.base, query, body, options);

const EXAMPLES = '?mps=examples/isa.mpd&ram=examples/sum.ras';

// Clicks a radio group's item; the page shows the new items at its next frame.
async function clickItem(page, group, index) {
  await settle(page);
  await page.click(`${sel(group)} label:nth-of-type(${index + 1}) input`);
  await settle(page);
}

async function setSpeed(page, position) {
  await page.evaluate((p) => {
    const s = document.querySelector('[data-name="TrZeit"]');
    s.value = p;
    s.dispatchEvent(new Event('input'));
  }, position);
}

// zelkotra-run's final state; a run that stopped at a breakpoint exits with 5.
function runnerState(...args) {
  try {
    return JSON.parse(execFileSync(runner, ['--json', ...args], { encoding: 'utf8' }));
  } catch (e) {
    if (e.status !== 5) throw e;
    return JSON.parse(e.stdout);
  }
}

async function pageState(page) {
  return page.evaluate(() => ({ regs: window.zelkotra.core.registers(), ram: window.zelkotra.core.ram() }));
}

function hex(n) {
  return n.toString(16).toUpperCase().padStart(2, '0');
}

test('every named control stands where the desktop window has it, with its accessible name', async (t) => {
  if (!layoutTable || !existsSync(layoutTable)) {
    t.skip('no desktop layout table (ZELKOTRA_LAYOUT_TABLE from build/zelkotra-layout)');
    return;
  }
  const table = JSON.parse(readFileSync(layoutTable, 'utf8'));
  await withPage('', async (page) => {
    const shown = await page.evaluate(() => {
      const client = document.getElementById('client').getBoundingClientRect();
      const out = {};
      for (const e of document.querySelectorAll('#client [data-name]')) {
        if (e.offsetParent === null && e.tagName !== 'CANVAS') continue;
        const r = e.getBoundingClientRect();
        out[e.dataset.name] = { bounds: [r.left - client.left, r.top - client.top, r.width, r.height].map(Math.round),
          name: e.getAttribute('aria-label') || '' };
      }
      const win = document.getElementById('window');
      out.Client = { bounds: [0, document.getElementById('client').offsetTop, client.width, client.height].map(Math.round) };
      out.Window = { bounds: [0, 0, win.clientWidth, win.clientHeight] };
      return out;
    });
    // Labels size themselves to their texts' fonts; their places are compared.
    const placeOnly = new Set(['LaMps', 'LaAdrBus', 'LaDatBus', 'LaSig', 'LaOP', 'LaIP', 'LaBX', 'LaAX', 'LaDR', 'LaAR',
      'LaALU', 'LaZeit']);
    const mustHave = ['GrMps', 'GrRam', 'PaMain', 'Bx', 'ImNeum', 'EdAX', 'EdBX', 'EdIP', 'EdOP', 'EdAR', 'EdDR', 'EdAL',
      'PaALU', 'PaSignF', 'RaTor', 'RaTakt', 'RaRam', 'BuTakt', 'TrZeit', 'Tor_0', 'Tor_F', 'La_0'];
    let compared = 0;
    for (const [name, desk] of Object.entries(table)) {
      if (name === 'MenuBar') continue;
      const web = shown[name];
      if (!web) {
        assert.ok(!mustHave.includes(name), `${name} is missing on the page`);
        continue;
      }
      const want = placeOnly.has(name) ? desk.bounds.slice(0, 2) : desk.bounds;
      const got = placeOnly.has(name) ? web.bounds.slice(0, 2) : web.bounds;
      assert.deepEqual(got, want, `bounds of ${name}`);
      if (desk.name && name !== 'Window') assert.equal(web.name, desk.name, `accessible name of ${name}`);
      ++compared;
    }
    for (const name of mustHave) assert.ok(table[name] && shown[name], `${name} compared`);
    assert.ok(compared >= 40, `only ${compared} controls compared`);
  });
});

test('the data path has the 39 points of the desktop rules and draws idle ribbons', async () => {
  await withPage('', async (page) => {
    const r = await page.evaluate(() => ({
      points: window.zelkotra.page.layoutState.points,
      dark: (() => {
        const c = document.querySelector('[data-name="Bx"]');
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let n = 0;
        for (let i = 3; i < d.length; i += 4) if (d[i] > 0) ++n;
        return n;
      })(),
    }));
    assert.equal(r.points.length, 39);
    assert.ok(r.dark > 1000, 'the idle bus lines are drawn');
  });
});

test('a run of isa.mpd with sum.ras to halt gives the registers and RAM zelkotra-run gives', async () => {
  const want = runnerState(path.join(root, 'examples/isa.mpd'), path.join(root, 'examples/sum.ras'));
  // Without timer in batches (-3), step by step (0), and on the browser's timer (1: 10 ms).
  for (const speed of [-3, 0, 1]) {
    await withPage(EXAMPLES, async (page) => {
      await clickItem(page, 'RaTor', 0);  // "Automatisch aus MPS"
      await clickItem(page, 'RaTakt', 3);  // "bis Halt"
      await setSpeed(page, speed);
      await page.click(sel('BuTakt'));
      await runEnded(page);
      const got = await pageState(page);
      for (const reg of ['AX', 'BX', 'IP', 'OP', 'AR', 'DR', 'AL']) assert.equal(hex(got.regs[reg]), want[reg], `${reg} at speed ${speed}`);
      assert.equal(got.ram.map(hex).join(''), want.ram, `RAM at speed ${speed}`);
      // The register fields show the registers.
      const ax = await page.$eval(sel('EdAX'), (e) => e.value);
      assert.equal(ax, want.AX);
    });
  }
});

// Waits until a register field has the focus and its whole text selected,
// which the page does at its next turn after the focus came (a loaded machine
// may take several frames).
async function fieldSelected(page, name) {
  await page.waitForFunction((s) => {
    const e = document.querySelector(s);
    return document.activeElement === e && e.selectionStart === 0 && e.selectionEnd === e.value.length;
  }, { timeout: 5000 }, sel(name));
}

test('typing into register fields and grids follows the editing rules', async () => {
  await withPage('', async (page) => {
    // A register field: letters turn upper case, a third character does not fit.
    // (The field selects its text once it has the focus, at the page's next turn.)
    await page.click(sel('EdBX'), { clickCount: 3 });
    await fieldSelected(page, 'EdBX');
    await page.keyboard.type('abc');
    assert.equal(await page.$eval(sel('EdBX'), (e) => e.value), 'AB');
    assert.equal((await pageState(page)).regs.BX, 0xab);
    // 80 into AX shows the sign.
    await page.click(sel('EdAX'), { clickCount: 3 });
    await fieldSelected(page, 'EdAX');
    await page.keyboard.type('80');
    assert.equal((await controls(page)).sign, '1');
    // A bad character in a register field: the message box, modal in the
    // page (a click beside it does nothing); Enter closes it.
    await page.click(sel('EdIP'), { clickCount: 3 });
    await settle(page);
    await page.keyboard.type('g');
    await page.waitForSelector('dialog[open]');
    assert.match(await page.$eval('dialog[open] .body', (e) => e.textContent), /Eingabe ist ung/);
    await page.click(sel('EdOP'));
    assert.ok(await page.$('dialog[open]'), 'the box stays until it is answered');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    assert.equal(await page.$eval(sel('EdIP'), (e) => e.value), '');
    // The RAM grid: typing into a data cell writes the byte (the data view's
    // columns hold 16 bytes each: column 3, row 1 is address 20).
    const cell = await page.$(`${sel('GrRam')} .cell[data-col="3"][data-row="1"]`);
    await cell.click();
    await settle(page);
    await page.keyboard.type('3f');
    await settle(page);
    assert.equal((await pageState(page)).ram[0x20], 0x3f);
    // The store grid: a comment, a gate mark by the key "x", a follow-up address.
    const comment = await page.$(`${sel('GrMps')} .cell[data-col="1"][data-row="2"]`);
    await comment.click();
    await settle(page);
    await page.keyboard.type('Holen');
    await settle(page);
    const texts = await page.evaluate(() => [window.zelkotra.core.cellText(0, 1, 2)]);
    assert.equal(texts[0], 'Holen');
    // A comment longer than 12 characters: the message, the text cut.
    await page.keyboard.type('ABCDEFGHIJ');
    await settle(page);
    const message = await page.$('dialog[open]');
    assert.ok(message, 'the message about the comment');
    assert.match(await page.$eval('dialog[open] .body', (e) => e.textContent), /12 Zeichen/);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    const comment12 = await page.evaluate(() => window.zelkotra.core.cellText(0, 1, 2));
    assert.ok(comment12.length <= 12, comment12);
    // A right click on a gate cell marks the gate in that row, a second one
    // takes the mark away.
    const gate5 = `${sel('GrMps')} .cell[data-col="7"][data-row="3"]`;
    await page.click(gate5, { button: 'right' });
    await settle(page);
    assert.notEqual(await page.evaluate(() => window.zelkotra.core.cellText(0, 7, 3)), '');
    await page.click(gate5, { button: 'right' });
    await settle(page);
    assert.equal(await page.evaluate(() => window.zelkotra.core.cellText(0, 7, 3)), '');
  });
});

test('a microprogram saved as a download has the bytes zelkotra-run saves, and loads again', async () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'zelkotra-web-'));
  const mpd = path.join(dir, 'isa.mpd');
  const ras = path.join(dir, 'sum.ras');
  execFileSync(runner, ['--until', 'none', '--save-mps', mpd, '--save-ram', ras,
    path.join(root, 'examples/isa.mpd'), path.join(root, 'examples/sum.ras')]);
  await withPage(EXAMPLES, async (page) => {
    await page.evaluate(() => { window.zelkotraDownloads = []; });
    const saved = async (key, name) => {
      await page.keyboard.press(key);
      await page.waitForSelector('dialog[open] input[type=text]');
      await page.$eval('dialog[open] input[type=text]', (e) => { e.value = ''; });
      await page.type('dialog[open] input[type=text]', name);
      await page.keyboard.press('Enter');
      await page.waitForFunction((n) => window.zelkotraDownloads.some((d) => d.name === n), {}, name);
      return page.evaluate(async (n) => {
        const d = window.zelkotraDownloads.find((x) => x.name === n);
        return [...new Uint8Array(await d.blob.arrayBuffer())];
      }, name);
    };
    const mpsBytes = await saved('F6', 'isa.mpd');
    assert.deepEqual(Buffer.from(mpsBytes), readFileSync(mpd), 'the .mpd bytes');
    const ramBytes = await saved('F5', 'sum.ras');
    assert.deepEqual(Buffer.from(ramBytes), readFileSync(ras), 'the .ras bytes');
    // Cleared, then the saved file loads through the file chooser.
    await page.keyboard.press('F10');
    await settle(page);
    assert.equal(await page.evaluate(() => window.zelkotra.core.cellText(0, 1, 1)), '');
    // The chooser is intercepted first (a round trip to the browser), then F4 opens it.
    const waiting = page.waitForFileChooser({ timeout: 15000 });
    await new Promise((r) => setTimeout(r, 300));
    await page.keyboard.press('F4');
    const chooser = await waiting;
    await chooser.accept([mpd]);
    await page.waitForFunction(() => window.zelkotra.core.cellText(0, 1, 1) !== '');
    await settle(page);
    const c = await controls(page);
    assert.match(c.caption, /isa\.mpd/);
    // A file dropped onto the page loads as well: the RAM, by its extension.
    await page.keyboard.press('F9');
    await page.evaluate(async (bytes) => {
      const file = new File([new Uint8Array(bytes)], 'dropped.ras');
      const data = new DataTransfer();
      data.items.add(file);
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, [...readFileSync(ras)]);
    await page.waitForFunction(() => window.zelkotra.core.controls().caption.includes('dropped.ras'));
    const want = runnerState('--until', 'none', path.join(root, 'examples/sum.ras'));
    assert.equal((await pageState(page)).ram.map(hex).join(''), want.ram);
  });
});

test('Space and Stop act during a run without timer', async () => {
  const loop = [...readFileSync(path.join(root, 'bench/loop.mpd'))];
  await withPage('?speed=0', async (page) => {
    await page.evaluate(async (bytes) => {
      const data = new DataTransfer();
      data.items.add(new File([new Uint8Array(bytes)], 'loop.mpd'));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, loop);
    await page.waitForFunction(() => window.zelkotra.core.controls().caption.includes('loop.mpd'));
    await clickItem(page, 'RaTor', 0);
    await clickItem(page, 'RaTakt', 3);
    await setSpeed(page, -3);
    await page.click(sel('BuTakt'));
    await page.waitForFunction(() => window.zelkotra.page.slicing);
    // The page still answers: Space (a press folded into the run) and edits.
    const before = await page.evaluate(() => window.zelkotra.core.registers());
    await page.keyboard.press('Space');
    await new Promise((r) => setTimeout(r, 200));
    assert.ok(await page.evaluate(() => window.zelkotra.page.slicing), 'the run goes on after Space');
    const c = await controls(page);
    assert.equal(c.buStopp.visible, true);
    await page.click(sel('BuStopp'));
    await runEnded(page, 5000);
    const after = await page.evaluate(() => window.zelkotra.core.registers());
    assert.notDeepEqual(after, before, 'the run ran');
    // And then the user goes on: the next press of Space runs again, Stop ends it.
    await page.keyboard.press('Space');
    await page.waitForFunction(() => window.zelkotra.page.slicing);
    await page.click(sel('BuStopp'));
    await runEnded(page, 5000);
  });
});

test('a breakpoint stops the run and Ctrl+Z steps back', async () => {
  const want = runnerState('--break-row', '03', path.join(root, 'examples/isa.mpd'), path.join(root, 'examples/sum.ras'));
  await withPage(EXAMPLES, async (page) => {
    await clickItem(page, 'RaTor', 0);
    await clickItem(page, 'RaTakt', 3);
    await setSpeed(page, -3);
    // A click on row 03's address marks it.
    await page.click(`${sel('GrMps')} .cell[data-col="0"][data-row="4"]`);
    await settle(page);
    assert.ok(await page.$eval(`${sel('GrMps')} .cell[data-col="0"][data-row="4"]`, (e) => e.classList.contains('marked')));
    await page.click(sel('BuTakt'));
    await runEnded(page);
    const c = await controls(page);
    assert.match(c.laHalt, /Haltepunkt: Zeile 03/);
    assert.ok(await page.$eval(sel('LaHalt'), (e) => !e.hidden));
    const atBreak = await pageState(page);
    for (const reg of ['AX', 'BX', 'IP']) assert.equal(hex(atBreak.regs[reg]), want[reg], reg);
    // Ctrl+Z: one point back, then forward again by the same cycle.
    await page.focus(sel('BuTakt'));
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyZ');
    await page.keyboard.up('Control');
    await settle(page);
    const back = await pageState(page);
    assert.notDeepEqual(back.regs, atBreak.regs, 'stepped back');
    assert.ok((await controls(page)).canStepBack);
    // "Haltepunkte löschen" removes the mark.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyU');
    await page.keyboard.up('Alt');
    await page.waitForSelector('.menu');
    await page.keyboard.press('KeyH');
    await settle(page);
    assert.ok(!(await page.$eval(`${sel('GrMps')} .cell[data-col="0"][data-row="4"]`, (e) => e.classList.contains('marked'))));
  });
});

test('the English page shows every text in English', async () => {
  await withPage('?lang=en' + EXAMPLES.replace('?', '&'), async (page) => {
    const texts = await page.evaluate(() => ({
      menus: [...document.querySelectorAll('#menubar .entry')].map((e) => e.textContent),
      clock: document.querySelector('[data-name="BuTakt"]').textContent,
      ax: document.querySelector('[data-name="EdAX"]').getAttribute('aria-label'),
      gate: document.querySelector('[data-name="Tor_3"]').getAttribute('aria-label'),
      groups: [...document.querySelectorAll('fieldset legend')].map((e) => e.textContent),
      mps: document.querySelector('[data-name="GrMps"]').getAttribute('aria-label'),
      lang: document.documentElement.lang,
    }));
    assert.deepEqual(texts.menus,
      ['File', 'Settings', 'ClearRegister', 'Run', 'Microprogram as text', 'Program as text', 'Help']);
    assert.equal(texts.ax, 'Accumulator');
    assert.equal(texts.gate, 'Gate 3');
    assert.equal(texts.mps, 'Microprogram store');
    assert.equal(texts.lang, 'en');
    assert.doesNotMatch(texts.groups.join('|'), /Torsteuerung|Tore manuell|Anzeige/);
    // Texts the core fills with pieces: the translated template, the pieces kept.
    const c = await controls(page);
    assert.equal(c.caption, 'Microprocessor Simulation - isa.mpd - sum.ras');
    assert.equal(c.laZeit, 'Clock &time:  0.5 s');
    // The language is remembered: a page opened afterwards without lang= is English.
  });
});

test('the page remembers the language and the speed in the browser storage', async () => {
  const stored = JSON.stringify({ language: 'en', speed: 3, checks: { Hints: false } });
  await withPage('', async (page) => {
    const c = await controls(page);
    assert.equal(c.speed, 3);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.evaluate(() => window.zelkotra.core.menuItemCheck(11)), false);
    // The address wins over what is stored.
  }, { storage: stored });
  await withPage('?lang=de&speed=5', async (page) => {
    const c = await controls(page);
    assert.equal(c.speed, 5);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    // "English", last in "Einstellungen", switches the open page and is remembered.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyE');
    await page.keyboard.up('Alt');
    await page.click('[data-name="MeEnglish"]');
    await page.waitForFunction(() => document.documentElement.lang === 'en');
    await settle(page);
    assert.equal(await page.$eval(sel('EdAX'), (e) => e.getAttribute('aria-label')), 'Accumulator');
    assert.equal(await page.$eval('#menubar .entry', (e) => e.textContent), 'File');
    assert.equal(JSON.parse(await page.evaluate(() => localStorage.getItem('zelkotra.settings'))).language, 'en');
  }, { storage: stored });
});

test('loading over a changed microprogram asks first: No loads, Yes saves instead', async () => {
  await withPage(EXAMPLES, async (page) => {
    await page.evaluate(() => { window.zelkotraDownloads = []; });
    // A gate marked by hand changes the microprogram.
    await page.click(`${sel('GrMps')} .cell[data-col="7"][data-row="3"]`, { button: 'right' });
    await settle(page);
    // Yes: the save dialog instead of the load, then the download.
    await page.keyboard.press('F4');
    await page.waitForSelector('dialog[open][data-name="Question"]');
    assert.match(await page.$eval('dialog[open] .body', (e) => e.textContent), /Mps speichern \?/);
    await page.click('dialog[open] .buttons button:first-child');
    await page.waitForSelector('dialog[open][data-name="SaveDialog"]');
    await page.$eval('dialog[open] input[type=text]', (e) => { e.value = ''; });
    await page.type('dialog[open] input[type=text]', 'changed.mpd');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.zelkotraDownloads.some((d) => d.name === 'changed.mpd'));
    assert.match((await controls(page)).caption, /changed\.mpd/);
    // Changed again; No: the file chooser, and the chosen file loads.
    await page.click(`${sel('GrMps')} .cell[data-col="7"][data-row="3"]`, { button: 'right' });
    await settle(page);
    await page.keyboard.press('F4');
    await page.waitForSelector('dialog[open][data-name="Question"]');
    const waiting = page.waitForFileChooser({ timeout: 15000 });
    await new Promise((r) => setTimeout(r, 300));
    await page.keyboard.press('Escape');  // Escape answers No
    const chooser = await waiting;
    await chooser.accept([path.join(root, 'examples/isa.mpd')]);
    await page.waitForFunction(() => window.zelkotra.core.controls().caption.includes('isa.mpd'));
    assert.equal(await page.evaluate(() => window.zelkotra.core.cellText(0, 7, 3)), '', 'the mark is gone with the load');
  });
});

test('"Mikroprogramm als Text" shows the store as register transfers, applies as one step and refuses errors', async () => {
  await withPage(EXAMPLES, async (page) => {
    await page.focus(sel('EdAX'));
    await chord(page, ['Control'], 'KeyM');  // through the key hook, as on the desktop
    const text = await page.$('#MpsTextEdit');
    assert.ok(text, 'the text window opens');
    assert.equal(await page.$eval('#MpsTextEdit', (t) => t.getAttribute('aria-label')), 'Mikroprogramm als Text');
    const shown = await page.$eval('#MpsTextEdit', (t) => t.value);
    assert.match(shown, /^00 AR:=IP +AR:=IP -> 01$/m);
    // A transfer the data path cannot do: refused with its message, nothing applied.
    await page.$eval('#MpsTextEdit', (t) => { t.value = t.value.replace(/^(00 AR:=IP +)AR:=IP/m, '$1AX:=DR+AX'); t.dispatchEvent(new Event('input')); });
    await page.focus('#MpsTextEdit');
    await chord(page, ['Control'], 'Enter');
    const errors = await page.$$eval('#MpsTextErrors li', (l) => l.map((e) => e.textContent));
    assert.equal(errors.length, 1);
    assert.match(errors[0], /^Zeile \d+, Spalte \d+: DR kann nur an Eingang B der ALU/);
    assert.equal(await page.evaluate(() => window.zelkotra.core.cellText(0, 2, 1)), '');  // gate 0 of row 00 still clear
    // A transfer it can do: applied to the store as one step, which Ctrl+Z in the main window undoes.
    await page.$eval('#MpsTextEdit', (t) => { t.value = t.value.replace('AX:=DR+AX', 'AX:=DR'); t.dispatchEvent(new Event('input')); });
    await page.click('#MpsText button');
    assert.equal(await page.$$eval('#MpsTextErrors li', (l) => l.length), 0);
    assert.notEqual(await page.evaluate(() => window.zelkotra.core.cellText(0, 2, 1)), '');
    await page.focus(sel('EdAX'));
    await chord(page, ['Control'], 'KeyZ');
    assert.equal(await page.evaluate(() => window.zelkotra.core.cellText(0, 2, 1)), '');
    assert.match(await page.$eval('#MpsTextEdit', (t) => t.value), /^00 AR:=IP +AR:=IP -> 01$/m);
  });
});

// The program text window's text, state, errors and marks as the page shows them.
async function programWindow(page) {
  await settle(page);
  return page.evaluate(() => {
    const d = document.getElementById('ProgramText');
    return {
      open: d.open,
      text: document.getElementById('EdProgram').value,
      caption: d.querySelector('.caption').textContent,
      state: d.querySelector('.state').textContent,
      errors: [...d.querySelectorAll('#LbProgramErrors li')].map((e) => e.textContent),
      ip: [...d.querySelectorAll('.marks .current')].map((m) => Number(m.dataset.line)),
      errorLines: [...d.querySelectorAll('.marks .error')].map((m) => Number(m.dataset.line)),
      names: [...d.querySelectorAll('button, textarea, ul, .state')].map((e) => e.getAttribute('aria-label')),
    };
  });
}

async function typeProgram(page, text) {
  await page.$eval('#EdProgram', (t, v) => { t.value = v; t.dispatchEvent(new Event('input')); }, text);
}

test('"Programm als Text" opens by Ctrl+G, applies as one step that Ctrl+Z undoes, and an error changes nothing', async () => {
  await withPage(EXAMPLES, async (page) => {
    const sum = await page.evaluate(() => window.zelkotra.core.ram());
    await page.focus(sel('EdAX'));
    await chord(page, ['Control'], 'KeyG');  // through the key hook, as on the desktop
    let w = await programWindow(page);
    assert.ok(w.open, 'the window opens');
    assert.equal(await page.$eval(sel('EdAX'), (e) => e.value), '00', 'the field did not take the key');
    assert.equal(w.caption, 'Programm als Text');
    assert.deepEqual(w.names, ['Programmtext', 'Fehler', 'Zustand', 'Übernehmen', 'Aus RAM', 'Öffnen...',
      'Speichern...', 'Schließen']);

    // An error: listed with its place, its line marked, nothing written, no step to take back.
    await typeProgram(page, 'LDA 20\nFOO 1\n  JMP nowhere\n');
    await page.focus('#EdProgram');
    await chord(page, ['Control'], 'Enter');
    w = await programWindow(page);
    assert.deepEqual(w.errors, ['Zeile 2, Spalte 1: Unbekannter Befehl: FOO', 'Zeile 3, Spalte 7: Unbekannte Marke: nowhere']);
    assert.deepEqual(w.errorLines, [2, 3]);
    assert.equal(w.state, 'Nichts übernommen: das Programm hat Fehler.');
    assert.deepEqual(await page.evaluate(() => window.zelkotra.core.ram()), sum);
    assert.equal(await page.evaluate(() => window.zelkotra.core.menuItemEnabled(16)), false, 'nothing to step back');
    // A click on the second error puts the caret on its column.
    await page.click('#LbProgramErrors li:nth-child(2)');
    const caret = await page.$eval('#EdProgram', (t) => t.selectionStart);
    assert.equal(caret, 'LDA 20\nFOO 1\n'.length + 6);

    // Put right: applied as one step; Ctrl+Z in the main window takes all of it back.
    await typeProgram(page, 'start: LDA x\nHLT\nx: db 2a\n');
    await page.click('#ProgramText button[data-name="apply"]');
    w = await programWindow(page);
    assert.deepEqual(w.errors, []);
    assert.equal(w.state, 'Ins RAM übernommen.');
    assert.deepEqual(w.ip, [1], 'IP 00 stands on the first line');
    const ram = await page.evaluate(() => window.zelkotra.core.ram());
    assert.deepEqual(ram.slice(0, 8), [0x0A, 0x04, 0x11, 0x00, 0x2A, 0x00, 0x00, 0x00]);
    assert.equal(await page.evaluate(() => window.zelkotra.core.cellText(1, 1, 1)), '0A', 'the RAM grid shows it');
    await page.focus(sel('EdAX'));
    await chord(page, ['Control'], 'KeyZ');
    assert.deepEqual(await page.evaluate(() => window.zelkotra.core.ram()), sum);
    assert.equal((await programWindow(page)).text, 'start: LDA x\nHLT\nx: db 2a\n', 'the text stays');
    // And then the user goes on: applied again, the same bytes as the first time.
    await page.click('#ProgramText button[data-name="apply"]');
    assert.deepEqual(await page.evaluate(() => window.zelkotra.core.ram()), ram);
  });
});

test('"Programm als Text" reads the RAM, saves the desktop\'s bytes, opens a file and marks the line at IP during a run', async () => {
  await withPage(EXAMPLES, async (page) => {
    await page.click('#menubar [data-name="MeProgText"]');
    await page.waitForSelector('#ProgramText[open]');
    await page.click('#ProgramText button[data-name="fromRam"]');
    let w = await programWindow(page);
    assert.equal(w.state, 'Aus dem RAM gelesen.');
    const dir = mkdtempSync(path.join(tmpdir(), 'zk-asm-'));
    const asm = path.join(dir, 'sum.asm');
    execFileSync(runner, ['--presses', '0', '--save-asm', asm, 'examples/isa.mpd', 'examples/sum.ras'], { cwd: root });
    assert.equal(w.text, readFileSync(asm, 'utf8'), 'the disassembly zelkotra-run writes');

    // Saved: a download of exactly the text's bytes, under the name typed.
    await recordDownloads(page);
    await typeProgram(page, w.text + '; größer\n');
    await page.click('#ProgramText button[data-name="save"]');
    await page.waitForSelector('dialog[open][data-name="SaveDialog"]');
    assert.match(await page.$eval('dialog[open][data-name="SaveDialog"]', (d) => d.textContent), /Programmtext speichern/);
    await saveAs(page, 'mine');
    assert.deepEqual(await downloaded(page, 'mine.asm'), Buffer.from(w.text + '; größer\n', 'utf8'));
    assert.equal((await programWindow(page)).caption, 'Programm als Text - mine.asm');

    // Opened: the file's text, nothing applied.
    const ramBefore = await page.evaluate(() => window.zelkotra.core.ram());
    const waiting = page.waitForFileChooser({ timeout: 15000 });
    await page.click('#ProgramText button[data-name="open"]');
    const chooser = await waiting;
    await chooser.accept([path.join(root, 'examples/countdown.asm')]);
    await page.waitForFunction(() => document.getElementById('EdProgram').value.includes('loop'));
    w = await programWindow(page);
    assert.equal(w.text, readFileSync(path.join(root, 'examples/countdown.asm'), 'utf8'));
    assert.equal(w.caption, 'Programm als Text - countdown.asm');
    assert.deepEqual(await page.evaluate(() => window.zelkotra.core.ram()), ramBefore);

    // Applied and run instruction by instruction: the mark follows IP.
    await page.click('#ProgramText button[data-name="apply"]');
    await clickItem(page, 'RaTor', 0);
    await clickItem(page, 'RaTakt', 2);  // "1 Befehl"
    const seen = new Set();
    for (let i = 0; i < 6; ++i) {
      await page.click(sel('BuTakt'));
      await runEnded(page);
      const marked = (await programWindow(page)).ip;
      assert.ok(marked.length <= 1);
      const ipLine = await page.evaluate(() => window.zelkotra.core.programText().marked + 1);
      assert.deepEqual(marked, ipLine > 0 ? [ipLine] : []);
      for (const m of marked) seen.add(m);
    }
    assert.ok(seen.size >= 3, `the mark moved from line to line: ${[...seen]}`);
  });
});

test('"Programm als Text" in English', async () => {
  await withPage('?lang=en' + EXAMPLES.replace('?', '&'), async (page) => {
    await page.focus(sel('EdAX'));
    await chord(page, ['Control'], 'KeyG');
    await typeProgram(page, 'FOO\n');
    await page.click('#ProgramText button[data-name="apply"]');
    const w = await programWindow(page);
    assert.equal(w.caption, 'Program as text*');
    assert.equal(w.state, 'Nothing applied: the program has errors.');
    assert.deepEqual(w.errors, ['Line 1, column 1: Unknown instruction: FOO']);
    assert.deepEqual(w.names, ['Program text', 'Errors', 'Status', 'Apply', 'From RAM', 'Open...', 'Save...', 'Close']);
  });
});

test('"Mikroprogramm als Text" saves the bytes zelkotra-run saves and opens a file, as on the desktop', async () => {
  await withPage(EXAMPLES, async (page) => {
    await page.focus(sel('EdAX'));
    await chord(page, ['Control'], 'KeyM');
    await recordDownloads(page);
    await page.click('#MpsText button[data-name="save"]');
    await saveAs(page, 'isa');
    const bytes = await downloaded(page, 'isa.mpt');
    const dir = mkdtempSync(path.join(tmpdir(), 'zk-mpt-'));
    const mpt = path.join(dir, 'isa.mpt');
    execFileSync(runner, ['--presses', '0', '--save-mpt', mpt, 'examples/isa.mpd'], { cwd: root });
    assert.deepEqual(bytes, readFileSync(mpt));

    // Opened: the file's rows in the store, the text the store's.
    await page.$eval('#MpsTextEdit', (t) => { t.value = t.value.replace(/^(00 AR:=IP +)AR:=IP/m, '$1'); t.dispatchEvent(new Event('input')); });
    const waiting = page.waitForFileChooser({ timeout: 15000 });
    await page.click('#MpsText button[data-name="open"]');
    const chooser = await waiting;
    await chooser.accept([mpt]);
    await page.waitForFunction(() => window.zelkotra.core.controls().caption.includes('isa.mpt'));
    await settle(page);
    assert.equal(await page.$eval('#MpsTextEdit', (t) => t.value), readFileSync(mpt, 'utf8'));
    assert.equal(await page.$eval('#MpsText .state', (e) => e.textContent), 'Wie im MPS');
  });
});

// The lines of zelkotra-run --log before its final state.
function runnerLog(...args) {
  const out = execFileSync(runner, ['--log', ...args, path.join(root, 'examples/isa.mpd'), path.join(root, 'examples/sum.ras')],
    { encoding: 'utf8' });
  const lines = out.split('\n');
  return lines.slice(0, lines.findIndex((l) => l.startsWith('AX ')));
}

async function protocolLines(page) {
  return page.evaluate(() => {
    window.zelkotra.page.protocolWindow.refresh();
    return [...document.querySelectorAll('#LbProtocol option')].map((o) => o.textContent);
  });
}

test('"Protokoll" shows the lines zelkotra-run --log prints; the counter, "Halt" and "Neustart"', async () => {
  const three = runnerLog('--lang', 'de', '--until', 'cycle', '--presses', '3');
  assert.equal(three.length, 5);
  await withPage(EXAMPLES, async (page) => {
    const loaded = await page.evaluate(() => window.zelkotra.core.ram());
    await clickItem(page, 'RaTor', 0);
    await clickItem(page, 'RaTakt', 1);
    await setSpeed(page, -3);
    for (let i = 0; i < 3; ++i) {
      await page.click(sel('BuTakt'));
      await runEnded(page);
    }
    assert.equal(await page.$eval(sel('LaTakte'), (e) => e.textContent), 'Takte: 3');
    // Ctrl+L through the key hook, as on the desktop.
    await page.focus(sel('EdAX'));
    await chord(page, ['Control'], 'KeyL');
    assert.ok(await page.$eval('#Protocol', (d) => d.open), 'the protocol opens');
    assert.equal(await page.$eval('#Protocol', (d) => d.getAttribute('aria-label')), 'Protokoll');
    assert.deepEqual(await protocolLines(page), three);
    // "Kopieren" without a selection copies every line.
    await page.click('#BuCopyProtocol');
    assert.equal(await page.evaluate(() => window.zelkotra.page.protocolWindow.copied), three.join('\n') + '\n');

    // A step back takes the last line away and the counter back.
    await page.focus(sel('EdAX'));
    await chord(page, ['Control'], 'KeyZ');
    assert.deepEqual(await protocolLines(page), three.slice(0, 4));
    assert.equal((await controls(page)).counter, 'Takte: 2');

    // To the halt: the counter and "Halt", as zelkotra-run reports them.
    await clickItem(page, 'RaTakt', 3);
    await page.click(sel('BuTakt'));
    await runEnded(page);
    // From the second cycle on: the program runs again from row 00, 49 cycles more.
    const c = await controls(page);
    assert.equal(c.counter, 'Takte: 51  Halt');
    assert.ok(await page.$eval(sel('LaHalt'), (e) => e.hidden), 'no breakpoint');
    assert.match((await protocolLines(page)).at(-1), /  Halt$/);
    assert.notDeepEqual(await page.evaluate(() => window.zelkotra.core.ram()), loaded);

    // Ctrl+R: the loaded RAM back, the registers 00, the counter 0; Ctrl+Z undoes it.
    await page.focus(sel('BuTakt'));
    await chord(page, ['Control'], 'KeyR');
    assert.deepEqual(await page.evaluate(() => window.zelkotra.core.ram()), loaded);
    assert.equal((await controls(page)).counter, 'Takte: 0');
    assert.equal((await protocolLines(page)).at(-1), 'Neustart');
    // The run after a restart is the run after the load: the runner's to the halt.
    await page.click(sel('BuTakt'));
    await runEnded(page);
    const lines = await protocolLines(page);
    const run = runnerLog('--lang', 'de');
    assert.deepEqual(lines.slice(-49), run.slice(-49));
    assert.equal((await controls(page)).counter, 'Takte: 49  Halt');
  });
});

test('the English page names the protocol, its lines and the counter in English', async () => {
  const three = runnerLog('--until', 'cycle', '--presses', '1');
  await withPage('?lang=en' + EXAMPLES.replace('?', '&'), async (page) => {
    await clickItem(page, 'RaTor', 0);
    await clickItem(page, 'RaTakt', 1);
    await setSpeed(page, -3);
    await page.click(sel('BuTakt'));
    await runEnded(page);
    assert.equal(await page.$eval(sel('LaTakte'), (e) => e.textContent), 'Cycles: 1');
    assert.equal(await page.$eval(sel('LaTakte'), (e) => e.getAttribute('aria-label')), 'Cycles');
    await page.evaluate(() => window.zelkotra.page.showProtocol());
    assert.equal(await page.$eval('#Protocol', (d) => d.getAttribute('aria-label')), 'Log');
    assert.deepEqual(await protocolLines(page), three);
    for (const id of ['#BuCopyProtocol', '#BuSaveProtocol', '#BuCloseProtocol', '#LbProtocol'])
      assert.ok(await page.$eval(id, (e) => e.getAttribute('aria-label')), id);
  });
});

// zelkotra-run --grade's table row for one file: the cell of each test, by name.
function gradedCells(suite, file) {
  let out;
  try {
    out = execFileSync(runner, ['--grade', suite, file], { encoding: 'utf8' });
  } catch (e) {
    out = e.stdout;  // exit 3: some test failed
  }
  const [head, row] = out.split('\n').map((l) => l.split(/ {2,}/));
  return Object.fromEntries(head.slice(2).map((name, i) => [name, row[i + 2]]));
}

// Chooses files in the page's file chooser, which the command opens.
async function chooseFiles(page, open, paths) {
  // The chooser is intercepted first (a round trip to the browser).
  const waiting = page.waitForFileChooser({ timeout: 15000 });
  await new Promise((r) => setTimeout(r, 300));
  await open();
  const chooser = await waiting;
  assert.ok(chooser.isMultiple() || paths.length === 1);
  await chooser.accept(paths);
}

async function checkRows(page) {
  await page.waitForFunction(() => !window.zelkotra.core.check().running, { timeout: 60000, polling: 20 });
  await settle(page);
  return page.$$eval('#GrCheck tbody tr', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
}

test('"Aufgabe prüfen" shows zelkotra-run --grade\'s results; a double click loads a test that Ctrl+Z undoes', async () => {
  const grading = path.join(root, 'examples/grading');
  const ben = path.join(grading, 'submissions/ben.mpd');
  const suiteFiles = ['suite.txt', 'store.ras', 'jump.ras', 'negative.ras', 'nop.ras'].map((n) => path.join(grading, n))
    .concat(['sum.ras', 'countdown.ras', 'multiply.ras'].map((n) => path.join(root, 'examples', n)));
  const expected = gradedCells(path.join(grading, 'suite.txt'), ben);
  await withPage('', async (page) => {
    await page.focus(sel('EdAX'));
    await chooseFiles(page, () => page.keyboard.press('F4'), [ben]);
    await page.waitForFunction(() => window.zelkotra.core.controls().caption.includes('ben.mpd'));
    const before = await pageState(page);
    // Through the menu "Ablauf", by its access keys.
    await chooseFiles(page, async () => {
      await chord(page, ['Alt'], 'KeyU');
      await page.keyboard.press('KeyA');
    }, suiteFiles);
    await page.waitForSelector('#ExerciseCheck[open]');
    assert.equal(await page.$eval('#ExerciseCheck', (d) => d.getAttribute('aria-label')), 'Aufgabe prüfen');
    const rows = await checkRows(page);
    assert.equal(rows.length, 10);
    for (const [name, result, failure, cycles] of rows) {
      assert.equal(result === 'bestanden' ? 'pass' : failure, expected[name], name);
      assert.ok(/^\d+$/.test(cycles), name);
    }
    assert.equal(await page.$eval('#LaCheckState', (e) => e.textContent), 'suite.txt: 3 von 10 Tests bestanden.');
    // The window's machine is as it was.
    assert.deepEqual(await pageState(page), before);
    for (const id of ['#GrCheck', '#BuRecheck', '#BuLoadTest', '#BuCloseCheck', '#MoCheckErrors'])
      assert.ok(await page.$eval(id, (e) => e.getAttribute('aria-label')), id);
    assert.equal(await page.$eval('#BuRecheck', (e) => e.getAttribute('aria-label')), 'Erneut prüfen');

    // A double click on "preset": sum.ras with AX=10 and IP=02, the counter 0.
    const preset = rows.findIndex((r) => r[0] === 'preset');
    await page.click(`#GrCheck tbody tr:nth-child(${preset + 1}) td`, { clickCount: 2 });
    await settle(page);
    let state = await pageState(page);
    assert.equal(state.regs.AX, 0x10);
    assert.equal(state.regs.IP, 0x02);
    assert.equal(state.ram[0x20], 0x05);
    assert.equal((await controls(page)).counter, 'Takte: 0');
    // Ctrl+Z in the check window: one step back takes the whole load away.
    await page.focus('#GrCheck');
    await chord(page, ['Control'], 'KeyZ');
    assert.deepEqual(await pageState(page), before);
    // Enter loads the current row again; the clock button then runs the
    // test as zelkotra-run runs it.
    await page.focus('#GrCheck');
    await page.keyboard.press('Enter');
    await settle(page);
    await clickItem(page, 'RaTakt', 3);
    await setSpeed(page, -3);
    await page.click(sel('BuTakt'));
    await runEnded(page);
    // Ben's STA doubles AX instead of writing: the runner's run of his store.
    const run = runnerState('--set', 'AX=10', '--set', 'IP=02', ben, path.join(root, 'examples/sum.ras'));
    state = await pageState(page);
    for (const reg of ['AX', 'BX', 'IP', 'OP', 'AR', 'DR']) assert.equal(hex(state.regs[reg]), run[reg], reg);
    assert.equal(state.ram.map(hex).join(''), run.ram);
    assert.equal((await controls(page)).counter, `Takte: ${run.cycles}  Halt`);

    // A suite that names a file not chosen says which.
    await chooseFiles(page, () => page.evaluate(() => { window.zelkotra.page.menuCommand(24); }),
      [path.join(grading, 'suite.txt')]);
    await page.waitForFunction(() => window.zelkotra.core.check().errors.length > 0);
    await settle(page);
    assert.ok(await page.$eval('#GrCheck', (e) => e.hidden));
    assert.match(await page.$eval('#MoCheckErrors', (e) => e.textContent), /sum\.ras/);
    assert.match(await page.$eval('#LaCheckState', (e) => e.textContent), /kann nicht gelesen werden/);
  });
});

test('"Check exercise" on the English page', async () => {
  const grading = path.join(root, 'examples/grading');
  await withPage('?lang=en&mps=examples/isa.mpd', async (page) => {
    await chooseFiles(page, () => page.evaluate(() => { window.zelkotra.page.menuCommand(24); }),
      [path.join(grading, 'suite.txt'), path.join(grading, 'nop.ras'), path.join(grading, 'jump.ras'),
        path.join(grading, 'store.ras'), path.join(grading, 'negative.ras'),
        ...['sum.ras', 'countdown.ras', 'multiply.ras'].map((n) => path.join(root, 'examples', n))]);
    const rows = await checkRows(page);
    assert.equal(rows.length, 10);
    assert.ok(rows.every((r) => r[1] === 'passed'), JSON.stringify(rows));
    assert.equal(await page.$eval('#ExerciseCheck', (d) => d.getAttribute('aria-label')), 'Check exercise');
    assert.equal(await page.$eval('#LaCheckState', (e) => e.textContent), 'suite.txt: 10 of 10 tests passed.');
    assert.deepEqual(await page.$$eval('#GrCheck th', (h) => h.map((e) => e.textContent)),
      ['Test', 'Result', 'First failure', 'Cycles']);
    assert.equal(await page.$eval('#BuRecheck', (e) => e.getAttribute('aria-label')), 'Check again');
    assert.equal(await page.$eval('#BuLoadTest', (e) => e.getAttribute('aria-label')), 'Load test');
    const item = await page.evaluate(() => window.zelkotra.core.menuBar().flatMap((e) => e.items).find((i) => i.command === 24).caption);
    assert.equal(item, '&Check exercise...');
  });
});
