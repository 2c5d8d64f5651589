// The program-wide module handles.
#include "play/program_module.h"

HINSTANCE instanceHandle = nullptr;
HINSTANCE resourceModule = nullptr;
