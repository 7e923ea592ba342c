#pragma once

// Shared by the resource script and the code, hence macros.

// Strings
#define IDS_SHAPE_NAME 453

// Bitmaps and icons
#define IDB_TOOLBOX 1
#define IDB_TEXT_TOOLBAR 200 // six images of 12 x 11 pixels on light grey
#define IDB_TEXTURE_FIRST 310
#define IDB_TEXTURE_LAST 333
#define IDB_PATTERN_FIRST 360
#define IDB_PATTERN_GAP 388 // no pattern has this id
#define IDB_PATTERN_LAST 408
#define IDI_ABOUT 1

// Cursors
#define IDC_CURSOR_ROTATE 216
#define IDC_CURSOR_MOVE 217
#define IDC_CURSOR_ADD_VERTEX 218
#define IDC_CURSOR_DRAG_VERTEX 219
#define IDC_CURSOR_VERTEX 220
#define IDC_CURSOR_CREATE 221
#define IDC_CURSOR_HYPERLINK 461
