// One copy of the game per browser profile, as on the device: a second tab on the same folder says the
// game is open elsewhere and touches nothing, the first tab's progress stays in storage, and once the
// first tab is closed the second plays.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { dataFile, oneTurnPuzzle, openGame, press, tap, useServedPage, waitForQuiet } from './support.mjs';
import { tileCentre } from './fixtures.mjs';
import { storedFiles } from './folder_support.mjs';

const session = useServedPage();

test('a second tab waits without touching the folder while the first one plays', async () => {
  const packs = { 'Kept.pdb': dataFile([oneTurnPuzzle(4, 4), oneTurnPuzzle(5, 5), oneTurnPuzzle(6, 6)]) };
  const context = await session.browser.newContext();
  const first = await openGame(context, session.served.address, { files: packs });
  await tap(first, ...tileCentre(4, 4));
  await press(first, 'Enter');  // on to the second puzzle

  const second = await context.newPage();
  await second.goto(session.served.address);
  const line = second.locator('#cablora-other-copy');
  await line.waitFor({ state: 'visible' });
  assert.match(await line.textContent(), /already open in another tab/);
  assert.equal(await second.evaluate(() => window.cablora.waits), 0, 'the second tab never started the game');

  // The first tab plays on; its progress is what the storage holds, whatever the second tab did.
  await tap(first, ...tileCentre(5, 5));
  await press(first, 'Escape');
  const progress = await first.evaluate(() => Array.from(window.cabloraStorage.files()['Kept.sav']));
  assert.deepEqual(Array.from((await storedFiles(second))['Kept.sav']), progress);
  assert.deepEqual(second.errors ?? [], []);

  // The first tab closes: the second one plays now, on the first one's progress.
  await first.close({ runBeforeUnload: true });
  await waitForQuiet(second);
  assert.equal(await second.evaluate(() => window.cablora.otherCopy), false);
  assert.equal(await line.isHidden(), true);
  assert.deepEqual(Array.from((await storedFiles(second))['Kept.sav']), progress);
  await context.close();
});
