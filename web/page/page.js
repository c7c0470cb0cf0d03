// The main window in the page: builds the controls at their designed
// places (the core's layout rules give the regions, the panel's bounds and
// the data path's points), forwards every event to the core's handler and
// shows what the core's notifications announce. It holds no machine rule.
import { DataPathView } from './datapath.js';
import { GridView } from './grid.js';
import { MenuBar, Command } from './menu.js';
import { Dialogs } from './dialogs.js';
import { accessKey, showCaption } from './texts.js';
import * as files from './files.js';
import { drawNeumann, NeumannText } from './neumann.js';
import { panelPicture } from './picture.js';
import { virtualKey } from './keys.js';
import { StoreTextWindow } from './storetext.js';
import { ProgramTextWindow } from './programtext.js';
import { ProtocolWindow } from './protocol.js';
import { CheckWindow } from './check.js';

const REGS = ['EdAX', 'EdBX', 'EdIP', 'EdOP', 'EdAR', 'EdDR', 'EdAL'];
// Register fields are named by their hints.
const REG_NAMES = ['Akkumulator', 'Hilfsregister', 'Befehlszähler', 'Befehlsregister', 'Adressregister',
  'Datenregister', 'ALU-Wert'];
// The registers' labels: the field an access key focuses, name, text (German).
const REG_LABELS = [
  [3, 'LaOP', '&OP'], [2, 'LaIP', '&IP'], [1, 'LaBX', '&BX'],
  [0, 'LaAX', '&AX'], [5, 'LaDR', 'DR'], [4, 'LaAR', 'A&R']];
// The client area's height: the window less the desktop's menu bar.
export const WINDOW = { width: 728, height: 552, menuBar: 0 };

export class Page {
  constructor(module, texts, glyphs, settings) {
    this.module = module;
    this.FS = module.FS;
    this.texts = texts;
    this.glyphs = glyphs;
    this.settings = settings;
    this.dialogs = new Dialogs(texts);
    // By the core's numbers: "Mikroprogramm als Text", "Programm als Text".
    this.textWindows = [new StoreTextWindow(this), new ProgramTextWindow(this)];
    this.protocolWindow = new ProtocolWindow(this);
    this.checkWindow = new CheckWindow(this);
    this.core = new module.Core(this);
    this.dirty = { controls: false, gates: new Set() };
    this.frame = 0;
    this.timer = null;
    this.timerInterval = 0;
    this.slicing = false;
    this.spaceTaken = false;
    this.sliceChannel = new MessageChannel();
    this.sliceChannel.port1.onmessage = () => this.slice();
    // When the last Stop was clicked and the last run without timer ended
    // (performance.now() times), and how long the last Space waited: the
    // page's figures (web/tests/bench.mjs).
    this.timing = { stopEvent: 0, runEnded: 0, spaceWait: 0 };
    this.setTranslations();
  }

  // ---- Building ----

  build() {
    const client = document.getElementById('client');
    this.client = client;
    this.menu = new MenuBar(this, document.getElementById('menubar'));
    this.menu.build();
    const el = (tag, name, parent, cls) => {
      const e = document.createElement(tag);
      if (name) {
        e.id = name;
        e.dataset.name = name;
      }
      if (cls) e.className = cls;
      parent.append(e);
      return e;
    };
    const place = (e, b) => {
      e.style.left = b[0] + 'px';
      e.style.top = b[1] + 'px';
      e.style.width = b[2] + 'px';
      e.style.height = b[3] + 'px';
    };
    this.place = place;

    // Every control's designed place, from the window's own table.
    const bounds = this.core.constructor.panelBounds();
    this.bounds = bounds;

    this.ImNeum = el('canvas', 'ImNeum', client);
    this.ImNeum.width = bounds.ImNeum[2];
    this.ImNeum.height = bounds.ImNeum[3];
    place(this.ImNeum, bounds.ImNeum);
    this.ImNeum.setAttribute('role', 'img');
    this.ImNeum.addEventListener('mousedown', (e) => {
      if (e.button !== 0) return;
      this.ImNeum.hidden = true;
      this.MoNeum.hidden = false;
    });
    this.MoNeum = el('pre', 'MoNeum', client);
    place(this.MoNeum, bounds.MoNeum);
    this.MoNeum.hidden = true;
    this.MoNeum.addEventListener('mousedown', (e) => {
      if (e.button !== 0) return;
      this.MoNeum.hidden = true;
      this.ImNeum.hidden = false;
    });

    const mps = el('div', 'GrMps', client);
    const pa = el('div', 'PaMain', client);
    const ram = el('div', 'GrRam', client);
    this.PaMain = pa;
    this.GrMps = new GridView(this, 0, mps);
    this.GrRam = new GridView(this, 1, ram);

    this.Bx = el('canvas', 'Bx', pa);
    this.dataPath = new DataPathView(this.Bx, this.core);

    // Register fields with their labels; the access key of a label focuses its field.
    this.Ed = [];
    this.selectionDue = [];  // a field's selection asked for by the core, applied at the next turn
    const makeField = (reg, parent, b) => {
      const f = el('input', REGS[reg], parent, 'field');
      f.type = 'text';
      f.spellcheck = false;
      f.autocomplete = 'off';
      place(f, b);
      f.addEventListener('input', () => {
        // A selection asked for before this key is stale: it would select
        // what was just typed, and the next key would replace it.
        clearTimeout(this.selectionDue[reg]);
        this.core.regTyped(reg, f.value);
        this.showField(reg);
      });
      f.addEventListener('focus', () => {
        if (!this.dialogs.busy() && !this.menu.isOpen()) this.core.regEnter(reg);
      });
      f.addEventListener('blur', (e) => {
        if (this.modalOpen() || !e.relatedTarget || this.menu.isOpen()) return;
        this.core.regExit(reg);
      });
      this.Ed[reg] = f;
      return f;
    };
    this.labels = [];
    const label = (name, caption, parent = pa, buddy = null) => {
      const l = el('span', name, parent, 'label');
      l.style.left = bounds[name][0] + 'px';
      l.style.top = bounds[name][1] + 'px';
      this.labels.push({ l, caption, buddy });
      return l;
    };
    for (const [reg, name, caption] of REG_LABELS) {
      const f = makeField(reg, pa, bounds[REGS[reg]]);
      const l = label(name, caption, pa, f);
      // Alt+D belongs to the menu "&Datei": DR keeps its underline but takes no access key.
      if (name === 'LaDR') l.dataset.underline = '0';
    }
    this.PaALU = el('div', 'PaALU', pa);
    place(this.PaALU, bounds.PaALU);
    this.PaALU.setAttribute('role', 'group');
    this.PaALU.setAttribute('aria-label', 'ALU');
    this.ShMinu = el('div', 'ShMinu', this.PaALU, 'shape');
    place(this.ShMinu, bounds.ShMinu);
    this.ShPlus = el('div', 'ShPlus', this.PaALU, 'shape');
    place(this.ShPlus, bounds.ShPlus);
    const al = makeField(6, this.PaALU, bounds.EdAL);
    label('LaALU', 'A&LU', pa, al);

    const small = (name, text) => {
      const p = el('div', name, pa, 'smallpanel');
      place(p, bounds[name]);
      p.textContent = text;
      return p;
    };
    this.PaSignF = small('PaSignF', '0');
    this.PaSubtr = small('PaSubtr', '1');
    this.PaPlus1 = small('PaPlus1', '1');

    // Gate buttons and their number labels; gate F opens only by the microprogram.
    this.Tor = [];
    for (let g = 0; g < 16; ++g) {
      const digit = '0123456789ABCDEF'[g];
      const b = el('button', 'Tor_' + digit, pa, 'gate');
      b.type = 'button';
      place(b, bounds['Tor_' + digit]);
      const img = document.createElement('img');
      img.alt = '';
      b.append(img);
      if (g !== 15) b.addEventListener('click', () => this.core.gateClick(g));
      this.Tor.push(b);
      const l = el('span', 'La_' + digit, pa, 'label');
      place(l, bounds['La_' + digit]);
      l.style.textAlign = 'center';
      l.textContent = digit;
    }

    this.radio = {};
    for (const name of ['RaTor', 'RaTakt', 'RaRam']) {
      const f = el('fieldset', name, pa, 'radio');
      place(f, bounds[name]);
      f.setAttribute('role', 'radiogroup');
      const legend = document.createElement('legend');
      const frame = document.createElement('div');
      frame.className = 'frame';
      f.append(legend, frame);
      this.radio[name] = { f, legend, items: null, inputs: [] };
    }

    this.BuTakt = el('button', 'BuTakt', pa, 'push');
    this.BuTakt.type = 'button';
    place(this.BuTakt, bounds.BuTakt);
    this.BuTakt.addEventListener('click', () => this.core.clockClick());
    this.BuStopp = el('button', 'BuStopp', pa, 'push');
    this.BuStopp.type = 'button';
    place(this.BuStopp, bounds.BuStopp);
    this.BuStopp.hidden = true;
    this.BuStopp.addEventListener('click', (e) => {
      this.timing.stopEvent = e.timeStamp;
      this.core.stopClick();
    });

    this.TrZeit = el('input', 'TrZeit', pa);
    this.TrZeit.type = 'range';
    this.TrZeit.step = '1';
    place(this.TrZeit, bounds.TrZeit);
    this.TrZeit.addEventListener('input', () => this.core.setSpeed(Number(this.TrZeit.value)));
    this.LaZeit = label('LaZeit', '', pa, this.TrZeit);
    // Ticks above the groove: the thumb's centre runs 8 pixels inside each end.
    const ticks = el('div', '', pa);
    ticks.id = 'TrZeitTicks';
    const t = bounds.TrZeit;
    const positions = this.core.controls().speedMax - this.core.controls().speedMin;
    ticks.style.left = t[0] + 8 + 'px';
    ticks.style.top = t[1] + 6 + 'px';
    ticks.style.width = t[2] - 16 + 1 + 'px';
    ticks.style.setProperty('--tick', (t[2] - 16) / positions + 'px');
    this.LaHalt = el('div', 'LaHalt', pa, 'label');
    place(this.LaHalt, bounds.LaHalt);
    this.LaHalt.hidden = true;
    // The counter, in the free space below the reason.
    this.LaTakte = el('div', 'LaTakte', pa, 'label');
    place(this.LaTakte, bounds.LaTakte);

    const lamps = label('LaMps', 'Steuerwerk mit M&PS', pa, mps);
    lamps.style.font = 'bold 12px "Liberation Sans", Arial, sans-serif';
    label('LaAdrBus', 'Adressbus');
    label('LaDatBus', 'Datenbus');
    label('LaSig', 'SF');

    this.wireWindow();
    this.showTexts();
  }

  // ---- Texts ----

  setTranslations() {
    const table = new this.module.TextTable();
    for (const [k, v] of Object.entries(this.texts.core())) table.set(k, v);
    this.core.setTranslations(table);
    table.delete();
  }

  // Every text of the window's own in the language chosen.
  showTexts() {
    for (const t of this.textWindows) t.showTexts();
    this.protocolWindow.showTexts();
    this.checkWindow.showTexts();
    const w = (t) => this.texts.window(t);
    for (const { l, caption } of this.labels) {
      if (l === this.LaZeit) continue;
      const text = w(caption);
      if (l.dataset.underline === '0') {
        l.innerHTML = '<u class="ak">D</u>R';
        continue;
      }
      showCaption(l, text);
      l.dataset.caption = text;
    }
    const named = {
      ImNeum: 'von Neumann-Rechner', MoNeum: 'Das von Neumann-Prinzip', PaMain: 'Datenpfad',
      PaSignF: 'Vorzeichenflag', PaSubtr: 'Konstante 1 (Subtraktion)', PaPlus1: 'Konstante 1', TrZeit: 'Taktzeit',
      LaHalt: 'Haltepunkt', LaTakte: 'Takte', GrMps: 'Mikroprogrammspeicher', GrRam: 'RAM',
    };
    for (const [id, german] of Object.entries(named)) document.getElementById(id).setAttribute('aria-label', w(german));
    this.PaMain.setAttribute('role', 'group');
    for (let r = 0; r < 7; ++r) this.Ed[r].setAttribute('aria-label', w(REG_NAMES[r]));
    for (let g = 0; g < 16; ++g) this.Tor[g].setAttribute('aria-label', w('Tor %1').replace('%1', '0123456789ABCDEF'[g]));
    drawNeumann(this.ImNeum, w);
    this.MoNeum.textContent = w(NeumannText);
    this.dialogs.captionText = this.core.controls().caption;
    document.documentElement.lang = this.texts.language;
    this.showHints();
  }

  // Hints show only while "&Hints" is on.
  showHints() {
    const on = this.core.controls().hintsShown;
    const w = (t) => this.texts.window(t);
    const hints = [
      [this.ImNeum, w('Ein Rechner nach dem von Neumann-Prinzip')], [this.PaSignF, w('Vorzeichenflag')],
      [this.PaALU, 'ALU'], [this.GrMps.el, w('Mikro-Programm-Speicher')], [this.GrRam.el, w('RAM-Werte')]];
    for (let r = 0; r < 7; ++r) hints.push([this.Ed[r], w(REG_NAMES[r])]);
    for (const [e, hint] of hints) {
      if (on) e.title = hint;
      else e.removeAttribute('title');
    }
    this.hintsOn = on;
  }

  // The editor's name: its column's header and its row's label ("Befehl 02").
  cellName(id, col, row) {
    return `${this.core.cellText(id, col, 0)} ${this.core.cellText(id, 0, row)}`.trim();
  }

  // ---- Layout ----

  layout() {
    const win = document.getElementById('window');
    const cw = win.clientWidth;
    const ch = win.clientHeight - WINDOW.menuBar;
    this.client.style.top = WINDOW.menuBar + 'px';
    this.client.style.height = ch + 'px';
    const frame = WINDOW.frame;
    const bar = WINDOW.bar;
    const r = this.core.layout(cw, ch, frame, bar);
    this.place(this.GrMps.el, r.GrMps);
    this.place(this.GrRam.el, r.GrRam);
    this.place(this.PaMain, r.PaMain);
    // The grids show the rows their new size holds.
    for (const g of [this.GrMps, this.GrRam]) {
      if (!g.cols) continue;
      g.range = null;
      g.render();
    }
    const pa = r.PaMain;
    const samePoints = this.points && JSON.stringify(this.points) === JSON.stringify(r.points);
    this.points = r.points;
    if (this.Bx.width !== pa[2] || this.Bx.height !== pa[3] || !samePoints) {
      this.dataPath.resize(pa[2], pa[3]);
      this.dataPath.ready = true;
      this.dataPath.repaint();
    }
    this.layoutState = r;
  }

  // ---- Host notifications (called by the core) ----

  message(text) {
    this.dialogs.message(text);
  }

  errorReport(text) {
    this.dialogs.message(text, { error: true, name: 'ErrorReport' });
  }

  showTextWindow(number) {
    this.textWindows[number].show();
  }

  textWindowChanged(number) {
    this.textWindows[number].changed();
  }

  showProtocol() {
    this.protocolWindow.show();
  }

  // "Aufgabe prüfen": the core's notifications.
  showCheckWindow() {
    this.checkWindow.show();
  }

  checkStarted() {
    this.checkWindow.started();
  }

  checkChanged() {
    this.checkWindow.refresh();
  }

  timerChanged(enabled, interval) {
    if (!enabled) {
      clearInterval(this.timer);
      this.timer = null;
      return;
    }
    if (this.timer !== null && interval === this.timerInterval) return;
    clearInterval(this.timer);
    this.timerInterval = interval;
    this.timer = setInterval(() => this.core.timerTick(), interval);
  }

  // A run without timer goes on in slices: a few milliseconds of the core's
  // loop, then the page's events (Stop, Space, edits) and painting.
  untimedRunStarted() {
    if (this.slicing) return;
    this.slicing = true;
    this.sliceChannel.port2.postMessage(0);
  }

  slice() {
    // A slice ends early where the browser says input is waiting.
    const until = performance.now() + 4;
    const scheduling = navigator.scheduling;
    const inputPending = scheduling && scheduling.isInputPending ? () => scheduling.isInputPending() : () => false;
    let more = true;
    while (more && performance.now() < until && !inputPending()) more = this.core.runSlice();
    if (more) {
      this.sliceChannel.port2.postMessage(0);
    } else {
      this.slicing = false;
      this.timing.runEnded = performance.now();
    }
  }

  gateButtonChanged(gate) {
    this.dirty.gates.add(gate);
    this.schedule();
  }

  controlsChanged() {
    this.dirty.controls = true;
    this.schedule();
  }

  registerFieldChanged(reg) {
    this.showField(reg);
  }

  fieldSelectionRequested(reg) {
    clearTimeout(this.selectionDue[reg]);
    this.selectionDue[reg] = setTimeout(() => {
      const f = this.core.registerField(reg);
      const e = this.Ed[reg];
      if (f.selLength > 0) e.setSelectionRange(f.selStart, f.selStart + f.selLength);
      else e.setSelectionRange(f.selStart, f.selStart);
    }, 0);
  }

  // A grid rebuilt as a whole is shown once, at the next frame; until then
  // its other notifications have nothing to show.
  cellChanged(grid, col, row) {
    const view = this.gridView(grid);
    if (!view.rebuildDue) view.cellChanged(col, row);
  }

  gridChanged(grid) {
    this.gridView(grid).rebuildDue = true;
    this.schedule();
  }

  currentCellChanged(grid) {
    const view = this.gridView(grid);
    if (!view.rebuildDue) view.currentCellChanged();
  }

  editorChanged(grid) {
    const view = this.gridView(grid);
    if (!view.rebuildDue) view.editorChanged();
  }

  drawTransfers(first, active) {
    this.dataPath.drawTransfers(first, active);
  }

  repaintDataPath() {
    this.dataPath.repaint();
  }

  // "Bild speichern...": the panel with its controls and the ribbons drawn now.
  savePicture(name, svg) {
    const picture = panelPicture(this);
    if (svg) {
      files.download(name, new Blob([picture], { type: 'image/svg+xml' }));
      return;
    }
    const img = new Image();
    const url = URL.createObjectURL(new Blob([picture], { type: 'image/svg+xml' }));
    img.onload = () => {
      const canvas = document.createElement('canvas');
      canvas.width = this.PaMain.offsetWidth;
      canvas.height = this.PaMain.offsetHeight;
      canvas.getContext('2d').drawImage(img, 0, 0);
      URL.revokeObjectURL(url);
      canvas.toBlob((blob) => files.download(name, blob), 'image/png');
    };
    img.src = url;
  }

  gridView(grid) {
    return grid === 0 ? this.GrMps : this.GrRam;
  }

  // ---- Showing the core's state ----

  schedule() {
    if (this.frame) return;
    this.frame = requestAnimationFrame(() => this.flush());
  }

  flush() {
    if (this.frame) cancelAnimationFrame(this.frame);
    this.frame = 0;
    for (const view of [this.GrMps, this.GrRam]) {
      if (!view.rebuildDue) continue;
      view.rebuildDue = false;
      view.gridChanged();
    }
    for (const g of this.dirty.gates) this.showGate(g);
    this.dirty.gates.clear();
    if (this.dirty.controls) {
      this.dirty.controls = false;
      this.showControls();
    }
  }

  showAll() {
    for (let g = 0; g < 16; ++g) this.showGate(g);
    for (let r = 0; r < 7; ++r) this.showField(r);
    this.showControls();
  }

  showGate(g) {
    const s = this.core.gateButton(g);
    const b = this.Tor[g];
    const glyph = this.glyphs[s.left ? 1 : 0][s.open ? 1 : 0];
    const img = b.firstChild;
    const src = s.enabled ? glyph.enabled : glyph.disabled;
    if (img.getAttribute('src') !== src) img.src = src;
    b.disabled = !s.enabled;
    b.dataset.open = s.open ? '1' : '0';
    b.setAttribute('aria-description', s.hint);
    if (this.hintsOn) b.title = s.hint;
    else b.removeAttribute('title');
  }

  showField(reg) {
    const f = this.core.registerField(reg);
    const e = this.Ed[reg];
    e.maxLength = f.maxLength;
    e.readOnly = f.readOnly;
    if (e.value === f.text) return;
    const caret = e.selectionStart;
    e.value = f.text;
    if (document.activeElement === e) e.setSelectionRange(Math.min(caret, f.text.length), Math.min(caret, f.text.length));
  }

  showControls() {
    const c = this.core.controls();
    const button = (b, s) => {
      showCaption(b, s.caption);
      b.dataset.caption = s.caption;
      b.setAttribute('aria-label', accessKey(s.caption).plain);
      b.disabled = !s.enabled;
      // A button that goes while it has the focus hands it to the clock button.
      if (!s.visible && document.activeElement === b && b !== this.BuTakt) this.BuTakt.focus();
      b.hidden = !s.visible;
      if (this.hintsOn && s.hint) b.title = s.hint;
      else b.removeAttribute('title');
    };
    if (this.hintsOn !== c.hintsShown) {
      this.showHints();
      for (let g = 0; g < 16; ++g) this.showGate(g);
    }
    // A button disabled while it has the focus hands it on to the next
    // control, as on the desktop (the clock button to Stop during a run).
    const handOn = document.activeElement === this.BuTakt && !c.buTakt.enabled;
    button(this.BuTakt, c.buTakt);
    button(this.BuStopp, c.buStopp);
    if (handOn) this.focusNext(this.BuTakt, true);
    this.showRadio('RaTor', c.raTor, (i) => this.core.selectRaTor(i));
    this.showRadio('RaTakt', c.raTakt, (i) => this.core.selectRaTakt(i));
    this.showRadio('RaRam', c.raRam, (i) => this.core.selectRaRam(i));
    this.TrZeit.min = c.speedMin;
    this.TrZeit.max = c.speedMax;
    if (Number(this.TrZeit.value) !== c.speed) this.TrZeit.value = c.speed;
    showCaption(this.LaZeit, c.laZeit);
    this.LaZeit.dataset.caption = c.laZeit;
    this.LaHalt.textContent = c.laHalt;
    this.LaHalt.hidden = !c.laHalt;
    this.LaTakte.textContent = c.counter;
    this.PaSignF.textContent = c.sign;
    this.ShPlus.hidden = !c.plusShown;
    document.getElementById('caption').textContent = c.caption;
    document.title = c.caption;
    this.dialogs.captionText = c.caption;
    this.menu.showStates();
    this.settings.remember(this);
  }

  showRadio(name, s, select) {
    const r = this.radio[name];
    showCaption(r.legend, s.caption);
    r.f.dataset.caption = s.caption;
    r.f.setAttribute('aria-label', accessKey(s.caption).plain);
    const key = JSON.stringify([s.items, s.columns]);
    if (r.items !== key) {
      const hadFocus = r.inputs.some((i) => i === document.activeElement);
      r.items = key;
      for (const i of r.inputs) i.parentElement.remove();
      r.inputs = [];
      const b = this.bounds[name];
      const n = s.items.length;
      const columns = Math.max(1, s.columns);
      const perColumn = Math.ceil(n / columns);
      const area = { left: 4, top: 17, width: b[2] - 6, height: b[3] - 18 };
      const w = Math.floor(area.width / columns);
      const h = Math.max(1, Math.floor(area.height / perColumn));
      s.items.forEach((text, i) => {
        const label = document.createElement('label');
        const input = document.createElement('input');
        input.type = 'radio';
        input.name = name;
        input.setAttribute('aria-label', accessKey(text).plain);
        input.addEventListener('click', () => select(i));
        label.append(input, accessKey(text).plain);
        label.style.left = area.left + Math.floor(i / perColumn) * w - 2 + 'px';
        label.style.top = area.top + (i % perColumn) * h - 2 + 'px';
        label.style.width = w + 'px';
        label.style.height = h + 'px';
        r.f.append(label);
        r.inputs.push(input);
      });
      if (hadFocus) (r.inputs[s.itemIndex] || r.inputs[r.inputs.length - 1]).focus();
    }
    r.inputs.forEach((input, i) => {
      input.checked = i === s.itemIndex;
      input.tabIndex = i === s.itemIndex || (s.itemIndex < 0 && i === 0) ? 0 : -1;
    });
  }

  // ---- Window events: keys, access keys, focus ----

  modalOpen() {
    return this.dialogs.busy();
  }

  wireWindow() {
    const win = document.getElementById('window');
    // A press on a place that takes no focus leaves the focus where it is,
    // as on the desktop.
    win.addEventListener('mousedown', (e) => {
      if (e.target.closest('input, button, select, .grid, .menu, #menubar, fieldset')) return;
      e.preventDefault();
    });
    document.addEventListener('keydown', (e) => this.keyDown(e), true);
    document.addEventListener('keyup', (e) => this.keyUp(e), true);
    const drop = document.getElementById('dropzone');
    document.addEventListener('dragover', (e) => {
      e.preventDefault();
      drop.hidden = false;
    });
    document.addEventListener('dragleave', (e) => {
      if (!e.relatedTarget) drop.hidden = true;
    });
    document.addEventListener('drop', (e) => {
      e.preventDefault();
      drop.hidden = true;
      const list = e.dataTransfer && e.dataTransfer.files;
      if (list) for (const file of list) this.dropFile(file);
    });
    new ResizeObserver(() => {
      if (this.layoutState) this.layout();
    }).observe(win);
  }

  mpsFocused() {
    return this.GrMps.el.contains(document.activeElement);
  }

  keyDown(e) {
    if (this.modalOpen() || e.target.closest && e.target.closest('dialog')) return;
    if (this.menu.isOpen()) return;
    const vk = virtualKey(e);
    if (this.core.key(true, vk, e.altKey, this.mpsFocused(), e.ctrlKey)) {
      e.preventDefault();
      e.stopPropagation();
      if (vk === 32) {
        this.spaceTaken = true;
        this.timing.spaceWait = performance.now() - e.timeStamp;
      }
      return;
    }
    // Control with a gate key: the browser's own shortcuts (tabs, bookmarks)
    // do not take it; A and C stay the text's.
    if (e.ctrlKey && !e.altKey && /^(Digit[0-9]|Numpad[0-9]|KeyB|KeyD|KeyE|KeyF)$/.test(e.code)) e.preventDefault();
    const name = (e.ctrlKey ? 'Ctrl+' : '') + (e.key.length === 1 ? e.key.toUpperCase() : e.key);
    if (!e.altKey && /^(Ctrl\+)?(F\d+|Z)$/.test(name) && this.menu.shortcut(name)) {
      e.preventDefault();
      e.stopPropagation();
      return;
    }
    if (e.altKey && !e.ctrlKey && /^Key[A-Z]$/.test(e.code)) {
      const letter = e.code.slice(3).toLowerCase();
      if (this.menu.accessKey(letter) || this.controlAccessKey(letter)) {
        e.preventDefault();
        e.stopPropagation();
      }
    }
  }

  keyUp(e) {
    if (this.modalOpen()) return;
    const vk = virtualKey(e);
    const handled = this.core.key(false, vk, e.altKey, this.mpsFocused(), e.ctrlKey);
    if (handled || (vk === 32 && this.spaceTaken)) {
      e.preventDefault();
      e.stopPropagation();
    }
    if (vk === 32) this.spaceTaken = false;
  }

  // Alt with a letter: a label's buddy takes the focus, a button is clicked,
  // a radio group's selected item takes the focus.
  controlAccessKey(letter) {
    for (const { l, buddy } of this.labels) {
      if (!buddy || l.hidden || l.dataset.underline === '0') continue;
      if (accessKey(l.dataset.caption || '').key === letter) {
        buddy.focus();
        return true;
      }
    }
    for (const b of [this.BuTakt, this.BuStopp]) {
      if (!b.hidden && !b.disabled && accessKey(b.dataset.caption || '').key === letter) {
        b.focus();
        b.click();
        return true;
      }
    }
    for (const r of Object.values(this.radio)) {
      if (accessKey(r.f.dataset.caption || '').key === letter) {
        (r.inputs.find((i) => i.checked) || r.inputs[0]).focus();
        return true;
      }
    }
    return false;
  }

  // The next control in the tab chain after el (the store grid leaves by Tab).
  focusNext(el, forward) {
    const all = [...document.querySelectorAll('#client input, #client button, #client .grid')].filter(
      (e) => e === el ||
        (!e.hidden && !e.disabled && e.tabIndex >= 0 && e.offsetParent !== null && !e.classList.contains('editor')));
    const at = all.indexOf(el);
    const next = all[(at + (forward ? 1 : -1) + all.length) % all.length];
    if (next) next.focus();
  }

  // ---- Menu commands ----

  async menuCommand(command, preset = null) {
    switch (command) {
      case Command.PrnRam:
      case Command.PrnMps: {
        const list = this.core.listing(command === Command.PrnRam);
        files.printListing(list.title, list.lines);
        return;
      }
      case Command.Info:
        this.dialogs.message(this.core.infoText(), { name: 'InfoBox' });
        return;
      case Command.Hilf:
        await this.showHelp();
        return;
      case Command.Protocol:
        this.showProtocol();
        return;
      case Command.CheckExercise:
        await this.checkWindow.choose(preset);
        return;
      case Command.Ende:
        this.core.stopClick();
        window.close();
        return;
      default:
        break;
    }
    await this.runAsking((answers) => this.core.menu(command, answers), { preset });
  }

  // A core command run again with each answer until it has run: run(answers)
  // gives the question or dialog still to show, or null. options: a file for
  // the open dialog, the save dialog's title.
  async runAsking(run, options = {}) {
    const answers = [];
    files.prepareSaveFolder(this.FS);
    for (;;) {
      const list = new this.module.StringList();
      for (const a of answers) list.push_back(a);
      const pending = run(list);
      list.delete();
      files.deliverSaved(this.FS);
      if (pending === null) return;
      const answer = await this.answer(pending, options);
      if (answer === null) return;
      answers.push(answer);
    }
  }

  // The user's answer to a question or dialog; null when cancelled.
  async answer(pending, { preset, saveTitle } = {}) {
    const c = this.core.controls();
    switch (pending.kind) {
      case 'ask':
        return this.dialogs.ask(pending.text);
      case 'openMps':
      case 'openRam':
      case 'openText': {
        if (preset) return preset;
        const exts = pending.kind === 'openMps' ? files.MpsExtensions
          : pending.kind === 'openRam' ? files.RamExtensions : [pending.defaultExt.toLowerCase()];
        const file = await files.chooseFile(document.getElementById('chooser'), exts);
        if (!file) return null;
        return files.putFile(this.FS, file);
      }
      case 'saveText': {
        const filter = this.core.filters()[pending.defaultExt.toLowerCase()];
        const name = await this.dialogs.saveName(saveTitle, filter, pending.filterIndex, pending.defaultExt, '');
        return name ? '/save/' + name : null;
      }
      case 'saveMps':
      case 'saveRam':
      case 'savePicture': {
        const filters = this.core.filters();
        const filter = pending.kind === 'saveMps' ? filters.mps : pending.kind === 'saveRam' ? filters.ram : filters.picture;
        const current = pending.kind === 'saveMps' ? c.mpsFile : pending.kind === 'saveRam' ? c.ramFile : '';
        const command = { saveMps: Command.SaveMps, saveRam: Command.SaveRam, savePicture: Command.SavePicture }[pending.kind];
        const item = this.core.menuBar().flatMap((e) => e.items).find((i) => i.command === command);
        const title = accessKey(item.caption).plain.replace(/\.\.\.$/, '');
        const name = await this.dialogs.saveName(title, filter, pending.filterIndex, pending.defaultExt, current);
        return name ? '/save/' + name : null;
      }
      default:
        return null;
    }
  }

  // A dropped file loads as the menu's load command would load it.
  dropFile(file) {
    const ext = files.extensionOf(file.name);
    const mps = files.MpsExtensions.includes(ext);
    if (!mps && !files.RamExtensions.includes(ext)) {
      this.errorReport(`${file.name}: ${this.texts.language === 'en' ? 'not a microprogram or RAM file' : 'keine MPS- oder RAM-Datei'}`);
      return Promise.resolve();
    }
    return files.putFile(this.FS, file).then((path) => this.menuCommand(mps ? Command.LoadMps : Command.LoadRam, path));
  }

  async showHelp() {
    const name = this.texts.language === 'en' ? 'help/ZelkHelp_en.txt' : 'help/ZelkHelp.txt';
    const response = await fetch(name);
    if (!response.ok) {
      this.errorReport(`Cannot open file ${name}`);
      return;
    }
    const text = new TextDecoder('windows-1252').decode(await response.arrayBuffer());
    await this.dialogs.text(this.texts.window('Zelkotra Hilfe'), text);
  }

  async chooseEnglish() {
    const language = this.texts.language === 'en' ? 'de' : 'en';
    try {
      await this.texts.load(language);
    } catch (e) {
      this.errorReport(String(e.message || e));
      return;
    }
    this.setTranslations();
    this.menu.build();
    this.showTexts();
    this.GrMps.gridChanged();
    this.GrRam.gridChanged();
    this.showAll();
    this.settings.remember(this);
  }
}
