// The gate buttons' glyphs from the desktop's XPM pictures: each picture
// holds the enabled glyph on its left half and the disabled one on its right;
// the colour of its bottom-left pixel is transparent.
async function parseXpm(text) {
  const strings = [...text.matchAll(/"([^"]*)"/g)].map((m) => m[1]);
  const [width, height, colours, perPixel] = strings[0].trim().split(/\s+/).map(Number);
  const palette = {};
  for (let i = 1; i <= colours; ++i) {
    const s = strings[i];
    palette[s.slice(0, perPixel)] = s.slice(perPixel).trim().split(/\s+/).pop();
  }
  const rows = strings.slice(1 + colours, 1 + colours + height);
  return { width, height, perPixel, palette, rows };
}

function half(xpm, from) {
  const w = xpm.width / 2;
  const canvas = document.createElement('canvas');
  canvas.width = w;
  canvas.height = xpm.height;
  const ctx = canvas.getContext('2d');
  const transparent = xpm.rows[xpm.height - 1].slice(0, xpm.perPixel);
  for (let y = 0; y < xpm.height; ++y) {
    for (let x = 0; x < w; ++x) {
      const code = xpm.rows[y].substr((from + x) * xpm.perPixel, xpm.perPixel);
      if (code === transparent) continue;
      ctx.fillStyle = xpm.palette[code];
      ctx.fillRect(x, y, 1, 1);
    }
  }
  return canvas.toDataURL('image/png');
}

// glyphs[left][open] = { enabled, disabled } as data addresses.
export async function loadGlyphs() {
  const glyphs = [[null, null], [null, null]];
  const load = async (left, open) => {
    const name = `glyphs/tor_${open ? 'open' : 'closed'}_${left ? 'left' : 'right'}.xpm`;
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': ' + response.status);
    const xpm = await parseXpm(await response.text());
    glyphs[left][open] = { enabled: half(xpm, 0), disabled: half(xpm, xpm.width / 2), size: [xpm.width / 2, xpm.height] };
  };
  await Promise.all([load(0, 0), load(0, 1), load(1, 0), load(1, 1)]);
  return glyphs;
}
