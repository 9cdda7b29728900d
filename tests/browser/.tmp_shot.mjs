import { chromium } from 'playwright-core';
import { serveBuild, launchChromium } from './serve.mjs';
const { server, url } = await serveBuild(process.argv[2]);
const browser = await launchChromium(chromium);
const phone = { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
for (const [name, scene, ints] of [['large', 'StadiumDefense', { gridironLargeButtons: 1 }], ['large-left', 'StadiumFormation', { gridironLargeButtons: 1, gridironLeftHanded: 1, gridironTextSize: 150 }], ['phone-options-pause', 'StadiumPaused', {}]]) {
  const context = await browser.newContext(phone);
  await context.addInitScript(([key, text]) => localStorage.setItem(key, text), ['gridiron/settings.json', JSON.stringify({ 'gridiron-settings': 1, ints, strings: {} })]);
  const page = await context.newPage();
  await page.goto(`${url}?scene=${scene}`);
  await page.waitForFunction(() => document.getElementById('status').style.display === 'none', null, { timeout: 60000 });
  await page.waitForTimeout(2000);
  await page.screenshot({ path: `/tmp/optshots/web-${name}.png` });
  await context.close();
}
await browser.close(); server.close();
