// The page as an installable app that plays offline: Chromium finds nothing missing to install it, its
// icons load, its service worker takes the page over; with the server gone and the browser offline the
// game still starts, plays as the headless device does and keeps its progress; a new build takes over
// whole at a later load.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { servePage } from '../../scripts/serve-web.mjs';
import {
  canvasPixels, dataFile, launchBrowser, launchProfile, oneTurnPuzzle, openGame, pictureDifference, pngPixels,
  press, removeFolder, runNative, serveBuiltPage, tap, waitForQuiet, webBuildDir
} from './support.mjs';
import { goldenPack, tileCentre } from './fixtures.mjs';

// Waits until the page's service worker is active (every file of the build in its cache).
async function serviceWorkerReady(page) {
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
}

async function reloadGame(page) {
  await page.reload();
  await waitForQuiet(page);
}

test('the page is installable, its icons load and its service worker controls it after a reload', async () => {
  const served = await serveBuiltPage();
  const context = await launchProfile();
  try {
    const page = await openGame(context, served.address, { files: goldenPack });
    const manifestType = await page.evaluate(async () => (await fetch('manifest.webmanifest')).headers.get('Content-Type'));
    assert.equal(manifestType, 'application/manifest+json');
    await serviceWorkerReady(page);

    const devTools = await context.newCDPSession(page);
    const { installabilityErrors } = await devTools.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors, data } = await devTools.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    assert.deepEqual([manifest.display, manifest.start_url, manifest.scope], ['standalone', './', './']);
    assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'), 'a maskable icon');

    // Each icon is a PNG of the size the manifest gives.
    const icons = await page.evaluate(async (list) => Promise.all(list.map(async (icon) => {
      const image = new Image();
      image.src = icon.src;
      await image.decode();
      return { sizes: icon.sizes, loaded: `${image.naturalWidth}x${image.naturalHeight}` };
    })), manifest.icons);
    for (const icon of icons) assert.equal(icon.loaded, icon.sizes);

    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), false,
      'the first load runs from the network');
    await reloadGame(page);
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    served.server.close();
  }
});

test('offline, with the server gone, the game starts, a tap turns a tile and a solved puzzle stays checked', async () => {
  const packs = { 'Kept.pdb': dataFile([oneTurnPuzzle(4, 4), oneTurnPuzzle(5, 5)]) };
  const [x, y] = tileCentre(4, 4);
  // The tap solves the first puzzle; declining to move on, then in a new run on the same folder, the menu.
  const native = runNative({ files: packs, script: [`tap ${x} ${y}`, 'shot solved.png', 'key ESCAPE'] });
  runNative({ folder: native, script: ['key F2', 'shot menu.png'] });

  const served = await serveBuiltPage();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext();
    const page = await openGame(context, served.address, { files: packs });
    await serviceWorkerReady(page);
    // Nothing answers any more, neither the page nor its worker: a worker that went to the network
    // would find no server even where the context's offline switch does not reach it.
    served.server.closeAllConnections();
    await new Promise((done) => served.server.close(done));
    await context.setOffline(true);

    await reloadGame(page);
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    await tap(page, x, y);
    let difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, 'solved.png')));
    assert.equal(difference, null, 'the tap offline');
    await press(page, 'Escape');

    await reloadGame(page);
    await press(page, 'F2');
    difference = pictureDifference(await canvasPixels(page), await pngPixels(page, join(native, 'menu.png')));
    assert.equal(difference, null, 'the Puzzle menu after another offline load');
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    await browser.close();
    if (served.server.listening) served.server.close();
    removeFolder(native);
  }
});

// Waits for a page of the game that has started, after loads that may replace one another (a new build
// taking over answers a load with an immediate reload).
async function settledGame(page) {
  for (let tries = 0; ; tries++) {
    try {
      await page.waitForLoadState('load');
      await waitForQuiet(page);
      return;
    } catch (error) {
      if (tries > 5 || !/context was destroyed|navigat/i.test(String(error))) throw error;
    }
  }
}

test('a new build takes over at a later load, whole, and the old build\'s cache goes', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'cablora-site-'));
  cpSync(webBuildDir, folder, { recursive: true, filter: (path) => !/CMakeFiles|host-include|\.cpp$/.test(path) });
  const served = await servePage(folder);
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext();
    const page = await openGame(context, served.address, { files: goldenPack });
    await serviceWorkerReady(page);
    await reloadGame(page);
    const build = () => page.evaluate(() => document.querySelector('meta[name="cablora-build"]')?.content || 'first');
    const cacheNames = () => page.evaluate(() => caches.keys());
    const [firstCache] = await cacheNames();

    // The second build: another page and another worker. A worker whose files the server does not
    // hold (a page of a third build) never takes over; the first build plays on, alone in the caches.
    const marked = readFileSync(join(folder, 'index.html'), 'utf8').replace('<title>', '<meta name="cablora-build" content="second">\n<title>');
    writeFileSync(join(folder, 'index.html'), marked);
    const worker = readFileSync(join(folder, 'service-worker.js'), 'utf8').replace(/const build = '[0-9a-f]+'/, "const build = 'second'");
    writeFileSync(join(folder, 'service-worker.js'), worker);
    // Whether the server's worker, once the browser looked for it, is installed and waits.
    const installed = () => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing || registration.waiting;
      if (!worker || worker.state !== 'installing') return worker !== null && worker.state === 'installed';
      return new Promise((done) => worker.addEventListener('statechange', () => {
        if (worker.state !== 'installing') done(worker.state === 'installed');
      }));
    });
    assert.equal(await installed(), false, 'a worker whose files the server does not hold');
    await reloadGame(page);
    assert.equal(await build(), 'first');
    assert.deepEqual(await cacheNames(), [firstCache]);
    const pageHash = createHash('sha256').update(marked).digest('hex');
    writeFileSync(join(folder, 'service-worker.js'), worker.replace(/('\.\/index\.html': ')[0-9a-f]+/, `$1${pageHash}`));

    // The running page stays the first build while the second one installs beside it.
    assert.equal(await installed(), true);
    assert.equal(await build(), 'first');
    assert.deepEqual((await cacheNames()).sort(), ['cablora-second', firstCache].sort());

    // The next load is the second build from its first file on.
    await page.reload();
    await settledGame(page);
    assert.equal(await build(), 'second');
    await page.waitForFunction(() => caches.keys().then((names) => names.length === 1));
    assert.deepEqual(await cacheNames(), ['cablora-second']);
    const cachedPage = await page.evaluate(async () => {
      const cache = await caches.open('cablora-second');
      return (await (await cache.match('./index.html')).text()).includes('cablora-build');
    });
    assert.equal(cachedPage, true, 'the cache holds the second build\'s page');
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    await browser.close();
    served.server.close();
    removeFolder(folder);
  }
});
