// The match screen's layout in the browser: each match state, reached by its
// demo scene, on the desktop (1280x720) and the phone (844x390, touch)
// viewports. The page hands out the rectangles of every visible UI element
// (Module._gridiron_layout, the texts measured with the drawn font); the
// check fails on two elements that overlap, unless one dims the whole screen
// behind the other, and on a text that runs out of its box or its plate
// (unless it is placed beside its parent on purpose, as a ring's letter is).
// The phone is laid out again with the text at 150% and the left-handed
// controls. Screenshots go to build/screenshots/layout-*.png.
//   node layout.mjs [BIN_DIR]    (default: build/web/bin of the repository)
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

const phone = { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
// The player's options a viewport starts with, stored as the game stores them.
const storeKey = 'gridiron/settings.json';
const viewports = [
  { name: 'desktop', options: { viewport: { width: 1280, height: 720 } } },
  { name: 'phone', options: phone },
  { name: 'phone-150-left', options: phone, ints: { gridironTextSize: 150, gridironLeftHanded: 1 } },
];
// The state, its demo scene and the logic frames (1/60 s) it runs first.
const states = [
  { name: 'pre-snap', scene: 'StadiumFormation', frames: 10 },
  { name: 'live play', scene: 'StadiumRun', frames: 60 },
  { name: 'pass', scene: 'StadiumPass', frames: 110 },
  { name: 'defense', scene: 'StadiumDefense', frames: 90 },
  { name: 'kick', scene: 'StadiumKickReturn', frames: 30 },
  { name: 'defense late', scene: 'StadiumDefense', frames: 200 },
  { name: 'kick late', scene: 'StadiumKickReturn', frames: 200 },
  { name: 'touchdown', scene: 'StadiumTouchdown', frames: 40 },
  { name: 'try', scene: 'StadiumTouchdown', frames: 600 },
  { name: 'callout', scene: 'StadiumCallouts', frames: 30 },
  { name: 'paused', scene: 'StadiumPaused', frames: 10 },
  { name: 'stats', scene: 'StadiumStats', frames: 10 },
  { name: 'game over', scene: 'GameOverWin', frames: 10 },
  { name: 'game over, rematch', scene: 'GameOverLoss', frames: 10 },
  { name: 'options', scene: 'menuOptions', frames: 10 },
];

const area = (a, b) => Math.max(0, Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x)) *
                       Math.max(0, Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y));
const holds = (o, i) => i.x >= o.x - 0.5 && i.y >= o.y - 0.5 && i.x + i.w <= o.x + o.w + 0.5 &&
                        i.y + i.h <= o.y + o.h + 0.5;
const label = (e) => `${e.name} [${e.x.toFixed(0)},${e.y.toFixed(0)} ${e.w.toFixed(0)}x${e.h.toFixed(0)}]`;

// The faults of one laid-out screen.
function faults(layout) {
  const out = [];
  const els = layout.elements;
  const covers = (e) => e.x <= 0.5 && e.y <= 0.5 && e.x + e.w >= layout.width - 0.5 &&
                        e.y + e.h >= layout.height - 0.5;
  for (let i = 0; i < els.length; ++i) {
    for (let j = i + 1; j < els.length; ++j) {
      const a = els[i], b = els[j];  // a is drawn first
      if (area(a, b) < 1) continue;
      // One widget and its parts; an overlay that dims the whole screen and what is behind it.
      if (a.root === b.root || covers(a) || covers(b)) continue;
      if (els.slice(i + 1, j + 1).some(covers)) continue;
      if (b.modal && !a.modal) continue;
      // A text laid on a plate of its own.
      const inner = { x: a.x + a.border, y: a.y + a.border, w: a.w - 2 * a.border, h: a.h - 2 * a.border };
      if (a.image && !a.button && b.text && !b.image && !b.button && holds(inner, b)) continue;
      out.push(`${label(a)} and ${label(b)} overlap`);
    }
  }
  for (const e of els) {
    if (!e.text) continue;
    if (e.textW > e.w - 2 * e.border + 1 || e.textH > e.h - 2 * e.border + 1)
      out.push(`${label(e)} cuts its text (${e.textW.toFixed(0)}x${e.textH.toFixed(0)})`);
    for (const k of e.ancestors)
      if (els[k].image && !e.outside && !holds(els[k], e)) out.push(`${label(e)} runs out of ${els[k].name}`);
  }
  return out;
}

const { server, url } = await serveBuild(binDir);
const browser = await launchChromium(chromium);
let failures = 0;
for (const vp of viewports) {
  const context = await browser.newContext(vp.options);
  if (vp.ints) {
    await context.addInitScript(([key, text]) => localStorage.setItem(key, text),
                                [storeKey, JSON.stringify({ 'gridiron-settings': 1, ints: vp.ints, strings: {} })]);
  }
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  for (const st of states) {
    const where = `${vp.name} ${st.name}`;
    await page.goto(`${url}?scene=${st.scene}`);
    const started = await page.waitForFunction(() => document.getElementById('status').style.display === 'none',
                                               null, { timeout: 60000 }).then(() => true, () => false);
    if (!started) { console.log(`${where}: FAIL the scene did not start`); ++failures; continue; }
    // Logic frames follow the real clock: the state's frames and a little more.
    await page.waitForTimeout(st.frames * 1000 / 60 + 300);
    const layout = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._gridiron_layout())));
    const shot = path.join(shotDir, `layout-${vp.name}-${st.name.replace(/ /g, '-')}.png`);
    await page.screenshot({ path: shot });
    const found = layout.elements ? faults(layout) : ['no layout from the page'];
    console.log(`${where}: ${(layout.elements || []).length} elements, ${found.length} faults; ` +
                `screenshot ${path.relative(root, shot)}`);
    for (const f of found) console.log(`${where}: FAIL ${f}`);
    if (found.length) ++failures;
  }
  for (const e of errors) { console.log(`${vp.name}: FAIL page error: ${e}`); ++failures; }
  await context.close();
}
await browser.close();
server.close();
process.exit(failures ? 1 : 0);
