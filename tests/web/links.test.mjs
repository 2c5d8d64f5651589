// "Download more..." in the Game menu's "Game file" submenu opens the page about more puzzles, shipped
// with the game and seeded into its folder, in a new tab beside the game.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, press, useServedPage } from './support.mjs';

const session = useServedPage();

test('Download more... opens the shipped page in a new tab', async () => {
  const context = await session.browser.newContext();
  const page = await openGame(context, session.served.address);
  // Close the tutorial page, open the Game menu, go up to "Game file", into it, up to its last item.
  for (const key of ['F1', 'F1', 'ArrowUp', 'ArrowUp', 'ArrowRight', 'ArrowUp']) await press(page, key);
  const [opened] = await Promise.all([context.waitForEvent('page'), page.keyboard.press('Enter')]);
  await opened.waitForLoadState();
  assert.equal(await opened.title(), 'More Cablora puzzles');
  assert.deepEqual(await page.evaluate(() => window.cablora.opened), ['/cablora/more-puzzles.html']);
  assert.deepEqual(page.errors, []);
  await context.close();
});
