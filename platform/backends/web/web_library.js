// The page side of the web device: the canvas fitted to the browser's screen, the queue of pointer, key,
// soft-key and back-gesture input, the waits that hand control back to the browser, and the program's
// folder kept in the browser's storage.
// window.cablora shows the device's state to the page that holds it (and to its tests).

mergeInto(LibraryManager.library, {
  $CabloraPage: {
    width: 0,
    height: 0,
    canvas: null,
    context: null,
    screenPixels: 0,        // the screen in the canvas's byte order, in the program's memory
    dirty: null,            // [left, top, right, bottom] of it that the canvas does not show yet
    frameRequested: false,
    queue: [],
    wheelRest: 0,           // the wheel's turn not handed on yet, less than a notch (in 300ths of one)
    wake: null,
    switchingOff: false,    // the device switches off: its pauses and timed waits pass at once
    persistent: false,
    current: null,
    state: {
      waits: 0,             // waits for input begun
      idle: false,          // waiting for input without a time limit
      queued: 0,            // inputs the program has not taken yet
      firstFrameMs: -1,     // performance.now() when the first complete frame (the screen at the program's
                            // first wait) was on the canvas
      sleptMsAtFirstFrame: 0,
      presented: 0,         // rectangles drawn onto the canvas
      presentPending: false,  // the program presented something the canvas does not show yet
      canvasMs: 0,          // time spent drawing onto the canvas, in all
      sleptMs: 0,           // time the program asked to sleep (its pauses and animations)
      saving: false,        // the folder is being written to the browser's storage
      saves: 0,             // writes of the folder to the browser's storage that have finished
      saveError: '',        // why the last write to the storage failed ('' when it did not)
      otherCopy: false,     // the game runs in another page of this browser: this one waits
      ended: false,
      exitCode: null,
      handled: [],          // the latest inputs: {kind, cpuMs}, the program's time on each one
      programMs: 0,         // the program's time since it was started, in all (its start-up left out)
      opened: [],           // addresses and files opened in a new tab
      softKeys: ['', ''],   // the labels of the soft-key buttons, as the device's menu bar shows them
      backPresses: 0,       // back gestures turned into the device's back key
    },

    keyCodes: {
      ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28,
      Enter: 0x0D, NumpadEnter: 0x0D, Space: 0x0D,
      F1: 0x70, F2: 0x71, Escape: 0x1B, Tab: 0x09,
    },

    // The device key of a keyboard event: by the key's position for the named keys, by its character
    // for letters and digits; 0 for keys the device does not have and for shortcuts of the browser.
    deviceKey: function(event) {
      if (event.ctrlKey || event.altKey || event.metaKey) return 0;
      var named = CabloraPage.keyCodes[event.code] || CabloraPage.keyCodes[event.key];
      if (named) return named;
      if (event.key && event.key.length === 1 && /[0-9a-zA-Z]/.test(event.key)) {
        return event.key.toUpperCase().charCodeAt(0);
      }
      return 0;
    },

    push: function(kind, x, y, key, notches) {
      CabloraPage.queue.push([kind, x, y, key, notches || 0]);
      CabloraPage.state.queued = CabloraPage.queue.length;
      if (CabloraPage.wake) CabloraPage.wake();
    },

    pushKey: function(key) {
      CabloraPage.push(4, 0, 0, key);
      CabloraPage.push(5, 0, 0, key);
    },

    // Screen pixel under a pointer event: the canvas is shown scaled, so the page's coordinates are
    // divided back down.
    screenPoint: function(event) {
      var box = CabloraPage.canvas.getBoundingClientRect();
      var x = Math.floor((event.clientX - box.left) * CabloraPage.width / box.width);
      var y = Math.floor((event.clientY - box.top) * CabloraPage.height / box.height);
      return [Math.max(0, Math.min(CabloraPage.width - 1, x)), Math.max(0, Math.min(CabloraPage.height - 1, y))];
    },

    listenToPointer: function(canvas) {
      var down = false;
      var send = function(kind, event) {
        var point = CabloraPage.screenPoint(event);
        CabloraPage.push(kind, point[0], point[1], 0);
      };
      canvas.addEventListener('pointerdown', function(event) {
        if (event.pointerType === 'mouse' && event.button !== 0) return;
        event.preventDefault();
        canvas.focus({preventScroll: true});
        down = true;
        // The drag stays the device's when it leaves the canvas; a pointer already gone cannot be held.
        try { canvas.setPointerCapture(event.pointerId); } catch (error) { /* lifted already */ }
        send(1, event);
      });
      canvas.addEventListener('pointermove', function(event) {
        if (down) send(2, event);
      });
      var lift = function(event) {
        if (!down) return;
        down = false;
        send(3, event);
      };
      canvas.addEventListener('pointerup', lift);
      canvas.addEventListener('pointercancel', lift);
    },

    // The wheel over the canvas turns the device's wheel, in whole notches: a mouse's notch is 100 pixels
    // or 3 lines of the browser's scrolling; a touchpad's smaller steps add up to notches, counted in
    // whole 300ths of a notch so that no rounding loses one. Rolling towards the user (down the page) is
    // a negative turn. The page itself does not scroll under it.
    listenToWheel: function(canvas) {
      var notch = 300;
      var partsOf = [3, 100, 300];  // a pixel's, a line's, a page's share of a notch
      canvas.addEventListener('wheel', function(event) {
        event.preventDefault();
        CabloraPage.wheelRest -= Math.round(event.deltaY * (partsOf[event.deltaMode] || 3));
        var notches = Math.trunc(CabloraPage.wheelRest / notch);
        if (notches === 0) return;
        CabloraPage.wheelRest -= notches * notch;
        var point = CabloraPage.screenPoint(event);
        CabloraPage.push(6, point[0], point[1], 0, notches);
      }, {passive: false});
    },

    // Keys go to the device unless one of the page's own controls has the focus.
    forDevice: function(event) {
      var target = event.target;
      return !(target && target.closest && target.closest('button, input, select, textarea, a'));
    },

    listenToKeys: function() {
      window.addEventListener('keydown', function(event) {
        var key = CabloraPage.forDevice(event) ? CabloraPage.deviceKey(event) : 0;
        if (!key) return;
        event.preventDefault();
        CabloraPage.push(4, 0, 0, key);
      });
      window.addEventListener('keyup', function(event) {
        var key = CabloraPage.forDevice(event) ? CabloraPage.deviceKey(event) : 0;
        if (!key) return;
        event.preventDefault();
        CabloraPage.push(5, 0, 0, key);
      });
    },

    // The soft-key buttons beside the canvas, for screens without a keyboard. They never take the focus,
    // so Enter and Space keep going to the device.
    softKeys: [['cablora-soft-left', 0x70], ['cablora-soft-right', 0x71]],
    listenToSoftKeys: function() {
      CabloraPage.softKeys.forEach(function(pair) {
        var button = document.getElementById(pair[0]);
        if (!button) return;
        button.addEventListener('pointerdown', function(event) { event.preventDefault(); });
        button.addEventListener('click', function() { CabloraPage.pushKey(pair[1]); });
      });
    },

    // The phone's back gesture or button is the device's back key while the game runs: the page keeps
    // an entry of its own on top of the history, and going back from it presses Escape and puts it back.
    // Once the game has ended, back leaves the page as usual.
    listenToBack: function() {
      if (!(history.state && history.state.cablora)) history.pushState({cablora: true}, '');
      window.addEventListener('popstate', function() {
        if (CabloraPage.state.ended) return;
        CabloraPage.state.backPresses++;
        CabloraPage.pushKey(0x1B);
        history.pushState({cablora: true}, '');
      });
    },

    // The screen's size when the page's address asks for none: landscape when the window is clearly
    // wider than tall, as a phone held sideways is, portrait otherwise.
    screenSize: function() {
      var match = /^(\d+)x(\d+)$/.exec(new URLSearchParams(window.location.search).get('screen') || '');
      if (match) return [parseInt(match[1], 10), parseInt(match[2], 10)];
      return window.innerWidth >= window.innerHeight * 1.2 ? [320, 240] : [240, 320];
    },

    // Space the page keeps for the soft keys: a row of them under the screen in portrait, a column on
    // either side of it in landscape (CSS px).
    keyRow: 60,
    keyColumn: 120,

    // The largest whole number k of the display's pixels per game pixel at which the screen and its soft
    // keys fit the stage, in the arrangement (keys under or beside the screen) that gives the larger k.
    // The canvas keeps the screen's own size as its backing store; only its CSS size is set, to
    // k / devicePixelRatio CSS px per game pixel, shown pixelated, so every game pixel is a sharp square.
    fit: function() {
      var stage = document.getElementById('cablora-stage') || document.body;
      var style = getComputedStyle(stage);
      var spaceX = stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      var spaceY = stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
      var ratio = window.devicePixelRatio || 1;
      var width = CabloraPage.width, height = CabloraPage.height;
      var largest = function(byX, byY) {
        return Math.max(1, Math.min(Math.floor(byX * ratio / width), Math.floor(byY * ratio / height)));
      };
      var under = largest(spaceX, spaceY - CabloraPage.keyRow);
      var beside = largest(spaceX - 2 * CabloraPage.keyColumn, spaceY);
      var landscape = beside > under || (beside === under && spaceX > spaceY);
      var k = landscape ? beside : under;
      stage.classList.toggle('landscape', landscape);
      stage.classList.toggle('portrait', !landscape);
      var canvas = CabloraPage.canvas;
      canvas.style.width = (width * k / ratio) + 'px';
      canvas.style.height = (height * k / ratio) + 'px';
      window.cablora.scale = k / ratio;
      window.cablora.pixelsPerGamePixel = k;
      window.cablora.layout = landscape ? 'landscape' : 'portrait';
    },

    // Fits again whenever the window's size, the orientation or the display's pixel ratio changes (a
    // window moved to another monitor, the browser's zoom); the ratio has no event of its own, so a
    // media query for the current one says when it stops holding.
    listenToResizing: function() {
      window.addEventListener('resize', CabloraPage.fit);
      window.addEventListener('orientationchange', CabloraPage.fit);
      var watchRatio = function() {
        var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
        query.addEventListener('change', function() { CabloraPage.fit(); watchRatio(); }, {once: true});
      };
      watchRatio();
    },

    // Puts what changed on the screen since the last frame onto the canvas. Done once a frame rather than
    // at every present: the browser shows the canvas no more often, and the first drawing onto the canvas
    // after each frame costs far more than the program's handling of a tap (the canvas copies its
    // whole picture away from the one the browser is showing).
    showFrame: function() {
      CabloraPage.frameRequested = false;
      var dirty = CabloraPage.dirty;
      if (!dirty) return;
      CabloraPage.dirty = null;
      var state = CabloraPage.state;
      var start = performance.now();
      var width = CabloraPage.width;
      var height = CabloraPage.height;
      // An image over the program's own memory, read in place: only the canvas copies it.
      var pixels = new Uint8ClampedArray(HEAPU8.buffer, CabloraPage.screenPixels, width * height * 4);
      CabloraPage.context.putImageData(new ImageData(pixels, width, height), 0, 0, dirty[0], dirty[1],
                                       dirty[2] - dirty[0], dirty[3] - dirty[1]);
      var end = performance.now();
      state.canvasMs += end - start;
      state.presented++;
      state.presentPending = false;
      if (state.waits > 0 && state.firstFrameMs < 0) state.firstFrameMs = end;
    },

    // Writes what the program changed in its folder to the browser's storage. Called whenever the
    // program waits or sleeps, which it does after every file it writes and before it takes any further
    // input, so progress and settings reach the storage as they are saved.
    saveIfChanged: function() {
      CabloraFolder.save();
    },

    // The program's time on an input: every resumption of the program from taking it until the next
    // input is taken, each measured from the browser handing control back to the program until the
    // program hands it back again (resuming its stack, the handling, the present, unwinding the stack).
    resume: function(wakeUp, value) {
      var start = performance.now();
      wakeUp(value);
      var spent = performance.now() - start;
      CabloraPage.state.programMs += spent;
      if (CabloraPage.current) CabloraPage.current.cpuMs += spent;
    },
    recordInput: function(kind) {
      var handled = CabloraPage.state.handled;
      CabloraPage.current = {kind: kind, cpuMs: 0};
      handled.push(CabloraPage.current);
      if (handled.length > 500) handled.shift();
    },

    beforeWait: function(timeoutMs) {
      var state = CabloraPage.state;
      if (state.waits++ === 0) {
        state.sleptMsAtFirstFrame = state.sleptMs;
        if (!state.presentPending) state.firstFrameMs = performance.now();
      }
      state.idle = timeoutMs < 0;
      CabloraPage.saveIfChanged();
    },
  },

  $CabloraPage__postset: 'window.cablora = CabloraPage.state;',

  cablora_requested_width__deps: ['$CabloraPage'],
  cablora_requested_width: function() {
    return CabloraPage.screenSize()[0];
  },

  cablora_requested_height__deps: ['$CabloraPage'],
  cablora_requested_height: function() {
    return CabloraPage.screenSize()[1];
  },

  cablora_attach__deps: ['$CabloraPage'],
  cablora_attach: function(width, height) {
    var canvas = Module['canvas'] || document.getElementById('cablora-screen');
    CabloraPage.width = width;
    CabloraPage.height = height;
    CabloraPage.canvas = canvas;
    canvas.width = width;
    canvas.height = height;
    CabloraPage.context = canvas.getContext('2d');
    window.cablora.width = width;
    window.cablora.height = height;
    CabloraPage.listenToPointer(canvas);
    CabloraPage.listenToWheel(canvas);
    CabloraPage.listenToKeys();
    CabloraPage.listenToSoftKeys();
    CabloraPage.listenToBack();
    CabloraPage.fit();
    CabloraPage.listenToResizing();
  },

  cablora_label_soft_keys__deps: ['$CabloraPage'],
  cablora_label_soft_keys: function(leftPointer, rightPointer) {
    var labels = [UTF8ToString(leftPointer), UTF8ToString(rightPointer)];
    window.cablora.softKeys = labels;
    CabloraPage.softKeys.forEach(function(pair, i) {
      var button = document.getElementById(pair[0]);
      if (!button) return;
      button.textContent = labels[i];
      // Kept in its place while hidden, so the screen does not move.
      button.style.visibility = labels[i] ? 'visible' : 'hidden';
    });
  },

  cablora_present__deps: ['$CabloraPage'],
  cablora_present: function(screenPixels, left, top, width, height) {
    CabloraPage.screenPixels = screenPixels;
    var dirty = CabloraPage.dirty;
    if (dirty) {
      dirty[0] = Math.min(dirty[0], left);
      dirty[1] = Math.min(dirty[1], top);
      dirty[2] = Math.max(dirty[2], left + width);
      dirty[3] = Math.max(dirty[3], top + height);
    } else {
      CabloraPage.dirty = [left, top, left + width, top + height];
    }
    CabloraPage.state.presentPending = true;
    // A hidden page gets no frames: it draws at once.
    if (document.hidden) {
      CabloraPage.showFrame();
    } else if (!CabloraPage.frameRequested) {
      CabloraPage.frameRequested = true;
      requestAnimationFrame(CabloraPage.showFrame);
    }
  },

  cablora_take_input__deps: ['$CabloraPage'],
  cablora_take_input: function(out) {
    var next = CabloraPage.queue.shift();
    if (!next) return 0;
    CabloraPage.state.queued = CabloraPage.queue.length;
    for (var i = 0; i < 5; i++) HEAP32[(out >> 2) + i] = next[i];
    CabloraPage.recordInput(next[0]);
    return 1;
  },

  cablora_wait_for_input__deps: ['$CabloraPage'],
  cablora_wait_for_input: function(timeoutMs) {
    return Asyncify.handleSleep(function(wakeUp) {
      CabloraPage.beforeWait(timeoutMs);
      var timer = null;
      CabloraPage.wake = function() {
        CabloraPage.wake = null;
        CabloraPage.state.idle = false;
        if (timer !== null) clearTimeout(timer);
        CabloraPage.resume(wakeUp);
      };
      // While the device switches off, nothing waits for the clock: the page may be going away.
      if (CabloraPage.queue.length || (CabloraPage.switchingOff && timeoutMs >= 0)) {
        CabloraPage.wake();
        return;
      }
      if (timeoutMs >= 0) timer = setTimeout(function() { timer = null; CabloraPage.wake(); }, timeoutMs);
    });
  },

  cablora_sleep__deps: ['$CabloraPage'],
  cablora_sleep: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      CabloraPage.saveIfChanged();
      if (CabloraPage.switchingOff) {
        wakeUp();
        return;
      }
      CabloraPage.state.sleptMs += ms;
      setTimeout(function() { CabloraPage.resume(wakeUp); }, ms);
    });
  },

  cablora_now: function() {
    return performance.now();
  },

  // The program's folder is the one saved in the browser, loaded here before start-up. A page that
  // holds the game may set window.cabloraFolder = {files: {name: Uint8Array}} before the script loads:
  // those files then stand in for the shipped packs and go into the folder where it lacks them.
  // Nothing of the folder is read before this page holds it (see CabloraFolder.claim).
  cablora_load_folder__deps: ['$CabloraPage', '$CabloraFolder'],
  cablora_load_folder: function(pathPointer) {
    var path = UTF8ToString(pathPointer);
    var given = window.cabloraFolder && window.cabloraFolder.files;
    return Asyncify.handleSleep(function(wakeUp) {
      CabloraFolder.watchPageEnd();
      CabloraFolder.claim(function() { CabloraFolder.load(path, function() {
        if (!given) {
          wakeUp(1);
          return;
        }
        var present = FS.readdir(path).map(function(name) { return name.toLowerCase(); });
        Object.keys(given).forEach(function(name) {
          if (present.indexOf(name.toLowerCase()) < 0) FS.writeFile(path + '/' + name, given[name]);
        });
        wakeUp(0);
      }); });
    });
  },

  // Opens an address in a new tab: a web or mail address as it is, a file of the program's folder (the
  // page about more puzzles) from its contents, since the browser cannot reach the page's own files.
  // Returns 0 when there is nothing to open.
  cablora_open_address__deps: ['$CabloraPage'],
  cablora_open_address: function(addressPointer) {
    var address = UTF8ToString(addressPointer);
    if (/^(https?:|mailto:)/i.test(address)) {
      window.open(address, '_blank', 'noopener');
      CabloraPage.state.opened.push(address);
      return 1;
    }
    var contents;
    try {
      contents = FS.readFile(address);
    } catch (error) {
      return 0;
    }
    var type = /\.html?$/i.test(address) ? 'text/html' : 'application/octet-stream';
    var url = URL.createObjectURL(new Blob([contents], {type: type}));
    window.open(url, '_blank');
    CabloraPage.state.opened.push(address);
    return 1;
  },

  cablora_ended__deps: ['$CabloraPage', '$CabloraFolder'],
  cablora_ended: function(exitCode) {
    CabloraPage.state.ended = true;
    CabloraPage.state.exitCode = exitCode;
    CabloraFolder.running = false;
    CabloraFolder.save();
    var note = document.getElementById('cablora-ended');
    if (note) note.hidden = false;
  },
});
