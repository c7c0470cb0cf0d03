// The picture of a von Neumann computer and its explanation, drawn as the
// desktop window draws them.
export const NeumannText =
  'John von Neumann (1903 - 1957)\n\nMathematiker, Physiker, Informatiker\n\n' +
  'Seine Idee war die programmge-\n   steuerte Rechenanlage\n      (das von Neumann-Prinzip): \n' +
  '   Im Speicher liegen nicht nur Daten,\n   dort liegt auch der Programmcode\n\n' +
  'Von Neumann-Zyklus:\n   Wiederhole bis zum Ende\n    - Hole n\u00e4chsten Code\n' +
  '      aus dem RAM in den Prozessor\n    - F\u00fchre den Code aus';

const font = (px, bold) => `${bold ? 'bold ' : ''}${px}px "Liberation Sans", Arial, sans-serif`;

function centred(ctx, x, y, w, h, text, top = false) {
  const lines = text.split('\n');
  const lh = parseInt(ctx.font.match(/(\d+)px/)[1], 10) + 2;
  let ty = top ? y + 1 : y + (h - lines.length * lh) / 2;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'top';
  for (const line of lines) {
    ctx.fillText(line, x + w / 2, ty);
    ty += lh;
  }
}

export function drawNeumann(canvas, w) {
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, 194, 232);
  ctx.fillStyle = '#000';
  ctx.strokeStyle = '#000';
  ctx.lineWidth = 1;
  const rect = (x, y, rw, rh) => ctx.strokeRect(x + 0.5, y + 0.5, rw, rh);
  const line = (x1, y1, x2, y2) => {
    ctx.beginPath();
    ctx.moveTo(x1 + 0.5, y1 + 0.5);
    ctx.lineTo(x2 + 0.5, y2 + 0.5);
    ctx.stroke();
  };
  const box = (x, y, bw, bh, text, top = false) => {
    rect(x, y, bw, bh);
    if (text) centred(ctx, x + 2, y + 2, bw - 4, bh - 4, text, top);
  };
  rect(0, 0, 193, 231);
  ctx.font = font(11, true);
  centred(ctx, 0, 2, 194, 16, w('von Neumann-Rechner'));
  box(8, 20, 177, 78, w('Prozessor'), true);
  box(16, 36, 70, 54, w('Steuer-\nwerk'));
  box(106, 36, 70, 54, w('Rechen-\nwerk'));
  line(86, 58, 106, 58);
  line(100, 54, 106, 58);
  line(100, 62, 106, 58);
  line(86, 70, 106, 70);
  line(12, 106, 181, 106);
  line(12, 112, 181, 112);
  for (const x of [48, 140]) {
    line(x - 3, 98, x - 3, 106);
    line(x + 3, 98, x + 3, 106);
  }
  for (const x of [56, 152]) {
    line(x - 3, 112, x - 3, 126);
    line(x + 3, 112, x + 3, 126);
  }
  ctx.font = font(9, false);
  centred(ctx, 70, 112, 56, 13, w('Bus'));
  ctx.font = font(11, true);
  box(10, 126, 100, 98, '');
  centred(ctx, 10, 127, 100, 14, w('Speicher'));
  ctx.font = font(9, false);
  for (let i = 0; i < 6; ++i) box(18, 143 + i * 12, 84, 12, i < 3 ? w('Befehl') : w('Daten'));
  ctx.font = font(11, true);
  box(124, 126, 58, 60, w('Ein-/\nAus-\ngabe'));
}
