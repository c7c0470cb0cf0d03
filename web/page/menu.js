// The menu bar, built from the core's table: entries and items with their
// "&" access keys, shortcut keys and check marks; Alt with a letter opens an
// entry, the arrows, Enter and Escape work an open menu.
import { accessKey, showCaption } from './texts.js';

export const Command = {
  LoadRam: 0, LoadMps: 1, SaveRam: 2, SaveMps: 3, PrnRam: 4, PrnMps: 5, ClrRam: 6, ClrMps: 7,
  SavePicture: 8, Ende: 9, Bus8: 10, Hints: 11, Konfl: 12, Pfeil: 13, TorKz: 14, ClrReg: 15,
  StepBack: 16, ClrBreaks: 17, Info: 18, Hilf: 19, MpsText: 20, ProgramText: 21, Restart: 22, Protocol: 23,
  CheckExercise: 24,
};

export class MenuBar {
  // choose(command) runs an item; chooseEnglish() toggles the language.
  constructor(page, bar) {
    this.page = page;
    this.bar = bar;
    this.entries = [];
    this.openEntry = null;
    this.shortcuts = new Map();  // "F3", "Ctrl+Z" -> item
    bar.addEventListener('keydown', (e) => this.barKey(e));
    document.addEventListener('mousedown', (e) => {
      if (this.openEntry && !e.target.closest('.menu') && !e.target.closest('#menubar')) this.close();
    });
  }

  build() {
    const core = this.page.core;
    const keepOpen = this.openEntry ? this.entries.indexOf(this.openEntry) : -1;
    this.close();
    this.bar.textContent = '';
    this.entries = [];
    this.shortcuts.clear();
    for (const entry of core.menuBar()) {
      const el = document.createElement('div');
      el.className = 'entry';
      el.tabIndex = -1;
      el.dataset.name = entry.name;
      el.setAttribute('role', 'menuitem');
      el.setAttribute('aria-label', accessKey(entry.caption).plain);
      showCaption(el, entry.caption);
      const e = { entry, el, key: accessKey(entry.caption).key, items: [] };
      if (entry.items.length > 0) {
        el.setAttribute('aria-haspopup', 'menu');
        for (const item of entry.items) e.items.push(this.makeItem(item));
        if (entry.name === 'MeEinstell') e.items.push(this.englishItem());
      }
      el.addEventListener('mousedown', (ev) => {
        ev.preventDefault();
        if (e.items.length === 0) {
          this.close();
          this.page.menuCommand(entry.command);
        } else if (this.openEntry === e) {
          this.close();
        } else {
          this.open(e, false);
        }
      });
      el.addEventListener('mouseenter', () => {
        if (this.openEntry && this.openEntry !== e && e.items.length) this.open(e, false);
      });
      this.entries.push(e);
      this.bar.append(el);
    }
    this.showStates();
    if (keepOpen >= 0) this.open(this.entries[keepOpen], true);
  }

  makeItem(item) {
    const el = document.createElement('div');
    el.className = 'item';
    el.tabIndex = -1;
    el.dataset.name = item.name;
    el.setAttribute('role', item.checkable ? 'menuitemcheckbox' : 'menuitem');
    const label = document.createElement('span');
    showCaption(label, item.caption);
    el.append(label);
    el.setAttribute('aria-label', accessKey(item.caption).plain);
    if (item.shortcut) {
      const key = document.createElement('span');
      key.className = 'key';
      key.textContent = item.shortcut;
      el.append(key);
      el.setAttribute('aria-keyshortcuts', item.shortcut.replace('Ctrl', 'Control'));
    }
    const i = { item, el, key: accessKey(item.caption).key, run: () => this.page.menuCommand(item.command) };
    if (item.shortcut) this.shortcuts.set(item.shortcut, i);
    this.wireItem(i);
    return i;
  }

  // "English", last in "&Einstellungen": its own name in every language.
  englishItem() {
    const el = document.createElement('div');
    el.className = 'item';
    el.tabIndex = -1;
    el.dataset.name = 'MeEnglish';
    el.setAttribute('role', 'menuitemcheckbox');
    el.setAttribute('aria-label', 'English');
    el.textContent = 'English';
    const i = { item: { separatorBefore: true, name: 'MeEnglish' }, el, key: '', run: () => this.page.chooseEnglish() };
    this.wireItem(i);
    return i;
  }

  wireItem(i) {
    i.el.addEventListener('mousedown', (ev) => ev.preventDefault());
    i.el.addEventListener('click', () => this.activate(i));
    i.el.addEventListener('mouseenter', () => i.el.focus());
  }

  activate(i) {
    if (i.el.getAttribute('aria-disabled') === 'true') return;
    this.close();
    i.run();
  }

  showStates() {
    const core = this.page.core;
    for (const e of this.entries) {
      for (const i of e.items) {
        if (i.item.name === 'MeEnglish') {
          i.el.setAttribute('aria-checked', String(this.page.texts.language === 'en'));
          continue;
        }
        const check = core.menuItemCheck(i.item.command);
        if (check !== null) i.el.setAttribute('aria-checked', String(check));
        i.el.setAttribute('aria-disabled', String(!core.menuItemEnabled(i.item.command)));
      }
    }
  }

  open(e, focusFirst) {
    this.close();
    if (e.items.length === 0) return;
    this.returnFocus = this.returnFocus || document.activeElement;
    const menu = document.createElement('div');
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    menu.dataset.name = e.entry.name;
    menu.setAttribute('aria-label', accessKey(e.entry.caption).plain);
    for (const i of e.items) {
      if (i.item.separatorBefore) menu.append(document.createElement('hr'));
      menu.append(i.el);
    }
    menu.addEventListener('keydown', (ev) => this.menuKey(ev, e));
    const win = document.getElementById('window');
    const r = e.el.getBoundingClientRect();
    const w = win.getBoundingClientRect();
    menu.style.left = r.left - w.left + 'px';
    menu.style.top = r.bottom - w.top + 'px';
    win.append(menu);
    e.el.classList.add('open');
    e.el.setAttribute('aria-expanded', 'true');
    this.openEntry = e;
    this.menu = menu;
    this.showStates();
    const first = e.items.find((i) => i.el.getAttribute('aria-disabled') !== 'true');
    (focusFirst && first ? first.el : menu.querySelector('.item')).focus();
  }

  close() {
    if (!this.openEntry) return;
    this.openEntry.el.classList.remove('open');
    this.openEntry.el.setAttribute('aria-expanded', 'false');
    this.menu.remove();
    this.openEntry = null;
    const back = this.returnFocus;
    this.returnFocus = null;
    if (back && back.isConnected) back.focus({ preventScroll: true });
  }

  isOpen() {
    return this.openEntry !== null;
  }

  // Alt with a letter: the entry with that access key, if any.
  accessKey(letter) {
    const e = this.entries.find((x) => x.key === letter);
    if (!e) return false;
    if (e.items.length === 0) {
      this.close();
      this.page.menuCommand(e.entry.command);
    } else {
      this.open(e, true);
    }
    return true;
  }

  shortcut(name) {
    const i = this.shortcuts.get(name);
    if (!i) return false;
    if (i.el.getAttribute('aria-disabled') !== 'true' && this.page.core.menuItemEnabled(i.item.command)) i.run();
    return true;
  }

  menuKey(ev, e) {
    const items = e.items.filter((i) => i.el.getAttribute('aria-disabled') !== 'true');
    const at = items.findIndex((i) => i.el === document.activeElement);
    const entryAt = this.entries.indexOf(e);
    const withMenus = this.entries.filter((x) => x.items.length > 0);
    ev.stopPropagation();
    switch (ev.key) {
      case 'ArrowDown':
        items[(at + 1) % items.length].el.focus();
        break;
      case 'ArrowUp':
        items[(at - 1 + items.length) % items.length].el.focus();
        break;
      case 'ArrowRight':
      case 'ArrowLeft': {
        const k = withMenus.indexOf(e) + (ev.key === 'ArrowRight' ? 1 : -1);
        this.open(withMenus[(k + withMenus.length) % withMenus.length], true);
        break;
      }
      case 'Enter':
      case ' ':
        if (at >= 0) this.activate(items[at]);
        break;
      case 'Escape':
      case 'Alt':
        this.close();
        break;
      default: {
        const hit = items.find((i) => i.key && i.key === ev.key.toLowerCase());
        if (hit) this.activate(hit);
        else if (ev.altKey) this.accessKey(ev.key.toLowerCase());
      }
    }
    void entryAt;
    ev.preventDefault();
  }

  barKey(ev) {
    if (ev.key === 'Escape') this.close();
  }
}
