// The window "Mikroprogramm als Text" beside the main window: the store as
// register transfers, edited freely and applied as one step. The core keeps
// the text, checks it and applies it; this panel shows it and forwards edits.
import { accessKey, showCaption } from './texts.js';

export class StoreTextWindow {
  constructor(page) {
    this.page = page;
    this.el = null;
  }

  build() {
    const d = document.createElement('dialog');
    d.id = 'MpsText';
    d.className = 'storetext';
    this.title = document.createElement('div');
    this.title.className = 'caption';
    this.text = document.createElement('textarea');
    this.text.id = 'MpsTextEdit';
    this.text.spellcheck = false;
    this.text.wrap = 'off';
    this.text.addEventListener('input', () => this.page.core.storeTextEdit(this.text.value));
    this.text.addEventListener('keydown', (e) => {
      if (e.ctrlKey && e.key === 'Enter') {
        e.preventDefault();
        this.apply();
      }
    });
    this.errors = document.createElement('ul');
    this.errors.id = 'MpsTextErrors';
    this.state = document.createElement('div');
    this.state.className = 'state';
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    this.apply_ = document.createElement('button');
    this.apply_.addEventListener('click', () => this.apply());
    this.close_ = document.createElement('button');
    this.close_.addEventListener('click', () => this.close());
    buttons.append(this.apply_, this.close_);
    d.append(this.title, this.text, this.errors, this.state, buttons);
    document.body.append(d);
    this.el = d;
    this.showTexts();
  }

  // The captions and names in the language shown, as on the desktop.
  showTexts() {
    if (!this.el) return;
    const w = (t) => this.page.texts.window(t);
    const caption = this.page.texts.core()['Mikroprogramm als Text'] || 'Mikroprogramm als Text';
    this.title.textContent = caption;
    this.el.setAttribute('aria-label', caption);
    this.text.setAttribute('aria-label', caption);
    this.errors.setAttribute('aria-label', w('Fehler im Text'));
    for (const [button, german] of [[this.apply_, 'Ü&bernehmen'], [this.close_, 'Schl&ießen']]) {
      const shown = w(german);
      showCaption(button, shown);
      button.setAttribute('aria-label', accessKey(shown).plain);
    }
    this.apply_.title = w('Den Text in den MPS übernehmen (Strg+Enter)');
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
    this.page.core.storeTextClosed();
  }

  apply() {
    this.page.core.storeTextApply();
    this.refresh();
  }

  // The core's text, errors and state; the user's caret stays where the
  // text is already the one shown.
  refresh() {
    if (!this.el || !this.el.open) return;
    const w = (t) => this.page.texts.window(t);
    const s = this.page.core.storeText();
    if (this.text.value !== s.text) this.text.value = s.text;
    this.errors.textContent = '';
    for (const e of s.errors) {
      const li = document.createElement('li');
      li.textContent = w('Zeile %1, Spalte %2: %3').replace('%1', e.line).replace('%2', e.column).replace('%3', e.message);
      this.errors.append(li);
    }
    this.state.textContent = s.errors.length > 0 ? w('Fehler: nichts übernommen')
      : s.ownEdits ? w('Geändert, nicht übernommen') : w('Wie im MPS');
    this.text.dataset.marked = s.marked;
  }
}
