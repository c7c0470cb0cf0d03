// Keys as the core's key hook knows them: the classic virtual key codes,
// read from the key's place on the keyboard.
const Vk = { Control: 17, Alt: 18, Space: 32, Insert: 45, Delete: 46, Digit0: 48, LetterA: 65, Numpad0: 96, Other: 0 };

export function virtualKey(e) {
  const code = e.code || '';
  let m;
  if ((m = /^Digit([0-9])$/.exec(code))) return Vk.Digit0 + Number(m[1]);
  if ((m = /^Numpad([0-9])$/.exec(code))) return Vk.Numpad0 + Number(m[1]);
  if ((m = /^Key([A-Z])$/.exec(code))) return Vk.LetterA + m[1].charCodeAt(0) - 65;
  switch (code) {
    case 'ControlLeft':
    case 'ControlRight': return Vk.Control;
    case 'AltLeft':
    case 'AltRight': return Vk.Alt;
    case 'Space': return Vk.Space;
    case 'Insert': return Vk.Insert;
    case 'Delete': return Vk.Delete;
    default: break;
  }
  // Keys without a place (synthetic ones) by their meaning.
  if (e.key === ' ') return Vk.Space;
  if (e.key === 'Control') return Vk.Control;
  if (e.key === 'Alt') return Vk.Alt;
  return Vk.Other;
}
