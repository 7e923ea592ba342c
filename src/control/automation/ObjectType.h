/*
 * Numbers the kinds of automation object; a class hands its number to its TComClass, and hosts
 * tell objects apart by it.
 */
#pragma once

namespace ovk {

// What the ObjType of an automation object answers.
enum ovkObjectType : int {
    // Hosts compare against these values, so a new kind takes an unused number and the others
    // stay.
    ovkDrawControlObject = 1,
    ovkPagesObject = 11, // reserved
    ovkPageObject = 12,
    ovkShapesObject = 13,
    ovkShapeObject = 14,
    ovkFillObject = 15,
    ovkGuidelinesObject = 16,
    ovkGuidelineObject = 17,
    ovkSelectionObject = 18,
    ovkShapeRangeObject = 19,
    ovkLineObject = 21,
    ovkArrowsObject = 22,
    ovkLensObject = 23,
    ovkShadowObject = 24,
    ovkTextObject = 25,
    ovkConnectionObject = 28,
    ovkLockObject = 29,
    ovkFontObject = 30,
    ovkVerticesObject = 32,
    ovkVertexObject = 33,
    ovkHyperlinkObject = 35,
    ovkWindowObject = 36,
    ovkEnvironmentObject = 37,
};

} // namespace ovk
