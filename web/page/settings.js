// What the page remembers in the browser's storage (the language, the speed
// and the check marks of "&Einstellungen") and the core's command line it
// starts with: the remembered settings, then the address's, which win.
import { Command } from './menu.js';

const KEY = 'zelkotra.settings';
// The command line's letters that toggle each check mark; every mark starts on.
const LETTERS = { Bus8: 'b', Hints: 'h', Konfl: 'k', Pfeil: 'p', TorKz: 't' };

export class Settings {
  constructor(storage = window.localStorage) {
    this.storage = storage;
    this.started = false;
    try {
      this.stored = JSON.parse(storage.getItem(KEY) || '{}') || {};
    } catch (e) {
      this.stored = {};
    }
  }

  language(params) {
    const asked = params.get('lang');
    if (asked === 'en' || asked === 'de') return asked;
    return this.stored.language === 'en' ? 'en' : 'de';
  }

  // The core's start-up options: "/" with the letters of the marks that are
  // to be off and the speed digits; the address's speed and options win.
  startOptions(params) {
    let letters = '';
    const checks = this.stored.checks || {};
    for (const [name, letter] of Object.entries(LETTERS)) if (checks[name] === false) letters += letter;
    const options = params.get('opts');
    if (options !== null) letters = options.replace(/[^a-zA-Z]/g, '');
    let speed = params.get('speed');
    if (speed === null && Number.isInteger(this.stored.speed) && this.stored.speed >= 0) speed = String(this.stored.speed);
    const digits = speed !== null && /^[0-9]+$/.test(speed) ? speed : '';
    const args = [];
    if (letters) args.push('/' + letters);
    if (digits) args.push('/' + digits);
    // Speeds below 0 come from no command line: the slider is set afterwards.
    const fast = this.stored.speed < 0 && params.get('speed') === null ? this.stored.speed : null;
    return { args, fast };
  }

  remember(page) {
    if (!this.started) return;
    const c = page.core.controls();
    const checks = {};
    for (const name of Object.keys(LETTERS)) checks[name] = page.core.menuItemCheck(Command[name]);
    const value = { language: page.texts.language, speed: c.speed, checks };
    try {
      this.storage.setItem(KEY, JSON.stringify(value));
    } catch (e) {
      // Storage may be off (private windows): the page works without it.
    }
  }
}
