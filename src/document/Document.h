#pragma once

#include "document/Codes.h"
#include "document/DocumentOwner.h"
#include "document/Settings.h"
#include "document/editing/EditState.h"
#include "document/undo/CommandHistory.h"
#include "document/view/PageBitmap.h"
#include "model/ObstacleIndex.h"
#include "model/Shape.h"
#include "platform/Window.h"

namespace ovk {

enum class ShapeSet { All, Selection };
// Drawing for a printer may need bitmaps, which memory can refuse.
enum class PrinterDrawing { Drawn, NoBitmap, Failed };
enum class FileType : int { Ovd = 1, Emf = 2, Bmp = 3, Png = 4 };

// The host's translation of the dialogs' texts.
struct TLabelFile {
    std::string Text;
    bool ShowErrors = false;
};

// The outcome of reading a list of texture files.
struct TTextureReport {
    std::string Text;
    int Count = 0;
    int OkCount = 0;
};

// The drawing of one control with its view, selection and history. Listed here is what the control, the object
// model and the dialogs call; what only the document's own files need are free functions in their headers.
// Shapes are named by key. Setters refuse values out of range silently.
class TDrawDocument final : public TDocumentSettings, public TShapeHost {
public:
    explicit TDrawDocument(TDocumentOwner& owner);
    TDrawDocument(const TDrawDocument&) = delete;
    TDrawDocument& operator=(const TDrawDocument&) = delete;
    ~TDrawDocument();

    // The canvas window calls these as it comes and goes.
    void AttachCanvas(HWND canvas);
    void DetachCanvas();

    // View
    TViewState GetViewState() const override;
    int TwipsToPixels(int twips) const;
    int PixelsToTwips(int pixels) const;
    int UserToTwips(float value) const;
    // Always a whole number of units.
    double TwipsToUser(int twips) const;
    void SetMeasurementUnits(int units);
    // In canvas twips; all zero without a window.
    Rect GetVisibleRect() const;
    void SetZoom(int percent);
    void CenterPageHorizontally();
    void CenterPageVertically();
    void SetRotateContents(bool rotate);

    // Page
    bool SetPageWidth(int width);
    bool SetPageHeight(int height);
    void SetHorizontalGridSpacing(int spacing);
    void SetVerticalGridSpacing(int spacing);

    // Painting. The canvas window is only marked, and paints when its thread next reads messages.
    void RepaintAll();
    void RepaintSelection();
    // Into `dc` at once, or marks the canvas window without one. The area is in window pixels; all zero means
    // everything.
    void Repaint(HDC dc, const Rect& area);
    // Paints what is marked at once, where the window's pixels must be current.
    void PaintPending();
    // To be called after any change of what the canvas shows.
    void MarkPageStale();
    // To a canvas point, for a scroll bar's SB_ code.
    void Scroll(Point origin, int scrollCode);

    // Drawing into other devices
    PrinterDrawing DrawShapeSet(HDC printer, ShapeSet which);
    // What the window shows; false, and nothing drawn, without a window.
    bool DrawToHDC(HDC dc);
    // The first selected shape; false when there is none.
    bool DrawShapeToHDC(HDC dc, Point at);
    // The rectangle is in canvas pixels at the current zoom.
    void DrawRectangleToHDC(HDC dc, const Rect& rect, Point at);

    // Modes and keys
    ovkEditMode GetEditMode() const override { return Editing.Mode; }
    // Text typed in place joins the drawing as Enter would have it: selected, as one step to undo, and with the
    // host told. Whatever reads, stores or changes the drawing or its history for a host calls this first.
    void FinishTyping();
    // These three finish typed text, drop any other unfinished shape and release the mouse.
    void SetEditMode(ovkEditMode mode);
    void SetCreationType(ovkShapeType type);
    void SetCreationPolygonType(ovkPolygonTypes type);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT character);

    // Codes
    // Nothing for a code that cannot be read.
    std::optional<int> GetEnvProp(EnvProp code) const;
    void SetEnvProp(EnvProp code, int value);
    TOpResult WindowOp(Op code, const TOpInput& input = 0);

    // Shape properties; not undoable
    void SetShapeProp(const TShapeIDList& keys, Prop code, const TPropertyValue& value = {});
    // Without the repaint.
    void SetShapePropBatch(const TShapeIDList& keys, Prop code, const TPropertyValue& value = {});
    // Of the first listed shape. A connector first follows its ends, as it would if the window had painted.
    std::optional<TPropertyValue> GetShapeProp(const TShapeIDList& keys, Prop code, int argument = 0);

    // Shapes and the selection
    void DeleteSelection();
    // The group's key, or kNone.
    int GroupSelection();
    // False when nothing is selected.
    bool UngroupSelection();
    // The connector's key.
    int LinkShapes(int firstKey, int secondKey);

    // Undo
    void Undo();
    void Redo();
    // Applies the selection's pending changes to its copies and commits the copies as one step.
    void RecordUndoStep();

    // Ports
    std::optional<Point> GetPortPoint(TPortRef port) const override;
    int GetPortAngle(TPortRef port) const override;
    std::optional<TFoundPort> FindPortNearPoint(Point point, int excludedKey) const override;
    std::span<const Rect> GetObstacles() const override;
    const TObstacleIndex* GetObstacleIndex() const override;
    void BoundsChanged() const override { pickAreas_.reset(); }
    // To be called after any change of the shapes; NotifyModified does.
    void ForgetObstacles()
    {
        obstacles_.reset();
        obstacleIndex_.reset();
        pickAreas_.reset();
    }
    // Those of the shapes in list order, so that looking for a shape under a point need not visit every one.
    std::span<const Rect> GetPickAreas() const;

    // Files, blobs and the clipboard. What fails sets Error and leaves the drawing and the old file as they were.
    bool LoadDocument(const std::string& path);
    bool SaveAs(const std::string& path, FileType type);
    bool ReadFromBlob(HGLOBAL blob);
    // The caller owns the block; null on failure.
    HGLOBAL WriteToBlob();
    // False when nothing is selected, and when the copy failed, which `failure` then tells of.
    bool CopyToClipboard(std::optional<TDrawError>* failure = nullptr);
    bool PasteFromClipboard();
    std::optional<TTextureReport> ReadTexturesFromFile(const std::string& path);

    // Exports of an area. It is given in user units: all 0 is the page, all -1 the canvas.
    // In page twips.
    Rect GetExportRect(const Rect& area) const;
    bool WritePartOfBitmap(const std::string& path, Size image, const Rect& area);
    bool WriteImageMap(const std::string& path, const std::string& mapName, Size image, const Rect& area);

    // Dialogs; the definitions are in dialogs/.
    void TextureDialog();
    void PatternDialog();
    void LineDialog();
    void ArrowsDialog();
    void GradientDialog();
    void LensDialog();
    void ShadowDialog();
    void FontDialog();
    bool EditTextDialog();
    bool EditTextBox(int key);
    bool EditShapeText(const TShapeIDList& keys);
    bool WriteLabelsTemplate(const std::string& path);
    bool ReadDialogBoxLabels(const std::string& path, bool showErrors);

    HWND GetRichEdit() const override { return RichEdit; }

    TDocumentOwner& Owner;
    HWND Canvas = nullptr;
    // Children of the canvas that are never shown: one takes what the user types, the other formats rich text.
    OwnedWindow TypingEdit;
    OwnedWindow RichEdit;

    TShapeList Shapes;
    // One more for every drawing that reading put in place of another. A key names a shape of one drawing only.
    int DrawingsRead = 0;
    // Copies of the selected shapes, in z order. The mouse and the dialogs change these, and RecordUndoStep
    // commits them.
    TShapeList Selection;
    int LastShapeID = 0;
    int KeyCeiling = kMaxShapeKey; // the keys after LastShapeID are free up to here
    TCommandHistory History;

    TEditState Editing;
    TDragState Drag;

    TPageBitmap PageBitmap;
    // Every paint of the window goes through this, so that a repaint makes no bitmap of its own.
    std::optional<Offscreen> WindowBuffer;
    bool WindowStale = true;   // something changed since the whole window was painted
    bool WindowMarked = false; // all of the window waits for its paint message
    bool LinksMayLag = false;  // a change was marked for painting since the connectors last followed their ends

    TDrawError Error;
    TLabelFile Labels;
    std::vector<std::string> TextureNames;

private:
    // A top-level shape, or a member of a group at any depth; null when no shape has the key.
    const TShape* FindShapeOrMember(int key) const;

    // Worked out when a connector asks, so that changing one shape visits no other.
    mutable std::optional<std::vector<Rect>> obstacles_;
    mutable std::optional<TObstacleIndex> obstacleIndex_; // of obstacles_
    mutable int obstacleZoom_ = 0;                        // bounds leave room for handles, whose size is in pixels
    mutable std::optional<std::vector<Rect>> pickAreas_;
    mutable TViewState pickView_; // the pick width is in pixels
    // From a member's key to that of its top-level group; only a hint, which is checked at each use.
    mutable std::unordered_map<int, int> topLevelKeys_;
};

} // namespace ovk
