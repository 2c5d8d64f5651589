// The shell's full-screen sizing of a window: the area between the title strip and the menu bar.
#include "device_shell.h"
#include "device_window.h"
#include "platform/window/window_hooks.h"

BOOL SHInitDialog(SHINITDLGINFO* info) {
  if (!info || !IsWindow(info->hDlg)) return FALSE;
  if ((info->dwMask & SHIDIM_FLAGS) && (info->dwFlags & SHIDIF_SIZEDLGFULLSCREEN)) {
    RECT area = device::workArea();
    MoveWindow(info->hDlg, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
  }
  return TRUE;
}
