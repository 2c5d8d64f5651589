// Settings survive the page going away: a tab reloaded or closed is the device switched off, so the
// program writes its settings as for a quit request, and the next load plays the same pack, as the
// headless device's next run does after the same choice.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  canvasPixels, dataFile, oneTurnPuzzle, openGame, pictureDifference, pngPixels, press, removeFolder, runNative,
  useServedPage, waitForQuiet
} from './support.mjs';
import { settingsPath, storedFiles } from './folder_support.mjs';

const session = useServedPage();

// Two packs whose first puzzles differ; the game starts with First, the player switches to Second.
const packs = { 'First.pdb': dataFile([oneTurnPuzzle(4, 4)]), 'Second.pdb': dataFile([oneTurnPuzzle(7, 6)]) };
// The Game menu, up to "Game file", into it, down to its second pack, chosen.
const switchKeys = ['F1', 'ArrowUp', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'Enter'];
const scriptKeys = { F1: 'F1', ArrowUp: 'UP', ArrowRight: 'RIGHT', ArrowDown: 'DOWN', Enter: 'RETURN' };

const endings = [
  { name: 'reloaded', end: async (page) => { await page.reload(); return page; } },
  { name: 'closed and opened again', end: async (page, context) => {
    await page.close({ runBeforeUnload: true });
    const again = await context.newPage();
    // On the screen the first page had (a wide window would choose 320x240).
    await again.goto(session.served.address + '?screen=240x320');
    return again;
  } },
];

for (const ending of endings) {
  test(`the pack in use is still in use after the page is ${ending.name}`, async () => {
    const native = runNative({ files: packs, script: switchKeys.map((key) => `key ${scriptKeys[key]}`) });
    runNative({ folder: native, script: ['shot restarted.png'] });

    const context = await session.browser.newContext();
    const page = await openGame(context, session.served.address, { files: packs });
    for (const key of switchKeys) await press(page, key);
    const next = await ending.end(page, context);
    await waitForQuiet(next);
    assert.equal(settingsPath((await storedFiles(next))['cablora.cfg']), '\\cablora\\Second.pdb');
    const difference = pictureDifference(await canvasPixels(next), await pngPixels(next, join(native, 'restarted.png')));
    assert.equal(difference, null);
    await context.close();
    removeFolder(native);
  });
}
