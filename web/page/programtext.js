// The window "Programm als Text": the RAM's program as text with the store's
// instructions, applied as one step, read from the RAM, opened and saved as
// .asm; the line of the instruction at IP is marked during runs. The core
// keeps the text and decides; the shared text window shows it.
import { TextWindow } from './textwindow.js';

export class ProgramTextWindow extends TextWindow {
  constructor(page) {
    super(page, {
      number: 1, id: 'ProgramText', editId: 'EdProgram', errorsId: 'LbProgramErrors', cls: 'programtext',
      errorsName: 'Fehler',
      saveTitle: 'Programmtext speichern',
      buttons: [['apply', 'Ü&bernehmen', 'Den Text mit den Befehlen des MPS ins RAM übersetzen (Strg+Enter)'],
        ['fromRam', 'Aus &RAM', 'Das RAM als Text zeigen'], ['open', 'Ö&ffnen...', null],
        ['save', '&Speichern...', null], ['close', 'Schl&ießen', null]],
    });
  }

  read() { return this.page.core.programText(); }

  fromRam() {
    this.page.core.programTextFromRam();
    this.refresh();
  }

  caption(s) {
    this.text.setAttribute('aria-label', this.w('Programmtext'));
    return this.core('Programm als Text') + (s.file ? ' - ' + s.file : '') + (s.modified ? '*' : '');
  }
}
