// "Back up progress" and "Restore": the backup is a zip that unzip opens, holding the folder's progress,
// settings and added packs byte for byte as the headless device leaves them after the same play; a
// fresh browser profile restored from it plays on from the same progress; damaged and foreign files are
// refused with a message and change nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  canvasPixels, dataFile, oneTurnPuzzle, openGame, pictureDifference, pngPixels, press, removeFolder, runNative,
  tap, useServedPage
} from './support.mjs';
import { tileCentre } from './fixtures.mjs';
import { folderMessage, pick, restartedBy, settingsPath, storedFiles } from './folder_support.mjs';

const session = useServedPage();

const packs = { 'Kept.pdb': dataFile([oneTurnPuzzle(4, 4), oneTurnPuzzle(5, 5)]) };
const added = { 'Later.pdb': dataFile([oneTurnPuzzle(6, 6)]) };

// Plays the first puzzle in a page of its own, adds a pack, and backs the folder up: the zip's bytes.
async function playAndBackUp(context) {
  const page = await openGame(context, session.served.address, { files: packs });
  await tap(page, ...tileCentre(4, 4));
  await press(page, 'Escape');
  await restartedBy(page, () => pick(page, 'cablora-pack-files', added));
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#cablora-backup')]);
  const zip = readFileSync(await download.path());
  assert.deepEqual(page.errors, []);
  return zip;
}

test('a backup unzips into the headless device\'s files and restores into a fresh profile', async () => {
  const [x, y] = tileCentre(4, 4);
  const native = runNative({ files: { ...packs, ...added }, script: [`tap ${x} ${y}`, 'key ESCAPE'] });
  runNative({ folder: native, script: ['key F2', 'shot menu.png'] });

  const played = await session.browser.newContext();
  const zip = await playAndBackUp(played);
  await played.close();

  const unpacked = mkdtempSync(join(tmpdir(), 'cablora-backup-'));
  writeFileSync(join(unpacked, 'backup.zip'), zip);
  const unzip = spawnSync('unzip', ['-q', 'backup.zip', '-d', 'files'], { cwd: unpacked, encoding: 'utf8' });
  assert.equal(unzip.status, 0, unzip.stderr);
  const files = join(unpacked, 'files');
  assert.deepEqual(readdirSync(files).sort(), ['Kept.pdb', 'Kept.sav', 'Later.pdb', 'cablora.cfg']);
  for (const name of ['Later.pdb', 'Kept.pdb', 'Kept.sav']) {
    assert.deepEqual(readFileSync(join(files, name)), readFileSync(join(native, name)), name);
  }
  // The settings name the same pack; the folder's own path differs between the two.
  const settings = [readFileSync(join(files, 'cablora.cfg')), readFileSync(join(native, 'cablora.cfg'))];
  assert.equal(settingsPath(settings[0]), '\\cablora\\Kept.pdb');
  assert.equal(settingsPath(settings[1]).split('\\').pop(), 'Kept.pdb');

  // A fresh profile (nothing stored) restored from the backup plays on where the first one left off.
  const fresh = await session.browser.newContext();
  const page = await openGame(fresh, session.served.address);
  page.on('dialog', (dialog) => dialog.accept());
  await restartedBy(page, () => page.setInputFiles('#cablora-restore-file', join(unpacked, 'backup.zip')));
  const stored = await storedFiles(page);
  for (const name of ['Later.pdb', 'Kept.pdb', 'Kept.sav']) assert.deepEqual(Buffer.from(stored[name]), readFileSync(join(native, name)), name);
  await press(page, 'F2');
  const difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, 'menu.png')));
  assert.equal(difference, null);
  assert.deepEqual(page.errors, []);
  await fresh.close();
  removeFolder(unpacked);
  removeFolder(native);
});

// A zip written by the system's zip tool from the files given: stored, or compressed as it does by default.
function zipOf(files, { compressed = false } = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'cablora-zip-'));
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(dir, name), bytes);
  const zip = spawnSync('zip', ['-q', ...(compressed ? [] : ['-0']), 'out.zip', ...Object.keys(files)], { cwd: dir });
  assert.equal(zip.status, 0);
  const bytes = readFileSync(join(dir, 'out.zip'));
  removeFolder(dir);
  return bytes;
}

const progress = new Uint8Array(40);
const goodZip = zipOf({ 'Kept.sav': progress, 'Kept.pdb': packs['Kept.pdb'] });
const damaged = Buffer.from(goodZip);
// The first byte of the first file's contents, after its local header: its CRC-32 no longer matches.
damaged[30 + goodZip.readUInt16LE(26) + goodZip.readUInt16LE(28)] ^= 0xFF;
const refusals = [
  { name: 'a damaged backup', bytes: damaged, message: /damaged/ },
  { name: 'a backup holding a file that is not a pack', bytes: zipOf({ 'Bad.pdb': new Uint8Array(100) }),
    message: /Bad\.pdb in it: it is not a puzzle pack/ },
  { name: 'a backup holding a foreign file', bytes: zipOf({ 'notes.txt': Buffer.from('hello') }),
    message: /notes\.txt in it: it is not a file of the game's folder/ },
  { name: 'a file that is not a zip', bytes: Buffer.from('not a zip at all'), message: /it is not a zip file/ },
];

test('damaged and foreign backups are refused with a message and change nothing', async () => {
  const context = await session.browser.newContext();
  const page = await openGame(context, session.served.address, { files: packs });
  await tap(page, ...tileCentre(4, 4));
  await press(page, 'Escape');
  const before = await storedFiles(page);
  page.on('dialog', (dialog) => assert.fail(`asked "${dialog.message()}" about a refused file`));
  for (const refusal of refusals) {
    await page.setInputFiles('#cablora-restore-file', { name: 'backup.zip', mimeType: 'application/zip', buffer: refusal.bytes });
    const message = await folderMessage(page);
    assert.match(message, refusal.message, refusal.name);
    assert.match(message, /is not a Cablora backup.*Nothing was changed/, refusal.name);
    await page.evaluate(() => { document.getElementById('cablora-folder-message').hidden = true; });
  }
  assert.deepEqual(await storedFiles(page), before);
  assert.equal(await page.evaluate(() => window.cablora.ended), false, 'the game plays on');
  await context.close();
});

test('the desktop game\'s folder, zipped as the zip tool does by default, restores into the page and plays on from its progress', async () => {
  const [x, y] = tileCentre(4, 4);
  const native = runNative({ files: packs, script: [`tap ${x} ${y}`, 'key ESCAPE'] });
  const zip = zipOf(Object.fromEntries(['Kept.pdb', 'Kept.sav', 'cablora.cfg'].map((name) =>
    [name, readFileSync(join(native, name))])), { compressed: true });
  runNative({ folder: native, script: ['key F2', 'shot menu.png'] });

  const context = await session.browser.newContext();
  const page = await openGame(context, session.served.address);
  page.on('dialog', (dialog) => dialog.accept());
  await restartedBy(page, () => page.setInputFiles('#cablora-restore-file',
    { name: 'desktop.zip', mimeType: 'application/zip', buffer: zip }));
  // The settings name the pack in the page's own folder now.
  assert.equal(settingsPath((await storedFiles(page))['cablora.cfg']), '\\cablora\\Kept.pdb');
  await press(page, 'F2');
  const difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, 'menu.png')));
  assert.equal(difference, null);
  await context.close();
  removeFolder(native);
});
