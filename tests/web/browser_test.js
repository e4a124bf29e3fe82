// The web build in Debian's Chromium, on loopback, in a fresh profile: the first-run language
// list, English tapped, stage 1 opened and level 1 solved by touch, a shake level solved by
// device-motion events, a pinch level by two touch points; then a reload, a browser
// restart and an offline visit, with the IQ still there; offline, a switch to Chinese and
// to Japanese with the faces the first visit kept in the background, and a start in
// Japanese; a first visit that picks Japanese while its faces are held, then lost, then
// let through. Screenshots of every step go to the folder given (default: a fresh temporary
// one); figures, and the bytes sent file by file, are printed at the end.
//
// Usage: node tests/web/browser_test.js <site dir> [screenshot dir]
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2] || 'build/web/site');
const shots = path.resolve(process.argv[3] || fs.mkdtempSync(path.join(os.tmpdir(), 'pz-web-shots-')));
fs.mkdirSync(shots, { recursive: true });
const chromium = process.env.PZ_CHROMIUM || '/usr/bin/chromium';
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pz-web-profile-'));
const W = 360, H = 640;  // a phone's viewport, 9:16 like the game's frame
const figures = {};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

let step = 0;
function check(ok, what) {
  if (!ok) throw new Error(`failed: ${what}`);
  console.log(`ok ${++step} - ${what}`);
}

function serve() {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [path.join(__dirname, '..', '..', 'tools', 'web', 'serve.js'), site,
      '--port', '0', '--log'], { stdio: ['ignore', 'pipe', 'inherit'] });
    const server = { child, url: '', sent: 0, files: new Map() };
    let rest = '';
    child.stdout.on('data', (d) => {
      rest += String(d);
      const lines = rest.split('\n');
      rest = lines.pop();
      for (const line of lines) {
        const m = /^served \d+ (\d+) (.*)$/.exec(line);
        if (m) {
          server.sent += Number(m[1]);
          server.files.set(m[2], (server.files.get(m[2]) || 0) + Number(m[1]));
        }
        const u = /http:\/\/[^ ]+\//.exec(line);
        if (u && !server.url) {
          server.url = u[0];
          resolve(server);
        }
      }
    });
    child.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
}

async function launch() {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--window-size=${W},${H}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args,
    ignoreDefaultArgs: ['--enable-automation'] });
}

// Opens the game; resolves when its first frame is drawn, with the bytes it downloaded.
async function open(browser, url, { tap = true } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: W, height: H, hasTouch: true, isMobile: true });
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') console.log(`console: ${m.text()}`); });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  page.bytes = () => bytes;
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.pzPage.firstFrameAt > 0, { timeout: 60000 });
  page.firstFrame = await page.evaluate(() => Module.pzPage.firstFrameAt);
  if (tap) {
    await page.tap('#tap');
    await sleep(300);
  }
  return page;
}

// Where an object is on the page, in CSS pixels, or null when it is not shown.
async function where(page, name) {
  return page.evaluate((n) => {
    const p = Module.ccall('pz_web_locate', 'number', ['string'], [n]);
    if (!p) return null;
    const r = Module.canvas.getBoundingClientRect();
    return { x: r.left + Module.HEAPF32[p >> 2] / 720 * r.width, y: r.top + Module.HEAPF32[(p >> 2) + 1] / 1280 * r.height };
  }, name);
}
const key = (page, k) => page.evaluate((n) => Module.ccall('pz_web_key', 'number', ['string'], [n]), k);
const scene = (page) => page.evaluate(() => Module.ccall('pz_web_scene', 'string', [], []));
async function until(page, what, fn, ms = 10000) {
  const end = Date.now() + ms;
  for (;;) {
    if (await fn()) return;
    if (Date.now() > end) throw new Error(`failed: timed out waiting for ${what}`);
    await sleep(50);
  }
}
async function tap(page, name) {
  await until(page, `${name} to show`, async () => (await where(page, name)) !== null);
  const p = await where(page, name);
  await page.touchscreen.tap(p.x, p.y);
  await sleep(150);
}
async function shot(page, name) {
  const file = path.join(shots, name);
  await page.screenshot({ path: file });
  console.log(`   screenshot ${file}`);
}
// The IQ the store holds, once the save is on disk.
async function flushed(page) {
  await until(page, 'the save to reach IndexedDB', () => page.evaluate(() =>
    !Module.pzFlush || (!Module.pzFlush.busy && !Module.pzFlush.again)));
}
// Seeds the save the way play scripts do ("key IQ = N"), from a stage: the menu would write
// its own cached IQ back over it.
async function seed(page, k, v) {
  if ((await scene(page)) !== 'Stage1') await tap(page, 'Stage1Button');
  await until(page, 'stage 1', async () => (await scene(page)) === 'Stage1');
  await page.evaluate((n, x) => Module.ccall('pz_web_set_key', null, ['string', 'number'], [n, x]), k, v);
  await sleep(200);
  await flushed(page);
}
// The bytes the server sent, file by file, the Chinese and Japanese faces apart.
function bytesByFile(server) {
  const out = { critical: 0, later: 0, files: {} };
  for (const [f, n] of server.files) {
    out.files[f] = n;
    out[f.startsWith('/fonts/') ? 'later' : 'critical'] += n;
  }
  return out;
}
// Picks a language from the menu's list; resolves once its faces are in and the menu is
// drawn again.
async function pickLanguage(page, object) {
  await until(page, 'the menu', async () => (await scene(page)) === 'main');
  if ((await where(page, object)) === null) await tap(page, 'Language');
  await tap(page, object);
  await until(page, `the faces for ${object}`, () => page.evaluate(() =>
    document.getElementById('wait').hidden && (!Module.pzFonts || Module.pzFonts.pending === 0)), 20000);
  await until(page, 'the menu again', async () => (await scene(page)) === 'main' && (await where(page, object)) === null);
  await sleep(500);
}
const fetchedFaces = (page) => page.evaluate(() => (Module.pzFonts ? Module.pzFonts.fetched.map((f) => f.file) : []));

async function frameRate(page, ms) {
  return page.evaluate((span) => new Promise((resolve) => {
    let n = 0;
    const t0 = performance.now();
    const tick = () => {
      n++;
      if (performance.now() - t0 < span) requestAnimationFrame(tick);
      else resolve(n * 1000 / (performance.now() - t0));
    };
    requestAnimationFrame(tick);
  }), ms);
}
async function motion(page, x, y, z) {
  await page.evaluate((a, b, c) => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
    accelerationIncludingGravity: { x: a, y: b, z: c }, acceleration: { x: 0, y: 0, z: 0 }, interval: 16 })), x, y, z);
}

async function main() {
  const server = await serve();
  let browser = await launch();
  try {
    // A first visit: the language list over the menu.
    let page = await open(browser, server.url, { tap: false });
    figures.firstFrameMs = page.firstFrame;
    figures.atFirstFrame = bytesByFile(server);
    check(figures.atFirstFrame.later === 0, 'a first visit in English fetches no Chinese or Japanese face');
    await shot(page, '01-tap-to-play.png');
    await page.tap('#tap');
    await until(page, 'the language list', async () => (await where(page, 'English')) !== null);
    await shot(page, '02-language.png');
    check(true, 'the language list shows on the first visit');
    await tap(page, 'English');
    await until(page, 'the list to close', async () => (await where(page, 'English')) === null);
    check((await key(page, 'IQ')) === 0, 'English tapped, IQ 0');

    // Stage 1, level 1 by touch: the ant.
    await tap(page, 'Stage1Button');
    await until(page, 'stage 1', async () => (await scene(page)) === 'Stage1');
    await shot(page, '03-stage1.png');
    figures.fps = await frameRate(page, 3000);
    await tap(page, 'Level1Button');
    await until(page, 'level 1', async () => (await where(page, 'Ant')) !== null);
    await shot(page, '04-level1.png');
    await tap(page, 'Ant');
    await until(page, 'IQ 1', async () => (await key(page, 'IQ')) === 1);
    await flushed(page);
    await shot(page, '05-level1-solved.png');
    check(true, 'level 1 solved by touch: IQ 1');
    // Its panel's share: the screenshot goes to the Web Share API (or a download) as a PNG.
    await tap(page, 'Share1');
    await until(page, 'the share', () => page.evaluate(() => Module.pzShares.length > 0));
    const shared = await page.evaluate(() => Module.pzShares[0]);
    check(shared.bytes > 10000 && /\.png$/.test(shared.file) && shared.title === 'Puzzlora',
      `the share hands over the screenshot ${shared.file} (${shared.bytes} bytes) with "${shared.text}"`);
    figures.persist = await page.evaluate(() => Module.pzFlush.latencies.slice());
    figures.firstVisitBytes = page.bytes();
    // Everything the server sent for the first visit, the service worker's install included.
    await page.evaluate(() => navigator.serviceWorker.ready);
    figures.firstVisitServed = server.sent;
    // After the first frame the page has the service worker keep the later faces as well.
    await until(page, 'the Chinese and Japanese faces in the offline cache', () => page.evaluate(() => Module.pzPage.precached === 4), 30000);
    figures.firstVisit = bytesByFile(server);

    // A reload keeps it.
    await page.close();
    page = await open(browser, server.url);
    check((await key(page, 'IQ')) === 1, 'after a reload the IQ is still 1');

    // A shake level (stage 1, level 15) by device-motion events.
    await seed(page, 'IQ', 14);
    await page.close();
    page = await open(browser, server.url);
    await tap(page, 'Stage1Button');
    await until(page, 'stage 1', async () => (await scene(page)) === 'Stage1');
    await tap(page, 'Right');
    await sleep(1000);
    await tap(page, 'Level15Button');
    await until(page, 'level 15', async () => (await where(page, 'Tree15')) !== null);
    await shot(page, '06-level15.png');
    for (let i = 0; i < 12; i++) {
      // A hard shake across the screen: ±6 g, as the page receives m/s² with gravity.
      await motion(page, (i % 2 ? 1 : -1) * 6 * 9.80665, -9.80665, 0);
      await sleep(30);
    }
    await motion(page, 0, 9.80665, 0);  // back at rest, upright
    await until(page, 'IQ 15', async () => (await key(page, 'IQ')) === 15);
    await shot(page, '07-level15-shaken.png');
    check(true, 'level 15 solved by shaking (device motion): IQ 15');

    // A pinch level (stage 2, level 18) by two touch points.
    await seed(page, 'IQ', 57);
    await page.close();
    page = await open(browser, server.url);
    await tap(page, 'Stage2Button');
    await until(page, 'stage 2', async () => (await scene(page)) === 'Stage2');
    await tap(page, 'Right');
    await sleep(1000);
    await tap(page, 'Level18Button');
    await until(page, 'level 18', async () => (await where(page, 'Flower18')) !== null);
    await shot(page, '08-level18.png');
    const c = await where(page, 'Flower18');
    const cdp = await page.createCDPSession();
    const points = (d) => [{ x: c.x - d / 2, y: c.y, id: 1 }, { x: c.x + d / 2, y: c.y, id: 2 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(30) });
    for (let i = 1; i <= 12; i++) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(30 + i * 12) });
      await sleep(40);
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await shot(page, '09-level18-pinched.png');
    await until(page, 'IQ 58', async () => (await key(page, 'IQ')) === 58);
    check(true, 'level 18 of stage 2 solved by pinching with two touch points: IQ 58');
    await flushed(page);
    await page.close();

    // The browser ends and starts again on the same profile.
    await browser.close();
    browser = await launch();
    page = await open(browser, server.url);
    await shot(page, '10-after-restart.png');
    check((await key(page, 'IQ')) === 58, 'after a browser restart the IQ is still 58');

    // Offline: the service worker serves the whole game.
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.pzPage.firstFrameAt > 0, { timeout: 30000 });
    await page.tap('#tap');
    await sleep(300);
    await shot(page, '11-offline.png');
    check((await key(page, 'IQ')) === 58, 'offline, the game starts from the service worker with IQ 58');

    // Still offline, never shown before: Chinese and Japanese take their faces from the cache
    // the first visit filled in the background.
    await pickLanguage(page, 'China');
    await shot(page, '11a-offline-chinese.png');
    let faces = await fetchedFaces(page);
    check(faces.includes('/assets/fonts/NotoSansSC-Regular.otf') && faces.includes('/assets/fonts/NotoSansSC-Bold.otf') &&
      !faces.some((f) => f.includes('JP')), `offline, Chinese is drawn with its own faces (${faces.join(', ')})`);
    await pickLanguage(page, 'Japan');
    await shot(page, '11b-offline-japanese.png');
    faces = await fetchedFaces(page);
    check(faces.includes('/assets/fonts/NotoSansJP-Regular.otf') && faces.includes('/assets/fonts/NotoSansJP-Bold.otf'),
      'offline, Japanese is drawn with its own faces');
    await flushed(page);
    // A start in Japanese waits for its faces before the first frame.
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.pzPage.firstFrameAt > 0, { timeout: 30000 });
    faces = await fetchedFaces(page);
    await page.tap('#tap');
    await sleep(500);
    await shot(page, '11c-offline-start-japanese.png');
    check(faces.length === 2 && faces.every((f) => f.includes('JP')) && (await key(page, 'IQ')) === 58,
      `offline, a start in Japanese has its faces before the first frame (${faces.join(', ')}), IQ ${await key(page, 'IQ')}`);
    await page.close();

    // A first visit that picks Japanese on a slow network, which then drops: the game holds
    // its picture under the page's notice, says when the network is missing, and draws the
    // menu in Japanese once it is back.
    const slow = await browser.createBrowserContext();
    page = await slow.newPage();
    await page.setViewport({ width: W, height: H, hasTouch: true, isMobile: true });
    // Held at the network: the page's own requests, not the service worker's cache.
    await page.setBypassServiceWorker(true);
    await page.setRequestInterception(true);
    const held = [];
    let holding = true;
    page.on('request', (r) => {
      if (holding && r.url().includes('/fonts/')) held.push(r); else r.continue();
    });
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.pzPage.firstFrameAt > 0, { timeout: 60000 });
    await page.tap('#tap');
    await until(page, 'the language list', async () => (await where(page, 'Japan')) !== null);
    await shot(page, '12a-first-run-list.png');
    await tap(page, 'Japan');
    await until(page, 'the notice', () => page.evaluate(() => !document.getElementById('wait').hidden));
    await until(page, 'both faces asked for', async () => held.length === 2);
    const notice = () => page.$eval('#wait', (w) => (w.hidden ? '' : w.textContent));
    const loading = await notice();
    await shot(page, '12b-japanese-loading.png');
    check(loading === '読み込み中…', `while its faces download, Japanese waits under "${loading}"`);
    for (const r of held.splice(0)) await r.abort('internetdisconnected');
    await until(page, 'the offline notice', async () => (await notice()) !== loading);
    const offline = await notice();
    await shot(page, '12c-japanese-offline.png');
    check(offline.startsWith('この言語の文字は一度だけ') && (await scene(page)) === 'main',
      `with the network gone it says "${offline}" and waits`);
    holding = false;
    await page.evaluate(() => window.dispatchEvent(new Event('online')));
    await until(page, 'the faces', () => page.evaluate(() => document.getElementById('wait').hidden), 20000);
    await sleep(800);
    await shot(page, '12d-japanese-menu.png');
    check((await scene(page)) === 'main' && (await fetchedFaces(page)).length === 2,
      'back online, the faces come and the menu is drawn in Japanese');
    await slow.close();

    // A browser that lacks something, in a context of its own: a page that says what.
    const lacking = await browser.createBrowserContext();
    page = await lacking.newPage();
    await page.setViewport({ width: W, height: H, hasTouch: true, isMobile: true });
    await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await page.goto(server.url, { waitUntil: 'load' });
    const said = await page.$eval('#missing', (m) => (m.hidden ? '' : m.textContent));
    await shot(page, '12-no-webassembly.png');
    check(said.includes('WebAssembly'), `without WebAssembly the page says so: "${said}"`);
    await page.close();

    // Storage refused: the game starts and goes on, and says that progress cannot be kept.
    page = await lacking.newPage();
    await page.setViewport({ width: W, height: H, hasTouch: true, isMobile: true });
    await page.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = function () { throw new DOMException('refused here', 'QuotaExceededError'); };
    });
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.pzPage.firstFrameAt > 0, { timeout: 60000 });
    await page.tap('#tap');
    await until(page, 'the language list', async () => (await where(page, 'English')) !== null);
    await tap(page, 'English');
    await until(page, 'the list to close', async () => (await where(page, 'English')) === null);
    const banner = await page.$eval('#banner', (b) => (b.style.display === 'block' ? b.textContent : ''));
    await shot(page, '13-storage-refused.png');
    check(banner.startsWith('Progress cannot be kept'), `with storage refused the game goes on and says: "${banner}"`);
    await lacking.close();
  } finally {
    await browser.close().catch(() => {});
    server.child.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const persist = (l) => {
    const s = l.slice().sort((a, b) => a - b);
    return `median ${s[s.length >> 1].toFixed(1)} ms, slowest ${s[s.length - 1].toFixed(1)} ms over ${s.length} flushes`;
  };
  const size = (f) => fs.statSync(path.join(site, f)).size;
  console.log(`figures: first frame ${figures.firstFrameMs.toFixed(0)} ms after navigation; ` +
    `${figures.fps.toFixed(1)} frames a second in stage 1; ` +
    `first visit ${(figures.firstVisitBytes / 1e6).toFixed(2)} MB over the wire for the page, ` +
    `${(figures.firstVisitServed / 1e6).toFixed(2)} MB sent by the server with the service worker's install; ` +
    `.wasm ${(size('puzzlora.wasm') / 1e6).toFixed(2)} MB; ` +
    `up to the first frame ${(figures.atFirstFrame.critical / 1e6).toFixed(3)} MB served; ` +
    `the first visit's own files ${(figures.firstVisit.critical / 1e6).toFixed(3)} MB, the Chinese and Japanese ` +
    `faces kept in the background after it ${(figures.firstVisit.later / 1e6).toFixed(3)} MB; ` +
    `commit to IndexedDB ${persist(figures.persist)}`);
  console.log(`bytes served in the first visit, by file: ${JSON.stringify(figures.firstVisit.files)}`);
  console.log(`screenshots in ${shots}`);
}

main().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
