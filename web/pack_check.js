// The page's checks of files that come into the program's folder from outside (added packs, restored
// backups): which names the folder takes, and a pack's container tested as the game tests a data file
// before playing it. The page cannot call the game's code, so these are the same rules in the page.
var CabloraPackCheck = (function() {
  'use strict';

  var maxPackBytes = 16 * 1024 * 1024;
  // The settings file is the program's name (cablora.exe) with its extension changed.
  var settingsName = 'cablora.cfg';
  // The progress file is written whole at 40 bytes; the settings file holds one path of < 256 units.
  var maxSmallFileBytes = 1024;

  function isPackName(name) { return /\.pdb$/i.test(name); }

  // A plain file name the folder can hold: no folders, nothing the device's paths cannot carry.
  function isPlainName(name) {
    return name.length > 0 && name.length <= 200 && !/[\/\\:*?"<>|\x00-\x1f]/.test(name) &&
           name !== '.' && name !== '..';
  }

  // Why the bytes cannot be played as a pack ('' when they can): the container's record count, at byte
  // 76 big-endian, is what the game's validity test reads, and it must lie inside the file and not be 0.
  function packProblem(bytes) {
    if (bytes.length > maxPackBytes) return 'it is larger than 16 MiB';
    if (bytes.length < 78 || ((bytes[76] << 8) | bytes[77]) === 0) return 'it is not a puzzle pack';
    return '';
  }

  // Why the file cannot go into the folder from a backup ('' when it can).
  function backupFileProblem(name, bytes) {
    if (!isPlainName(name)) return 'it is not a file of the game\'s folder';
    if (isPackName(name)) return packProblem(bytes);
    if (/\.sav$/i.test(name) || name.toLowerCase() === settingsName) {
      return bytes.length <= maxSmallFileBytes ? '' : 'it is too large for a progress or settings file';
    }
    return 'it is not a file of the game\'s folder';
  }

  // The settings file with its data file's path moved into the folder (the device path of the page's
  // folder, such as \cablora): a backup made by the desktop game names the pack by the desktop folder's
  // path, which the page's device does not have. Bytes that hold no whole path are kept as they are.
  function settingsInFolder(bytes, folder) {
    var units = bytes.length > 10 ? bytes[10] : 0;
    if (units < 2 || bytes.length < 11 + 2 * units) return bytes;
    var path = '';
    for (var i = 0; i < units - 1; i++) path += String.fromCharCode(bytes[11 + 2 * i] | (bytes[12 + 2 * i] << 8));
    var moved = folder + '\\' + path.split(/[\\\/]/).pop();
    if (moved.length + 1 > 255) return bytes;
    var out = new Uint8Array(11 + 2 * (moved.length + 1));
    out.set(bytes.subarray(0, 10));
    out[10] = moved.length + 1;
    for (var j = 0; j < moved.length; j++) {
      out[11 + 2 * j] = moved.charCodeAt(j) & 0xFF;
      out[12 + 2 * j] = moved.charCodeAt(j) >> 8;
    }
    return out;
  }

  // The name the folder already has for the file, without regard to case; the given name when none.
  function nameInFolder(name, present) {
    var folded = name.toLowerCase();
    for (var i = 0; i < present.length; i++) if (present[i].toLowerCase() === folded) return present[i];
    return name;
  }

  return {
    maxPackBytes: maxPackBytes, settingsName: settingsName, isPackName: isPackName, isPlainName: isPlainName,
    packProblem: packProblem, backupFileProblem: backupFileProblem, nameInFolder: nameInFolder,
    settingsInFolder: settingsInFolder,
  };
})();
