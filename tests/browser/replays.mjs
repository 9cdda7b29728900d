// Replays across builds. A match is played in Chromium (the match scene, the
// computer's clock running, a few taps) and its replay is saved with the
// digest the page computes of the state it ended in:
//   build/browser-replays/browser.gridiron-replay and browser.digest
// ./test plays that file with the native simulator and compares the digests.
// The other way round, a match the native simulator records
// (--matches 1 --record) is played out in the page, and the page's digest
// must be the one `gridiron-sim --replay` prints for the same file.
// Screenshot: build/screenshots/replay-played-out.png (the page after it).
//   node replays.mjs [BIN_DIR] [NATIVE_SIM]
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveBuild, launchChromium } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '..', '..');
const binDir = path.resolve(process.argv[2] || path.join(root, 'build', 'web', 'bin'));
const sim = path.resolve(process.argv[3] || path.join(root, 'build', 'native', 'bin', 'gridiron-sim'));
const outDir = path.join(root, 'build', 'browser-replays');
fs.mkdirSync(outDir, { recursive: true });
for (const f of ['browser.gridiron-replay', 'browser.digest']) fs.rmSync(path.join(outDir, f), { force: true });

let failures = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'ok' : 'FAIL'} ${what}`);
  if (!ok) ++failures;
};
const fromCode = (code) => Buffer.from(code.replace(/-/g, '+').replace(/_/g, '/'), 'base64');
const toCode = (bytes) => bytes.toString('base64').replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');

const { server, url } = await serveBuild(binDir);
const browser = await launchChromium(chromium);
const errors = [];
async function open(scene) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${url}?scene=${scene}`);
  await page.waitForFunction(() => document.getElementById('status').style.display === 'none', null,
                             { timeout: 60000 });
  return { context, page };
}

// Recorded in the browser: the match as it stands after some seconds of
// play, taps on the match's own buttons (the kickoff's start, the calls, the
// sprint) and the arrow keys moving the player.
const hud = new Set(['buttonStats', 'buttonSound', 'buttonHelp', 'buttonPause', 'buttonInstructions']);
{
  const { context, page } = await open('Stadium');
  for (let i = 0; i < 16; ++i) {
    await page.waitForTimeout(700);
    const layout = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._gridiron_layout())));
    const b = (layout.elements || []).find((e) => e.name.startsWith('button') && !hud.has(e.name));
    if (b) await page.mouse.click(b.x + b.w / 2, b.y + b.h / 2);
    if (i % 4 === 1) await page.keyboard.down(i % 8 === 1 ? 'ArrowUp' : 'ArrowLeft');
    if (i % 4 === 3) await page.keyboard.up(i % 8 === 3 ? 'ArrowUp' : 'ArrowLeft');
  }
  const [code, digest] =
    (await page.evaluate(() => Module.UTF8ToString(Module._gridiron_replay_tape()))).split(' ');
  check(!!code && /^[0-9a-f]{16}$/.test(digest || ''), `the page gives the match's replay and digest (${digest})`);
  if (code) {
    fs.writeFileSync(path.join(outDir, 'browser.gridiron-replay'), fromCode(code));
    fs.writeFileSync(path.join(outDir, 'browser.digest'), `${digest}\n`);
  }
  await context.close();
}

// Recorded natively, played in the page.
if (fs.existsSync(sim)) {
  const dir = path.join(outDir, 'native');
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  execFileSync(sim, ['--matches', '1', '--seed', '5', '--record', dir], { stdio: 'ignore' });
  const file = path.join(dir, fs.readdirSync(dir).find((f) => f.endsWith('.gridiron-replay')));
  const printed = execFileSync(sim, ['--replay', file]).toString();
  const want = (/digest: ([0-9a-f]{16})/.exec(printed) || [])[1];
  const { context, page } = await open('menuMain');
  const started = Date.now();
  const got = await page.evaluate((c) => {
    Module.gridironReplayCode = c;
    return Module.UTF8ToString(Module._gridiron_replay_play());
  }, toCode(fs.readFileSync(file)));
  console.log(`(${path.basename(file)}: played out in the page in ${Date.now() - started} ms)`);
  check(!!want && got === want, `a natively recorded match plays in the page to the same digest (${got}, native ${want})`);
  await page.waitForTimeout(500);
  fs.mkdirSync(path.join(root, 'build', 'screenshots'), { recursive: true });
  await page.screenshot({ path: path.join(root, 'build', 'screenshots', 'replay-played-out.png') });
  await context.close();
} else {
  console.log(`(no native simulator at ${sim}: the natively recorded replay is not played)`);
}

check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.slice(0, 3).join(' | ') : ''}`);
await browser.close();
server.close();
process.exit(failures ? 1 : 0);
