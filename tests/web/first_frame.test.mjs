// The page's first complete frame on each screen size is the headless device's golden picture of the
// same board, pixel for pixel.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  canvasPixels, goldenDir, openGame, pictureDifference, pngPixels, useServedPage
} from './support.mjs';
import { goldenPack } from './fixtures.mjs';

const session = useServedPage();

for (const screen of ['240x320', '240x240', '320x240']) {
  test(`first frame on ${screen} equals the headless golden`, async () => {
    const context = await session.browser.newContext();
    const page = await openGame(context, session.served.address, { screen, files: goldenPack });
    const difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(goldenDir, `first_${screen}.png`)));
    assert.equal(difference, null);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
