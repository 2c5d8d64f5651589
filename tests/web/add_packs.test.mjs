// "Add puzzle packs..." and packs dropped onto the page: a valid pack is in the folder after the game's
// restart, listed under Game > Game file, and plays as on the headless device with it in its folder;
// files that are not packs, and a pack whose name is taken when the player keeps the old one, are
// refused with a message and change nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  canvasPixels, dataFile, oneTurnPuzzle, openGame, pictureDifference, pngPixels, press, removeFolder, runNative,
  tap, useServedPage
} from './support.mjs';
import { tileCentre } from './fixtures.mjs';
import { drop, folderMessage, pick, restartedBy, storedFiles } from './folder_support.mjs';

const session = useServedPage();

const packs = { 'First.pdb': dataFile([oneTurnPuzzle(4, 4)]) };
const second = { 'Second.pdb': dataFile([oneTurnPuzzle(7, 6), oneTurnPuzzle(3, 3)]) };
// The Game menu, up to "Game file", into it, down to its second pack, chosen; then a tap that solves.
const switchKeys = ['F1', 'ArrowUp', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'Enter'];
const scriptKeys = { F1: 'F1', ArrowUp: 'UP', ArrowRight: 'RIGHT', ArrowDown: 'DOWN', Enter: 'RETURN' };

const ways = [
  { name: 'picked', add: (page) => pick(page, 'cablora-pack-files', second) },
  { name: 'dropped', add: (page) => drop(page, second) },
];

for (const way of ways) {
  test(`a ${way.name} pack is listed under Game file after the restart and plays`, async () => {
    const [x, y] = tileCentre(7, 6);
    const native = runNative({ files: { ...packs, ...second },
      script: [...switchKeys.map((key) => `key ${scriptKeys[key]}`), `tap ${x} ${y}`, 'shot played.png'] });

    const context = await session.browser.newContext();
    const page = await openGame(context, session.served.address, { files: packs });
    await restartedBy(page, () => way.add(page));
    assert.match(await folderMessage(page), /Added Second\.pdb/);
    assert.deepEqual((await storedFiles(page))['Second.pdb'], second['Second.pdb']);
    for (const key of switchKeys) await press(page, key);
    await tap(page, x, y);
    const difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, 'played.png')));
    assert.equal(difference, null);
    assert.deepEqual(page.errors, []);
    await context.close();
    removeFolder(native);
  });
}

const refusals = [
  { name: 'a file that is not a pack', files: { 'Broken.pdb': new Uint8Array(100) },
    message: /Broken\.pdb was refused: it is not a puzzle pack\./ },
  { name: 'a file too short for a pack', files: { 'Short.pdb': new Uint8Array(10) },
    message: /Short\.pdb was refused: it is not a puzzle pack\./ },
  { name: 'a file of another kind', files: { 'notes.txt': Buffer.from('hello') },
    message: /notes\.txt was refused: it is not a puzzle pack \(\.pdb\)\./ },
  { name: 'a pack of a name already there, kept', files: { 'FIRST.PDB': second['Second.pdb'] },
    message: /No pack was added/, question: /A puzzle pack named First\.pdb is already there/ },
];

test('files that are not packs, and packs the player does not let replace one, are refused', async () => {
  const context = await session.browser.newContext();
  const page = await openGame(context, session.served.address, { files: packs });
  const before = await storedFiles(page);
  for (const refusal of refusals) {
    const questions = [];
    const answer = (dialog) => { questions.push(dialog.message()); dialog.dismiss(); };
    page.on('dialog', answer);
    await drop(page, refusal.files);
    assert.match(await folderMessage(page), refusal.message, refusal.name);
    page.off('dialog', answer);
    if (refusal.question) assert.match(questions.join(), refusal.question, refusal.name);
    else assert.deepEqual(questions, [], refusal.name);
    await page.evaluate(() => { document.getElementById('cablora-folder-message').hidden = true; });
  }
  assert.deepEqual(await storedFiles(page), before);
  assert.equal(await page.evaluate(() => window.cablora.ended), false, 'the game plays on');
  await context.close();
});
