// Measures the web page in headless Chromium: what it downloads (raw and gzipped; what the server sends
// at a first and a second visit), the time from navigation to its first complete frame (online, and
// offline from the service worker's cache), and the program's time on each tap in the page (from the
// browser handing it the input until it hands control back: resuming its stack, the turn, the repaint,
// the present, unwinding), beside the same taps on the native headless device in the same run (its
// whole run with N taps against one with none, through /usr/bin/time: the loop, the turn, the repaint
// and the present). Run it after scripts/build-web and a native build: `node bench/web_page_measure.mjs`.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { dataFile, launchBrowser, nativeExecutable, openGame, puzzle, removeFolder, serveBuiltPage, tap,
  waitForQuiet, webBuildDir } from '../tests/web/support.mjs';

const loads = Number(process.env.LOADS || 5);
const taps = Number(process.env.TAPS || 200);
const nativeTaps = Number(process.env.NATIVE_TAPS || 20000);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Everything a first visit downloads: the files the service worker keeps, and the worker itself.
function precachedFiles() {
  const worker = readFileSync(join(webBuildDir, 'service-worker.js'), 'utf8');
  return ['service-worker.js', ...Array.from(worker.matchAll(/^ {2}'\.\/([^']+)': '[0-9a-f]+',$/gm), (m) => m[1])];
}

function downloadSizes() {
  let raw = 0;
  let gzipped = 0;
  const lines = [];
  for (const name of precachedFiles()) {
    const bytes = readFileSync(join(webBuildDir, name));
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    lines.push(`  ${name}: ${bytes.length} bytes, ${packed} gzipped`);
  }
  return { raw, gzipped, lines };
}

function summary(log) {
  const bodies = log.reduce((sum, entry) => sum + entry.bytes, 0);
  const statuses = {};
  for (const entry of log) statuses[entry.status] = (statuses[entry.status] || 0) + 1;
  const counted = Object.entries(statuses).map(([status, count]) => `${count} x ${status}`).join(', ');
  return `${log.length} requests (${counted}), ${bodies} bytes of bodies: ` +
    log.map((entry) => `${entry.path} ${entry.status}`).join(', ');
}

// What the server sends at a first visit (until the service worker has the whole build), at a second
// visit online, and the time from navigation to the first frame of a load offline.
async function measureVisits(browser) {
  const log = [];
  const served = await serveBuiltPage({ log });
  const context = await browser.newContext();
  try {
    const first = await openGame(context, served.address);
    await first.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    console.log(`first visit: ${summary(log)}`);
    await first.close();
    log.length = 0;
    const second = await openGame(context, served.address);
    // The browser checks the worker for a new build once the page has loaded.
    await second.evaluate(() => new Promise((done) => setTimeout(done, 3000)));
    console.log(`second visit online, a new tab: ${summary(log)}`);
    log.length = 0;
    await second.reload();
    await waitForQuiet(second);
    await second.evaluate(() => new Promise((done) => setTimeout(done, 3000)));
    console.log(`second visit online, a reload: ${summary(log)}`);
    served.server.closeAllConnections();
    served.server.close();
    await context.setOffline(true);
    const offline = [];
    for (let i = 0; i < loads; i++) {
      await second.reload();
      await waitForQuiet(second);
      offline.push(await second.evaluate(() => window.cablora.firstFrameMs));
    }
    console.log(`offline reload to first complete frame: median ${median(offline).toFixed(0)} ms ` +
      `(${offline.map((ms) => ms.toFixed(0)).join(', ')})`);
  } finally {
    await context.close();
    if (served.server.listening) served.server.close();
  }
}

// The benchmark's board: corner cables everywhere and a computer at (0, 0) with no server, so every
// tap is a counted turn and no message box opens.
function benchPack() {
  const cells = {};
  for (let i = 0; i < 90; i++) cells[`${i % 10},${Math.floor(i / 10)}`] = 0x03;
  cells['0,0'] = 0x01;
  return { 'Bench.pdb': dataFile([puzzle(cells)]) };
}

// Wall and CPU seconds of a headless run with `count` taps on the tile the page's taps turn.
function nativeRun(count) {
  const folder = mkdtempSync(join(tmpdir(), 'cablora-measure-'));
  writeFileSync(join(folder, 'Bench.pdb'), benchPack()['Bench.pdb']);
  writeFileSync(join(folder, 'script.txt'), `tap ${5 * 24 + 12} ${26 + 5 * 24 + 12}\n`.repeat(count));
  const run = spawnSync('/usr/bin/time', ['-f', '%e %U %S', nativeExecutable, '--folder', folder, '--script',
    join(folder, 'script.txt')], { encoding: 'utf8' });
  removeFolder(folder);
  const [wall, user, system] = run.stderr.trim().split('\n').pop().split(' ').map(Number);
  return { wall, cpu: user + system };
}

// Three runs of each, the medians compared: the machine is shared.
function nativePerTap(count) {
  const none = [0, 1, 2].map(() => nativeRun(0));
  const many = [0, 1, 2].map(() => nativeRun(count));
  const per = (field) => (median(many.map((r) => r[field])) - median(none.map((r) => r[field]))) / count * 1e6;
  return { wall: per('wall'), cpu: per('cpu') };
}

const served = await serveBuiltPage({ isolated: true });
const browser = await launchBrowser();
try {
  const sizes = downloadSizes();
  console.log(`download: ${sizes.raw} bytes raw (${(sizes.raw / 1048576).toFixed(2)} MiB), ${sizes.gzipped} gzipped`);
  sizes.lines.forEach((line) => console.log(line));
  await measureVisits(browser);

  const firstFrames = [];
  for (let i = 0; i < loads; i++) {
    const context = await browser.newContext();
    const page = await openGame(context, served.address);
    firstFrames.push(await page.evaluate(() => [window.cablora.firstFrameMs, window.cablora.sleptMsAtFirstFrame]));
    await context.close();
  }
  const total = firstFrames.map(([ms]) => ms);
  const own = firstFrames.map(([ms, slept]) => ms - slept);
  console.log(`navigation to first complete frame: median ${median(total).toFixed(0)} ms ` +
    `(${total.map((ms) => ms.toFixed(0)).join(', ')}); without the game's own pauses before it: median ` +
    `${median(own).toFixed(0)} ms`);

  const context = await browser.newContext();
  const page = await openGame(context, served.address, { files: benchPack() });
  const tile = [5 * 24 + 12, 26 + 5 * 24 + 12];

  // Taps one after another, as the native device's script gives them: pointer events sent straight to
  // the canvas, each handled at once; the program's whole time on them (resuming it, the turn, the
  // repaint, the present, its return to the browser). Five rounds, the median taken: the machine is shared.
  const rounds = [];
  for (let round = 0; round < 5; round++) {
    rounds.push(await page.evaluate(({ x, y, count }) => {
      const canvas = document.getElementById('cablora-screen');
      const box = canvas.getBoundingClientRect();
      const at = { clientX: box.left + (x + 0.5) * box.width / window.cablora.width,
        clientY: box.top + (y + 0.5) * box.height / window.cablora.height, pointerId: 1, pointerType: 'mouse',
        button: 0, bubbles: true };
      const start = window.cablora.programMs;
      for (let i = 0; i < count; i++) {
        canvas.dispatchEvent(new PointerEvent('pointerdown', at));
        canvas.dispatchEvent(new PointerEvent('pointerup', at));
      }
      return (window.cablora.programMs - start) / count * 1000;
    }, { x: tile[0], y: tile[1], count: taps * 2 }));
    await waitForQuiet(page);
  }
  const burstUs = median(rounds);
  console.log(`per tap in the page, taps one after another: median ${burstUs.toFixed(1)} us of 5 rounds of ` +
    `${taps * 2} taps (${rounds.map((us) => us.toFixed(0)).join(', ')})`);

  // Lone taps through the browser's input, the page idle in between.
  await page.evaluate(() => { window.cablora.handled.length = 0; window.cablora.canvasMs = 0; });
  for (let i = 0; i < taps; i++) await tap(page, tile[0], tile[1]);
  const handled = await page.evaluate(() => window.cablora.handled.map((h) => [h.kind, h.cpuMs]));
  const canvasUs = await page.evaluate((count) => window.cablora.canvasMs / count * 1000, taps);
  const perTap = [];
  for (let i = 0; i + 1 < handled.length; i++) {
    if (handled[i][0] === 1 && handled[i + 1][0] === 3) perTap.push(handled[i][1] + handled[i + 1][1]);
  }
  const loneUs = median(perTap) * 1000;
  const grain = await page.evaluate(() => (window.crossOriginIsolated ? '5 us' : '0.1 ms'));
  console.log(`per lone tap in the page (stylus down + up, the program's whole time on each, idle before): ` +
    `median ${loneUs.toFixed(0)} us over ${perTap.length} taps (the clock's grain is ${grain}); the canvas's ` +
    `drawing at the frame after each (the page's, outside the program): mean ${canvasUs.toFixed(0)} us`);
  const native = nativePerTap(nativeTaps);
  console.log(`per tap on the native headless device, taps one after another: ${native.wall.toFixed(1)} us wall, ` +
    `${native.cpu.toFixed(1)} us CPU (${nativeTaps} taps)`);
  console.log(`page / native, taps one after another: ${(burstUs / native.wall).toFixed(1)}x wall, ` +
    `${(burstUs / native.cpu).toFixed(1)}x CPU; a lone tap in the page / native: ${(loneUs / native.wall).toFixed(1)}x`);
  await context.close();
} finally {
  await browser.close();
  served.server.close();
}
