#pragma once

// Shared by the resource script and the code, hence macros.

// Strings
#define IDS_SHAPE_NAME 453
