// Writes the web page, manifest, icon and service worker beside puzzlora.js/.wasm/.data:
// the page gets its texts from the language table, the worker the files to keep offline
// and a version drawn from their contents. The faces named after the font folder go to
// site/fonts, fetched when their language is first shown. Every file gets a brotli copy at
// the highest level beside it (name.br), for a server that sends those as they are.
// Usage: node make-site.js <source dir> <site dir> <font dir> [later face ...]
'use strict';
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');
const zlib = require('zlib');

const [src, site, fontDir, ...laterFaces] = process.argv.slice(2);
const shell = path.join(src, 'web', 'shell');

// Rows of the table whose keys start with ^Web are the page's own.
const rows = fs.readFileSync(path.join(src, 'assets', 'lang', 'puzzlora.tsv'), 'utf8').split('\n');
const header = rows[0].split('\t').slice(1);
const texts = {};
for (const row of rows) {
  if (!row.startsWith('^Web')) continue;
  const cells = row.split('\t');
  const entry = {};
  header.forEach((lang, i) => { entry[lang] = cells[i + 1]; });
  texts[cells[0].slice(1)] = entry;
}
for (const key of ['WebTapToPlay', 'WebLoading', 'WebNoWasm', 'WebNoWebGL', 'WebNoStorage', 'WebNoSave',
  'WebFontOffline'])
  if (!texts[key]) throw new Error(`puzzlora.tsv has no ^${key}`);

const html = fs.readFileSync(path.join(shell, 'index.html'), 'utf8');
// JSON is a JS literal; "<" is escaped so no text can close the script element.
const literal = JSON.stringify(texts).replace(/</g, '\\u003c');
fs.writeFileSync(path.join(site, 'index.html'), html.replace('/*PZ_TEXTS*/{}', () => literal));
fs.copyFileSync(path.join(shell, 'manifest.webmanifest'), path.join(site, 'manifest.webmanifest'));
// The icon is the brain the main menu shows.
fs.copyFileSync(path.join(src, 'node_modules', '@twemoji', 'svg', '1f9e0.svg'), path.join(site, 'icon.svg'));

fs.rmSync(path.join(site, 'fonts'), { recursive: true, force: true });
fs.mkdirSync(path.join(site, 'fonts'));
const later = laterFaces.map((f) => `fonts/${f}`);
for (const f of laterFaces) fs.copyFileSync(path.join(fontDir, f), path.join(site, 'fonts', f));

const files = ['index.html', 'manifest.webmanifest', 'icon.svg', 'puzzlora.js', 'puzzlora.wasm', 'puzzlora.data'];
const hash = crypto.createHash('sha256');
for (const f of [...files, ...later]) hash.update(fs.readFileSync(path.join(site, f)));
const version = hash.digest('hex').slice(0, 16);
const sw = fs.readFileSync(path.join(shell, 'sw.js'), 'utf8')
  .replace("/*PZ_VERSION*/''", JSON.stringify(version))
  .replace('/*PZ_FILES*/[]', JSON.stringify(['./', ...files]))
  .replace('/*PZ_LATER*/[]', JSON.stringify(later));
fs.writeFileSync(path.join(site, 'sw.js'), sw);

// Level 11 with the largest window: a few seconds for the wasm, once per build.
for (const f of [...files, 'sw.js', ...later]) {
  const raw = fs.readFileSync(path.join(site, f));
  fs.writeFileSync(path.join(site, f + '.br'), zlib.brotliCompressSync(raw, { params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
    [zlib.constants.BROTLI_PARAM_LGWIN]: zlib.constants.BROTLI_MAX_WINDOW_BITS,
    [zlib.constants.BROTLI_PARAM_SIZE_HINT]: raw.length } }));
}
console.log(`site ${version}: ${files.length + 1} files and ${later.length} later faces in ${site}`);
