// Gamepad play in the page: a stand-in for the browser's Gamepad API, set up before the page loads,
// drives the same actions as the keys (the shoulders and Back/Start open the menus, the east button
// closes them, the d-pad and the left stick move the cursor, the south button turns a tile), each
// screen as the headless device shows it after the same keys. A pad unplugged and plugged in again
// keeps working, a held direction repeats, and without a pad the page stops looking for one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  canvasPixels, openGame, pictureDifference, pngPixels, removeFolder, runNative, useServedPage, waitForQuiet
} from './support.mjs';
import { shippedPacks } from './fixtures.mjs';

const session = useServedPage();

// The browser's standard layout.
const button = { south: 0, east: 1, leftShoulder: 4, rightShoulder: 5, back: 8, start: 9, up: 12, down: 13, left: 14, right: 15 };

// A pad in the standard layout, connected before the page loads; window.standInPad moves it.
function installStandInPad() {
  const pads = [null, null, null, null];
  const makePad = (index) => ({
    index, id: 'Stand-in pad', connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  });
  let looks = 0;
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true, value: () => { looks++; return pads.slice(); },
  });
  const announce = (type, pad) => {
    const event = new Event(type);
    event.gamepad = pad;
    window.dispatchEvent(event);
  };
  pads[0] = makePad(0);
  window.standInPad = {
    looks: () => looks,
    plug() { pads[0] = makePad(0); announce('gamepadconnected', pads[0]); },
    unplug() { const gone = pads[0]; gone.connected = false; pads[0] = null; announce('gamepaddisconnected', gone); },
    set(index, pressed) { pads[0].buttons[index] = { pressed, touched: pressed, value: pressed ? 1 : 0 }; },
    stick(x, y) { pads[0].axes[0] = x; pads[0].axes[1] = y; },
  };
}

// Changes the pad and waits until the page has seen the change.
async function changePad(page, change) {
  const before = await page.evaluate(() => window.cablora.padReports);
  await page.evaluate(change);
  await page.waitForFunction((count) => window.cablora.padReports > count, before, { polling: 'raf', timeout: 10000 });
}

// A press let go at once (well before a held direction would repeat), then the program done with it.
async function pressButton(page, index) {
  await changePad(page, `window.standInPad.set(${index}, true)`);
  await changePad(page, `window.standInPad.set(${index}, false)`);
  await waitForQuiet(page);
}

async function leanStick(page, x, y) {
  await changePad(page, `window.standInPad.stick(${x}, ${y})`);
  await changePad(page, 'window.standInPad.stick(0, 0)');
  await waitForQuiet(page);
}

// Each step: what the pad does, and the headless script lines that do the same.
const padSteps = [
  { name: 'tutorial page', act: [], script: [] },
  { name: 'tutorial closed by the left shoulder', act: [['button', button.leftShoulder]], script: ['key F1'] },
  { name: 'Game menu by Back', act: [['button', button.back]], script: ['key F1'] },
  { name: 'Game menu closed by the east button', act: [['button', button.east]], script: ['key ESCAPE'] },
  { name: 'Puzzle menu by the right shoulder', act: [['button', button.rightShoulder]], script: ['key F2'] },
  { name: 'Puzzle menu closed', act: [['button', button.east]], script: ['key ESCAPE'] },
  { name: 'Puzzle menu by Start', act: [['button', button.start]], script: ['key F2'] },
  { name: 'Puzzle menu closed again', act: [['button', button.east]], script: ['key ESCAPE'] },
  { name: 'a tile turned by the d-pad and the south button',
    act: [['button', button.down], ['button', button.right], ['button', button.south]],
    script: ['key DOWN', 'key RIGHT', 'key RETURN'] },
  { name: 'a small lean of the stick does nothing, a large one moves', act: [['stick', 0.2, -0.2], ['stick', 0.9, 0.1], ['button', button.south]],
    script: ['key RIGHT', 'key RETURN'] },
  { name: 'after the pad was unplugged and plugged in again', act: [['replug'], ['button', button.up], ['button', button.south]],
    script: ['key UP', 'key RETURN'] },
];

async function act(page, [what, ...values]) {
  if (what === 'button') return pressButton(page, values[0]);
  if (what === 'stick') {
    if (Math.max(Math.abs(values[0]), Math.abs(values[1])) < 0.5) {
      // Inside the dead zone nothing changes: the page sees the lean but reports nothing.
      await page.evaluate(([x, y]) => window.standInPad.stick(x, y), values);
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      await page.evaluate(() => window.standInPad.stick(0, 0));
      return waitForQuiet(page);
    }
    return leanStick(page, values[0], values[1]);
  }
  await page.evaluate(() => window.standInPad.unplug());
  await page.waitForFunction(() => window.cablora.gamepads === 0, null, { polling: 20 });
  await page.evaluate(() => window.standInPad.plug());
  await page.waitForFunction(() => window.cablora.gamepads === 1, null, { polling: 20 });
}

test('a gamepad closes the tutorial page, opens and closes both menus and turns tiles', async () => {
  const script = [];
  padSteps.forEach((step, i) => script.push(...step.script, `shot step${i}.png`));
  const native = runNative({ files: shippedPacks(), script });
  const context = await session.browser.newContext();
  await context.addInitScript(installStandInPad);
  const page = await openGame(context, session.served.address);
  assert.equal(await page.evaluate(() => window.cablora.gamepads), 1, 'the pad connected before the page loaded');
  for (const [i, step] of padSteps.entries()) {
    for (const action of step.act) await act(page, action);
    const difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, `step${i}.png`)));
    assert.equal(difference, null, step.name);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
  removeFolder(native);
});

test('a held direction repeats, and without a pad the page stops looking', async () => {
  const context = await session.browser.newContext();
  await context.addInitScript(installStandInPad);
  const page = await openGame(context, session.served.address);
  await pressButton(page, button.leftShoulder);  // the tutorial page closes
  const keyDowns = () => page.evaluate(() => window.cablora.handled.filter((input) => input.kind === 4).length);
  const before = await keyDowns();
  await changePad(page, `window.standInPad.set(${button.right}, true)`);
  await page.waitForFunction((count) => window.cablora.handled.filter((input) => input.kind === 4).length >= count + 3,
    before, { polling: 20, timeout: 10000 });
  await changePad(page, `window.standInPad.set(${button.right}, false)`);
  await waitForQuiet(page);
  const afterRelease = await keyDowns();
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await waitForQuiet(page);
  assert.equal(await keyDowns(), afterRelease, 'the direction repeated after it was let go');

  await page.evaluate(() => window.standInPad.unplug());
  await page.waitForFunction(() => window.cablora.gamepads === 0, null, { polling: 20 });
  const looks = await page.evaluate(() => window.standInPad.looks());
  await page.evaluate(() => new Promise((done) => {
    let frames = 5;
    const next = () => (--frames > 0 ? requestAnimationFrame(next) : done());
    requestAnimationFrame(next);
  }));
  assert.equal(await page.evaluate(() => window.standInPad.looks()), looks, 'the page kept looking for pads');
  assert.deepEqual(page.errors, []);
  await context.close();
});
