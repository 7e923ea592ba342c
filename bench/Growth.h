#pragma once

// How the cost of a piece of work grows with the drawing.

#include "Sheet.h"

namespace ovk::bench {

// Prepares a drawing of `count` shapes on an empty sheet, times the work on it, and checks the outcome.
using Scenario = Seconds(Sheet& sheet, int count, Mix mix);

Scenario AddAndColor;
// Rectangles only, with rendering on and the paint that follows when the host's thread reads messages again.
Scenario AddAndColorOnScreen;
Scenario SaveAndLoad;
Scenario SelectMoveAndUndo;
Scenario VisitEach;
Scenario MoveAllAndRepaint;
Scenario GroupAndUngroup;
Scenario CopyAndPaste;
Scenario DeleteAllAndUndo;
// Each shape gets a name of its own, as a host gives it: the control checks that no other shape has it.
Scenario NameEach;

// kFewShapes look-ups by name in a drawing of kManyShapes named shapes, against in one of kFewShapes.
Comparison LookUpsInManyAgainstInFew();

// kManyShapes against kFewShapes: work that is linear gives 10, and quadratic work 100.
Comparison ManyAgainstFew(Scenario& scenario, Mix mix);
// Adding and colouring kFewShapes rectangles, on the screen against with rendering off.
Comparison OnScreenAgainstOff();

// Setting and reading a rectangle's plain text of kLongText characters, against doing it kLongText / kShortText times
// with texts of kShortText: work that is linear in the text's length gives 1.
Comparison LongTextAgainstShort();

// What the process's heaps grow by, their own bookkeeping included.
double BytesPerShape();

} // namespace ovk::bench
