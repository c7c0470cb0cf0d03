// The page's texts in the language chosen: the window's own German texts
// translated here, the core's texts translated by the core's binding from the
// same table (generated at build time from the desktop's translation file).
export class Texts {
  constructor() {
    this.language = 'de';
    this.table = null;
  }

  async load(language) {
    if (language === 'en') {
      const response = await fetch('zelkotra_en.json');
      if (!response.ok) throw new Error('zelkotra_en.json: ' + response.status);
      this.table = await response.json();
    } else {
      this.table = null;
    }
    this.language = language === 'en' ? 'en' : 'de';
  }

  // A text of the window itself (German source).
  window(german) {
    return (this.table && this.table.Window[german]) || german;
  }

  // The core's table: German source to translation.
  core() {
    return this.table ? this.table.Core : {};
  }
}

// A caption with "&" access keys: its letter, the plain text and nodes with
// the letter underlined ("&&" is a plain "&").
export function accessKey(caption) {
  let plain = '';
  let key = '';
  let at = -1;
  for (let i = 0; i < caption.length; ++i) {
    const c = caption[i];
    if (c === '&' && i + 1 < caption.length) {
      ++i;
      if (caption[i] !== '&' && at < 0) {
        at = plain.length;
        key = caption[i].toLowerCase();
      }
      plain += caption[i];
      continue;
    }
    plain += c;
  }
  return { plain, key, at };
}

// Fills an element with a caption, its access key underlined.
export function showCaption(element, caption) {
  const { plain, at } = accessKey(caption);
  element.textContent = '';
  if (at < 0) {
    element.textContent = plain;
    return;
  }
  const u = document.createElement('u');
  u.className = 'ak';
  u.textContent = plain[at];
  element.append(plain.slice(0, at), u, plain.slice(at + 1));
}
