// The mouse wheel over the canvas scrolls a help page: the About page, turned down and back up by a
// mouse's notches and by a touchpad's small steps, each screen as the headless device shows it after
// the same turns of its wheel.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  canvasPixels, openGame, pictureDifference, pngPixels, press, removeFolder, runNative, useServedPage,
  waitForQuiet
} from './support.mjs';
import { shippedPacks } from './fixtures.mjs';

const session = useServedPage();

// Closes the tutorial page, opens the Game menu and its first item, the About page.
const openAbout = { keys: ['F1', 'F1', 'ArrowDown', 'Enter'], script: ['key F1', 'key F1', 'key DOWN', 'key RETURN'] };
// Where the wheel is turned: over the page, in the middle of the screen.
const [x, y] = [120, 160];

// Each step: the browser's wheel steps (pixels down the page, as a wheel event's deltaY) and the
// headless script's turns of the device's wheel (notches, positive away from the user).
const wheelCases = [
  { name: 'a mouse', steps: [
    { name: 'two notches down', deltas: [200], notches: [-2] },
    { name: 'one notch back up', deltas: [-100], notches: [1] },
  ] },
  { name: 'a touchpad', steps: [
    { name: 'small steps that add up to two notches down', deltas: [40, 40, 40, 40, 40], notches: [-1, -1] },
    { name: 'a step short of a notch turns nothing', deltas: [-60], notches: [] },
    { name: 'the rest of the notch up', deltas: [-40], notches: [1] },
  ] },
];

for (const { name, steps } of wheelCases) {
  test(`the wheel of ${name} scrolls the About page as the headless device's wheel does`, async () => {
    const script = [...openAbout.script, 'shot about.png'];
    steps.forEach((step, i) => script.push(...step.notches.map((n) => `wheel ${x} ${y} ${n}`), `shot step${i}.png`));
    const native = runNative({ files: shippedPacks(), script });

    const context = await session.browser.newContext();
    const page = await openGame(context, session.served.address);
    for (const key of openAbout.keys) await press(page, key);
    const about = await canvasPixels(page);
    assert.equal(pictureDifference(about, await pngPixels(page, join(native, 'about.png'))), null, 'About page');

    const box = await page.locator('#cablora-screen').boundingBox();
    const scale = box.width / (await page.evaluate(() => window.cablora.width));
    await page.mouse.move(box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale);
    let turns = 0;
    for (const [i, step] of steps.entries()) {
      for (const delta of step.deltas) await page.mouse.wheel(0, delta);
      turns += step.notches.length;
      await page.waitForFunction((count) => window.cablora.handled.filter((h) => h.kind === 6).length === count,
        turns);
      await waitForQuiet(page);
      const shown = await canvasPixels(page);
      assert.equal(pictureDifference(shown, await pngPixels(page, join(native, `step${i}.png`))), null, step.name);
    }
    assert.notEqual(pictureDifference(await canvasPixels(page), about), null, 'the page scrolled');
    assert.deepEqual(page.errors, []);
    await context.close();
    removeFolder(native);
  });
}
