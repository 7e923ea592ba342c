#pragma once

// The one place that includes <windows.h>, so that every file sees it with the same switches.

#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>

// These macros would rename operations of our own; the system's are called by their full names.
#undef CreateFont
#undef GetMessage
