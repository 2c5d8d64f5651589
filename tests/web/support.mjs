// Browser test support: the built page served on localhost, the system's Chromium driven through
// playwright-core, puzzle packs made for a test, the headless device run on the same input for the
// pictures to compare with, and the canvas and PNG files read back as pixels.
import { spawnSync } from 'node:child_process';
import { after, before } from 'node:test';
import { mkdtempSync, readFileSync, writeFileSync, existsSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { servePage } from '../../scripts/serve-web.mjs';

export const sourceDir = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const webBuildDir = process.env.CABLORA_WEB_DIR || join(sourceDir, 'build', 'web');
export const nativeExecutable = process.env.CABLORA_EXECUTABLE || join(sourceDir, 'build', 'plain', 'cablora');
export const goldenDir = join(sourceDir, 'tests', 'e2e', 'golden');

// Serves the built page's folder on an address of the loopback only, on a port of the system's choosing,
// as ./run-web does. With { isolated: true } the page is cross-origin isolated, for measuring; a `log`
// array gets every answer (see servePage).
export async function serveBuiltPage({ isolated = false, log = null } = {}) {
  if (!existsSync(join(webBuildDir, 'cablora.wasm'))) throw new Error(`no web build in ${webBuildDir}`);
  return servePage(webBuildDir, { isolated, log });
}

// Debian's Chromium, without its background traffic, which this machine's closed network refuses.
const launchOptions = {
  executablePath: process.env.CABLORA_CHROMIUM || '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
};

export async function launchBrowser() {
  return chromium.launch(launchOptions);
}

// A browser with a profile of its own in a temporary folder (a context of launchBrowser's is like a
// private window, which browsers do not install apps from). Closing the returned context removes it.
export async function launchProfile(contextOptions = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'cablora-profile-'));
  const context = await chromium.launchPersistentContext(profile, { ...launchOptions, ...contextOptions });
  const close = context.close.bind(context);
  context.close = async () => {
    await close();
    removeFolder(profile);
  };
  return context;
}

// The built page served and a browser launched once for a test file, both closed after its last test.
// The returned object holds them (`served`, `browser`) from the first test on.
export function useServedPage() {
  const session = {};
  before(async () => {
    session.served = await serveBuiltPage();
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    session.served?.server.close();
  });
  return session;
}

// One puzzle as a data file stores it: mode, turn limit and the 90 cells row by row.
export function puzzle(cells = {}, { mode = 0, turnLimit = 0 } = {}) {
  const bytes = new Uint8Array(90);
  for (const [at, cell] of Object.entries(cells)) {
    const [x, y] = at.split(',').map(Number);
    bytes[y * 10 + x] = cell;
  }
  return { mode, turnLimit, cells: bytes };
}

// A puzzle solved by one turn of the computer at (x, y): a server to its left whose lower half faces
// right, and a computer facing up.
export function oneTurnPuzzle(x, y) {
  return puzzle({ [`${x - 1},${y - 1}`]: 0x20, [`${x - 1},${y}`]: 0x32, [`${x},${y}`]: 0x01 });
}

// A data file holding the puzzles: the database header, one record of puzzles.
export function dataFile(puzzles) {
  const record0 = 78 + 8 + 2;
  const bytes = new Uint8Array(record0 + 6 + 92 * puzzles.length);
  bytes.set(new TextEncoder().encode('TestPuzzles'), 0);
  bytes[77] = 1;  // one record
  new DataView(bytes.buffer).setUint32(78, record0);
  bytes[record0 + 1] = puzzles.length;
  puzzles.forEach((p, i) => {
    const entry = record0 + 6 + 92 * i;
    bytes[entry] = p.mode;
    bytes[entry + 1] = p.turnLimit;
    bytes.set(p.cells, entry + 2);
  });
  return bytes;
}

// Runs the headless device on a folder holding the files, with the script; returns the folder. Every
// `shot NAME` of the script leaves NAME in it.
export function runNative({ files, script, screen = '240x320', folder }) {
  const dir = folder || mkdtempSync(join(tmpdir(), 'cablora-web-'));
  for (const [name, bytes] of Object.entries(files || {})) {
    if (!existsSync(join(dir, name))) writeFileSync(join(dir, name), bytes);
  }
  writeFileSync(join(dir, 'script.txt'), script.join('\n') + '\n');
  const run = spawnSync(nativeExecutable, ['--screen', screen, '--folder', dir, '--script', join(dir, 'script.txt')],
    { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`headless run failed (${run.status}): ${run.stderr}`);
  return dir;
}

export function removeFolder(dir) {
  rmSync(dir, { recursive: true, force: true });
}

// Opens the page on a screen of the given size (240x320 unless given; null lets the page choose by the
// window's shape) with the given packs in place of the shipped ones (none given: the shipped packs), and
// waits for the program's first frame.
export async function openGame(context, address, { screen = '240x320', files } = {}) {
  const page = await context.newPage();
  if (files) {
    const given = Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, Array.from(bytes)]));
    await page.addInitScript((folder) => {
      const files = {};
      for (const name of Object.keys(folder)) files[name] = new Uint8Array(folder[name]);
      window.cabloraFolder = { files };
    }, given);
  }
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.errors = errors;
  await page.goto(address + (screen ? `?screen=${screen}` : ''));
  await waitForQuiet(page);
  return page;
}

// Waits until the program has handled every queued input and waits for more without a time limit,
// its screen on the canvas and its files written to the browser's storage.
export async function waitForQuiet(page) {
  await page.waitForFunction(() => window.cablora && window.cablora.waits > 0 && window.cablora.idle &&
    window.cablora.queued === 0 && !window.cablora.presentPending && !window.cablora.saving, null,
  { polling: 20, timeout: 30000 });
}

// The canvas's pixels as RGB, row by row.
export async function canvasPixels(page) {
  const data = await page.evaluate(() => {
    const canvas = document.getElementById('cablora-screen');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, rgba: Array.from(rgba) };
  });
  return toRgb(data);
}

// A PNG file decoded by the browser, as RGB, row by row.
export async function pngPixels(page, path) {
  const base64 = readFileSync(path).toString('base64');
  const data = await page.evaluate(async (encoded) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + encoded;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return { width: image.width, height: image.height,
      rgba: Array.from(context.getImageData(0, 0, image.width, image.height).data) };
  }, base64);
  return toRgb(data);
}

function toRgb({ width, height, rgba }) {
  const rgb = new Uint8Array(width * height * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
    rgb[j] = rgba[i];
    rgb[j + 1] = rgba[i + 1];
    rgb[j + 2] = rgba[i + 2];
  }
  return { width, height, rgb };
}

// Null when the pictures are equal; otherwise what differs, for the failure message.
export function pictureDifference(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return `size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`;
  }
  let count = 0;
  let first = null;
  for (let i = 0; i < actual.rgb.length; i += 3) {
    if (actual.rgb[i] === expected.rgb[i] && actual.rgb[i + 1] === expected.rgb[i + 1] &&
        actual.rgb[i + 2] === expected.rgb[i + 2]) continue;
    if (count++ === 0) first = [(i / 3) % actual.width, Math.floor(i / 3 / actual.width)];
  }
  return count === 0 ? null : `${count} pixels differ, the first at (${first[0]}, ${first[1]})`;
}

// Taps the canvas at a screen pixel, through the pointer at the page's scale, and waits for the
// program to be done with it.
// With { touch: true } the finger does it, on a page opened in a context with a touch screen.
export async function tap(page, x, y, { touch = false } = {}) {
  const box = await page.locator('#cablora-screen').boundingBox();
  const width = await page.evaluate(() => window.cablora.width);
  const scale = box.width / width;
  const [pageX, pageY] = [box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale];
  if (touch) await page.touchscreen.tap(pageX, pageY);
  else await page.mouse.click(pageX, pageY);
  await waitForQuiet(page);
}

export async function press(page, key) {
  await page.keyboard.press(key);
  await waitForQuiet(page);
}
