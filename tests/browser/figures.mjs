// The browser's figures, printed and never judged (a shared machine's timing
// is no test): the frame rate of a live play on the desktop viewport and on
// the phone at several device pixel ratios, with the scene's drawn
// resolution; and the CPU time per second that the whole browser (every
// process it started) spends while the game rests in the main menu and on
// the pause panel, with the frames the game drew in that time.
//   node figures.mjs [BIN_DIR]    (default: build/web/bin of the repository)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const started = (page) =>
  page.waitForFunction(() => document.getElementById('status').style.display === 'none', null,
                       { timeout: 60000 });

// CPU seconds (user and system) of every process below this one: the
// browser with its renderer and GPU processes.
function descendantsCpuSeconds() {
  const parent = new Map(), ticks = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try { stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8'); } catch { continue; }
    // The command name may hold spaces: the fields after it start at the last ')'.
    const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parent.set(Number(name), Number(f[1]));
    ticks.set(Number(name), Number(f[11]) + Number(f[12]));
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = parent.get(pid); p; p = parent.get(p)) {
      if (p === process.pid) { total += t; break; }
    }
  }
  return total / 100;  // USER_HZ
}

// Frames the page's loop ran and drew, and its frame intervals, over `ms`.
async function sampleFrames(page, ms) {
  return page.evaluate(async (span) => {
    const times = [];
    const first = { ran: Module.gridironFrames, drawn: Module.gridironDrawn };
    await new Promise((done) => {
      const end = performance.now() + span;
      const tick = (t) => { times.push(t); if (t < end) requestAnimationFrame(tick); else done(); };
      requestAnimationFrame(tick);
    });
    const gaps = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
    const seconds = (times[times.length - 1] - times[0]) / 1000;
    return {
      seconds,
      ran: Module.gridironFrames - first.ran,
      drawn: first.drawn === undefined ? null : Module.gridironDrawn - first.drawn,
      median: gaps[Math.floor(gaps.length / 2)],
      worst: gaps[gaps.length - 1],
      scene: Module.gridironSceneScale === undefined ? null : Module.gridironSceneScale,
      canvas: [Module.canvas.width, Module.canvas.height],
    };
  }, ms);
}

const fpsViewports = [
  { name: 'desktop 1280x720', options: { viewport: { width: 1280, height: 720 } } },
  ...[1, 1.5, 2, 3].map((ratio) => ({
    name: `phone 844x390 ratio ${ratio}`,
    options: { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, deviceScaleFactor: ratio },
  })),
];

export async function printFigures(browser, url) {
  for (const vp of fpsViewports) {
    const context = await browser.newContext(vp.options);
    const page = await context.newPage();
    await page.goto(url + '?scene=StadiumRun');
    await started(page);
    // The play is under way after a second; the scale has had time to settle.
    await page.waitForTimeout(2500);
    const s = await sampleFrames(page, 3000);
    const scene = s.scene === null ? '' : `, scene drawn at ${(100 * s.scene).toFixed(0)}% of the canvas`;
    console.log(`figures: live play, ${vp.name}: ${(s.ran / s.seconds).toFixed(1)} fps (frames ${s.median.toFixed(1)}` +
                ` ms median, ${s.worst.toFixed(1)} ms worst), canvas ${s.canvas[0]}x${s.canvas[1]}${scene}`);
    await context.close();
  }
  for (const [what, scene] of [['main menu', 'menuMain'], ['pause panel', 'StadiumPaused']]) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(url + `?scene=${scene}`);
    await started(page);
    await page.waitForTimeout(1500);
    const before = descendantsCpuSeconds();
    const s = await sampleFrames(page, 5000);
    const cpu = descendantsCpuSeconds() - before;
    const drawn = s.drawn === null ? '' : `, ${(s.drawn / s.seconds).toFixed(1)} drawn`;
    console.log(`figures: at rest, ${what}, 1280x720: ${(1000 * cpu / s.seconds).toFixed(0)} ms CPU per second` +
                ` (the whole browser, ${os.cpus().length} CPUs), ${(s.ran / s.seconds).toFixed(1)} frames run${drawn}` +
                ' per second');
    await context.close();
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { chromium } = await import('playwright-core');
  const { serveBuild, launchChromium } = await import('./serve.mjs');
  const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
  const { server, url } = await serveBuild(path.resolve(process.argv[2] || path.join(root, 'build', 'web', 'bin')));
  const browser = await launchChromium(chromium);
  await printFigures(browser, url);
  await browser.close();
  server.close();
}
