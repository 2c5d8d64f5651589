// The calls into the page's own script (web_library.js) that the web backend and its start-up make.
#pragma once

#include <cstdint>

extern "C" {

// The input kinds the page queues, as cablora_take_input reports them.
enum WebInputKind : int32_t {
  kWebStylusDown = 1,
  kWebStylusMove = 2,
  kWebStylusUp = 3,
  kWebKeyDown = 4,
  kWebKeyUp = 5,
  kWebWheel = 6,
  // The page is going away, or its tools need the folder: the device switches off.
  kWebQuit = 7,
};

// The screen size that the page's address asks for (?screen=WxH), 0 when it asks for none.
int32_t cablora_requested_width();
int32_t cablora_requested_height();
// Sizes the canvas and starts turning the page's events into queued input.
void cablora_attach(int32_t width, int32_t height);
// The screen in the canvas's byte order (R, G, B, A bytes, row after row) has changed in the rectangle:
// the canvas shows it from the next frame of the page on. The page reads the pixels in place then, so
// they stay where they are for as long as the backend lives.
void cablora_present(const uint8_t* screenRgba, int32_t left, int32_t top, int32_t width, int32_t height);
// Takes the oldest queued input into out[0..4] (kind, x, y, key code, wheel notches): 1, or 0 when none
// is queued.
int32_t cablora_take_input(int32_t* out);
// Returns to the browser until input is queued or timeoutMs pass (negative: without limit).
void cablora_wait_for_input(int32_t timeoutMs);
// Returns to the browser for ms milliseconds.
void cablora_sleep(int32_t ms);
// The browser's monotonic clock in milliseconds.
double cablora_now();
// Mounts the browser's saved storage over the program's folder and loads it. 1 when the shipped packs
// belong in it; 0 when the page holding the game gave packs of its own, already put in.
int32_t cablora_load_folder(const char* path);
// Opens a web or mail address, or a file of the program's folder, in a new tab; 0 when there is nothing
// to open.
int32_t cablora_open_address(const char* address);
// Labels the page's soft-key buttons as the device's menu bar shows its buttons now (UTF-8); an empty
// label hides its button, as the device has nothing on that key.
void cablora_label_soft_keys(const char* left, const char* right);
// The program ended with the exit code: the page says so.
void cablora_ended(int32_t exitCode);
}
