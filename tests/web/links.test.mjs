// "Download more..." in the Game menu's "Game file" submenu opens the page about more puzzles in a new
// tab beside the game: the browser's form of it, which tells how to add packs to the page, seeded into
// the game's folder. (The About page's link names the same file of the folder, opened the same way.)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, press, useServedPage } from './support.mjs';

const session = useServedPage();

test('Download more... opens the browser\'s page about more puzzles in a new tab', async () => {
  const context = await session.browser.newContext();
  const page = await openGame(context, session.served.address);
  // Close the tutorial page, open the Game menu, go up to "Game file", into it, up to its last item.
  for (const key of ['F1', 'F1', 'ArrowUp', 'ArrowUp', 'ArrowRight', 'ArrowUp']) await press(page, key);
  const [opened] = await Promise.all([context.waitForEvent('page'), page.keyboard.press('Enter')]);
  await opened.waitForLoadState();
  assert.equal(await opened.title(), 'More Cablora puzzles');
  const text = await opened.locator('body').textContent();
  assert.match(text, /Add puzzle packs\.\.\./, 'it tells how to add packs to the page');
  assert.doesNotMatch(text, /run-game/, 'it does not send the player to the desktop game');
  assert.deepEqual(await page.evaluate(() => window.cablora.opened), ['/cablora/more-puzzles.html']);
  assert.deepEqual(page.errors, []);
  await context.close();
});
