// The page's own small zip writer and reader for the backup of the program's folder: it writes stored
// (not compressed) entries with their CRC-32, which every unzip opens, so the page needs no library; it
// reads those and the compressed entries of the usual zip tools.
var CabloraZip = (function() {
  'use strict';

  var crcTable = (function() {
    var table = new Uint32Array(256);
    for (var n = 0; n < 256; n++) {
      var c = n;
      for (var k = 0; k < 8; k++) c = (c & 1) ? (0xEDB88320 ^ (c >>> 1)) : (c >>> 1);
      table[n] = c >>> 0;
    }
    return table;
  })();

  function crc32(bytes) {
    var crc = 0xFFFFFFFF;
    for (var i = 0; i < bytes.length; i++) crc = crcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >>> 8);
    return (crc ^ 0xFFFFFFFF) >>> 0;
  }

  // The date and time fields of an entry, in the zip format's local time of two-second steps.
  function dosTime(date) {
    return {
      time: (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1),
      date: ((Math.max(date.getFullYear(), 1980) - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate(),
    };
  }

  // Little-endian fields written one after another into a growing list of byte arrays.
  function Writer() { this.parts = []; this.length = 0; }
  Writer.prototype.bytes = function(bytes) { this.parts.push(bytes); this.length += bytes.length; };
  Writer.prototype.fields = function(widths, values) {
    var bytes = new Uint8Array(widths.reduce(function(a, b) { return a + b; }, 0));
    var at = 0;
    widths.forEach(function(width, i) {
      for (var b = 0; b < width; b++) bytes[at++] = (values[i] >>> (8 * b)) & 0xFF;
    });
    this.bytes(bytes);
  };
  Writer.prototype.result = function() {
    var out = new Uint8Array(this.length);
    var at = 0;
    this.parts.forEach(function(part) { out.set(part, at); at += part.length; });
    return out;
  };

  // No file of the game's folder is larger (a pack's limit).
  var maxEntryBytes = 16 * 1024 * 1024;

  // Flag 0x0800: the names are UTF-8.
  var headerWidths = [2, 2, 2, 2, 2, 4, 4, 4, 2, 2];

  // A zip of the files ({name: Uint8Array}), in the order given, stamped with the date.
  function write(files, date) {
    var stamp = dosTime(date || new Date());
    var out = new Writer();
    var central = new Writer();
    var names = Object.keys(files);
    names.forEach(function(name) {
      var data = files[name];
      var encodedName = new TextEncoder().encode(name);
      var crc = crc32(data);
      var offset = out.length;
      var common = [20, 0x0800, 0, stamp.time, stamp.date, crc, data.length, data.length, encodedName.length, 0];
      out.fields([4].concat(headerWidths), [0x04034B50].concat(common));
      out.bytes(encodedName);
      out.bytes(data);
      central.fields([4, 2].concat(headerWidths, [2, 2, 2, 4, 4]),
                     [0x02014B50, 20].concat(common, [0, 0, 0, 0, offset]));
      central.bytes(encodedName);
    });
    var centralStart = out.length;
    central.parts.forEach(function(part) { out.bytes(part); });
    out.fields([4, 2, 2, 2, 2, 4, 4, 2],
               [0x06054B50, 0, 0, names.length, names.length, central.length, centralStart, 0]);
    return out.result();
  }

  // An entry's bytes as they are stored: as they are, or inflated by the browser (a zip made by hand with
  // the usual tools compresses its entries).
  function inflated(name, method, stored) {
    if (method === 0) return Promise.resolve(stored);
    if (method !== 8 || typeof DecompressionStream === 'undefined') {
      return Promise.reject(new Error(name + ' in it is compressed in a way the page cannot read'));
    }
    var stream = new Blob([stored]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
    return new Response(stream).arrayBuffer().then(function(buffer) { return new Uint8Array(buffer); },
        function() { throw new Error(name + ' in it is damaged'); });
  }

  // The entries of the zip's list of files: name, method, CRC-32, sizes, where its bytes lie. Throws an
  // Error saying what is wrong when the list or a local header does not hold together.
  function entries(bytes) {
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var u16 = function(at) { return view.getUint16(at, true); };
    var u32 = function(at) { return view.getUint32(at, true); };
    var end = -1;
    for (var at = bytes.length - 22; at >= 0 && at >= bytes.length - 22 - 0xFFFF; at--) {
      if (u32(at) === 0x06054B50) { end = at; break; }
    }
    if (end < 0) throw new Error('it is not a zip file');
    var list = [];
    var entry = u32(end + 16);
    for (var i = 0; i < u16(end + 10); i++) {
      if (entry + 46 > end || u32(entry) !== 0x02014B50) throw new Error('its list of files is damaged');
      var nameLength = u16(entry + 28);
      var local = u32(entry + 42);
      var item = {name: new TextDecoder().decode(bytes.subarray(entry + 46, entry + 46 + nameLength)),
                  method: u16(entry + 10), crc: u32(entry + 16), storedSize: u32(entry + 20), size: u32(entry + 24)};
      if (u16(entry + 8) & 1) throw new Error(item.name + ' in it is encrypted');
      if (item.size > maxEntryBytes) throw new Error(item.name + ' in it is larger than 16 MiB');
      if (local + 30 > bytes.length || u32(local) !== 0x04034B50 || u16(local + 26) !== nameLength) {
        throw new Error(item.name + ' in it is damaged');
      }
      item.start = local + 30 + nameLength + u16(local + 28);
      if (item.start + item.storedSize > bytes.length) throw new Error(item.name + ' in it is cut short');
      list.push(item);
      entry += 46 + nameLength + u16(entry + 30) + u16(entry + 32);
    }
    return list;
  }

  // The files of a zip, checked: every entry inside the file, its name the same in both of its headers,
  // its size and CRC-32 right. Resolves to {name: Uint8Array}; rejects with an Error saying what is wrong.
  function read(bytes) {
    var list;
    try { list = entries(bytes); } catch (error) { return Promise.reject(error); }
    return Promise.all(list.map(function(item) {
      var stored = bytes.slice(item.start, item.start + item.storedSize);
      return inflated(item.name, item.method, stored).then(function(data) {
        if (data.length !== item.size || crc32(data) !== item.crc) {
          throw new Error(item.name + ' in it is damaged (its CRC-32 does not match)');
        }
        return data;
      });
    })).then(function(contents) {
      var files = {};
      list.forEach(function(item, i) {
        if (Object.prototype.hasOwnProperty.call(files, item.name)) throw new Error(item.name + ' is in it twice');
        files[item.name] = contents[i];
      });
      return files;
    });
  }

  return {write: write, read: read, crc32: crc32};
})();
