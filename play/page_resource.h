// The help pages among the program's resources.
#pragma once

#include "files/wide_text.h"

// A page resource (type 23) decoded to UTF-16: UTF-16 with its byte-order mark, UTF-8 with its mark,
// or else the system's single-byte code page. Empty when there is no such resource.
WideText loadPageText(int pageId);
