// The browser build as a phone app: served by tools/web/serve.py (what
// ./play --web runs), loaded in headless Chromium on the desktop and on a
// phone viewport. Prints the first load file by file, the time to the first
// drawn frame and the frame rate during a live play, and fails on: a page
// error, a first load over 600 KB gzipped, a picture or clip the browser
// makes on first use that differs from the desktop build's file, a missing manifest field or icon, a
// service worker that does not activate, an old cache left behind, a game that
// does not start again offline, a Content-Security-Policy violation, a request
// to another origin. Screenshots go to build/screenshots/app-*.png.
//   node app_check.mjs [BIN_DIR]
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const binDir = path.resolve(process.argv[2] || path.join(root, 'build', 'web', 'bin'));
const shotDir = path.join(root, 'build', 'screenshots');
fs.mkdirSync(shotDir, { recursive: true });

const kFirstLoadLimit = 600 * 1024;  // bytes, gzipped
const kStartTimeout = 60000;

// --- The server -------------------------------------------------------------------
const server = spawn('python3', [path.join(root, 'tools', 'web', 'serve.py'), '127.0.0.1', '0', binDir],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
const port = await new Promise((ok, fail) => {
  let out = '';
  server.stdout.on('data', (d) => {
    out += d;
    const m = /port (\d+)/.exec(out);
    if (m) ok(Number(m[1]));
  });
  server.on('exit', (code) => fail(new Error(`the server stopped (${code})`)));
});
process.on('exit', () => server.kill());
const origin = `http://127.0.0.1:${port}`;
const url = origin + '/';

const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--no-first-run'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const executablePath = process.env.CHROMIUM || '/usr/bin/chromium';

const phone = { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const viewports = [
  { name: 'desktop', options: { viewport: { width: 1280, height: 720 } } },
  { name: 'phone', options: phone },
];

let failures = 0;
function fail(where, what) {
  console.log(`${where}: FAIL ${what}`);
  ++failures;
}
const kb = (n) => (n / 1024).toFixed(1) + ' KB';

// Page errors, console errors, CSP reports and requests, for one context.
function watch(context, where) {
  const seen = { errors: [], foreign: [], csp: [] };
  context.on('request', (r) => {
    const u = r.url();
    if (!u.startsWith(origin + '/') && !u.startsWith('data:') && !u.startsWith('blob:')) seen.foreign.push(u);
  });
  const attach = (p) => {
    p.on('console', (m) => { if (m.type() === 'error') seen.errors.push(m.text()); });
    p.on('pageerror', (e) => seen.errors.push(String(e)));
    p.on('console', (m) => { if (m.text().startsWith('csp-violation ')) seen.csp.push(m.text().slice(14)); });
  };
  seen.attach = attach;
  seen.report = () => {
    for (const e of seen.errors) fail(where, `page error: ${e}`);
    for (const u of seen.foreign) fail(where, `a request to another origin: ${u}`);
    for (const c of seen.csp) fail(where, `Content-Security-Policy violation: ${c}`);
  };
  return seen;
}
// Every violation reaches the console, whatever the page does with it.
const cspProbe = () => document.addEventListener('securitypolicyviolation',
  (e) => console.log(`csp-violation ${e.violatedDirective} ${e.blockedURI}`));

async function started(page) {
  await page.waitForFunction(() => window.Module && Module.gridironFirstFrame > 0, null, { timeout: kStartTimeout });
  return page.evaluate(() => Module.gridironFirstFrame);
}

// Game frames a second over a stretch of real time.
async function frameRate(page, ms) {
  const a = await page.evaluate(() => [Module.gridironFrames, performance.now()]);
  await page.waitForTimeout(ms);
  const b = await page.evaluate(() => [Module.gridironFrames, performance.now()]);
  return (b[0] - a[0]) * 1000 / (b[1] - a[1]);
}

function gzipSize(file) {
  return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
}

// --- What the browser makes on first use ----------------------------------------------
// Every picture and clip, each made alone in the browser as first use makes
// it, against the desktop build's files: pictures by digest (from the native
// generator), which must agree bit for bit; clips sample by sample, which may
// differ by one step where the browser's sine or tanh rounds a last bit
// differently from the desktop's.
async function checkFirstUse(page, where) {
  const native = path.join(root, 'build', 'native');
  const assetgen = path.join(native, 'bin', 'gridiron-assetgen');
  const font = path.join(native, 'assets', 'Fonts', 'DejaVuSans.ttf');
  if (!fs.existsSync(assetgen) || !fs.existsSync(font))
    return fail(where, 'no native build (gridiron-assetgen and its fonts) to compare the first-use art with');
  const pictures = (lines) => lines.trim().split('\n').filter((l) => !l.startsWith('Sounds/'));
  const want = pictures(execFileSync(assetgen, ['--digests', font], { encoding: 'utf8' }));
  const started = Date.now();
  const got = pictures(await page.evaluate(() => Module.UTF8ToString(Module._gridiron_first_use_digests())));
  const ms = Date.now() - started;
  const made = new Set(got);
  const differ = want.filter((line) => !made.has(line)).map((line) => line.split(' ')[0]);
  console.log(`${where}: first use: ${got.length} pictures made in the browser (and every clip) in ${ms} ms, ` +
              `${differ.length} of the desktop build's ${want.length} pictures differ`);
  if (got.length !== want.length) fail(where, `the browser draws ${got.length} pictures, the desktop build ${want.length}`);
  for (const p of differ) fail(where, `${p}: drawn in the browser, it differs from the desktop build's file`);

  const sounds = path.join(native, 'assets', 'Sounds');
  for (const file of fs.readdirSync(sounds).filter((f) => f.endsWith('.pcm')).sort()) {
    const desk = new Int16Array(new Uint8Array(fs.readFileSync(path.join(sounds, file))).buffer);
    const bytes = await page.evaluate((f) => {
      try { return Array.from(Module.FS.readFile('/first-use/Sounds/' + f)); } catch { return null; }
    }, file);
    if (!bytes) { fail(where, `the browser made no clip Sounds/${file}`); continue; }
    const web = new Int16Array(new Uint8Array(bytes).buffer);
    let steps = 0, most = 0;
    for (let i = 0; i < Math.min(web.length, desk.length); ++i) {
      const d = Math.abs(web[i] - desk[i]);
      if (d) ++steps;
      most = Math.max(most, d);
    }
    console.log(`${where}:   Sounds/${file}: ${web.length} samples, ` +
                (steps ? `${steps} one step off the desktop's` : 'bit for bit the desktop\'s'));
    if (web.length !== desk.length) fail(where, `Sounds/${file} has ${web.length} samples, the desktop's ${desk.length}`);
    if (most > 1 || steps > desk.length / 100)
      fail(where, `Sounds/${file} differs from the desktop's in ${steps} samples, by up to ${most} steps`);
  }
}

// --- The manifest and its icons -------------------------------------------------------
async function checkManifest(page, where) {
  const href = await page.evaluate(() => {
    const l = document.querySelector('link[rel="manifest"]');
    return l && l.href;
  });
  if (!href) return fail(where, 'the page links no manifest');
  const m = await page.evaluate(async (h) => (await fetch(h)).json(), href);
  for (const field of ['name', 'short_name', 'start_url', 'display', 'orientation', 'theme_color',
                       'background_color', 'icons'])
    if (!m[field]) fail(where, `the manifest has no ${field}`);
  if (!['standalone', 'fullscreen'].includes(m.display)) fail(where, `manifest display is ${m.display}`);
  if (!String(m.orientation).startsWith('landscape')) fail(where, `manifest orientation is ${m.orientation}`);
  for (const size of [192, 512]) {
    const icon = (m.icons || []).find((i) => i.sizes === `${size}x${size}`);
    if (!icon) { fail(where, `the manifest has no ${size}px icon`); continue; }
    const got = await page.evaluate(async (src) => {
      const r = await fetch(src);
      if (!r.ok) return { status: r.status };
      const img = await createImageBitmap(await r.blob());
      return { status: r.status, type: r.headers.get('content-type'), width: img.width, height: img.height };
    }, new URL(icon.src, href).href);
    if (got.width !== size || got.height !== size || got.type !== 'image/png')
      fail(where, `the ${size}px icon is ${JSON.stringify(got)}`);
  }
  console.log(`${where}: manifest "${m.name}" / "${m.short_name}", display ${m.display}, ${m.orientation}, ` +
              `icons ${(m.icons || []).map((i) => i.sizes + (i.purpose ? ' ' + i.purpose : '')).join(', ')}`);
}

// The page's own text (the game draws the rest, never under 12 CSS pixels on
// a touch screen): nothing shown under 12 CSS pixels, and the status line,
// once the page has one, read out politely.
async function checkPageText(page, where) {
  const small = await page.evaluate(() => [...document.querySelectorAll('body *')]
    .filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden')
    .filter((e) => [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()))
    .filter((e) => parseFloat(getComputedStyle(e).fontSize) < 12)
    .map((e) => `${e.id || e.tagName} ${getComputedStyle(e).fontSize}`));
  for (const e of small) fail(where, `page text under 12 CSS pixels: ${e}`);
  const live = await page.evaluate(() => {
    const e = document.getElementById('status-line');
    return e ? e.getAttribute('aria-live') : 'absent';
  });
  if (live !== 'absent' && live !== 'polite') fail(where, `#status-line is aria-live=${live}`);
}

// --- One viewport: first load, offline copy, offline start, a live play -------------
async function checkViewport(browser, vp) {
  const where = vp.name;
  const context = await browser.newContext(vp.options);
  await context.addInitScript(cspProbe);
  const seen = watch(context, where);
  const page = await context.newPage();

  // A cache a previous build left behind, made on a page of the origin that
  // registers no worker; the new worker must remove it.
  await page.goto(origin + '/manifest.webmanifest');
  await page.evaluate(() => caches.open('gridiron-stale-build').then((c) => c.put('stale', new Response('x'))));
  seen.attach(page);
  const fetched = [];
  page.on('response', async (r) => {
    const req = r.request();
    if (!r.url().startsWith(origin)) return;
    const sizes = await req.sizes().catch(() => ({ responseBodySize: 0 }));
    fetched.push({ url: r.url(), at: Date.now(), wire: sizes.responseBodySize,
                   encoding: (await r.allHeaders())['content-encoding'] || '' });
  });
  const navigated = Date.now();
  await page.goto(url);
  let firstFrame = NaN;
  try {
    firstFrame = await started(page);
  } catch {
    fail(where, 'the game did not draw a frame');
  }
  const firstFrameAt = navigated + firstFrame;
  await page.screenshot({ path: path.join(shotDir, `app-${where}-first.png`) });

  // The first load: everything fetched before the first frame.
  const first = fetched.filter((f) => f.at <= firstFrameAt + 50 && !f.url.endsWith('/sw.js'));
  let total = 0, wire = 0;
  for (const f of first) {
    const name = new URL(f.url).pathname.replace(/^\//, '') || 'index.html';
    const file = path.join(binDir, name);
    const gz = fs.existsSync(file) ? gzipSize(file) : 0;
    total += gz;
    wire += f.wire;
    console.log(`${where}:   ${name.padEnd(22)} ${kb(gz).padStart(10)} gzipped, ${kb(f.wire).padStart(10)} on the wire` +
                (f.encoding ? ` (${f.encoding})` : ''));
  }
  console.log(`${where}: first load ${kb(total)} gzipped (${kb(wire)} on the wire) in ${first.length} files; ` +
              `first frame ${firstFrame.toFixed(0)} ms after navigation`);
  if (total > kFirstLoadLimit) fail(where, `the first load is ${kb(total)} gzipped, over ${kb(kFirstLoadLimit)}`);

  await checkManifest(page, where);
  await checkPageText(page, where);
  if (!vp.options.hasTouch) await checkFirstUse(page, where);

  // The service worker: it activates, controls the page after a reload, and
  // keeps exactly this build's cache.
  const active = await page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then((r) => r.active && r.active.state),
    new Promise((ok) => setTimeout(() => ok('none within 20 s'), 20000)),
  ])).catch((e) => String(e));
  if (active !== 'activated') {
    await page.waitForTimeout(2000);
  }
  const state = await page.evaluate(() => navigator.serviceWorker.controller ? 'controlling' :
    navigator.serviceWorker.ready.then((r) => r.active ? r.active.state : 'none'));
  if (state !== 'controlling' && state !== 'activated') fail(where, `the service worker is ${active} / ${state}`);
  const build = (fs.readFileSync(path.join(binDir, 'sw.js'), 'utf8').match(/BUILD = '([^']+)'/) || [])[1];
  const caches = await page.evaluate(async () => {
    const keys = await caches.keys();
    const out = {};
    for (const k of keys) out[k] = (await (await caches.open(k)).keys()).map((r) => r.url);
    return out;
  });
  const names = Object.keys(caches);
  console.log(`${where}: service worker ${state}; caches ${names.join(', ')}`);
  if (names.length !== 1 || names[0] !== `gridiron-${build}`)
    fail(where, `the caches are [${names.join(', ')}], not just gridiron-${build}`);
  for (const urls of Object.values(caches))
    for (const u of urls) if (!u.startsWith(origin + '/')) fail(where, `the cache holds another origin's ${u}`);

  // Offline: the network goes away and the game starts again from the cache.
  await context.setOffline(true);
  await page.reload();
  try {
    const again = await started(page);
    const controlled = await page.evaluate(() => !!navigator.serviceWorker.controller);
    console.log(`${where}: offline start: first frame ${again.toFixed(0)} ms, served by the service worker: ${controlled}`);
    if (!controlled) fail(where, 'the offline page is not served by the service worker');
  } catch {
    fail(where, 'the game did not start again offline');
  }
  await page.waitForTimeout(1000);
  await page.screenshot({ path: path.join(shotDir, `app-${where}-offline.png`) });
  if (vp.options.hasTouch) await helpShot(page, where);
  await context.setOffline(false);

  // A live play: the snapped run of the real match scene.
  await page.goto(url + '?scene=StadiumRun');
  await started(page).catch(() => fail(where, 'the live play did not start'));
  await page.waitForTimeout(1000);
  await page.screenshot({ path: path.join(shotDir, `app-${where}-live.png`) });
  if (vp.options.hasTouch) await joystickShot(context, page, where);
  const fps = await frameRate(page, 3000);
  console.log(`${where}: live play ${fps.toFixed(1)} frames a second`);
  if (vp.options.hasTouch) {
    await page.goto(url + '?scene=StadiumRun');
    await started(page).catch(() => fail(where, 'the live play did not start'));
    await page.waitForTimeout(800);
    await checkPauseWhenHidden(page, where);
  }

  seen.report();
  await context.close();
  return { firstFrame, fps, total };
}

// The playbook's help on the phone: the opening panel's PLAY, then the "?"
// in the playbook's corner (both placed on the 1280 x 720 canvas, which
// scales by the shorter side and centres).
async function helpShot(page, where) {
  const { width: vw, height: vh } = phone.viewport;
  const scale = Math.min(vw / 1280, vh / 720);
  await page.touchscreen.tap(vw / 2, vh / 2 + 90 * scale);
  await page.waitForTimeout(4000);
  await page.touchscreen.tap(vw / 2 + (640 - 76) * scale, 150 * scale);
  await page.waitForTimeout(600);
  await page.screenshot({ path: path.join(shotDir, `app-${where}-help.png`) });
}

// A thumb held on the left half during the play shows the virtual joystick.
async function joystickShot(context, page, where) {
  const cdp = await context.newCDPSession(page);
  const at = { x: 90, y: phone.viewport.height - 100 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: at.x + 35, y: at.y - 30 }] });
  await page.waitForTimeout(600);
  await page.screenshot({ path: path.join(shotDir, `app-${where}-joystick.png`) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// The page going out of sight pauses the match: in a match its own pause
// screen (the status line says "Paused") waits for Resume; elsewhere the
// page's pause note waits for a tap.
async function checkPauseWhenHidden(page, where) {
  const setVisibility = (state) => page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', { value: v, configurable: true });
    Object.defineProperty(document, 'hidden', { value: v === 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
  await setVisibility('hidden');
  await setVisibility('visible');
  await page.waitForTimeout(300);
  const a = await page.screenshot();
  await page.waitForTimeout(700);
  const b = await page.screenshot({ path: path.join(shotDir, `app-${where}-paused.png`) });
  const note = await page.evaluate(() => document.getElementById('resume').classList.contains('shown'));
  const line = await page.evaluate(() => (document.getElementById('status-line') || {}).textContent || '');
  const pausedScreen = line === 'Paused';
  if (!note && !pausedScreen) fail(where, `no pause after the page was hidden (status line "${line}")`);
  if (note && pausedScreen) fail(where, 'two pauses at once: the page note over the match pause screen');
  if (Buffer.compare(a, b) !== 0) fail(where, 'the play went on while paused');
  if (note) {
    await page.touchscreen.tap(phone.viewport.width / 2, phone.viewport.height / 2);
  } else {
    // Back on the pause panel is its Resume control.
    await page.keyboard.press('Escape');
  }
  await page.waitForTimeout(300);
  const c = await page.screenshot();
  await page.waitForTimeout(500);
  const d = await page.screenshot();
  const paused = await page.evaluate(() => Module.gridironPaused);
  const after = await page.evaluate(() => (document.getElementById('status-line') || {}).textContent || '');
  // The play moves again: two pictures after the resume differ.
  if (paused || after === 'Paused' || Buffer.compare(c, d) === 0) fail(where, 'the pause did not end');
  console.log(`${where}: hidden page: paused (${note ? 'page note' : 'pause screen'}), the picture stood still, ` +
              `play went on after the resume: ${!paused && Buffer.compare(a, b) === 0 && Buffer.compare(c, d) !== 0}`);
}

// What a frame of the live play costs the software renderer: draw calls and
// vertices counted at the WebGL entry points, and the frame rate with a
// quarter of the pixels (a fill-bound frame speeds up nearly fourfold).
async function renderCost(browser) {
  const counting = () => {
    const P = WebGL2RenderingContext.prototype;
    window.__gl = { calls: 0, vertices: 0 };
    for (const [name, count] of [['drawElements', (a) => a[1]], ['drawArrays', (a) => a[2]],
                                 ['drawElementsInstanced', (a) => a[1] * a[4]],
                                 ['drawArraysInstanced', (a) => a[2] * a[3]]]) {
      const real = P[name];
      P[name] = function (...a) { window.__gl.calls++; window.__gl.vertices += count(a); return real.apply(this, a); };
    }
  };
  for (const size of [{ width: 1280, height: 720 }, { width: 640, height: 360 }]) {
    const context = await browser.newContext({ viewport: size });
    await context.addInitScript(counting);
    const page = await context.newPage();
    await page.goto(url + '?scene=StadiumRun');
    await started(page).catch(() => {});
    await page.waitForTimeout(1500);
    const a = await page.evaluate(() => [Module.gridironFrames, __gl.calls, __gl.vertices, performance.now()]);
    await page.waitForTimeout(3000);
    const b = await page.evaluate(() => [Module.gridironFrames, __gl.calls, __gl.vertices, performance.now()]);
    const frames = Math.max(1, b[0] - a[0]);
    console.log(`render ${size.width}x${size.height}: ${(frames * 1000 / (b[3] - a[3])).toFixed(1)} frames a second, ` +
                `${((b[1] - a[1]) / frames).toFixed(0)} draw calls and ${((b[2] - a[2]) / frames).toFixed(0)} ` +
                `vertices a frame`);
    await context.close();
  }
}

// A new build replaces the offline copy: a copy of the build is served and
// loaded, then changed as a rebuild would change it (a new page, a worker
// named after the new build); after the next visits only the new cache is left.
async function checkNewBuild(browser) {
  const where = 'new build';
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gridiron-build-'));
  fs.cpSync(binDir, dir, { recursive: true });
  const copy = spawn('python3', [path.join(root, 'tools', 'web', 'serve.py'), '127.0.0.1', '0', dir],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
  const copyPort = await new Promise((ok) => copy.stdout.on('data', (d) => {
    const m = /port (\d+)/.exec(String(d));
    if (m) ok(Number(m[1]));
  }));
  const at = `http://127.0.0.1:${copyPort}/`;
  const context = await browser.newContext();
  const page = await context.newPage();
  const cacheNames = () => page.evaluate(() => caches.keys());
  const waitFor = async (name) => {
    for (let i = 0; i < 100; ++i) {
      const keys = await cacheNames();
      if (keys.length === 1 && keys[0] === name) return keys;
      await page.waitForTimeout(200);
    }
    return cacheNames();
  };
  try {
    await page.goto(at);
    await started(page);
    const old = (fs.readFileSync(path.join(dir, 'sw.js'), 'utf8').match(/BUILD = '([^']+)'/) || [])[1];
    const before = await waitFor(`gridiron-${old}`);
    fs.writeFileSync(path.join(dir, 'sw.js'),
                     fs.readFileSync(path.join(dir, 'sw.js'), 'utf8').replace(`'${old}'`, "'next-build'"));
    fs.appendFileSync(path.join(dir, 'index.html'), '<!-- the next build -->\n');
    await page.reload();
    await started(page);
    const after = await waitFor('gridiron-next-build');
    await page.reload();
    await started(page);
    const html = await page.evaluate(() => new XMLSerializer().serializeToString(document).includes('the next build'));
    console.log(`${where}: caches [${before.join(', ')}] then [${after.join(', ')}]; the new page served: ${html}`);
    if (after.length !== 1 || after[0] !== 'gridiron-next-build') fail(where, 'the new build did not replace the old cache');
    if (!html) fail(where, 'the page still comes from the old build');
  } finally {
    await context.close();
    copy.kill();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// --- The installed app: Chromium's app window -----------------------------------------
// Chromium started by hand with --app (Playwright's own launch would open a
// plain tab), driven over the DevTools protocol.
async function checkAppWindow() {
  const where = 'app window';
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gridiron-app-'));
  const chrome = spawn(executablePath, [...args, '--headless=new', '--remote-debugging-port=0',
                                        `--user-data-dir=${profile}`, '--window-size=844,390',
                                        `--app=${url}`], { stdio: ['ignore', 'ignore', 'pipe'] });
  try {
    const endpoint = await new Promise((ok, no) => {
      let err = '';
      chrome.stderr.on('data', (d) => {
        err += d;
        const m = /DevTools listening on (ws:\S+)/.exec(err);
        if (m) ok(m[1]);
      });
      setTimeout(() => no(new Error('Chromium gave no DevTools address')), 20000);
    });
    const browser = await chromium.connectOverCDP(endpoint);
    const context = browser.contexts()[0];
    const seen = watch(context, where);
    let page = null;
    for (let i = 0; i < 100 && !page; ++i) {
      page = context.pages().find((p) => p.url().startsWith(origin));
      if (!page) await new Promise((ok) => setTimeout(ok, 100));
    }
    if (!page) { fail(where, 'no app window opened'); return; }
    seen.attach(page);
    const ms = await started(page).catch(() => NaN);
    if (Number.isNaN(ms)) fail(where, 'the game did not start in the app window');
    await page.waitForTimeout(1000);
    await page.screenshot({ path: path.join(shotDir, 'app-window.png') });
    const size = await page.evaluate(() => `${innerWidth}x${innerHeight}`);
    console.log(`${where}: ${size}, first frame ${ms.toFixed(0)} ms; screenshot build/screenshots/app-window.png`);
    seen.report();
    await browser.close();
  } finally {
    const gone = new Promise((ok) => chrome.once('exit', ok));
    chrome.kill();
    await gone;
    // Chromium's helpers may still be writing the profile for a moment.
    for (let i = 0; i < 20; ++i) {
      try {
        fs.rmSync(profile, { recursive: true, force: true });
        break;
      } catch {
        await new Promise((ok) => setTimeout(ok, 250));
      }
    }
  }
}

const browser = await chromium.launch({ executablePath, args });
try {
  for (const vp of viewports) await checkViewport(browser, vp);
  await checkNewBuild(browser);
  await renderCost(browser);
} finally {
  await browser.close();
}
await checkAppWindow();
server.kill();
process.exit(failures ? 1 : 0);
