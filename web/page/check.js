// The window "Aufgabe prüfen": the core's check drawn as the line that names
// the suite and how far the check got, a table of the tests (test, result,
// the first failed check as zelkotra-run --grade writes it, cycles), the
// suite's errors, and the buttons "Erneut prüfen", "Test laden" (also a
// double click or Enter on a row) and "Schließen"; Ctrl+Z steps back as in
// the main window. The core runs the tests in slices between the page's
// events: the page has no threads.
import { accessKey, showCaption } from './texts.js';
import { Command } from './menu.js';
import * as files from './files.js';

// How long one slice of the tests runs before the page's events come, as a
// slice of a run without timer.
const SLICE_MS = 4;
// The chosen files lie here, found by the suite by their names.
const FOLDER = '/check';

const COLUMNS = ['Test', 'Ergebnis', 'Erster Fehler', 'Takte'];

export class CheckWindow {
  constructor(page) {
    this.page = page;
    this.el = null;
    this.current = 0;
    this.slicing = false;
    this.channel = new MessageChannel();
    this.channel.port1.onmessage = () => this.slice();
  }

  build() {
    const d = document.createElement('dialog');
    d.id = 'ExerciseCheck';
    d.className = 'check';
    this.title = document.createElement('div');
    this.title.className = 'caption';
    this.status = document.createElement('div');
    this.status.id = 'LaCheckState';
    this.status.setAttribute('role', 'status');
    this.table = document.createElement('table');
    this.table.id = 'GrCheck';
    this.table.tabIndex = 0;
    this.table.setAttribute('role', 'grid');
    this.head = document.createElement('thead');
    this.body = document.createElement('tbody');
    this.table.append(this.head, this.body);
    this.errors = document.createElement('pre');
    this.errors.id = 'MoCheckErrors';
    this.errors.hidden = true;
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    this.recheck = document.createElement('button');
    this.recheck.id = 'BuRecheck';
    this.recheck.addEventListener('click', () => this.page.core.checkAgain());
    this.load = document.createElement('button');
    this.load.id = 'BuLoadTest';
    this.load.addEventListener('click', () => this.loadCurrent());
    this.close_ = document.createElement('button');
    this.close_.id = 'BuCloseCheck';
    this.close_.addEventListener('click', () => this.close());
    buttons.append(this.recheck, this.load, this.close_);
    d.append(this.title, this.status, this.table, this.errors, buttons);
    this.table.addEventListener('dblclick', (e) => {
      const row = e.target.closest('tr[data-row]');
      if (!row) return;
      this.select(Number(row.dataset.row));
      this.loadCurrent();
    });
    this.table.addEventListener('click', (e) => {
      const row = e.target.closest('tr[data-row]');
      if (row) this.select(Number(row.dataset.row));
    });
    this.table.addEventListener('keydown', (e) => this.tableKey(e));
    d.addEventListener('keydown', (e) => {
      if (e.ctrlKey && !e.altKey && (e.key === 'z' || e.key === 'Z')) {
        e.preventDefault();
        this.page.menuCommand(Command.StepBack);
      } else if (e.key === 'Escape') {
        e.preventDefault();
        this.close();
      }
    });
    document.body.append(d);
    this.el = d;
    this.showTexts();
  }

  // The captions and names in the language shown, as on the desktop.
  showTexts() {
    if (!this.el) return;
    const w = (t) => this.page.texts.window(t);
    const caption = this.page.core.checkCaption();
    this.title.textContent = caption;
    this.el.setAttribute('aria-label', caption);
    this.status.setAttribute('aria-label', caption);
    this.table.setAttribute('aria-label', w('Testergebnisse'));
    this.errors.setAttribute('aria-label', w('Fehler der Testreihe'));
    const tr = document.createElement('tr');
    for (const c of COLUMNS) {
      const th = document.createElement('th');
      th.textContent = w(c);
      tr.append(th);
    }
    this.head.replaceChildren(tr);
    for (const [button, german] of [[this.recheck, '&Erneut prüfen'], [this.load, 'Test &laden'], [this.close_, 'S&chließen']]) {
      const shown = w(german);
      showCaption(button, shown);
      button.setAttribute('aria-label', accessKey(shown).plain);
    }
    this.load.title = w('RAM und Register des Tests laden (Doppelklick, Eingabe); Schritt zurück macht es rückgängig');
    this.refresh();
  }

  // "Aufgabe prüfen...": the suite and the files it names chosen together;
  // chosen: the files, for the page's tests.
  async choose(chosen = null) {
    const list = chosen || await files.chooseFiles(document.getElementById('chooser'));
    if (!list || list.length === 0) return;
    const FS = this.page.FS;
    // A fresh folder: files of an earlier choice are not found by mistake.
    try {
      for (const name of FS.readdir(FOLDER)) if (name !== '.' && name !== '..') FS.unlink(`${FOLDER}/${name}`);
    } catch (e) {
      FS.mkdir(FOLDER);
    }
    const named = [];
    for (const file of list) {
      // A chosen File, or a name with its bytes.
      const bytes = file instanceof Blob ? new Uint8Array(await file.arrayBuffer()) : file.bytes;
      const base = file.name.replace(/^.*[\\/]/, '');
      FS.writeFile(`${FOLDER}/${base}`, bytes);
      named.push(base);
    }
    this.page.core.checkOpen(`${FOLDER}/${suiteOf(named)}`);
  }

  show() {
    if (!this.el) this.build();
    if (!this.el.open) {
      // Beside the main window where the page has room, else below it:
      // its controls stay free.
      const main = document.getElementById('window').getBoundingClientRect();
      this.el.show();
      const beside = main.right + 8 + this.el.offsetWidth <= document.documentElement.clientWidth;
      this.el.style.top = `${Math.round((beside ? main.top : main.bottom + 8) + window.scrollY)}px`;
      this.el.style.left = `${Math.round((beside ? main.right + 8 : main.left) + window.scrollX)}px`;
    }
    this.refresh();
    this.table.focus();
  }

  close() {
    if (!this.el) return;
    this.el.close();
    this.page.core.checkClosed();
  }

  // Tests to run: slices until they have all ended.
  started() {
    if (this.slicing) return;
    this.slicing = true;
    this.channel.port2.postMessage(0);
  }

  slice() {
    if (this.page.core.checkSlice(SLICE_MS)) {
      this.channel.port2.postMessage(0);
    } else {
      this.slicing = false;
    }
  }

  refresh() {
    if (!this.el || !this.el.open) return;
    const c = this.page.core.check();
    this.status.textContent = c.state;
    const rows = c.rows;
    while (this.body.rows.length > rows.length) this.body.deleteRow(-1);
    while (this.body.rows.length < rows.length) {
      const tr = this.body.insertRow();
      tr.dataset.row = String(this.body.rows.length - 1);
      for (let i = 0; i < COLUMNS.length; ++i) tr.insertCell();
      tr.cells[3].className = 'number';
    }
    rows.forEach((r, i) => {
      const cells = this.body.rows[i].cells;
      const texts = [r.name, r.result, r.failure, r.cycles];
      texts.forEach((t, k) => {
        if (cells[k].textContent !== t) cells[k].textContent = t;
      });
      cells[1].className = ['', '', 'passed', 'failed'][r.state];
    });
    if (this.current >= rows.length) this.current = 0;
    this.select(this.current);
    this.errors.textContent = c.errors.join('\n');
    this.errors.hidden = c.errors.length === 0;
    this.table.hidden = c.errors.length > 0;
    this.recheck.disabled = !c.hasSuite;
    this.load.disabled = rows.length === 0;
  }

  select(row) {
    this.current = row;
    [...this.body.rows].forEach((tr, i) => {
      tr.classList.toggle('current', i === row);
      tr.setAttribute('aria-selected', i === row ? 'true' : 'false');
    });
  }

  tableKey(e) {
    const count = this.body.rows.length;
    if (count === 0) return;
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      this.select(Math.max(0, Math.min(count - 1, this.current + (e.key === 'ArrowDown' ? 1 : -1))));
      this.body.rows[this.current].scrollIntoView({ block: 'nearest' });
    } else if (e.key === 'Enter') {
      e.preventDefault();
      this.loadCurrent();
    }
  }

  loadCurrent() {
    if (this.body.rows.length === 0) return;
    this.page.core.checkLoad(this.current);
  }
}

// The suite among the files chosen: the one that is no RAM file,
// microprogram or program text, a .txt first.
function suiteOf(names) {
  const known = [...files.MpsExtensions, ...files.RamExtensions, 'mpt', 'asm'];
  const others = names.filter((n) => !known.includes(files.extensionOf(n)));
  return others.find((n) => files.extensionOf(n) === 'txt') || others[0] || names[0];
}
