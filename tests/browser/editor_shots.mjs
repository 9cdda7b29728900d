// Pictures of the team editor in the browser build on an 844x390 phone: each
// window opened by a tap, as a player's thumb would. Screenshots go to
// build/screenshots/editor-phone-*.png.
//   node editor_shots.mjs [BIN_DIR]    (after ./play --web --build-only)
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveBuild, launchChromium } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const binDir = path.resolve(process.argv[2] || path.join(root, 'build', 'web', 'bin'));
const shotDir = path.join(root, 'build', 'screenshots');
fs.mkdirSync(shotDir, { recursive: true });

const { server, url: base } = await serveBuild(binDir);
const url = base + '?scene=menuMyTeam';
const browser = await launchChromium(chromium);
const vw = 844, vh = 390;
const page = await browser.newPage({ viewport: { width: vw, height: vh }, isMobile: true, hasTouch: true,
                                     deviceScaleFactor: 2 });
const errors = [];
page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
page.on('pageerror', (e) => errors.push(String(e)));
await page.goto(url);
await page.waitForTimeout(5000);

// Canvas units to page pixels: the 1280x720 canvas fits the height here; the
// root widens to the page's aspect; positions count from the bottom-left.
const scale = Math.min(vw / 1280, vh / 720);
const rootW = vw / scale;
const tap = async (ax, ox, ay, oy) => {
  await page.touchscreen.tap((ax * rootW + ox) * scale, vh - (ay * 720 + oy) * scale);
  await page.waitForTimeout(700);
};
const shot = async (name) => {
  const file = path.join(shotDir, `editor-phone-${name}.png`);
  await page.screenshot({ path: file });
  console.log(`screenshot ${path.relative(root, file)}`);
};
const main = (column) => tap(0, 120 + 206 * column, 0, 52);
const close = () => tap(1, -90, 0, 372);

await shot('main');
for (const [column, name] of [[1, 'helmets'], [2, 'numbers'], [3, 'skins'], [4, 'celebrations']]) {
  await main(column);
  if (name === 'skins') await tap(0.5, -5 * 106 - 26.5, 0, 175 - 85);  // LT's tone control
  if (name === 'celebrations') await tap(0, 450 + 0.5 * 212, 0, 645 - 120 - 200);  // Dab, third row
  await shot(name);
  await close();
}
await tap(0.5, 300, 1, -45);  // Set name shows the play control
await main(5);
await shot('play');
// The tone tapped above lives in the page's local storage and survives a reload.
const stored = async () => JSON.parse(await page.evaluate(() => localStorage.getItem('gridiron/settings.json')) || '{}');
const before = (await stored()).ints || {};
await page.reload();
await page.waitForTimeout(4000);
const after = (await stored()).ints || {};
await shot('after-reload');
console.log(`savedSkinTone1 before the reload ${before.savedSkinTone1}, after ${after.savedSkinTone1}`);
if (before.savedSkinTone1 !== 2 || after.savedSkinTone1 !== 2) {
  console.log('FAIL the tapped tone was not kept');
  process.exitCode = 1;
}
console.log(errors.length ? `console errors: ${errors.join(' | ')}` : 'no console errors');
if (errors.length) process.exitCode = 1;
await browser.close();
server.close();
