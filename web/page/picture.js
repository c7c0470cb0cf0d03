// The data-path panel as a picture for worksheets: its controls and the
// ribbons drawn now, as SVG (vectors) that the page also renders to PNG.
const esc = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

function boxOf(el, origin) {
  const r = el.getBoundingClientRect();
  return { x: Math.round(r.left - origin.left), y: Math.round(r.top - origin.top), w: Math.round(r.width), h: Math.round(r.height) };
}

export function panelPicture(page) {
  const pa = page.PaMain;
  const origin = pa.getBoundingClientRect();
  const W = pa.offsetWidth;
  const H = pa.offsetHeight;
  const face = '#efefef';
  let out = `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}" ` +
    `font-family="Liberation Sans, Arial, sans-serif" font-weight="bold">\n<title>${esc(document.title)}</title>\n` +
    `<rect width="${W}" height="${H}" fill="${face}"/>\n`;
  out += page.dataPath.svg();
  const text = (x, y, s, size = 13, anchor = 'start', fill = '#000') =>
    `<text x="${x}" y="${y}" font-size="${size}" text-anchor="${anchor}" fill="${fill}">${esc(s)}</text>\n`;
  const rect = (b, fill, stroke = '#a0a0a0') =>
    `<rect x="${b.x + 0.5}" y="${b.y + 0.5}" width="${b.w - 1}" height="${b.h - 1}" fill="${fill}" stroke="${stroke}"/>\n`;
  for (const el of pa.querySelectorAll('*')) {
    if (el.offsetParent === null || el === page.Bx) continue;
    const b = boxOf(el, origin);
    if (el.matches('input.field')) {
      out += rect(b, el.readOnly ? face : '#fff');
      out += text(b.x + 3, b.y + b.h - 5, el.value, 16);
    } else if (el.matches('#PaALU')) {
      out += rect(b, face, '#6b6b6b');
    } else if (el.matches('.shape')) {
      out += `<rect x="${b.x}" y="${b.y}" width="${b.w}" height="${b.h}" fill="#000"/>\n`;
    } else if (el.matches('.smallpanel')) {
      out += rect(b, face, '#000') + text(b.x + b.w / 2, b.y + b.h - 5, el.textContent, 13, 'middle');
    } else if (el.matches('button.gate')) {
      out += rect(b, face, '#6b6b6b');
      const img = el.firstChild;
      if (img && img.src) out += `<image x="${b.x + b.w - 19}" y="${b.y + 3}" width="16" height="16" href="${img.src}"/>\n`;
    } else if (el.matches('button.push')) {
      out += rect(b, face, '#6b6b6b') + text(b.x + b.w / 2, b.y + b.h / 2 + 5, el.textContent, 13, 'middle');
    } else if (el.matches('fieldset.radio')) {
      out += rect({ x: b.x, y: b.y + 6, w: b.w, h: b.h - 6 }, 'none');
      out += text(b.x + 8, b.y + 10, el.querySelector('legend').textContent, 11);
      for (const label of el.querySelectorAll('label')) {
        const lb = boxOf(label, origin);
        const input = label.querySelector('input');
        out += `<circle cx="${lb.x + 8}" cy="${lb.y + lb.h / 2}" r="5" fill="#fff" stroke="#6b6b6b"/>\n`;
        if (input.checked) out += `<circle cx="${lb.x + 8}" cy="${lb.y + lb.h / 2}" r="2.5" fill="#000"/>\n`;
        out += text(lb.x + 17, lb.y + lb.h / 2 + 4, label.textContent, 11);
      }
    } else if (el.matches('#TrZeit')) {
      out += `<line x1="${b.x + 8}" y1="${b.y + b.h / 2}" x2="${b.x + b.w - 8}" y2="${b.y + b.h / 2}" stroke="#6b6b6b" stroke-width="3"/>\n`;
      const min = Number(el.min), max = Number(el.max), v = Number(el.value);
      const x = b.x + 8 + ((v - min) / (max - min)) * (b.w - 16);
      out += `<rect x="${x - 5}" y="${b.y + b.h / 2 - 9}" width="10" height="18" fill="${face}" stroke="#6b6b6b"/>\n`;
    } else if (el.matches('.label') && el.children.length <= 1 && el.textContent) {
      const size = parseInt(getComputedStyle(el).fontSize, 10) || 13;
      const anchor = el.style.textAlign === 'center' ? 'middle' : 'start';
      const x = anchor === 'middle' ? b.x + b.w / 2 : b.x;
      out += text(x, b.y + size, el.textContent, size, anchor, getComputedStyle(el).color);
    }
  }
  return out + '</svg>\n';
}
