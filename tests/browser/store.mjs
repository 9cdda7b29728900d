// The stored settings in the browser: a damaged store repaired key by key,
// two tabs of the editor that keep each other's changes, a team exported in
// one browser and imported in another, and storage that refuses to save,
// said once on the page with the advice to export.
//   node store.mjs [BIN_DIR]    (default: build/web/bin of the repository)
import { chromium } from 'playwright-core';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveBuild, launchChromium } from './serve.mjs';
import { canvasPoint, settle } from './frontend.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const binDir = path.resolve(process.argv[2] || path.join(root, 'build', 'web', 'bin'));
const { server, url } = await serveBuild(binDir);
const browser = await launchChromium(chromium);
const viewport = { width: 1280, height: 720 };
const KEY = 'gridiron/settings.json';
const damaged = '{"gridiron-settings": 1, "ints": {"savedNum2": 44, "savedSkinTone1": 7, "ourOwnKey": 5}, ' +
                '"strings": {"savedTeamName": "Bears"}}';

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// Returns once the screen has been up a moment: a control ignores taps for its
// first 0.15 s on screen, as a tap begun before a page opened must do nothing.
async function statusIs(page, want, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const now = await page.evaluate(() => (document.getElementById('status-line') || {}).textContent || '');
    if (now === want) {
      await settle(page);
      return true;
    }
    if (Date.now() > end) throw new Error(`status line "${now}", waited for "${want}"`);
    await page.waitForTimeout(100);
  }
}

async function tap(page, anchor, offset) {
  const p = canvasPoint(viewport, anchor, offset);
  // Every step before a tap (statusIs, the last tap) has let the screen settle.
  await page.mouse.click(p.x, p.y);
  await settle(page);
}

const stored = (page, key = KEY) => page.evaluate((k) => localStorage.getItem(k), key);

try {
  // --- A damaged store, repaired key by key ------------------------------------------
  {
    const context = await browser.newContext({ viewport });
    await context.addInitScript(([key, text]) => {
      if (!sessionStorage.getItem('seeded')) {
        localStorage.setItem(key, text);
        sessionStorage.setItem('seeded', '1');
      }
    }, [KEY, damaged]);
    const page = await context.newPage();
    await page.goto(url);
    await statusIs(page, 'Main menu');
    const doc = JSON.parse(await stored(page));
    check(doc.ints.savedSkinTone1 === 1, 'the skin tone out of the ring is back at its start value');
    check(doc.ints.savedNum2 === 44 && doc.strings.savedTeamName === 'Bears', 'the good keys are kept');
    check(doc.ints.ourOwnKey === 5, 'an unknown key is kept');
    check((await stored(page, KEY + '.damaged-1')) === damaged, 'the damaged original is kept aside');
    await context.close();
  }

  // --- Two tabs of the editor -----------------------------------------------------------
  {
    const context = await browser.newContext({ viewport });
    const [a, b] = [await context.newPage(), await context.newPage()];
    for (const page of [a, b]) {
      await page.goto(url);
      await statusIs(page, 'Main menu');
      await tap(page, [0.5, 1], [0, -405]);  // My team
      await statusIs(page, 'Team editor');
    }
    // Tab a names the team and leaves for a game: the name is stored.
    await a.bringToFront();
    await tap(a, [0.5, 1], [-60, -45]);
    for (let i = 0; i < 12; i++) await a.keyboard.press('Backspace');
    await a.keyboard.type('Owls');
    await tap(a, [0.5, 1], [300, -45]);     // Set name: the play control shows
    await tap(a, [0, 0], [1150, 52]);       // Play
    await tap(a, [0.5, 0.5], [-180, -40]);  // Play a game
    await statusIs(a, 'Game length');
    check(JSON.parse(await stored(a)).strings.savedTeamName === 'Owls', 'tab a stored its name');
    // Tab b, opened before, still shows the old name; its save writes all 46 keys.
    await b.bringToFront();
    await tap(b, [0.5, 1], [300, -45]);     // Set name
    await b.waitForTimeout(300);
    const doc = JSON.parse(await stored(b));
    check(doc.strings.savedTeamName === 'Owls', `tab b kept tab a's name (found "${doc.strings.savedTeamName}")`);
    check(doc.ints.savedNum12 === 97, 'the keys both tabs hold are stored');
    await context.close();
  }

  // --- Export in one browser, import in another --------------------------------------------
  {
    const openEditor = async (context) => {
      const page = await context.newPage();
      await page.goto(url);
      await statusIs(page, 'Main menu');
      await tap(page, [0.5, 1], [0, -405]);  // My team
      await statusIs(page, 'Team editor');
      return page;
    };
    const first = await browser.newContext({ viewport, acceptDownloads: true });
    const from = await openEditor(first);
    await tap(from, [0.5, 1], [-60, -45]);
    for (let i = 0; i < 12; i++) await from.keyboard.press('Backspace');
    await from.keyboard.type('Owls');
    let code = '';
    from.once('dialog', (d) => { code = d.defaultValue(); d.accept(); });
    const download = from.waitForEvent('download', { timeout: 5000 });
    await tap(from, [1, 1], [-110, -45]);  // Export team
    const file = await download;
    check(file.suggestedFilename() === 'team.json', `the team downloads as ${file.suggestedFilename()}`);
    check(code.startsWith('gridiron-team:'), 'the page shows the team as a code to copy');
    await first.close();

    const second = await browser.newContext({ viewport });
    const to = await openEditor(second);
    to.once('dialog', (d) => d.accept(code));
    await tap(to, [0, 0], [120, 52]);  // Import team
    const before = await stored(to);
    check(before === null || !JSON.parse(before).strings || JSON.parse(before).strings.savedTeamName !== 'Owls',
          'nothing changes before Apply');
    await tap(to, [0.5, 0.5], [-120, -130]);  // Apply
    await to.waitForTimeout(300);
    const after = JSON.parse(await stored(to) || '{}');
    check(after.strings && after.strings.savedTeamName === 'Owls', 'the imported team is stored after Apply');
    await second.close();
  }

  // --- Storage that refuses to save ------------------------------------------------------
  {
    const context = await browser.newContext({ viewport });
    await context.addInitScript(([key, text]) => {
      localStorage.setItem(key, text);
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (k, v) {
        if (String(k).startsWith('gridiron/')) throw new DOMException('full', 'QuotaExceededError');
        return setItem.call(this, k, v);
      };
      window.persistAsked = false;
      if (navigator.storage) navigator.storage.persist = () => { window.persistAsked = true; return Promise.resolve(true); };
    }, [KEY, damaged]);
    const page = await context.newPage();
    await page.goto(url);
    await statusIs(page, 'Main menu');
    const warning = await page.evaluate(() => {
      const boxes = document.querySelectorAll('#store-warning');
      return boxes.length === 1 ? boxes[0].textContent : `${boxes.length} boxes`;
    });
    check(/could not|did not/.test(warning) && /Export/.test(warning), `the page says storage failed: "${warning}"`);
    check(await page.evaluate(() => window.persistAsked), 'the page asked to keep its storage');
    await context.close();
  }
} catch (e) {
  console.log(`FAIL ${e.message}`);
  failures++;
}
await browser.close();
server.close();
console.log(failures ? `${failures} store check(s) failed` : 'store checks passed');
process.exit(failures ? 1 : 0);
