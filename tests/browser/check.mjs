// Serves the browser build, opens it in headless Chromium on a desktop and on
// a phone viewport, and checks that the canvas draws a picture and that the
// page logs no error; then prints the frame rates and the CPU time at rest
// (figures.mjs). Screenshots go to build/screenshots/.
//   node check.mjs [BIN_DIR]    (default: build/web/bin of the repository)
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveBuild, launchChromium } from './serve.mjs';
import { checkFrontEnd } from './frontend.mjs';
import { printFigures } from './figures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const binDir = path.resolve(process.argv[2] || path.join(root, 'build', 'web', 'bin'));
const shotDir = path.join(root, 'build', 'screenshots');
fs.mkdirSync(shotDir, { recursive: true });

const { server, url } = await serveBuild(binDir);
const browser = await launchChromium(chromium);

const viewports = [
  { name: 'desktop', options: { viewport: { width: 1280, height: 720 } } },
  { name: 'phone', options: { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true,
                              deviceScaleFactor: 2 } },
];

// Fraction of sampled pixels that differ from the most common colour, from
// a screenshot (WebGL keeps no drawing buffer to read back): a blank or
// single-colour page scores about 0.
async function pictureVariety(page, png) {
  return page.evaluate(async (b64) => {
    // Decoded from bytes, not loaded from a data: address, which the page's
    // Content-Security-Policy refuses.
    const bytes = Uint8Array.from(atob(b64), (ch) => ch.charCodeAt(0));
    const img = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const probe = document.createElement('canvas');
    probe.width = 96;
    probe.height = 54;
    const g = probe.getContext('2d');
    g.drawImage(img, 0, 0, probe.width, probe.height);
    const px = g.getImageData(0, 0, probe.width, probe.height).data;
    const counts = new Map();
    for (let i = 0; i < px.length; i += 4) {
      const key = (px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | (px[i + 2] >> 4);
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const top = Math.max(...counts.values());
    const c = document.getElementById('canvas');
    return { variety: 1 - top / (px.length / 4), colours: counts.size, width: c.width, height: c.height };
  }, png.toString('base64'));
}

let failures = 0;
for (const vp of viewports) {
  const context = await browser.newContext(vp.options);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  // Straight into the match (the menus have their own pass below).
  await page.goto(url + '?scene=Stadium');
  // The loading text goes away once the game has started.
  await page.waitForFunction(() => document.getElementById('status').style.display === 'none',
                             null, { timeout: 60000 }).catch(() => errors.push('the game did not start'));
  // Let a few frames draw; preserveDrawingBuffer is off, so read inside a frame.
  await page.waitForTimeout(1500);
  const shot = path.join(shotDir, `browser-${vp.name}.png`);
  const png = await page.screenshot({ path: shot });
  const v = await pictureVariety(page, png);
  const blank = v.variety < 0.05 || v.colours < 8;
  const errorsBefore = errors.length;
  console.log(`${vp.name}: canvas ${v.width}x${v.height}, ${v.colours} colours, variety ${v.variety.toFixed(2)}` +
              `, ${errors.length} errors; screenshot ${path.relative(root, shot)}`);
  if (blank) console.log(`${vp.name}: FAIL the canvas looks blank`);
  for (const e of errors) console.log(`${vp.name}: FAIL console error: ${e}`);
  if (blank || errors.length) ++failures;

  // Into the match: the opening panel's control, by key on the desktop and by
  // a tap on the phone; the picture must change as the camera flies in.
  const before = png;
  if (vp.options.hasTouch) {
    // The control sits 90 canvas units below the centre; the canvas scales by
    // min(width / 1280, height / 720).
    const vw = vp.options.viewport.width, vh = vp.options.viewport.height;
    const scale = Math.min(vw / 1280, vh / 720);
    await page.touchscreen.tap(vw / 2, vh / 2 + 90 * scale);
  } else {
    await page.keyboard.press('Enter');
  }
  await page.waitForTimeout(4000);
  const playShot = path.join(shotDir, `browser-${vp.name}-match.png`);
  const after = await page.screenshot({ path: playShot });
  const same = Buffer.compare(before, after) === 0;
  console.log(`${vp.name}: after the start control: screenshot ${path.relative(root, playShot)}`);
  if (same) {
    console.log(`${vp.name}: FAIL the picture did not change after the start control`);
    ++failures;
  }
  if (vp.options.hasTouch) {
    // A thumb held on the left half shows the virtual joystick where it landed.
    const cdp = await context.newCDPSession(page);
    const at = { x: 70, y: vp.options.viewport.height - 90 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: at.x + 30, y: at.y - 25 }] });
    await page.waitForTimeout(500);
    const stickShot = path.join(shotDir, `browser-${vp.name}-joystick.png`);
    const held = await page.screenshot({ path: stickShot });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    console.log(`${vp.name}: thumb on the stick: screenshot ${path.relative(root, stickShot)}`);
    if (Buffer.compare(held, after) === 0) {
      console.log(`${vp.name}: FAIL nothing changed while the thumb was held`);
      ++failures;
    }
  }
  for (const e of errors.slice(errorsBefore)) console.log(`${vp.name}: FAIL console error: ${e}`);
  if (errors.length > errorsBefore) ++failures;
  await context.close();
}
// Text entry on a phone: a tap on the demo's name box opens the keyboard (a
// focused page text box), and typing reaches the field within its limit.
{
  const phone = viewports.find((v) => v.options.hasTouch).options;
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url + '?scene=demo');
  await page.waitForFunction(() => document.getElementById('status').style.display === 'none',
                             null, { timeout: 60000 }).catch(() => errors.push('the demo did not start'));
  await page.waitForTimeout(800);
  const { width: vw, height: vh } = phone.viewport;
  const scale = Math.min(vw / 1280, vh / 720);
  // The box: 300 x 64 canvas units centred 190 right of and 80 above the bottom-left corner.
  await page.touchscreen.tap(190 * scale, vh - 80 * scale);
  await page.waitForTimeout(300);
  const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
  await page.keyboard.type('Seahawks Rule OK');
  await page.waitForTimeout(500);
  const box = await page.evaluate(() => (document.getElementById('gridironText') || {}).value);
  const shot = path.join(shotDir, 'browser-phone-typing.png');
  await page.screenshot({ path: shot });
  console.log(`phone typing: box "${box}", screenshot ${path.relative(root, shot)}`);
  if (focused !== 'gridironText') { console.log('phone typing: FAIL a tap on the field did not open the keyboard'); ++failures; }
  // The field holds 12 characters; the box follows the field.
  if (box !== 'Seahawks Rul') { console.log(`phone typing: FAIL the field holds "${box}"`); ++failures; }
  for (const e of errors) { console.log(`phone typing: FAIL console error: ${e}`); ++failures; }
  await context.close();
}
failures += await checkFrontEnd(browser, url, viewports, shotDir, root);
await printFigures(browser, url);
await browser.close();
server.close();
process.exit(failures ? 1 : 0);
