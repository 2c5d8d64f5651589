// Taps on the page's canvas turn the tiles under them, by mouse or by finger, at whatever whole-number
// scale the page shows the screen: after a series of taps the canvas is the headless device's screen
// after the same taps.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  canvasPixels, openGame, pictureDifference, pngPixels, removeFolder, runNative, tap, useServedPage
} from './support.mjs';
import { goldenPack, tileCentre } from './fixtures.mjs';

const session = useServedPage();

// Cables and a computer away from the server, one tile twice, and the powered cable: no tap solves.
const taps = [[6, 6], [7, 6], [7, 6], [1, 7], [8, 1], [3, 3], [5, 0]].map(([x, y]) => tileCentre(x, y));

async function screenScale(page) {
  const box = await page.locator('#cablora-screen').boundingBox();
  const scale = await page.evaluate(() => window.cablora.scale);
  assert.equal(box.width, 240 * scale, 'the canvas is shown at a whole-number scale');
  return scale;
}

const cases = [
  { name: 'mouse clicks at the page\'s first scale', viewport: null, touch: false },
  // Half the taps at a large scale, the rest after the window shrinks and the page fits itself again.
  { name: 'finger taps on a large, then a smaller window', viewport: { width: 800, height: 1300 },
    resizeTo: { width: 560, height: 800 }, touch: true },
];

for (const c of cases) {
  test(`a series of taps leaves the canvas as the headless device after the same taps: ${c.name}`, async () => {
    const native = runNative({ files: goldenPack, script: [...taps.map(([x, y]) => `tap ${x} ${y}`), 'shot taps.png'] });
    const context = await session.browser.newContext({ hasTouch: c.touch, ...(c.viewport ? { viewport: c.viewport } : {}) });
    const page = await openGame(context, session.served.address, { files: goldenPack });
    const firstScale = await screenScale(page);
    for (const [i, [x, y]] of taps.entries()) {
      if (c.resizeTo && i === Math.floor(taps.length / 2)) {
        await page.setViewportSize(c.resizeTo);
        await page.waitForFunction((before) => window.cablora.scale !== before, firstScale);
        await screenScale(page);
      }
      await tap(page, x, y, { touch: c.touch });
    }
    const difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, 'taps.png')));
    assert.equal(difference, null);
    assert.deepEqual(page.errors, []);
    await context.close();
    removeFolder(native);
  });
}
