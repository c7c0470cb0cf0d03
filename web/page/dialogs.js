// Message boxes, questions and the page's own dialogs, modal in the page. A
// dialog opened while another is shown waits for it.
export class Dialogs {
  constructor(texts) {
    this.texts = texts;
    this.queue = Promise.resolve();
    this.open = 0;
    this.closing = false;
  }

  busy() {
    return this.open > 0 || this.closing;
  }

  // Shows a dialog built by fill(body, buttons, close) and resolves with what
  // close was given.
  show(title, fill, { className = '', name = '' } = {}) {
    const run = () =>
      new Promise((resolve) => {
        const d = document.createElement('dialog');
        d.className = 'box ' + className;
        if (name) d.dataset.name = name;
        d.setAttribute('aria-label', title);
        const head = document.createElement('div');
        head.className = 'head';
        head.textContent = title;
        const body = document.createElement('div');
        body.className = 'body';
        const buttons = document.createElement('div');
        buttons.className = 'buttons';
        d.append(head, body, buttons);
        const before = document.activeElement;
        let result;
        const close = (value) => {
          result = value;
          d.close();
        };
        // Enter presses the default button wherever the focus is in the box.
        d.addEventListener('keydown', (e) => {
          if (e.key !== 'Enter' || e.target.matches('button, input, select')) return;
          const chosen = d.querySelector('.buttons [autofocus]');
          if (!chosen) return;
          e.preventDefault();
          chosen.click();
        });
        d.addEventListener('cancel', (e) => {
          e.preventDefault();
          close(d.escapeValue);
        });
        d.addEventListener('close', () => {
          d.remove();
          --this.open;
          // Focus goes back where it was without the control taking it as
          // being entered anew.
          this.closing = true;
          if (before && before.isConnected) before.focus({ preventScroll: true });
          this.closing = false;
          resolve(result);
        });
        fill(body, buttons, close, d);
        document.body.append(d);
        ++this.open;
        d.showModal();
        const first = d.querySelector('[autofocus]') || buttons.querySelector('button');
        if (first) first.focus();
      });
    const next = this.queue.then(run);
    this.queue = next.catch(() => {});
    return next;
  }

  button(buttons, text, onClick, isDefault = false) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = text;
    if (isDefault) b.autofocus = true;
    b.addEventListener('click', onClick);
    buttons.append(b);
    return b;
  }

  caption() {
    return this.captionText || 'Mikroprozessor Simulation';
  }

  // A message box with an OK button.
  message(text, { error = false, name = 'MessageBox' } = {}) {
    return this.show(this.caption(), (body, buttons, close, d) => {
      body.textContent = text;
      if (error) body.classList.add('error');
      d.setAttribute('role', 'alertdialog');
      d.escapeValue = undefined;
      this.button(buttons, 'OK', () => close(), true);
    }, { name });
  }

  // A question with Yes (the default) and No (Escape).
  ask(text) {
    return this.show(this.caption(), (body, buttons, close, d) => {
      body.textContent = text;
      d.setAttribute('role', 'alertdialog');
      d.escapeValue = 'no';
      this.button(buttons, this.texts.language === 'en' ? 'Yes' : 'Ja', () => close('yes'), true);
      this.button(buttons, this.texts.language === 'en' ? 'No' : 'Nein', () => close('no'));
    }, { name: 'Question' });
  }

  // The save dialog: a file name and a type from the core's filter
  // ("description|pattern|..."); a bare name gets the type's extension or,
  // for a type of several, the default extension.
  saveName(title, filter, filterIndex, defaultExt, suggested) {
    const pairs = [];
    const parts = filter.split('|');
    for (let i = 0; i + 1 < parts.length; i += 2) pairs.push({ text: parts[i], pattern: parts[i + 1] });
    return this.show(title, (body, buttons, close, d) => {
      const en = this.texts.language === 'en';
      const nameLabel = document.createElement('label');
      nameLabel.textContent = en ? 'File name:' : 'Dateiname:';
      const name = document.createElement('input');
      name.type = 'text';
      name.value = suggested;
      name.autofocus = true;
      name.setAttribute('aria-label', en ? 'File name' : 'Dateiname');
      const typeLabel = document.createElement('label');
      typeLabel.textContent = en ? 'Save as type:' : 'Dateityp:';
      const type = document.createElement('select');
      type.setAttribute('aria-label', en ? 'Save as type' : 'Dateityp');
      pairs.forEach((p, i) => type.add(new Option(p.text, String(i))));
      type.value = String(Math.max(0, Math.min(pairs.length - 1, filterIndex - 1)));
      body.style.whiteSpace = 'normal';
      body.append(nameLabel, name, typeLabel, type);
      d.escapeValue = '';
      const ok = () => {
        let file = name.value.trim().replace(/^.*[\\/]/, '');
        if (!file) return;
        if (!/\.[^.]+$/.test(file)) {
          const exts = pairs[Number(type.value)].pattern.split(';');
          file += exts.length === 1 ? exts[0].replace(/^\*/, '') : '.' + defaultExt.toLowerCase();
        }
        close(file);
      };
      name.addEventListener('keydown', (e) => {
        if (e.key === 'Enter') {
          e.preventDefault();
          ok();
        }
      });
      this.button(buttons, en ? 'Save' : 'Speichern', ok);
      this.button(buttons, en ? 'Cancel' : 'Abbrechen', () => close(''));
    }, { name: 'SaveDialog' });
  }

  // A long text (the help) in a scrolled box.
  text(title, content) {
    return this.show(title, (body, buttons, close) => {
      body.textContent = content;
      body.tabIndex = 0;
      this.button(buttons, 'OK', () => close(), true);
    }, { className: 'help', name: 'HelpDialog' });
  }
}
