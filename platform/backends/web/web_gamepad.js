// The web page's gamepads: the browser's Gamepad API, looked at once a frame while a pad is connected
// (and not at all without one), each pad's buttons and left stick turned into the device's keys and
// queued with the page's other input.

mergeInto(LibraryManager.library, {
  $CabloraGamepad__deps: ['$CabloraPage'],
  $CabloraGamepad: {
    // The browser's standard layout: button index to the device key it means. The d-pad is the
    // directional pad, the south button the action key in its middle, the east button back, and the
    // shoulders or Back/Start the soft keys.
    buttonKeys: {
      12: 0x26, 13: 0x28, 14: 0x25, 15: 0x27,  // d-pad up, down, left, right
      0: 0x0D,                                  // south (A, cross)
      1: 0x1B,                                  // east (B, circle)
      4: 0x70, 8: 0x70,                         // left shoulder, Back/Select
      5: 0x71, 9: 0x71,                         // right shoulder, Start
    },
    // The left stick is a direction past half its travel, and lets go only back inside a quarter.
    stickPress: 0.5,
    stickRelease: 0.25,
    // A held direction repeats as a held arrow key does under X's default settings.
    repeatDelayMs: 660,
    repeatIntervalMs: 40,
    held: {},          // pad index -> {keys: {deviceKey: true}, stick: deviceKey or 0}
    repeating: 0,      // the direction held last, which repeats
    nextRepeatMs: 0,
    polling: false,

    isDirection: function(key) { return key >= 0x25 && key <= 0x28; },

    // How far the stick leans towards a direction (negative: away from it).
    leanTowards: function(x, y, key) {
      return key === 0x25 ? -x : key === 0x27 ? x : key === 0x26 ? -y : key === 0x28 ? y : 0;
    },

    stickDirection: function(x, y, held) {
      var pad = CabloraGamepad;
      if (held && pad.leanTowards(x, y, held) > pad.stickRelease) return held;
      if (Math.max(Math.abs(x), Math.abs(y)) < pad.stickPress) return 0;
      if (Math.abs(x) >= Math.abs(y)) return x < 0 ? 0x25 : 0x27;
      return y < 0 ? 0x26 : 0x28;
    },

    // The device keys a pad holds now. Pads without the browser's standard layout have buttons in no
    // known order, so they are left alone.
    keysOf: function(gamepad, before) {
      var keys = {};
      var stick = 0;
      if (gamepad.mapping !== 'standard') return {keys: keys, stick: stick};
      gamepad.buttons.forEach(function(button, index) {
        var key = CabloraGamepad.buttonKeys[index];
        if (key && button.pressed) keys[key] = true;
      });
      if (gamepad.axes.length >= 2) stick = CabloraGamepad.stickDirection(gamepad.axes[0], gamepad.axes[1], before.stick);
      if (stick) keys[stick] = true;
      return {keys: keys, stick: stick};
    },

    press: function(key, now) {
      CabloraPage.push(4, 0, 0, key);
      if (!CabloraGamepad.isDirection(key)) return;
      CabloraGamepad.repeating = key;
      CabloraGamepad.nextRepeatMs = now + CabloraGamepad.repeatDelayMs;
    },

    release: function(key) {
      CabloraPage.push(5, 0, 0, key);
      if (CabloraGamepad.repeating === key) CabloraGamepad.repeating = 0;
    },

    // Queues what changed on one pad since the last look.
    compare: function(index, gamepad, now) {
      var pad = CabloraGamepad;
      var before = pad.held[index] || {keys: {}, stick: 0};
      var after = gamepad && gamepad.connected ? pad.keysOf(gamepad, before) : {keys: {}, stick: 0};
      var changed = false;
      Object.keys(after.keys).forEach(function(key) {
        if (!before.keys[key]) { pad.press(Number(key), now); changed = true; }
      });
      Object.keys(before.keys).forEach(function(key) {
        if (!after.keys[key]) { pad.release(Number(key)); changed = true; }
      });
      pad.held[index] = after;
      if (changed) CabloraPage.state.padReports++;
    },

    look: function() {
      var pad = CabloraGamepad;
      var now = performance.now();
      var gamepads = navigator.getGamepads ? Array.from(navigator.getGamepads()) : [];
      var connected = 0;
      var seen = {};
      gamepads.forEach(function(gamepad, index) {
        if (!gamepad || !gamepad.connected) return;
        connected++;
        seen[index] = true;
        pad.compare(index, gamepad, now);
      });
      // A pad gone lets go of what it held, so nothing repeats for ever.
      Object.keys(pad.held).forEach(function(index) {
        if (!seen[index]) {
          pad.compare(index, null, now);
          delete pad.held[index];
        }
      });
      CabloraPage.state.gamepads = connected;
      if (pad.repeating && now >= pad.nextRepeatMs) {
        CabloraPage.push(4, 0, 0, pad.repeating);
        pad.nextRepeatMs = Math.max(pad.nextRepeatMs + pad.repeatIntervalMs, now);
      }
      return connected;
    },

    // Once a frame while a pad is connected; the loop ends with the last pad.
    poll: function() {
      if (CabloraGamepad.look() > 0) {
        requestAnimationFrame(CabloraGamepad.poll);
      } else {
        CabloraGamepad.polling = false;
      }
    },

    startPolling: function() {
      if (CabloraGamepad.polling) return;
      CabloraGamepad.polling = true;
      requestAnimationFrame(CabloraGamepad.poll);
    },

    listen: function() {
      CabloraPage.state.gamepads = 0;
      CabloraPage.state.padReports = 0;  // looks at the pads that found a change
      window.addEventListener('gamepadconnected', CabloraGamepad.startPolling);
      // A disconnected pad is let go of at the next look, which the running loop makes.
      var gamepads = navigator.getGamepads ? Array.from(navigator.getGamepads()) : [];
      if (gamepads.some(function(gamepad) { return gamepad && gamepad.connected; })) CabloraGamepad.startPolling();
    },
  },

  // Nothing in the program calls this: the build includes it by name, and with it the pads' code,
  // which starts listening as the page's script loads.
  cablora_gamepads__deps: ['$CabloraGamepad'],
  cablora_gamepads__postset: 'CabloraGamepad.listen();',
  cablora_gamepads: function() { return CabloraPage.state.gamepads; },
});
