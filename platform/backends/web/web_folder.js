// The page side of the program's folder: one running copy per browser profile, the folder loaded from
// and written to the browser's storage, the game ended as by a switch-off when the page goes away, and
// the folder's files handed to the page's own tools (backup, restore, added packs) through
// window.cabloraStorage.

mergeInto(LibraryManager.library, {
  $CabloraFolder__deps: ['$CabloraPage', '$IDBFS'],
  $CabloraFolder: {
    path: '',
    touched: {},            // paths written, created or removed since the last write to the storage
    running: false,         // the program runs: it has the folder loaded and has not ended
    failed: false,          // the last write to the storage failed; its files are written with the next
    endings: [],            // promises' resolvers waiting for the program's end and its last write
    lockName: 'cablora-program-folder',

    // Shows one of the page's lines (hidden when text is empty); a page without the line says nothing.
    showLine: function(id, text) {
      var line = document.getElementById(id);
      if (!line) return;
      line.textContent = text;
      line.hidden = !text;
    },

    // One copy runs on the folder at a time, as on the device: the first page of the profile to ask
    // holds the browser's lock until it is gone. Another page says where the game is and waits, touching
    // nothing; when the lock comes free (the other page closed, or was reloaded and let go of it a
    // moment late) it goes on.
    claim: function(then) {
      var locks = navigator.locks;
      if (!locks) {
        then();
        return;
      }
      var hold = function() {
        CabloraPage.state.otherCopy = false;
        CabloraFolder.showLine('cablora-other-copy', '');
        then();
        return new Promise(function() {});  // held for as long as the page lives
      };
      locks.request(CabloraFolder.lockName, {ifAvailable: true}, function(lock) {
        if (lock) return hold();
        CabloraPage.state.otherCopy = true;
        CabloraFolder.showLine('cablora-other-copy',
            'Cablora is already open in another tab or window of this browser: play it there. ' +
            'When that one is closed, this page starts the game.');
        locks.request(CabloraFolder.lockName, hold);
        return null;
      });
    },

    // Notes every path the program changes, so that a wait writes only when something changed, and
    // writes just those files (searching the folder costs more than the rest of a tap).
    watchWrites: function() {
      var note = function(path) {
        if (typeof path !== 'string') return;
        var absolute = PATH.normalize(path.charAt(0) === '/' ? path : FS.cwd() + '/' + path);
        if (absolute.indexOf(CabloraFolder.path + '/') === 0) CabloraFolder.touched[absolute] = true;
      };
      var noteStream = function(stream) { if (stream && stream.path) note(stream.path); };
      var wrap = function(name, noted) {
        var original = FS[name];
        FS[name] = function() {
          noted.apply(null, arguments);
          return original.apply(FS, arguments);
        };
      };
      ['unlink', 'rmdir', 'mkdir', 'truncate', 'utime', 'chmod'].forEach(function(name) { wrap(name, note); });
      wrap('rename', function(from, to) { note(from); note(to); });
      wrap('write', noteStream);
      wrap('ftruncate', function(fd) { noteStream(FS.getStream(fd)); });
      // Opened for writing, or created or emptied by opening.
      wrap('open', function(path, flags) {
        var writing = typeof flags === 'string' ? flags !== 'r' : (flags & (0x3 | 0x40 | 0x200)) !== 0;
        if (writing) note(path);
      });
    },

    anyTouched: function() { return Object.keys(CabloraFolder.touched).length > 0; },

    // Mounts the browser's storage over the folder and loads it, once this page holds the folder.
    load: function(path, done) {
      CabloraFolder.path = path;
      try { FS.mkdir(path); } catch (error) { /* already there */ }
      var loaded = function(error) {
        CabloraFolder.touched = {};
        CabloraFolder.running = true;
        CabloraPage.persistent = !error;
        if (error) {
          CabloraPage.state.storageError = String(error);
          CabloraFolder.showLine('cablora-storage-note',
              'This browser does not let the page keep anything: progress will not be kept after the page closes.');
        }
        done();
      };
      // Without the browser's database (blocked, or a private window without it) the folder lives in
      // the page's memory only.
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        loaded('no database');
        return;
      }
      FS.mount(IDBFS, {}, path);
      CabloraFolder.watchWrites();
      if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().then(function(granted) { CabloraPage.state.persisted = granted; },
                                         function() { CabloraPage.state.persisted = false; });
      }
      FS.syncfs(true, loaded);
    },

    // The stored form of a file or folder of the program's folder, as the storage's own loading reads it.
    entryOf: function(path) {
      var stat;
      try { stat = FS.stat(path); } catch (error) { return null; }
      var entry = {timestamp: stat.mtime, mode: stat.mode};
      if (FS.isFile(stat.mode)) entry.contents = FS.readFile(path);
      return entry;
    },

    // Writes the changed files to the browser's storage in one transaction, asked to commit at once, so
    // it is under way even when the page is going away. A failed write is reported and its files stay
    // marked: the next write tries them again.
    save: function() {
      var state = CabloraPage.state;
      if (!CabloraPage.persistent || state.saving || !CabloraFolder.anyTouched()) {
        CabloraFolder.settleEndings();
        return;
      }
      var db = IDBFS.dbs[CabloraFolder.path];
      var paths = Object.keys(CabloraFolder.touched);
      CabloraFolder.touched = {};
      state.saving = true;
      var finish = function(error) {
        state.saving = false;
        state.saves++;
        CabloraFolder.failed = !!error;
        if (error) {
          paths.forEach(function(path) { CabloraFolder.touched[path] = true; });
          state.saveError = String(error);
          state.failedSaves = (state.failedSaves || 0) + 1;
        } else {
          state.saveError = '';
        }
        CabloraFolder.showLine('cablora-save-error', error ?
            'Progress could not be saved (' + state.saveError + '); it is tried again at the next save.' : '');
        // What changed during this write goes now; after a failure, at the program's next write.
        if (error) CabloraFolder.settleEndings(); else CabloraFolder.save();
      };
      try {
        var transaction = db.transaction(['FILE_DATA'], 'readwrite');
        var store = transaction.objectStore('FILE_DATA');
        paths.forEach(function(path) {
          var entry = CabloraFolder.entryOf(path);
          if (entry) store.put(entry, path); else store.delete(path);
        });
        transaction.oncomplete = function() { finish(null); };
        transaction.onabort = function() { finish(transaction.error || 'the write was abandoned'); };
        if (transaction.commit) transaction.commit();
      } catch (error) {
        finish(error);
      }
    },

    // Resolves those waiting for the program's end once it has ended and nothing is left to write.
    settleEndings: function() {
      var state = CabloraPage.state;
      var unwritten = CabloraPage.persistent && CabloraFolder.anyTouched() && !CabloraFolder.failed;
      if (!state.ended || state.saving || unwritten) return;
      var endings = CabloraFolder.endings;
      CabloraFolder.endings = [];
      endings.forEach(function(resolve) { resolve(); });
    },

    // Ends the running game as the device's switching off does (every window closes and the program
    // writes its settings); resolves when it has ended and what it wrote is in the browser's storage.
    endGame: function() {
      return new Promise(function(resolve) {
        CabloraFolder.endings.push(resolve);
        if (CabloraFolder.running && !CabloraPage.state.ended) CabloraFolder.switchOff();
        else CabloraFolder.settleEndings();
      });
    },

    switchOff: function() {
      CabloraPage.switchingOff = true;
      CabloraPage.push(7, 0, 0, 0);
    },

    // The page going away is the device switching off: the program closes there and then (it runs to
    // its end before the event returns, unless it is in the middle of a pause) and its last write is
    // started before the page is gone. A page only hidden keeps its game.
    watchPageEnd: function() {
      window.addEventListener('pagehide', function() {
        if (CabloraFolder.running && !CabloraPage.state.ended) CabloraFolder.switchOff();
      });
      // A page brought back from the browser's back-forward cache has no game left to resume.
      window.addEventListener('pageshow', function(event) { if (event.persisted) location.reload(); });
    },

    // The files of the program's folder, by name.
    files: function() {
      var folder = {};
      FS.readdir(CabloraFolder.path).forEach(function(name) {
        var path = CabloraFolder.path + '/' + name;
        if (FS.isFile(FS.stat(path).mode)) folder[name] = FS.readFile(path);
      });
      return folder;
    },

    // The data files built into the page, by name.
    shippedFiles: function() {
      var shipped = {};
      try {
        FS.readdir('/shipped').forEach(function(name) {
          if (name !== '.' && name !== '..') shipped[name] = FS.readFile('/shipped/' + name);
        });
      } catch (error) { /* a page built without them */ }
      return shipped;
    },

    // Puts the files into the folder, replacing those of the same name, once the game has ended, and
    // writes them to the browser's storage; rejects when the storage cannot take them.
    replace: function(given) {
      return CabloraFolder.endGame().then(function() {
        Object.keys(given).forEach(function(name) {
          var path = CabloraFolder.path + '/' + name;
          FS.writeFile(path, given[name]);
          CabloraFolder.touched[path] = true;
        });
        CabloraFolder.failed = false;
        return new Promise(function(resolve, reject) {
          CabloraFolder.endings.push(function() {
            if (CabloraFolder.anyTouched() && CabloraPage.persistent) reject(new Error(CabloraPage.state.saveError));
            else resolve();
          });
          CabloraFolder.save();
        });
      });
    },
  },

  // A file flushed by the program is written to the browser's storage at its next wait or at its end,
  // with everything else it changed, in one transaction. Writing the whole folder here instead, and
  // waiting for it, as the file system's own flush does, would hand control back to the browser in the
  // middle of the program's work: a tap that saves progress would take several times as long, and a
  // switch-off while the page goes away would not end before the page is gone.
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    return 0;
  },

  $CabloraFolder__postset:
      'window.cabloraStorage = {files: function() { return CabloraFolder.files(); }, ' +
      'shippedFiles: function() { return CabloraFolder.shippedFiles(); }, ' +
      'endGame: function() { return CabloraFolder.endGame(); }, ' +
      'replace: function(given) { return CabloraFolder.replace(given); }, ' +
      'kept: function() { return CabloraPage.persistent; }, ' +
      'devicePath: function() { return CabloraFolder.path.split("/").join("\\\\"); }};',
});
