#pragma once

#include "document/DocumentOwner.h"
#include "document/view/Ruler.h"
#include "model/Enums.h"
#include "platform/Gdi.h"

namespace ovk {

// A ruler with a scale in the user's unit and a hair line that follows the mouse over the canvas.
// Its settings can be changed before it has a window.
class TDrawRuler final : public TRuler {
public:
    // The corner piece, where the two rulers meet, shows only its face.
    bool CreateRuler(HWND parent, const Rect& bounds, int id, bool corner = false);
    void SetCanvasWindow(HWND canvas) { canvas_ = canvas; }

    ovkMeasurementUnits GetMeasurementUnits() const { return units_; }
    // Ignores a number that is no unit.
    void SetMeasurementUnits(int units);

    const THairLine& GetHairLine() const { return hair_; }
    // A negative length or width leaves the old one.
    void SetHairLine(const THairLine& hair);
    // Has the strip between the old and the new mouse position repainted, the smaller first; -1, -1 all of it.
    void SetHairPosition(int from, int to);

private:
    void Draw(HDC dc, const Rect& client) const override;
    // From here on, rectangles and points are given as for a horizontal ruler.
    void DrawBackground(HDC dc, Point extent) const;
    void DrawScale(HDC dc, Point extent) const;
    void DrawLabel(HDC dc, int start, int width, const std::string& text) const;
    void DrawHairLine(HDC dc) const;
    void DrawLine(HDC dc, const Pen& pen, Point from, Point to) const;
    Rect Oriented(const Rect& rect) const;
    // Where the canvas begins, across the ruler.
    int ComputeHairBase() const;

    ovkMeasurementUnits units_ = ovkUnitsMilimeter;
    THairLine hair_;
    HWND canvas_ = nullptr;
    bool corner_ = false;
};

} // namespace ovk
