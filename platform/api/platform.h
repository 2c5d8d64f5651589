// The device's API: the one header the program includes. Win32-style names and semantics, declared by us.
#pragma once

#include "device_types.h"
#include "device_memory.h"
#include "device_files.h"
#include "device_gdi.h"
#include "device_text.h"
#include "device_window.h"
#include "device_menu.h"
#include "device_shell.h"
#include "device_resources.h"
#include "device_metrics.h"
#include "device_time.h"
#include "device_entry.h"
#include "device_controls.h"
#include "device_htmlview.h"
#include "device_random.h"
#include "device_codepages.h"
