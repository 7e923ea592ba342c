#pragma once

// The small values and constants that all of the model speaks in.

#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace ovk {

using TPointList = std::vector<Point>;
using TLongList = std::vector<int>;
using TByteList = std::vector<BYTE>;

// Keys or instance IDs of shapes, as the place of use says.
using TIDList = std::vector<int>;
// The keys by which an automation object names its shapes. They may repeat, and may name shapes that are gone.
using TShapeIDList = TIDList;

// For an ID, key, port or position that does not exist.
constexpr int kNone = -1;
constexpr Point NoPoint{INT_MIN, INT_MIN};

// 1.0 in the 16.16 form of vertices, member rectangles, ports, resize factors and rotations.
constexpr int kFixedOne = 0x10000;
constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;
// What LensPercent holds for one percent.
constexpr int kLensPercentUnit = 65535;
constexpr int kPatternCount = 48;
constexpr int kTextureCount = 24;

// Records beyond these limits are refused, so the document must not make such shapes either.
constexpr int kMaxShapeKey = INT_MAX - 2;
constexpr int kMaxGroupDepth = 64;

// Versions of files and of the records in them.
constexpr int kVersion1_2 = 0x10002;
constexpr int kVersion2_0 = 0x20000;
constexpr int kVersion2_1 = 0x20001;
constexpr int kVersion3_0 = 0x30000;
constexpr int kCurrentVersion = kVersion3_0;

// Why the last file operation failed.
struct TDrawError {
    int Code = 0;
    std::string Message = "No error";
};

} // namespace ovk
