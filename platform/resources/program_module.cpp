// The program's module: the one HINSTANCE the device hands to the program.
#include "platform/resources/program_module.h"

#include "platform/core/handle_table.h"

namespace device {
namespace {

// The device runs one program, so its module handle is a constant of the module kind.
constexpr uintptr_t kProgramModule = (static_cast<uintptr_t>(HandleKind::Module) << 28) | 1;

}  // namespace

HINSTANCE programInstance() { return toHandle<HINSTANCE>(kProgramModule); }

bool isProgramModule(HMODULE module) { return module == nullptr || fromHandle(module) == kProgramModule; }

}  // namespace device
