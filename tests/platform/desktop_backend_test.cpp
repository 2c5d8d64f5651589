// Tests of the desktop backend: without a display it fails at once with a way out, and under Xvfb the
// probe program opens, shows, reads input and closes a real window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <sys/wait.h>

#include "support/xvfb_run.h"
#include "support/temp_folder.h"

#ifdef CABLORA_HAS_DESKTOP
#include "platform/backends/desktop/desktop_backend.h"
#endif

namespace {

// Sets (or with null, removes) an environment variable for the length of a test.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (old_) setenv(name_.c_str(), old_->c_str(), 1); else unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

bool hasProgram(const std::string& name) { return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0; }

#ifdef CABLORA_HAS_DESKTOP
int runProbe(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DesktopBackend, WithoutADisplayItFailsAtOnceAndSaysHowToRunHeadless) {
  ScopedEnvironment display("DISPLAY", nullptr);
  ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
  ScopedEnvironment driver("SDL_VIDEODRIVER", nullptr);
  std::string error;
  EXPECT_FALSE(device::DesktopBackend::create(240, 320, 2, error));
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

// SDL is started in a process of its own: what its libraries keep is no concern of this test's.
TEST(DesktopBackend, ADisplayThatDoesNotAnswerFailsAtOnceToo) {
  EXPECT_EQ(runProbe(std::string(CABLORA_DESKTOP_PROBE) + " unreachable"), 0) << "the probe's messages are above";
}

TEST(DesktopBackend, OpensShowsAndClosesAWindowUnderXvfb) {
  if (!hasProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  // A window opened without a scale keeps its size in the configuration folder: a temporary one here.
  support::TempFolder config;
  EXPECT_EQ(runProbe("XDG_CONFIG_HOME=" + config.host() + " " + support::xvfbRun() + " -s '-screen 0 1280x1024x24' " +
                     std::string(CABLORA_DESKTOP_PROBE)),
            0)
      << "the probe's messages are above";
}
#else
TEST(DesktopBackend, NotBuilt) { GTEST_SKIP() << "this build has no desktop backend"; }
#endif

}  // namespace
