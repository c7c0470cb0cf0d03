// Files between the browser and the core's file system (MEMFS): files the
// user opens or drops are written to /files, the core saves to /save, and
// what it saved is handed to the browser as a download, byte for byte.
export const MpsExtensions = ['mpd', 'mps'];
export const RamExtensions = ['ras', 'rad', 'ram', 'erm'];

export function extensionOf(name) {
  const m = /\.([^./\\]+)$/.exec(name);
  return m ? m[1].toLowerCase() : '';
}

// The file chooser for the extensions; resolves with the file or null.
export function chooseFile(input, extensions) {
  return new Promise((resolve) => {
    input.value = '';
    input.accept = extensions.map((e) => '.' + e).join(',');
    const done = (file) => {
      input.onchange = null;
      input.oncancel = null;
      resolve(file);
    };
    input.onchange = () => done(input.files && input.files[0] ? input.files[0] : null);
    input.oncancel = () => done(null);
    input.click();
  });
}

// The file chooser for several files of any kind at once; resolves with the
// files chosen (none when cancelled).
export function chooseFiles(input) {
  return new Promise((resolve) => {
    input.value = '';
    input.accept = '';
    input.multiple = true;
    const done = (list) => {
      input.onchange = null;
      input.oncancel = null;
      input.multiple = false;
      resolve(list);
    };
    input.onchange = () => done(input.files ? [...input.files] : []);
    input.oncancel = () => done([]);
    input.click();
  });
}

// The file's bytes in /files under its own name; the path the core is given.
export async function putFile(FS, file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  return putBytes(FS, file.name, bytes);
}

export function putBytes(FS, name, bytes) {
  const base = name.replace(/^.*[\\/]/, '') || 'datei';
  try { FS.mkdir('/files'); } catch (e) { /* there already */ }
  const path = '/files/' + base;
  FS.writeFile(path, bytes);
  return path;
}

// Every file the core saved since the last look, as downloads.
export function deliverSaved(FS) {
  let names = [];
  try { names = FS.readdir('/save').filter((n) => n !== '.' && n !== '..'); } catch (e) { return []; }
  const delivered = [];
  for (const name of names) {
    const path = '/save/' + name;
    const bytes = FS.readFile(path);
    FS.unlink(path);
    download(name, new Blob([bytes], { type: 'application/octet-stream' }));
    delivered.push({ name, bytes });
  }
  return delivered;
}

export function prepareSaveFolder(FS) {
  try { FS.mkdir('/save'); } catch (e) { /* there already */ }
}

export function download(name, blob) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  if (window.zelkotraDownloads) window.zelkotraDownloads.push({ name, blob });
}

// The listing printed through the browser's print of the page.
export function printListing(title, lines) {
  const out = document.getElementById('printout');
  out.textContent = (title ? title + '\n\n' : '') + lines.join('\n');
  window.print();
}
