// The window "Protokoll": the core's protocol lines, the newest followed at
// the bottom, copied ("Kopieren": the lines selected, else all) and saved as
// a text file. The core makes the lines; this panel shows them.
import { accessKey, showCaption } from './texts.js';
import { download } from './files.js';

// How often an open window looks for new lines during a run.
const REFRESH_MS = 150;

export class ProtocolWindow {
  constructor(page) {
    this.page = page;
    this.el = null;
    this.first = 0;   // the line number of the first line shown
    this.total = 0;   // the line number after the last one shown
    this.timer = null;
  }

  build() {
    const d = document.createElement('dialog');
    d.id = 'Protocol';
    d.className = 'protocol';
    this.title = document.createElement('div');
    this.title.className = 'caption';
    this.list = document.createElement('select');
    this.list.id = 'LbProtocol';
    this.list.multiple = true;
    this.list.size = 20;
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    this.copy_ = document.createElement('button');
    this.copy_.id = 'BuCopyProtocol';
    this.copy_.addEventListener('click', () => this.copy());
    this.save_ = document.createElement('button');
    this.save_.id = 'BuSaveProtocol';
    this.save_.addEventListener('click', () => this.save());
    this.close_ = document.createElement('button');
    this.close_.id = 'BuCloseProtocol';
    this.close_.addEventListener('click', () => this.close());
    buttons.append(this.copy_, this.save_, this.close_);
    d.append(this.title, this.list, buttons);
    d.addEventListener('keydown', (e) => {
      if (e.ctrlKey && (e.key === 'c' || e.key === 'C')) {
        e.preventDefault();
        this.copy();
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
    const caption = w('Protokoll');
    this.title.textContent = caption;
    this.el.setAttribute('aria-label', caption);
    this.list.setAttribute('aria-label', w('Protokollzeilen'));
    for (const [button, german] of [[this.copy_, '&Kopieren'], [this.save_, '&Speichern...'], [this.close_, 'S&chließen']]) {
      const shown = w(german);
      showCaption(button, shown);
      button.setAttribute('aria-label', accessKey(shown).plain.replace('...', ''));
    }
    this.copy_.title = w('Die markierten Zeilen kopieren, sonst alle (Strg+C)');
    // The lines in the new language.
    if (this.el.open) this.reload();
  }

  show() {
    if (!this.el) this.build();
    if (!this.el.open) {
      // Below the main window, leaving its controls free.
      const main = document.getElementById('window').getBoundingClientRect();
      this.el.style.top = `${Math.round(main.bottom + window.scrollY + 8)}px`;
      this.el.style.left = `${Math.round(main.left + window.scrollX)}px`;
      this.el.show();
    }
    this.refresh();
    this.list.focus();
    if (!this.timer) this.timer = setInterval(() => this.refresh(), REFRESH_MS);
  }

  close() {
    this.el.close();
    clearInterval(this.timer);
    this.timer = null;
  }

  // The lines the core has now: those cut by a step back or pushed out at
  // the top removed, the last one shown read again (its bus clock may have
  // run since), the new ones added.
  refresh() {
    if (!this.el || !this.el.open) return;
    const core = this.page.core;
    const atEnd = this.list.scrollTop + this.list.clientHeight >= this.list.scrollHeight - 2;
    const shown = this.total > this.first;
    const p = core.protocolLines(shown ? this.total - 1 : this.first);
    if (p.total < this.total || p.kept >= this.total || p.kept - this.first >= this.list.options.length) {
      this.reload();
    } else {
      for (; this.first < p.kept; ++this.first) this.list.remove(0);
      let lines = p.lines;
      if (shown && p.first === this.total - 1 && lines.length > 0) {
        this.list.options[this.list.options.length - 1].textContent = lines[0];
        lines = lines.slice(1);
      }
      this.append(lines);
      this.total = p.total;
    }
    if (atEnd) this.list.scrollTop = this.list.scrollHeight;
  }

  reload() {
    const all = this.page.core.protocolLines(0);
    this.list.textContent = '';
    this.append(all.lines);
    this.first = all.first;
    this.total = all.total;
  }

  append(lines) {
    const fragment = document.createDocumentFragment();
    for (const line of lines) {
      const o = document.createElement('option');
      o.textContent = line;
      fragment.append(o);
    }
    this.list.append(fragment);
  }

  text(onlySelected) {
    const options = [...this.list.options].filter((o) => !onlySelected || o.selected);
    return options.map((o) => o.textContent + '\n').join('');
  }

  copy() {
    this.refresh();
    const selected = [...this.list.options].some((o) => o.selected);
    const text = this.text(selected);
    this.copied = text;  // for the page's tests, where the clipboard may be denied
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
  }

  save() {
    this.refresh();
    const name = this.page.texts.language === 'en' ? 'log.txt' : 'protokoll.txt';
    download(name, new Blob([this.text(false)], { type: 'text/plain;charset=utf-8' }));
  }
}
