// The options in the browser: reduced motion starts on when the system asks
// for less motion (prefers-reduced-motion) and off otherwise, seen by tapping
// its row on the options screen and reading what the game stores; and the
// tackle that ends a run vibrates the phone unless vibration is switched off.
//   node options.mjs [BIN_DIR]    (default: build/web/bin of the repository)
import { chromium } from 'playwright-core';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveBuild, launchChromium } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const binDir = path.resolve(process.argv[2] || path.join(here, '..', '..', 'build', 'web', 'bin'));
const storeKey = 'gridiron/settings.json';
const phone = { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

let failures = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'ok' : 'FAIL'} ${what}`);
  if (!ok) ++failures;
};

async function open(context, scene) {
  const page = await context.newPage();
  await page.goto(`${url}?scene=${scene}`);
  await page.waitForFunction(() => document.getElementById('status').style.display === 'none', null,
                             { timeout: 60000 });
  return page;
}
const storedInts = async (page) =>
  page.evaluate((k) => (JSON.parse(localStorage.getItem(k) || '{}').ints || {}), storeKey);

const { server, url } = await serveBuild(binDir);
const browser = await launchChromium(chromium);

// A tap on the row flips the option from its default: what it stores tells the default.
for (const [motion, startsOn] of [['reduce', true], ['no-preference', false]]) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, reducedMotion: motion });
  const page = await open(context, 'menuOptions');
  await page.waitForTimeout(500);
  const layout = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._gridiron_layout())));
  const row = (layout.elements || []).find((e) => e.name === 'optionReducedMotion');
  check(!!row, `${motion}: the options screen shows the reduced-motion row`);
  if (row) {
    await page.mouse.click(row.x + row.w / 2, row.y + row.h / 2);
    await page.waitForTimeout(400);
    const ints = await storedInts(page);
    check(ints.gridironReducedMotion === (startsOn ? 0 : 1),
          `${motion}: reduced motion starts ${startsOn ? 'on' : 'off'} (stored ${ints.gridironReducedMotion})`);
  }
  await context.close();
}

// The run of the demo ends in a tackle within five seconds of game time: a
// pulse, none with vibration off. A slow machine runs the game slower than
// the clock, so the first case waits for its pulse (up to 40 s) and the
// second waits as long as the first took, and a little more.
let tackledAfter = 7000;
for (const [haptics, pulses] of [[1, true], [0, false]]) {
  const context = await browser.newContext(phone);
  await context.addInitScript(([key, text]) => localStorage.setItem(key, text),
                              [storeKey, JSON.stringify({ 'gridiron-settings': 1, ints: { gridironHaptics: haptics },
                                                          strings: {} })]);
  const page = await open(context, 'StadiumRun');
  if (pulses) {
    const began = Date.now();
    await page.waitForFunction(() => (Module.gridironVibrations || 0) > 0, null, { timeout: 40000 })
      .catch(() => {});
    tackledAfter = Math.max(tackledAfter, Date.now() - began + 2000);
  } else {
    await page.waitForTimeout(tackledAfter);
  }
  const count = await page.evaluate(() => Module.gridironVibrations || 0);
  check(pulses ? count > 0 : count === 0, `vibration ${haptics ? 'on' : 'off'}: ${count} pulses for the run`);
  await context.close();
}

await browser.close();
server.close();
process.exit(failures ? 1 : 0);
