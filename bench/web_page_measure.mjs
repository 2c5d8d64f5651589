// Measures the web page in headless Chromium: what it downloads (raw and gzipped), the time from
// navigation to its first complete frame, and the program's time on each tap in the page, beside the
// same taps on the native headless device in the same run (its whole run with N taps against one with
// none, through /usr/bin/time: the loop, the turn, the repaint and the present, as in the page). Run it
// after scripts/build-web and a native build: `node bench/web_page_measure.mjs`.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { dataFile, launchBrowser, nativeExecutable, openGame, puzzle, removeFolder, serveBuiltPage, tap,
  webBuildDir } from '../tests/web/support.mjs';

const loads = Number(process.env.LOADS || 5);
const taps = Number(process.env.TAPS || 60);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function downloadSizes() {
  let raw = 0;
  let gzipped = 0;
  const lines = [];
  for (const name of readdirSync(webBuildDir).filter((n) => /^(index\.html|cablora\.(js|wasm|data))$/.test(n))) {
    const bytes = readFileSync(join(webBuildDir, name));
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    lines.push(`  ${name}: ${bytes.length} bytes, ${packed} gzipped`);
  }
  return { raw, gzipped, lines };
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

function nativePerTap(count) {
  const none = nativeRun(0);
  const many = nativeRun(count);
  return { wall: (many.wall - none.wall) / count * 1e6, cpu: (many.cpu - none.cpu) / count * 1e6 };
}

const served = await serveBuiltPage();
const browser = await launchBrowser();
try {
  const sizes = downloadSizes();
  console.log(`download: ${sizes.raw} bytes raw (${(sizes.raw / 1048576).toFixed(2)} MiB), ${sizes.gzipped} gzipped`);
  sizes.lines.forEach((line) => console.log(line));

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
  await page.evaluate(() => { window.cablora.handled.length = 0; });
  for (let i = 0; i < taps; i++) await tap(page, 5 * 24 + 12, 26 + 5 * 24 + 12);
  const handled = await page.evaluate(() => window.cablora.handled.map((h) => [h.kind, h.cpuMs]));
  const perTap = [];
  for (let i = 0; i + 1 < handled.length; i++) {
    if (handled[i][0] === 1 && handled[i + 1][0] === 3) perTap.push(handled[i][1] + handled[i + 1][1]);
  }
  const webUs = median(perTap) * 1000;
  console.log(`per tap in the page (stylus down + up, each until the program waits again): median ` +
    `${webUs.toFixed(0)} us over ${perTap.length} taps (the clock's grain is 0.1 ms)`);
  const native = nativePerTap(2000);
  console.log(`per tap on the native headless device: ${native.wall.toFixed(0)} us wall, ${native.cpu.toFixed(0)} us CPU` +
    ` (2000 taps); page / native wall: ${(webUs / native.wall).toFixed(1)}x`);
  await context.close();
} finally {
  await browser.close();
  served.server.close();
}
