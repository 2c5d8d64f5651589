// The page's first complete frame on each screen size is the headless device's golden picture of the
// same board, pixel for pixel.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { canvasPixels, goldenDir, launchBrowser, openGame, pictureDifference, pngPixels, serveBuiltPage }
  from './support.mjs';
import { goldenPack } from './fixtures.mjs';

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

for (const screen of ['240x320', '240x240', '320x240']) {
  test(`first frame on ${screen} equals the headless golden`, async () => {
    const context = await browser.newContext();
    const page = await openGame(context, served.address, { screen, files: goldenPack });
    const difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(goldenDir, `first_${screen}.png`)));
    assert.equal(difference, null);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
