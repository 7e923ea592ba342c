#pragma once

#include "imaging/PictureValue.h"
#include "model/Basics.h"
#include "model/Prop.h"

#include <type_traits>
#include <variant>

namespace ovk {

struct TRotation {
    Point Center;
    int Angle;
};

// The point is in stored vertex units: 16.16 fractions of the shape's rectangle.
struct TVertexEdit {
    int Index;
    Point Position;
};

// One port of the shape with this key.
struct TPortRef {
    int Key = kNone;
    int Port = kNone;

    friend bool operator==(const TPortRef&, const TPortRef&) = default;
};

template <class T>
concept NumberLike = std::is_integral_v<T> || std::is_enum_v<T>;

// The value that goes with a property code. It owns its text, picture or points, so it can wait in a queue.
// Flags, colours and enumerations all travel as numbers. Asking for a kind that it does not hold throws.
class TPropertyValue {
public:
    TPropertyValue() = default;
    template <NumberLike T>
    TPropertyValue(T number) : value_(static_cast<int>(number))
    {
    }
    TPropertyValue(std::string text) : value_(std::move(text)) {}
    TPropertyValue(const char* text) : value_(std::string(text)) {}
    TPropertyValue(TPictureValue picture) : value_(std::move(picture)) {}
    TPropertyValue(TPointList points) : value_(std::move(points)) {}
    TPropertyValue(Point point) : value_(point) {}
    TPropertyValue(Rect rect) : value_(rect) {}
    TPropertyValue(TRotation rotation) : value_(rotation) {}
    TPropertyValue(TVertexEdit edit) : value_(edit) {}
    TPropertyValue(TPortRef port) : value_(port) {}

    template <class T>
    const T& As() const
    {
        return std::get<T>(value_);
    }
    int Number() const { return As<int>(); }
    const std::string& Text() const { return As<std::string>(); }

private:
    std::variant<int, std::string, TPictureValue, TPointList, Point, Rect, TRotation, TVertexEdit, TPortRef> value_;
};

// One change waiting to be applied to the shapes with these instance IDs.
struct TPropertyChange {
    TIDList IDs;
    Prop Code;
    TPropertyValue Value;
};

} // namespace ovk
