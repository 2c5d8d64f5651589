// The page on a phone: the screen chosen by the window's shape, shown as large as fits at a whole
// number of the display's pixels per game pixel and still pixel for pixel the golden picture; the soft
// keys beside it, labelled as the device's menu bar is; nothing scrolls; a finger tap turns a tile and
// the back gesture is the device's back key.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  canvasPixels, goldenDir, openGame, pictureDifference, pngPixels, press, removeFolder, runNative, tap,
  useServedPage, waitForQuiet
} from './support.mjs';
import { goldenPack, tileCentre } from './fixtures.mjs';

const session = useServedPage();

const phone = { deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const portrait = { ...phone, viewport: { width: 360, height: 740 } };
const landscape = { ...phone, viewport: { width: 740, height: 360 } };

async function boxes(page) {
  const box = (selector) => page.locator(selector).boundingBox();
  return { screen: await box('#cablora-screen'), left: await box('#cablora-soft-left'),
    right: await box('#cablora-soft-right') };
}

// Pixels of the page as the display shows them, sampled at the centre of every game pixel, against a
// PNG file of the screen: null when all are equal. Both pictures are read in the page, which returns
// only the count of game pixels that differ.
async function shownDifference(page, expectedPath) {
  const { screen } = await boxes(page);
  const shot = (await page.screenshot({ scale: 'device' })).toString('base64');
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const expected = readFileSync(expectedPath).toString('base64');
  const differing = await page.evaluate(async ([shownPng, expectedPng, box, ratio]) => {
    const pixels = async (encoded) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + encoded;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, rgba: context.getImageData(0, 0, image.width, image.height).data };
    };
    const shown = await pixels(shownPng);
    const wanted = await pixels(expectedPng);
    const step = box.width * ratio / wanted.width;
    let count = 0;
    for (let y = 0; y < wanted.height; y++) {
      for (let x = 0; x < wanted.width; x++) {
        const at = (Math.floor(box.y * ratio + (y + 0.5) * step) * shown.width +
          Math.floor(box.x * ratio + (x + 0.5) * step)) * 4;
        const want = (y * wanted.width + x) * 4;
        if ([0, 1, 2].some((c) => shown.rgba[at + c] !== wanted.rgba[want + c])) count++;
      }
    }
    return count;
  }, [shot, expected, screen, ratio]);
  return differing === 0 ? null : `${differing} game pixels differ`;
}

test('on a portrait phone the screen is 240x320 as wide as fits, crisp, with the soft keys under it', async () => {
  const context = await session.browser.newContext(portrait);
  const page = await openGame(context, session.served.address, { screen: null, files: goldenPack });
  const state = await page.evaluate(() => window.cablora);
  assert.deepEqual([state.width, state.height, state.layout], [240, 320, 'portrait']);
  const { screen, left, right } = await boxes(page);
  assert.ok(screen.width >= 0.85 * 360, `the screen is ${screen.width} CSS px wide`);
  assert.ok(Number.isInteger(state.pixelsPerGamePixel) && state.pixelsPerGamePixel >= 4);
  assert.ok(Math.abs(screen.width - 240 * state.pixelsPerGamePixel / 3) < 0.01, 'k / 3 CSS px per game pixel');
  for (const key of [left, right]) {
    assert.ok(key.height >= 44, 'a soft key is at least 44 CSS px tall');
    assert.ok(key.y >= screen.y + screen.height && key.y + key.height <= 740, 'under the screen, on the page');
  }
  assert.ok(left.x + left.width <= right.x, 'the left soft key on the left');
  assert.equal(await shownDifference(page, join(goldenDir, 'first_240x320.png')), null);
  assert.deepEqual(await page.evaluate(() => [document.documentElement.scrollHeight, document.documentElement.scrollWidth]),
    [740, 360], 'nothing to scroll');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('on a portrait phone a finger tap on a tile turns it', async () => {
  const [x, y] = tileCentre(6, 6);
  const native = runNative({ files: goldenPack, script: [`tap ${x} ${y}`, 'shot tapped.png'] });
  const context = await session.browser.newContext(portrait);
  const page = await openGame(context, session.served.address, { screen: null, files: goldenPack });
  await tap(page, x, y, { touch: true });
  assert.equal(pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, 'tapped.png'))), null);
  assert.equal(await shownDifference(page, join(native, 'tapped.png')), null);
  await context.close();
  removeFolder(native);
});

test('on a landscape phone the screen is 320x240 with a soft key on each side, unless the address asks', async () => {
  const cases = [
    { screen: null, size: [320, 240] },
    { screen: '240x320', size: [240, 320] },
  ];
  for (const c of cases) {
    const context = await session.browser.newContext(landscape);
    const page = await openGame(context, session.served.address, { screen: c.screen, files: goldenPack });
    const state = await page.evaluate(() => window.cablora);
    assert.deepEqual([state.width, state.height, state.layout], [...c.size, 'landscape']);
    const { screen, left, right } = await boxes(page);
    assert.ok(screen.y >= 0 && screen.y + screen.height <= 360, 'the screen fits the height');
    assert.ok(left.x + left.width <= screen.x && right.x >= screen.x + screen.width, 'the keys beside the screen');
    assert.ok(right.x + right.width <= 740 && left.height >= 44 && right.height >= 44);
    assert.ok(left.y + left.height <= 360 && right.y + right.height <= 360, 'the keys on the page');
    if (!c.screen) assert.equal(await shownDifference(page, join(goldenDir, 'first_320x240.png')), null);
    assert.deepEqual(page.errors, []);
    await context.close();
  }
});

test('the soft keys are labelled as the menu bar, and the back gesture is the device\'s back key', async () => {
  const native = runNative({ files: goldenPack, script: ['key F2', 'key ESCAPE', 'shot back.png'] });
  const context = await session.browser.newContext(portrait);
  const page = await openGame(context, session.served.address, { screen: null, files: goldenPack });
  const labels = () => page.evaluate(() => [window.cablora.softKeys,
    [document.getElementById('cablora-soft-left').textContent, document.getElementById('cablora-soft-right').textContent]]);
  assert.deepEqual(await labels(), [['Game', 'Puzzle'], ['Game', 'Puzzle']]);

  await press(page, 'F2');
  const address = page.url();
  await page.goBack();
  await waitForQuiet(page);
  assert.equal(page.url(), address, 'the page stays');
  assert.equal(await page.evaluate(() => window.cablora.backPresses), 1);
  assert.equal(pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, 'back.png'))), null);
  assert.deepEqual(page.errors, []);
  await context.close();
  removeFolder(native);
});
