// The front end in the browser: from the main menu into a match, once with
// the keyboard only on the desktop viewport and once with taps only on the
// phone viewport, following the page's #status-line to know each screen.
// Returns the number of failures.
import path from 'node:path';

// A tap on the canvas at a point given in the game's canvas units: anchor
// (0..1 of the root rect, origin bottom-left) plus offset. The root is the
// screen in canvas units: the 1280 x 720 canvas scaled by
// min(width / 1280, height / 720), widened or heightened to the screen.
export function canvasPoint(viewport, anchor, offset) {
  const scale = Math.min(viewport.width / 1280, viewport.height / 720);
  const rootW = viewport.width / scale, rootH = viewport.height / scale;
  const x = (anchor[0] * rootW + offset[0]) * scale;
  const yUp = (anchor[1] * rootH + offset[1]) * scale;
  return { x, y: viewport.height - yUp };
}

async function statusLine(page) {
  return page.evaluate(() => (document.getElementById('status-line') || {}).textContent || '');
}

// Waits until the game has drawn what the last input opened and it has been up
// a person's moment: a control ignores presses for its first 0.15 s on screen,
// and on a slow machine a frame can take longer than a fixed pause.
export async function settle(page, ms = 250) {
  await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const next = () => (++frames >= 3 ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
    setTimeout(done, 2000);  // a page in the background draws no frames
  }));
  await page.waitForTimeout(ms);
}

async function waitForStatus(page, want, timeout = 15000) {
  const re = want instanceof RegExp ? want : new RegExp('^' + want + '$');
  const end = Date.now() + timeout;
  for (;;) {
    const now = await statusLine(page);
    if (re.test(now)) return now;
    if (Date.now() > end) throw new Error(`status line "${now}", waited for ${re}`);
    await page.waitForTimeout(100);
  }
}

// Each step: what to do, then the status line that must follow.
const matchLine = /^Chiefs 0, Raiders 0, \d+:\d\d$/;
const keyboardSteps = [
  { keys: [], then: 'Main menu' },
  { keys: ['Enter'], then: 'Choose teams' },          // the exhibition game has the focus
  { keys: ['Enter', 'ArrowRight', 'Enter', 'Enter'], then: 'Game length' },  // Chiefs, Raiders, Start
  { keys: ['Enter'], then: 'Difficulty' },             // 5 minutes
  { keys: ['Enter'], then: matchLine },                // difficulty 1
  { keys: ['Enter'], then: matchLine },                // the opening panel's PLAY
];
const tapSteps = [
  { taps: [], then: 'Main menu' },
  { taps: [[[0.5, 1], [0, -225]]], then: 'Choose teams' },
  { taps: [[[0.5, 0.5], [-450, 100]], [[0.5, 0.5], [-300, 100]], [[1, 1], [-115, -52]]], then: 'Game length' },
  { taps: [[[0.5, 1], [0, -150]]], then: 'Difficulty' },
  { taps: [[[0.5, 1], [0, -140]]], then: matchLine },
  { taps: [[[0.5, 0.5], [0, -90]]], then: matchLine },
];

export async function checkFrontEnd(browser, url, viewports, shotDir, root) {
  let failures = 0;
  for (const vp of viewports) {
    const touch = !!vp.options.hasTouch;
    const context = await browser.newContext(vp.options);
    const page = await context.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));
    const label = `${vp.name} ${touch ? 'taps' : 'keyboard'}`;
    try {
      await page.goto(url);
      await page.waitForFunction(() => document.getElementById('status').style.display === 'none',
                                 null, { timeout: 60000 });
      const steps = touch ? tapSteps : keyboardSteps;
      let n = 0;
      for (const step of steps) {
        for (const k of step.keys || []) {
          await page.keyboard.press(k);
          await settle(page, 150);
        }
        for (const [anchor, offset] of step.taps || []) {
          const p = canvasPoint(vp.options.viewport, anchor, offset);
          await page.touchscreen.tap(p.x, p.y);
          await settle(page);
        }
        const started = Date.now();
        const line = await waitForStatus(page, step.then);
        await settle(page);
        const shot = path.join(shotDir, `browser-${vp.name}-frontend-${n++}.png`);
        await page.screenshot({ path: shot });
        console.log(`${label}: "${line}" (${Date.now() - started} ms after the last press); ` +
                    `screenshot ${path.relative(root, shot)}`);
      }
      // The match runs: the clock moves after PLAY.
      const first = await statusLine(page);
      await page.waitForTimeout(3000);
      const shot = path.join(shotDir, `browser-${vp.name}-frontend-match.png`);
      await page.screenshot({ path: shot });
      console.log(`${label}: in the match "${first}" then "${await statusLine(page)}"; ` +
                  `screenshot ${path.relative(root, shot)}`);
    } catch (e) {
      console.log(`${label}: FAIL ${e.message}`);
      ++failures;
    }
    for (const e of errors) { console.log(`${label}: FAIL console error: ${e}`); ++failures; }
    await context.close();
  }
  return failures;
}
