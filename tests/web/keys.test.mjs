// Keyboard play and the page's soft-key buttons: the tutorial page of the first puzzle closes, the Game
// and Puzzle menus open and close, and the d-pad turns a tile, each screen as the headless device
// shows it after the same keys.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  canvasPixels, openGame, pictureDifference, pngPixels, press, removeFolder, runNative, useServedPage,
  waitForQuiet
} from './support.mjs';
import { shippedPacks } from './fixtures.mjs';

const session = useServedPage();

// Each step: what the player does in the page, and the headless script line that does the same.
// The game starts on the first shipped puzzle with its tutorial page; the left soft key closes it.
const keySteps = [
  { name: 'tutorial page', keys: [], script: [] },
  { name: 'tutorial closed', keys: ['F1'], script: ['key F1'] },
  { name: 'Game menu', keys: ['F1'], script: ['key F1'] },
  { name: 'Game menu closed', keys: ['Escape'], script: ['key ESCAPE'] },
  { name: 'Puzzle menu', keys: ['F2'], script: ['key F2'] },
  { name: 'Puzzle menu closed', keys: ['Escape'], script: ['key ESCAPE'] },
  { name: 'a tile turned by the d-pad', keys: ['ArrowDown', 'ArrowRight', 'Enter'],
    script: ['key DOWN', 'key RIGHT', 'key RETURN'] },
  { name: 'another turned by Space', keys: ['ArrowRight', 'Space'], script: ['key RIGHT', 'key RETURN'] },
];

// One headless run shoots every step's screen.
function nativeShots(steps) {
  const script = [];
  steps.forEach((step, i) => script.push(...step.script, `shot step${i}.png`));
  return runNative({ files: shippedPacks(), script });
}

async function expectSteps(steps, act) {
  const native = nativeShots(steps);
  const context = await session.browser.newContext();
  const page = await openGame(context, session.served.address);
  for (const [i, step] of steps.entries()) {
    await act(page, step);
    const difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, `step${i}.png`)));
    assert.equal(difference, null, step.name);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
  removeFolder(native);
}

test('keys close the tutorial page, open and close both menus and turn tiles', async () => {
  await expectSteps(keySteps, async (page, step) => {
    for (const key of step.keys) await press(page, key);
  });
});

test('the soft-key buttons under the canvas act as the soft keys', async () => {
  const buttonSteps = [
    { name: 'tutorial page', buttons: [], script: [] },
    { name: 'tutorial closed', buttons: ['#cablora-soft-left'], script: ['key F1'] },
    { name: 'Game menu', buttons: ['#cablora-soft-left'], script: ['key F1'] },
    { name: 'Game menu closed', buttons: ['#cablora-soft-left'], script: ['key F1'] },
    { name: 'Puzzle menu', buttons: ['#cablora-soft-right'], script: ['key F2'] },
    { name: 'Puzzle menu closed', buttons: ['#cablora-soft-right'], script: ['key F2'] },
  ];
  await expectSteps(buttonSteps, async (page, step) => {
    for (const button of step.buttons) {
      await page.click(button);
      await waitForQuiet(page);
    }
  });
});
