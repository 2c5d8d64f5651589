// The packs and puzzles that the browser tests share with the headless device's own tests.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { dataFile, puzzle, sourceDir } from './support.mjs';

// The board of the headless device's golden pictures: a server powering a cable and a computer, a
// computer one turn from power at (2, 4), and unpowered cables elsewhere.
export const goldenPack = {
  'Golden.pdb': dataFile([puzzle({
    '2,2': 0x20, '2,3': 0x36, '3,3': 0x0A, '4,3': 0x08, '2,4': 0x02,
    '6,6': 0x05, '7,6': 0x0F, '1,7': 0x03, '8,1': 0x0E, '5,0': 0x04,
  })]),
};

// The packs the page ships, as the headless device finds them in the data folder.
export function shippedPacks() {
  const folder = join(sourceDir, 'data');
  const packs = {};
  for (const name of readdirSync(folder)) {
    if (/\.pdb$/i.test(name)) packs[name] = readFileSync(join(folder, name));
  }
  return packs;
}

// The client area starts 26 pixels down the screen, under the title strip; on the 240x320 screen the
// board's tiles are 24 pixels square from its top-left corner.
export function tileCentre(x, y) {
  return [x * 24 + 12, 26 + y * 24 + 12];
}
