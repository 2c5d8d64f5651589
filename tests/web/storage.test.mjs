// The browser's storage failing: a page whose browser keeps nothing says so in one line and still
// plays; a write of the folder that fails is reported on the page and in window.cablora, and the
// program's next write writes it again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { dataFile, oneTurnPuzzle, openGame, press, tap, useServedPage } from './support.mjs';
import { tileCentre } from './fixtures.mjs';
import { storedFiles } from './folder_support.mjs';

const session = useServedPage();

const packs = { 'Kept.pdb': dataFile([oneTurnPuzzle(4, 4), oneTurnPuzzle(5, 5)]) };

test('without storage the page says progress will not be kept, and the game plays', async () => {
  const context = await session.browser.newContext();
  await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  const page = await openGame(context, session.served.address, { files: packs });
  const line = page.locator('#cablora-storage-note');
  assert.match(await line.textContent(), /progress will not be kept/);
  assert.equal(await line.isVisible(), true);
  await tap(page, ...tileCentre(4, 4));
  assert.equal(await page.evaluate(() => window.cablora.ended), false);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a failed write is reported and written again with the program\'s next write', async () => {
  const context = await session.browser.newContext();
  // Writes to the storage fail while window.failWrites is set; reading it still works.
  await context.addInitScript(() => {
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function(stores, mode) {
      if (mode === 'readwrite' && window.failWrites) throw new DOMException('the disk is full', 'QuotaExceededError');
      return transaction.apply(this, arguments);
    };
  });
  const page = await openGame(context, session.served.address, { files: packs });
  await page.evaluate(() => { window.failWrites = true; });
  await tap(page, ...tileCentre(4, 4));  // solved: the progress is written, and its write fails
  assert.match(await page.evaluate(() => window.cablora.saveError), /the disk is full/);
  const line = page.locator('#cablora-save-error');
  assert.match(await line.textContent(), /could not be saved.*tried again/);
  const solved = await page.evaluate(() => Array.from(window.cabloraStorage.files()['Kept.sav']));
  assert.notDeepEqual(Array.from((await storedFiles(page))['Kept.sav']), solved);

  await page.evaluate(() => { window.failWrites = false; });
  await press(page, 'Enter');  // on to the next puzzle: the progress is written again
  const progress = await page.evaluate(() => Array.from(window.cabloraStorage.files()['Kept.sav']));
  assert.deepEqual(Array.from((await storedFiles(page))['Kept.sav']), progress);
  assert.equal(await page.evaluate(() => window.cablora.saveError), '');
  assert.equal(await line.isHidden(), true);
  await context.close();
});
