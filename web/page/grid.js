// A grid of the window (the store grid GrMps or the RAM grid GrRam): a fixed
// header row and label column, the core's column widths and row height, the
// current cell highlighted, and an in-place editor whose every change goes to
// the core at once. The view is passive: events go to the core's handlers,
// and the core's notifications make it read the core and show it.
const ROW = 21;  // row height + grid line

export class GridView {
  // id: 0 store grid, 1 RAM grid.
  constructor(page, id, element) {
    this.page = page;
    this.core = page.core;
    this.id = id;
    this.el = element;
    this.el.classList.add('grid');
    this.el.tabIndex = 0;
    this.el.setAttribute('role', 'grid');
    this.scroller = document.createElement('div');
    this.scroller.className = 'scroller';
    this.sheet = document.createElement('div');
    this.sheet.className = 'sheet';
    this.scroller.append(this.sheet);
    this.el.append(this.scroller);
    this.editor = document.createElement('input');
    this.editor.className = 'editor';
    this.editor.spellcheck = false;
    this.editor.autocomplete = 'off';
    this.focused = false;
    this.rebuildDue = false;  // the core rebuilt the grid: shown at the page's next frame
    this.editing = false;  // the editor opened by a key where it is not always shown
    this.rendered = new Map();  // row * cols + col -> the cell's element, for the rows in view
    this.range = null;
    this.currentAt = -1;
    this.cols = 0;
    this.rows = 0;
    this.lefts = [];
    this.widths = [];
    this.listen();
  }

  // ---- Notifications ----

  gridChanged() {
    const g = this.core.grid(this.id);
    this.state = g;
    this.cols = g.widths.length;
    this.rows = g.rows;
    this.widths = g.widths;
    this.line = g.line;
    this.lefts = [];
    let x = 0;
    for (const w of g.widths) {
      this.lefts.push(x);
      x += w + g.line;
    }
    this.sheet.style.width = x + 'px';
    this.sheet.style.height = this.rows * ROW + 'px';
    this.scroller.style.overflowX = g.hbar ? 'auto' : 'hidden';
    this.scroller.style.overflowY = g.vbar ? 'auto' : 'hidden';
    this.range = null;
    this.render();
    this.currentCellChanged();
  }

  cellChanged(col, row) {
    const div = this.rendered.get(row * this.cols + col);
    if (div) this.paintCell(div, this.core.cell(this.id, col, row));
  }

  currentCellChanged() {
    const g = this.core.grid(this.id);
    this.state = g;
    const at = g.col >= 1 && g.row >= 1 ? g.row * this.cols + g.col : -1;
    if (at !== this.currentAt) {
      this.currentAt = at;
      this.editing = false;
      for (const [key, div] of this.rendered) div.classList.toggle('current', key === at);
    }
    if (at >= 0) this.scrollTo(g.col, g.row);
    this.showEditor();
  }

  editorChanged() {
    this.showEditor();
    if (!this.editor.isConnected) return;
    const g = this.state;
    if (this.editor.value !== g.editText) this.editor.value = g.editText;
    this.editor.setSelectionRange(g.selStart, g.selStart + g.selLength);
  }

  // ---- Drawing: only the rows in view are made, the header row and the
  // label column stay in view while the body scrolls ----

  render() {
    const s = this.scroller;
    const first = Math.max(1, Math.floor(s.scrollTop / ROW));
    const last = Math.min(this.rows - 1, first + Math.ceil((s.clientHeight || ROW * 20) / ROW) + 1);
    const range = `${first}-${last}-${this.cols}`;
    if (range !== this.range) {
      this.range = range;
      const keep = this.editor.isConnected ? this.editor : null;
      const hadFocus = keep && document.activeElement === keep;
      this.sheet.textContent = '';
      this.rendered = new Map();
      const frag = document.createDocumentFragment();
      const make = (c, r) => {
        const div = document.createElement('div');
        div.className = 'cell';
        div.style.left = this.lefts[c] + 'px';
        div.style.top = r * ROW + 'px';
        div.style.width = this.widths[c] + this.line + 'px';
        if (r === 0 || c === 0) div.classList.add('fixed');
        if (r === 0 && c === 0) div.classList.add('corner');
        div.dataset.col = c;
        div.dataset.row = r;
        this.paintCell(div, this.core.cell(this.id, c, r));
        const key = r * this.cols + c;
        if (key === this.currentAt) div.classList.add('current');
        this.rendered.set(key, div);
        frag.append(div);
      };
      for (let c = 0; c < this.cols; ++c) make(c, 0);
      for (let r = first; r <= last; ++r) for (let c = 0; c < this.cols; ++c) make(c, r);
      this.sheet.append(frag);
      if (keep) {
        this.sheet.append(keep);
        if (hadFocus) keep.focus({ preventScroll: true });
      }
    }
    this.placeFixed();
  }

  paintCell(div, d) {
    div.textContent = d.t;
    div.classList.toggle('left', !d.c);
    div.classList.toggle('silver', d.s);
    div.classList.toggle('marked', d.m);
  }

  placeFixed() {
    const sx = this.scroller.scrollLeft;
    const sy = this.scroller.scrollTop;
    for (const [key, div] of this.rendered) {
      if (key < this.cols) div.style.top = sy + 'px';
      if (key % this.cols === 0) div.style.left = sx + 'px';
    }
  }

  scrollTo(col, row) {
    const s = this.scroller;
    if (s.clientHeight === 0) return;  // not laid out yet
    const top = row * ROW;
    const viewTop = s.scrollTop + ROW;  // below the header row
    if (top < viewTop) s.scrollTop = top - ROW;
    else if (top + ROW > s.scrollTop + s.clientHeight) s.scrollTop = top + ROW - s.clientHeight;
    const left = this.lefts[col];
    const w = this.widths[col] + 1;
    const labelW = this.widths[0] + 1;
    if (left < s.scrollLeft + labelW) s.scrollLeft = left - labelW;
    else if (left + w > s.scrollLeft + s.clientWidth) s.scrollLeft = left + w - s.clientWidth;
    this.render();
  }

  // The editor stands on the current cell while the grid has the focus and
  // the core shows it permanently there (or a key opened it).
  showEditor() {
    const g = this.state;
    const want = this.focused && g.col >= 1 && g.row >= 1 && (g.alwaysShown || this.editing) && !this.page.modalOpen();
    if (!want) {
      if (this.editor.isConnected) {
        const refocus = document.activeElement === this.editor;
        this.editor.remove();
        if (refocus) this.el.focus({ preventScroll: true });
      }
      return;
    }
    const at = `${g.col},${g.row}`;
    const fresh = !this.editor.isConnected || this.editor.dataset.at !== at;
    if (fresh) {
      this.editor.dataset.at = at;
      this.editor.style.left = this.lefts[g.col] + 'px';
      this.editor.style.top = g.row * ROW + 'px';
      this.editor.style.width = this.widths[g.col] + 'px';
      this.editor.value = this.core.cellText(this.id, g.col, g.row);
      this.editor.setAttribute('aria-label', this.page.cellName(this.id, g.col, g.row));
      if (!this.editor.isConnected) this.sheet.append(this.editor);
      this.editor.select();
    }
    if (document.activeElement !== this.editor && this.el.contains(document.activeElement))
      this.editor.focus({ preventScroll: true });
  }

  // ---- Events ----

  listen() {
    this.scroller.addEventListener('scroll', () => this.render());
    this.el.addEventListener('focusin', () => {
      if (this.focused || this.page.modalOpen()) return;
      this.focused = true;
      this.core.enterGrid(this.id);
      this.currentCellChanged();
    });
    this.el.addEventListener('focusout', (e) => {
      // Focus going to a dialog of the page or away from the page leaves the
      // grid's state as it is, as on the desktop.
      const to = e.relatedTarget;
      if (!to || this.el.contains(to) || this.page.modalOpen() || to.closest('dialog')) return;
      this.focused = false;
      this.editing = false;
      this.core.exitGrid(this.id);
      this.showEditor();
    });
    this.el.addEventListener('mousedown', (e) => this.mouseDown(e));
    this.el.addEventListener('contextmenu', (e) => e.preventDefault());
    this.el.addEventListener('dblclick', (e) => {
      if (this.id !== 0 || e.button !== 0) return;
      this.core.mpsDblClick();
    });
    this.el.addEventListener('keydown', (e) => this.keyDown(e));
    this.editor.addEventListener('input', () => {
      const g = this.state;
      this.ensureEntered();
      this.core.editCell(this.id, g.col, g.row, this.editor.value);
    });
  }

  // A grid that holds the focus but was left in the core (a menu command) is
  // entered again before a key or a press acts.
  ensureEntered() {
    if (this.focused && !this.core.grid(this.id).entered) {
      this.core.enterGrid(this.id);
      this.currentCellChanged();
    }
  }

  cellAt(e) {
    const cell = e.target.closest('.cell');
    if (!cell || !this.sheet.contains(cell)) return null;
    return { col: Number(cell.dataset.col), row: Number(cell.dataset.row) };
  }

  mouseDown(e) {
    if (e.target === this.editor) return;
    const cell = this.cellAt(e);
    // The focus comes first (entering the store grid selects automatic gate
    // control), then the press acts on the cell under the mouse.
    if (!this.el.contains(document.activeElement)) {
      const sx = this.scroller.scrollLeft, sy = this.scroller.scrollTop;
      this.el.focus({ preventScroll: true });
      this.scroller.scrollLeft = sx;
      this.scroller.scrollTop = sy;
      this.placeFixed();
    }
    e.preventDefault();
    this.ensureEntered();
    if (!cell) return;
    if (e.button === 2) {
      if (this.id === 0) this.core.mpsRightDown(cell.col, cell.row);
      return;
    }
    if (e.button !== 0) return;
    if (cell.col === 0 && cell.row >= 1) {
      this.core.labelClick(this.id, cell.row);
      return;
    }
    if (cell.col >= 1 && cell.row >= 1) this.select(cell.col, cell.row);
  }

  select(col, row) {
    this.core.selectCell(this.id, col, row);
    this.currentCellChanged();
  }

  keyDown(e) {
    if (e.defaultPrevented || e.ctrlKey || e.altKey || e.metaKey) return;
    const g = this.state;
    if (g.col < 1 || g.row < 1) return;
    const inEditor = e.target === this.editor;
    if (['Shift', 'Control', 'Alt', 'Meta'].includes(e.key)) return;
    this.ensureEntered();
    const move = { ArrowUp: [0, -1], ArrowDown: [0, 1], PageUp: [0, -5], PageDown: [0, 5] }[e.key];
    let horizontal = null;
    if (e.key === 'ArrowLeft' && (!inEditor || (this.editor.selectionStart === 0 && this.editor.selectionEnd === 0))) horizontal = -1;
    if (e.key === 'ArrowRight' && (!inEditor || this.editor.selectionStart === this.editor.value.length)) horizontal = 1;
    if (move || horizontal) {
      e.preventDefault();
      const col = Math.min(this.cols - 1, Math.max(1, g.col + (horizontal || 0)));
      const row = Math.min(this.rows - 1, Math.max(1, g.row + (move ? move[1] : 0)));
      if (col !== g.col || row !== g.row) this.select(col, row);
      return;
    }
    if (e.key === 'Tab') {
      // Tab leaves the grid, it does not walk its cells.
      e.preventDefault();
      this.page.focusNext(this.el, !e.shiftKey);
      return;
    }
    if (inEditor) {
      if (e.key === 'Escape' && !g.alwaysShown) {
        this.editing = false;
        this.showEditor();
      }
      if (e.key === 'Enter' && !g.alwaysShown) {
        this.editing = false;
        this.showEditor();
      }
      return;
    }
    // Enter or F2 opens the editor on the current cell; a character opens it
    // and is typed into it.
    if (e.key === 'Enter' || e.key === 'F2') {
      e.preventDefault();
      this.editing = true;
      this.showEditor();
      return;
    }
    if (e.key.length === 1) {
      this.editing = true;
      this.showEditor();
      // The character goes on to the editor, which now has the focus and
      // its text selected, so it replaces the text.
    }
  }
}
