// The data path's drawing surface Bx: the core computes every stroke of a
// gate's ribbon and arrows (the desktop's drawing rules); this canvas only
// paints them, and keeps the latest drawing of each gate for the picture.
export class DataPathView {
  constructor(canvas, core) {
    this.canvas = canvas;
    this.core = core;
    this.ctx = canvas.getContext('2d');
    this.drawn = new Map();  // gate -> strokes, in drawing order
    this.ready = false;
  }

  resize(width, height) {
    this.canvas.width = width;
    this.canvas.height = height;
    this.canvas.style.width = width + 'px';
    this.canvas.style.height = height + 'px';
  }

  // BxPaint: every gate drawn idle.
  repaint() {
    if (!this.ready) return;
    this.ctx.clearRect(0, 0, this.canvas.width, this.canvas.height);
    this.drawn.clear();
    for (let g = 0; g < 16; ++g) this.drawGate(g, false);
  }

  drawGate(gate, active) {
    const strokes = this.core.strokes(gate, active);
    paintStrokes(this.ctx, strokes);
    this.drawn.delete(gate);
    this.drawn.set(gate, strokes);
  }

  // The transfers of the open gates of one parity.
  drawTransfers(first, active) {
    if (!this.ready) return;
    const open = this.core.openGates();
    for (let g = first; g < 16; g += 2) if (open & (1 << g)) this.drawGate(g, active);
  }

  // The strokes drawn now, as SVG elements.
  svg() {
    let out = '';
    for (const strokes of this.drawn.values()) {
      for (const s of strokes) {
        const [r, g, b, w] = s;
        const pts = [];
        for (let i = 4; i < s.length; i += 2) pts.push(`${s[i] + 0.5},${s[i + 1] + 0.5}`);
        const round = w > 1 ? 'round' : 'square';
        out += `<polyline points="${pts.join(' ')}" fill="none" stroke="rgb(${r},${g},${b})" stroke-width="${w}" ` +
               `stroke-linecap="${round}" stroke-linejoin="${w > 1 ? 'round' : 'miter'}"/>\n`;
      }
    }
    return out;
  }
}

// A stroke: [r, g, b, width, x0, y0, x1, y1, ...]. A line at x fills the
// pixel from x to x + 1, as on the desktop: the path runs through its middle.
export function paintStrokes(ctx, strokes) {
  ctx.save();
  ctx.translate(0.5, 0.5);
  for (const s of strokes) {
    const [r, g, b, w] = s;
    ctx.strokeStyle = `rgb(${r},${g},${b})`;
    ctx.lineWidth = w;
    ctx.lineCap = w > 1 ? 'round' : 'square';
    ctx.lineJoin = w > 1 ? 'round' : 'miter';
    ctx.beginPath();
    ctx.moveTo(s[4], s[5]);
    for (let i = 6; i < s.length; i += 2) ctx.lineTo(s[i], s[i + 1]);
    if (s.length === 6) ctx.lineTo(s[4], s[5]);
    ctx.stroke();
  }
  ctx.restore();
}
