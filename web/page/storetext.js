// The window "Mikroprogramm als Text": the store as register transfers,
// edited freely and applied as one step. The core keeps the text, checks it
// and applies it; the shared text window shows it and forwards edits.
import { TextWindow } from './textwindow.js';

export class StoreTextWindow extends TextWindow {
  constructor(page) {
    super(page, {
      number: 0, id: 'MpsText', editId: 'MpsTextEdit', errorsId: 'MpsTextErrors', cls: 'storetext',
      errorsName: 'Fehler im Text',
      buttons: [['apply', 'Ü&bernehmen', 'Den Text in den MPS übernehmen (Strg+Enter)'],
        ['open', 'Ö&ffnen...', null], ['save', '&Speichern...', null], ['close', 'Schl&ießen', null]],
    });
  }

  read() { return this.page.core.storeText(); }

  caption() {
    const caption = this.core('Mikroprogramm als Text');
    this.text.setAttribute('aria-label', caption);
    return caption;
  }
}
