// The web device's main(): the screen size from the page's address, the program's folder from the
// browser's saved storage with the shipped data files it lacks, then the program through its entry point.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "device_assembly.h"
#include "device_entry.h"
#include "device_window.h"
#include "platform/backends/web/web_backend.h"
#include "platform/backends/web/web_page.h"
#include "platform/device/device_options.h"
#include "platform/device/device_runtime.h"
#include "platform/device/device_startup.h"
#include "platform/services/player_folder.h"
#include "platform/services/program_path.h"
#include "platform/resources/program_module.h"

namespace {

// The program's folder lives in the browser's storage; the data files built into the page (the packs
// and the page about more puzzles) are kept apart and seeded into it as on the desktop.
constexpr const char* kProgramFolder = "/cablora";
constexpr const char* kShippedFolder = "/shipped";

device::DeviceOptions pageOptions() {
  device::DeviceOptions options;
  const int width = cablora_requested_width(), height = cablora_requested_height();
  if (width >= device::kMinScreenSide && width <= device::kMaxScreenSide && height >= device::kMinScreenSide &&
      height <= device::kMaxScreenSide) {
    options.screenWidth = width;
    options.screenHeight = height;
  }
  return options;
}

}  // namespace

int main() {
  device::assembleDevice();
  const device::DeviceOptions options = pageOptions();
  std::string error;
  if (cablora_load_folder(kProgramFolder) && !device::seedPlayerFolder(kProgramFolder, kShippedFolder, error)) {
    std::fprintf(stderr, "cablora: %s\n", error.c_str());
  }
  device::setProgramFolder(kProgramFolder);
  device::setProgramName("cablora.exe");
  auto backend = std::make_unique<device::WebBackend>(options.screenWidth, options.screenHeight);
  device::installDevice(std::make_unique<device::DeviceRuntime>(options, std::move(backend)));
  char16_t commandLine[] = u"";
  const int exitCode = WinMain(device::programInstance(), nullptr, commandLine, SW_SHOW);
  cablora_ended(exitCode);
  return device::finishRun(exitCode);
}
