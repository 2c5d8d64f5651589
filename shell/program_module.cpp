// The program-wide module handles.
#include "shell/program_module.h"

HINSTANCE instanceHandle = nullptr;
HINSTANCE resourceModule = nullptr;
