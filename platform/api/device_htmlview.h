// The device's HTML view control: a child window of class "DISPLAYCLASS" that shows an HTML text and
// tells its parent about links and inline images.
#pragma once

#include "device_types.h"
#include "device_window.h"

inline constexpr const char16_t* DISPLAYCLASS = u"DISPLAYCLASS";

// Requests (sent with SendMessageW).
inline constexpr UINT DTM_ADDTEXTW = 0x0466;     // wParam 0 (the text is HTML); lParam: UTF-16 text, copied
inline constexpr UINT DTM_ENDOFSOURCE = 0x0468;  // wParam and lParam 0: the page is complete

// Notifications (WM_NOTIFY to the parent).
inline constexpr UINT NM_HOTSPOT = 1125;       // a link was tapped
inline constexpr UINT NM_INLINE_IMAGE = 1126;  // an img element wants its picture

// The record of both notifications: the header, then the link's target (or the image's source).
struct NM_HTMLVIEW {
  NMHDR hdr;
  LPCWSTR szTarget;
  LPCWSTR szData;
  DWORD dwCookie;
};

// Makes the control's window class ready; once per run.
BOOL InitHTMLControl(HINSTANCE instance);
