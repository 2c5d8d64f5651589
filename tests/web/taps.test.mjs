// Taps on the page's canvas turn the tiles under them: after a series of taps the canvas is the
// headless device's screen after the same taps.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { canvasPixels, launchBrowser, openGame, pictureDifference, pngPixels, removeFolder, runNative,
  serveBuiltPage, tap } from './support.mjs';
import { goldenPack, tileCentre } from './fixtures.mjs';

let served;
let browser;
before(async () => {
  served = await serveBuiltPage();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  served?.server.close();
});

test('a series of taps leaves the canvas as the headless device after the same taps', async () => {
  // Cables and a computer away from the server, one tile twice, and the powered cable: no tap solves.
  const taps = [[6, 6], [7, 6], [7, 6], [1, 7], [8, 1], [3, 3], [5, 0]].map(([x, y]) => tileCentre(x, y));
  const native = runNative({ files: goldenPack, script: [...taps.map(([x, y]) => `tap ${x} ${y}`), 'shot taps.png'] });
  const context = await browser.newContext();
  const page = await openGame(context, served.address, { files: goldenPack });
  for (const [x, y] of taps) await tap(page, x, y);
  const difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, 'taps.png')));
  assert.equal(difference, null);
  assert.deepEqual(page.errors, []);
  await context.close();
  removeFolder(native);
});
