// Progress is kept in the browser: a puzzle solved before the page is reloaded is checked in the Puzzle
// menu after it, as the headless device shows it for the same progress.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  canvasPixels, dataFile, oneTurnPuzzle, openGame, pictureDifference, pngPixels, press, removeFolder,
  runNative, tap, useServedPage, waitForQuiet
} from './support.mjs';
import { tileCentre } from './fixtures.mjs';

const session = useServedPage();

test('a solved puzzle is still checked in the Puzzle menu after a reload', async () => {
  const packs = { 'Kept.pdb': dataFile([oneTurnPuzzle(4, 4), oneTurnPuzzle(5, 5)]) };
  const [x, y] = tileCentre(4, 4);
  // Solve the first puzzle and decline to move on; then, in a new run on the same folder, open the menu.
  const native = runNative({ files: packs, script: [`tap ${x} ${y}`, 'key ESCAPE'] });
  runNative({ folder: native, script: ['key F2', 'shot menu.png'] });

  const context = await session.browser.newContext();
  const page = await openGame(context, session.served.address, { files: packs });
  await tap(page, x, y);
  await press(page, 'Escape');
  await page.reload();
  await waitForQuiet(page);
  await press(page, 'F2');
  const difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, 'menu.png')));
  assert.equal(difference, null);
  assert.deepEqual(page.errors, []);
  await context.close();
  removeFolder(native);
});
