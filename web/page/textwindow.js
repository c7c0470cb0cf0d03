// What the two text windows beside the main window share: a text the core
// keeps, checks and applies (one step back undoes it), its errors listed
// and marked where they stand (a click on one goes there), the marked line
// (the store's current row, the instruction at IP), the state the core
// reports, Ctrl+Enter for "Übernehmen", and opening and saving the window's
// file through the core's dialogs. A window names its core calls and its
// controls; this class shows what the core holds and forwards the edits.
import { accessKey, showCaption } from './texts.js';

export class TextWindow {
  // spec: { number, id, editId, errorsId, errorsName, cls, saveTitle (or none),
  //   buttons: [[method, German caption, German hint or null]] }
  constructor(page, spec) {
    this.page = page;
    this.spec = spec;
    this.el = null;
    this.refreshAsked = false;
  }

  w(german) {
    return this.page.texts.window(german);
  }

  core(german) {
    return this.page.texts.core()[german] || german;
  }

  build() {
    const d = document.createElement('dialog');
    d.id = this.spec.id;
    d.className = 'textwindow ' + this.spec.cls;
    this.title = document.createElement('div');
    this.title.className = 'caption';
    const area = document.createElement('div');
    area.className = 'area';
    // The marks lie under the text, line by line as the text scrolls.
    this.marks = document.createElement('div');
    this.marks.className = 'marks';
    this.marks.setAttribute('aria-hidden', 'true');
    this.text = document.createElement('textarea');
    this.text.id = this.spec.editId;
    this.text.spellcheck = false;
    this.text.wrap = 'off';
    this.text.addEventListener('input', () => {
      this.page.core.textEdit(this.spec.number, this.text.value);
      this.refresh();
    });
    this.text.addEventListener('scroll', () => this.placeMarks());
    this.text.addEventListener('keydown', (e) => {
      if (e.ctrlKey && e.key === 'Enter') {
        e.preventDefault();
        this.apply();
      }
    });
    area.append(this.marks, this.text);
    this.errors = document.createElement('ul');
    this.errors.id = this.spec.errorsId;
    this.state = document.createElement('div');
    this.state.className = 'state';
    this.state.setAttribute('role', 'status');
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    this.buttons = {};
    for (const [key] of this.spec.buttons) {
      const b = document.createElement('button');
      b.dataset.name = key;
      b.addEventListener('click', () => this[key]());
      buttons.append(b);
      this.buttons[key] = b;
    }
    d.append(this.title, area, this.errors, this.state, buttons);
    document.body.append(d);
    this.el = d;
    this.showTexts();
  }

  // The captions and names in the language shown, as on the desktop.
  showTexts() {
    if (!this.el) return;
    this.errors.setAttribute('aria-label', this.w(this.spec.errorsName));
    this.state.setAttribute('aria-label', this.w('Zustand'));
    for (const [key, german, hint] of this.spec.buttons) {
      const shown = this.w(german);
      showCaption(this.buttons[key], shown);
      this.buttons[key].setAttribute('aria-label', accessKey(shown).plain);
      if (hint) this.buttons[key].title = this.w(hint);
    }
    this.refresh();
  }

  show() {
    if (!this.el) this.build();
    if (!this.el.open) this.el.show();
    this.refresh();
    this.text.focus();
  }

  close() {
    this.el.close();
    this.page.core.textWindowClosed(this.spec.number);
  }

  apply() {
    // The text as shown, whatever the input event has not reported yet.
    this.page.core.textEdit(this.spec.number, this.text.value);
    const applied = this.page.core.textApply(this.spec.number);
    this.refresh();
    if (!applied) this.goToError(0);
  }

  // "Öffnen..." and "Speichern...": the core's command with the page's
  // answers to its dialogs and questions.
  async open() {
    await this.page.runAsking((answers) => this.page.core.textFile(this.spec.number, false, answers));
    this.refresh();
  }

  async save() {
    this.page.core.textEdit(this.spec.number, this.text.value);
    // The desktop's title where the window names one, else the button's.
    const saveTitle = this.spec.saveTitle ? this.w(this.spec.saveTitle)
      : accessKey(this.w('&Speichern...')).plain.replace(/\.\.\.$/, '');
    await this.page.runAsking((answers) => this.page.core.textFile(this.spec.number, true, answers), { saveTitle });
    this.refresh();
  }

  // The core told of a change: read once the events are done.
  changed() {
    if (this.refreshAsked) return;
    this.refreshAsked = true;
    requestAnimationFrame(() => this.refresh());
  }

  // The core's text, errors, state and mark; the user's caret stays where
  // the text is already the one shown.
  refresh() {
    this.refreshAsked = false;
    if (!this.el || !this.el.open) return;
    const s = this.read();
    if (this.text.value !== s.text) this.text.value = s.text;
    this.shown = s;
    this.errors.textContent = '';
    s.errors.forEach((e, i) => {
      const li = document.createElement('li');
      li.textContent = this.w('Zeile %1, Spalte %2: %3').replace('%1', e.line).replace('%2', e.column).replace('%3', e.message);
      li.tabIndex = 0;
      li.addEventListener('click', () => this.goToError(i));
      li.addEventListener('keydown', (k) => {
        if (k.key === 'Enter') this.goToError(i);
      });
      this.errors.append(li);
    });
    this.errors.hidden = s.errors.length === 0;
    this.state.textContent = s.state;
    this.text.dataset.marked = s.marked;
    this.showCaption(s);
    this.placeMarks();
  }

  showCaption(s) {
    const caption = this.caption(s);
    this.title.textContent = caption;
    this.el.setAttribute('aria-label', caption);
  }

  // The marks under the text: the marked line, each error's line and the
  // character it names.
  placeMarks() {
    const s = this.shown;
    if (!s) return;
    const style = getComputedStyle(this.text);
    const line = parseFloat(style.lineHeight);
    const top = parseFloat(style.paddingTop) + parseFloat(style.borderTopWidth) - this.text.scrollTop;
    const left = parseFloat(style.paddingLeft) + parseFloat(style.borderLeftWidth) - this.text.scrollLeft;
    this.marks.textContent = '';
    const mark = (cls, n, column) => {
      const m = document.createElement('div');
      m.className = cls;
      m.dataset.line = n + 1;
      m.style.top = top + n * line + 'px';
      m.style.height = line + 'px';
      if (column !== undefined) m.style.left = `calc(${left}px + ${column}ch)`;
      this.marks.append(m);
    };
    if (s.marked >= 0) mark('current', s.marked);
    for (const e of s.errors) {
      mark('error', e.line - 1);
      mark('at', e.line - 1, e.column - 1);
    }
  }

  // The caret on an error's line and column.
  goToError(index) {
    const e = this.shown && this.shown.errors[index];
    if (!e) return;
    const lines = this.text.value.split('\n');
    let at = 0;
    for (let i = 0; i < e.line - 1 && i < lines.length; ++i) at += lines[i].length + 1;
    // Columns count characters; the text counts UTF-16 units.
    const chars = [...(lines[e.line - 1] || '')].slice(0, e.column - 1).join('');
    at += chars.length;
    this.text.focus();
    this.text.setSelectionRange(at, at);
  }
}
