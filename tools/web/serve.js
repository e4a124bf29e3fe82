// Serves the web build's folder as a static site, compressed (brotli or gzip) as a static
// host would, with the content types browsers insist on (application/wasm for streaming).
// Files carry an ETag, so a revalidation (the service worker's install right after the
// page's own downloads) costs a 304 and no second download.
// Usage: node serve.js <site dir> [--host ADDRESS] [--port N] [--log]; prints the address,
// and with --log one line per answer: "served <status> <bytes> <path>".
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const args = process.argv.slice(2);
const root = path.resolve(args[0] || '.');
const opt = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && args[i + 1] ? args[i + 1] : fallback;
};
const host = opt('--host', '127.0.0.1');
const port = Number(opt('--port', '8080'));
const logging = args.includes('--log');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.json': 'application/json', '.otf': 'font/otf',
};
const packed = new Map();  // path + encoding -> {mtime, body}

function body(file, encoding, stat) {
  const key = file + ':' + encoding;
  const hit = packed.get(key);
  if (hit && hit.mtime === stat.mtimeMs) return hit.body;
  // The build's own brotli copy, at a level too slow to make per request, as a static host
  // set to send precompressed files does.
  if (encoding === 'br') {
    const pre = fs.statSync(file + '.br', { throwIfNoEntry: false });
    if (pre && pre.mtimeMs >= stat.mtimeMs) {
      const out = fs.readFileSync(file + '.br');
      packed.set(key, { mtime: stat.mtimeMs, body: out });
      return out;
    }
  }
  const raw = fs.readFileSync(file);
  const out = encoding === 'br'
    ? zlib.brotliCompressSync(raw, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9 } })
    : encoding === 'gzip' ? zlib.gzipSync(raw, { level: 9 }) : raw;
  packed.set(key, { mtime: stat.mtimeMs, body: out });
  return out;
}

const server = http.createServer((req, res) => {
  let rel;
  try {
    rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  } catch {
    res.writeHead(400).end();
    return;
  }
  if (rel.endsWith('/')) rel += 'index.html';
  const file = path.join(root, path.normalize(rel));
  // Nothing outside the folder, whatever the address says.
  if (!file.startsWith(root + path.sep)) {
    res.writeHead(403).end();
    return;
  }
  fs.stat(file, (err, stat) => {
    if (err || !stat.isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const answer = (status, headers, data) => {
      res.writeHead(status, headers);
      res.end(req.method === 'HEAD' ? undefined : data);
      if (logging) console.log(`served ${status} ${data ? data.length : 0} ${rel}`);
    };
    if (req.headers['if-none-match'] === tag) {
      answer(304, { ETag: tag, 'Cache-Control': 'no-cache' });
      return;
    }
    const accept = String(req.headers['accept-encoding'] || '');
    const encoding = /\bbr\b/.test(accept) ? 'br' : /\bgzip\b/.test(accept) ? 'gzip' : 'identity';
    const data = body(file, encoding, stat);
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': data.length,
      // The service worker keeps the files; the server always answers with the latest.
      'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding',
      ETag: tag,
    };
    if (encoding !== 'identity') headers['Content-Encoding'] = encoding;
    answer(200, headers, data);
  });
});
// Packed before the first request, so a page's first visit is not held up by compression.
for (const name of fs.readdirSync(root)) {
  const file = path.join(root, name);
  const stat = fs.statSync(file);
  if (stat.isFile()) for (const e of ['br', 'gzip']) body(file, e, stat);
}
server.listen(port, host, () => {
  const a = server.address();
  const shown = a.family === 'IPv6' ? `[${a.address}]` : a.address;
  console.log(`Puzzlora is served at http://${shown}:${a.port}/ (Ctrl+C stops)`);
});
