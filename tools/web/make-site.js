// Writes the web page, manifest, icon and service worker beside puzzlora.js/.wasm/.data:
// the page gets its texts from the language table, the worker the files to keep offline
// and a version drawn from their contents. Usage: node make-site.js <source dir> <site dir>
'use strict';
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const [src, site] = process.argv.slice(2);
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
for (const key of ['WebTapToPlay', 'WebLoading', 'WebNoWasm', 'WebNoWebGL', 'WebNoStorage', 'WebNoSave'])
  if (!texts[key]) throw new Error(`puzzlora.tsv has no ^${key}`);

const html = fs.readFileSync(path.join(shell, 'index.html'), 'utf8');
// JSON is a JS literal; "<" is escaped so no text can close the script element.
const literal = JSON.stringify(texts).replace(/</g, '\\u003c');
fs.writeFileSync(path.join(site, 'index.html'), html.replace('/*PZ_TEXTS*/{}', () => literal));
fs.copyFileSync(path.join(shell, 'manifest.webmanifest'), path.join(site, 'manifest.webmanifest'));
// The icon is the brain the main menu shows.
fs.copyFileSync(path.join(src, 'node_modules', '@twemoji', 'svg', '1f9e0.svg'), path.join(site, 'icon.svg'));

const files = ['index.html', 'manifest.webmanifest', 'icon.svg', 'puzzlora.js', 'puzzlora.wasm', 'puzzlora.data'];
const hash = crypto.createHash('sha256');
for (const f of files) hash.update(fs.readFileSync(path.join(site, f)));
const version = hash.digest('hex').slice(0, 16);
const sw = fs.readFileSync(path.join(shell, 'sw.js'), 'utf8')
  .replace("/*PZ_VERSION*/''", JSON.stringify(version))
  .replace('/*PZ_FILES*/[]', JSON.stringify(['./', ...files]));
fs.writeFileSync(path.join(site, 'sw.js'), sw);
console.log(`site ${version}: ${files.length + 1} files in ${site}`);
