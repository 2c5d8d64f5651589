// Browser test support for the game's folder in the browser: the files the browser's storage holds for
// it, the page's folder tools driven as a player drives them, and the page's restart waited for.
import { waitForQuiet } from './support.mjs';

// The files the browser's storage holds for the program's folder, by name, read from the storage itself
// (not from the running program's copy).
export async function storedFiles(page) {
  const stored = await page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/cablora');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const files = {};
      const db = request.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve(files); return; }
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) { db.close(); resolve(files); return; }
        if (at.value.contents) files[at.key.replace('/cablora/', '')] = Array.from(at.value.contents);
        at.continue();
      };
    };
  }));
  return Object.fromEntries(Object.entries(stored).map(([name, bytes]) => [name, Uint8Array.from(bytes)]));
}

// Does what changes the folder (picking files, dropping them) and waits for the game to start again.
export async function restartedBy(page, action) {
  const loaded = page.waitForEvent('load', { timeout: 30000 });
  await action();
  await loaded;
  await waitForQuiet(page);
}

// Picks the files ({name: bytes}) in one of the page's file inputs.
export function pick(page, inputId, files) {
  return page.setInputFiles(`#${inputId}`, Object.entries(files).map(([name, bytes]) => ({
    name, mimeType: 'application/octet-stream', buffer: Buffer.from(bytes),
  })));
}

// Drops the files ({name: bytes}) onto the page, as a file manager does.
export function drop(page, files) {
  const given = Object.entries(files).map(([name, bytes]) => [name, Array.from(bytes)]);
  return page.evaluate((list) => {
    const transfer = new DataTransfer();
    for (const [name, bytes] of list) transfer.items.add(new File([new Uint8Array(bytes)], name));
    const over = new DragEvent('dragover', { dataTransfer: transfer, bubbles: true, cancelable: true });
    document.body.dispatchEvent(over);
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, given);
}

// The page's line about the folder, once it says something.
export async function folderMessage(page) {
  const line = page.locator('#cablora-folder-message');
  await line.waitFor({ state: 'visible' });
  return line.textContent();
}

// The settings file's data file path (the UTF-16 path after its 11-byte head, without its terminator).
export function settingsPath(bytes) {
  const units = bytes[10];
  let path = '';
  for (let i = 0; i < units - 1; i++) path += String.fromCharCode(bytes[11 + 2 * i] | (bytes[12 + 2 * i] << 8));
  return path;
}
