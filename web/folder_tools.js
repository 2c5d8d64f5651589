// The page's tools for the game's folder in this browser: "Back up progress" downloads it as a zip,
// "Restore" puts such a zip back, "Add puzzle packs..." (or packs dropped onto the page) adds packs.
// Changing the folder ends the running game first and starts it again by reloading the page, so
// neither the game's own writes nor its older copy of the folder undo the change.
(function() {
  'use strict';

  var noteKey = 'cablora-folder-note';  // a message kept for the page that the restart loads

  function say(text) {
    var line = document.getElementById('cablora-folder-message');
    line.textContent = text;
    line.hidden = !text;
  }

  function storage() {
    var ready = window.cabloraStorage && window.cablora && window.cablora.waits > 0;
    if (window.cablora && window.cablora.otherCopy) say('The game is open in another tab: do this there.');
    else if (!ready) say('The game is still starting; try again in a moment.');
    return ready ? window.cabloraStorage : null;
  }

  function sameBytes(a, b) {
    if (a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  // The folder's progress and settings files, and its packs other than the shipped ones as shipped.
  function backupFiles(tools) {
    var shipped = tools.shippedFiles();
    var shippedNames = Object.keys(shipped);
    var folder = tools.files();
    var chosen = {};
    Object.keys(folder).sort().forEach(function(name) {
      var kept = CabloraPackCheck.backupFileProblem(name, folder[name]) === '';
      var shippedName = CabloraPackCheck.nameInFolder(name, shippedNames);
      var asShipped = shipped[shippedName] && sameBytes(shipped[shippedName], folder[name]);
      if (kept && !asShipped) chosen[name] = folder[name];
    });
    return chosen;
  }

  function backUp() {
    var tools = storage();
    if (!tools) return;
    var zip = CabloraZip.write(backupFiles(tools));
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([zip], {type: 'application/zip'}));
    link.download = 'cablora-backup-' + new Date().toISOString().slice(0, 10) + '.zip';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    say('The backup is downloaded: ' + link.download + '.');
  }

  // Ends the game, writes the files into its folder and the browser's storage, and starts it again.
  function replaceAndRestart(tools, files, note) {
    say('Ending the game to change its folder...');
    tools.replace(files).then(function() {
      sessionStorage.setItem(noteKey, note);
      location.reload();
    }, function(error) {
      say('The browser\'s storage did not take the files (' + error.message + '). Reload the page to play again.');
    });
  }

  // The backup's files under the names the folder already has for them, the settings moved into the
  // page's folder; rejects when a file is refused.
  function checkedBackup(bytes, present, folder) {
    return CabloraZip.read(bytes).then(function(files) {
      var names = Object.keys(files);
      if (names.length === 0) throw new Error('it holds no files');
      var checked = {};
      names.forEach(function(name) {
        var problem = CabloraPackCheck.backupFileProblem(name, files[name]);
        if (problem) throw new Error(name + ' in it: ' + problem);
        var isSettings = name.toLowerCase() === CabloraPackCheck.settingsName;
        checked[CabloraPackCheck.nameInFolder(name, present)] =
            isSettings ? CabloraPackCheck.settingsInFolder(files[name], folder) : files[name];
      });
      return checked;
    });
  }

  function restore(file) {
    var tools = storage();
    if (!tools) return;
    file.arrayBuffer().then(function(buffer) {
      return checkedBackup(new Uint8Array(buffer), Object.keys(tools.files()), tools.devicePath());
    }).then(function(files) {
      var names = Object.keys(files);
      var question = 'Restore ' + names.length + ' files from ' + file.name + ' (' + names.join(', ') +
          ')? The game ends, those files are replaced and the game starts again.';
      if (!window.confirm(question)) {
        say('Nothing was restored.');
        return;
      }
      replaceAndRestart(tools, files, 'Restored from ' + file.name + '.');
    }, function(error) {
      say(file.name + ' is not a Cablora backup: ' + error.message + '. Nothing was changed.');
    });
  }

  // Reads the packs, refusing those that are not packs or too large, and asks before replacing one.
  function addPacks(fileList) {
    var tools = storage();
    if (!tools) return;
    var picked = Array.from(fileList);
    Promise.all(picked.map(function(file) {
      if (file.size > CabloraPackCheck.maxPackBytes) return Promise.resolve(null);
      return file.arrayBuffer().then(function(buffer) { return new Uint8Array(buffer); });
    })).then(function(contents) {
      var present = Object.keys(tools.files());
      var refused = [];
      var added = {};
      picked.forEach(function(file, i) {
        var problem = !CabloraPackCheck.isPackName(file.name) || !CabloraPackCheck.isPlainName(file.name) ?
            'it is not a puzzle pack (.pdb)' :
            contents[i] === null ? 'it is larger than 16 MiB' : CabloraPackCheck.packProblem(contents[i]);
        if (problem) {
          refused.push(file.name + ' was refused: ' + problem + '.');
          return;
        }
        var name = CabloraPackCheck.nameInFolder(file.name, present.concat(Object.keys(added)));
        var there = present.indexOf(name) >= 0 || Object.prototype.hasOwnProperty.call(added, name);
        if (there && !window.confirm('A puzzle pack named ' + name + ' is already there. Replace it?')) return;
        added[name] = contents[i];
      });
      var names = Object.keys(added);
      if (names.length === 0) {
        say(refused.join(' ') || 'No pack was added.');
        return;
      }
      replaceAndRestart(tools, added, refused.concat(
          ['Added ' + names.join(', ') + ': see Game > Game file.']).join(' '));
    });
  }

  // A file input of the page, opened by its button; picking the same file twice still counts.
  function pickWith(buttonId, inputId, handle) {
    var input = document.getElementById(inputId);
    document.getElementById(buttonId).addEventListener('click', function() { input.click(); });
    input.addEventListener('change', function() {
      if (input.files.length) handle(input.files);
      input.value = '';
    });
  }

  function listenToDrops() {
    window.addEventListener('dragover', function(event) {
      if (!event.dataTransfer || Array.from(event.dataTransfer.types).indexOf('Files') < 0) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    });
    window.addEventListener('drop', function(event) {
      if (!event.dataTransfer || !event.dataTransfer.files.length) return;
      event.preventDefault();
      addPacks(event.dataTransfer.files);
    });
  }

  function start() {
    document.getElementById('cablora-backup').addEventListener('click', backUp);
    pickWith('cablora-restore', 'cablora-restore-file', function(files) { restore(files[0]); });
    pickWith('cablora-add-packs', 'cablora-pack-files', addPacks);
    listenToDrops();
    var note = sessionStorage.getItem(noteKey);
    sessionStorage.removeItem(noteKey);
    if (note) say(note);
  }

  start();
})();
