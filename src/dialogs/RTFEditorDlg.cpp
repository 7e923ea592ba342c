/*
 * Lets the user edit RTF in a rich edit control, with combo boxes, a tool bar and a context menu
 * for the format. Text streams in when the dialog opens and out again on its OK button. Commands
 * go through OnCommand to the setters, which change the format of the selection and then call
 * UpdateControls. Changes of text or selection lead there as well, so the controls are filled from
 * the editor's own format rather than from a copy. Keyboard focus steers this: the controls are
 * only brought up to date while the editor has it.
 */
#include "dialogs/RTFEditorDlg.h"

#include "DialogIds.h"
#include "ResourceIds.h"
#include "platform/Resources.h"

#include <cstdlib>

namespace ovk {
namespace {

constexpr char kTypingFace[] = "Arial";
constexpr char kTypingSize[] = "8";
constexpr const char* kSizes[] = {"6",  "7",  "8",  "9",  "10", "11", "12", "14",  "16",
                                  "18", "20", "22", "24", "36", "48", "72", "100", "150"};

constexpr int kImageWidth = 12;
constexpr COLORREF kImageBackground = RGB(192, 192, 192);
constexpr int kToolBarGap = 4; // pixels from the colour box
// The bar stands out this many pixels above and below the colour box, and its buttons are as much less high.
constexpr int kToolBarOverhang = 3;

// A button switches either an effect or the alignment.
struct TToolButton {
    int Command;
    // Zero marks an alignment button; OnCommand and UpdateControls tell the two kinds apart by
    // this alone.
    DWORD Effect = 0; // CFE_, which is also its CFM_ mask
    WORD Alignment = 0;
};

// In the order of the images.
constexpr TToolButton kToolButtons[] = {
    {ID_TEXT_BOLD, CFE_BOLD},    {ID_TEXT_ITALIC, CFE_ITALIC},  {ID_TEXT_UNDERLINE, CFE_UNDERLINE},
    {ID_TEXT_LEFT, 0, PFA_LEFT}, {ID_TEXT_RIGHT, 0, PFA_RIGHT}, {ID_TEXT_CENTER, 0, PFA_CENTER},
};

template <class T>
LPARAM ToLParam(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

void AddToolButtons(HWND toolBar)
{
    std::vector<TBBUTTON> buttons;
    int image = 0;
    for (const TToolButton& button : kToolButtons) {
        // A separator parts the effects from the alignments. It takes no image, so the count goes
        // on and ID_TEXT_LEFT gets image 3.
        if (button.Command == ID_TEXT_LEFT)
            buttons.push_back({.fsStyle = BTNS_SEP});
        buttons.push_back({image++, button.Command, TBSTATE_ENABLED, BTNS_BUTTON});
    }
    // The tool bar learns from this size which layout of TBBUTTON it is given, so it must come
    // before the buttons are added.
    SendMessageA(toolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(toolBar, TB_ADDBUTTONSA, buttons.size(), ToLParam(buttons.data()));
}

int CALLBACK AddTrueTypeFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM list) noexcept
{
    if (type & TRUETYPE_FONTTYPE)
        SendMessageA(reinterpret_cast<HWND>(list), CB_ADDSTRING, 0, ToLParam(font->lfFaceName));
    // Anything but zero goes on to the next font family.
    return TRUE;
}

// Empty without a selection. The box's own text lags behind while it notifies.
std::string SelectedText(HWND combo)
{
    const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR)
        return {};
    std::string text(SendMessageA(combo, CB_GETLBTEXTLEN, index, 0), '\0');
    // The length asked for above may be larger than the real one, so the text is cut to what was
    // actually copied.
    text.resize(SendMessageA(combo, CB_GETLBTEXT, index, ToLParam(text.data())));
    return text;
}

} // namespace

INT_PTR CRTFEditorDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && wParam == IDC_RICH_TEXT)
        OnEditorNotification(*reinterpret_cast<const NMHDR*>(lParam));
    const INT_PTR result = TTranslatedDialog::HandleMessage(message, wParam, lParam);
    return message == WM_INITDIALOG ? FALSE : result; // the editor keeps the focus
}

void CRTFEditorDlg::OnInitDialog()
{
    color_.Subclass(Item(IDC_COLOR));
    FillLists();
    if (!CreateToolBar())
        return End(IDCANCEL);

    SendToItem(IDC_RICH_TEXT, EM_EXLIMITTEXT, 0, MAXLONG); // or a long text would come back cut short
    StreamTextIn(Item(IDC_RICH_TEXT), rtf_, SF_RTF);
    if (SendToItem(IDC_FONT_FACE, CB_FINDSTRING, -1, ToLParam(kTypingFace)) != CB_ERR)
        SetFace(kTypingFace);
    SetSize(kTypingSize);
    // A rich edit control sends none of these until asked. Asking this late keeps the loading and
    // formatting above from notifying the dialog.
    SendToItem(IDC_RICH_TEXT, EM_SETEVENTMASK, 0, ENM_CHANGE | ENM_SELCHANGE | ENM_MOUSEEVENTS);
    FocusEditor();
}

void CRTFEditorDlg::FillLists() const
{
    EnumFontFamiliesA(WindowDC(Handle()), nullptr, AddTrueTypeFace, ToLParam(Item(IDC_FONT_FACE)));
    for (const char* size : kSizes)
        SendToItem(IDC_FONT_SIZE, CB_ADDSTRING, 0, ToLParam(size));
}

// In the row of the combo boxes, from the last of them to the editor's right edge.
bool CRTFEditorDlg::CreateToolBar()
{
    const Rect colorBox = BoundsInParent(Item(IDC_COLOR));
    const Rect bounds =
        Rect(colorBox.right + kToolBarGap, colorBox.top, BoundsInParent(Item(IDC_RICH_TEXT)).right, colorBox.bottom)
            .Inflated(0, kToolBarOverhang);
    // The CCS_ styles keep the common control from moving and sizing itself along the parent's
    // edge. The identifier goes in place of a menu, as for all child windows, and lets
    // UpdateControls reach the bar through SendToItem.
    const HWND toolBar =
        CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr,
                        WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN,
                        bounds.left, bounds.top, bounds.Width(), bounds.Height(), Handle(),
                        reinterpret_cast<HMENU>(IDC_TEXT_TOOLBAR), ModuleInstance(), nullptr);
    // A tool bar does not own its image list, so the list is held in a member that outlives this
    // method.
    images_.Reset(ImageList_LoadImageA(ModuleInstance(), MAKEINTRESOURCEA(IDB_TEXT_TOOLBAR), kImageWidth, 0,
                                       kImageBackground, IMAGE_BITMAP, LR_CREATEDIBSECTION));
    if (!toolBar || !images_)
        return false;
    SendMessageA(toolBar, TB_SETIMAGELIST, 0, ToLParam(images_.Get()));
    AddToolButtons(toolBar);
    // Padding would keep a button that much larger than its image, whatever size it is given.
    SendMessageA(toolBar, TB_SETPADDING, 0, MAKELPARAM(0, 0));
    // With a colour box 21 pixels high, the bar is 27, its client area 21 once TToolBarBorders has
    // taken 3 off at the top and bottom, and a button 18.
    const int button = colorBox.Height() - kToolBarOverhang;
    SendMessageA(toolBar, TB_SETBUTTONSIZE, 0, MAKELPARAM(button, button));
    return toolBarBorders_.Attach(toolBar);
}

bool TToolBarBorders::Attach(HWND toolBar)
{
    // The size stays the same, so without SWP_FRAMECHANGED there would be no WM_NCCALCSIZE and the
    // strips would not be cut out. It has to follow the subclassing, or the message would miss
    // HandleMessage.
    return Subclass(toolBar) &&
           SetWindowPos(toolBar, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

LRESULT TToolBarBorders::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCALCSIZE) {
        const LRESULT result = Window::HandleMessage(message, wParam, lParam);
        // Either form of the message has the client area first.
        RECT& client = *reinterpret_cast<RECT*>(lParam);
        client.top += kToolBarOverhang;
        client.bottom -= kToolBarOverhang;
        return result;
    }
    if (message == WM_NCPAINT) {
        // The strips lie outside the client area, so the tool bar's own painting does not reach
        // them. Coordinates here start at the window's corner, hence only the extent is used.
        Rect window;
        GetWindowRect(Handle(), &window);
        const Size size = window.Extent();
        const WindowDC dc(Handle(), WindowDC::Area::Whole);
        for (const Rect& strip :
             {Rect(0, 0, size.cx, kToolBarOverhang), Rect(0, size.cy - kToolBarOverhang, size.cx, size.cy)})
            FillRect(dc, &strip, GetSysColorBrush(COLOR_BTNFACE));
        return 0;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

bool CRTFEditorDlg::OnCommand(int id, int notification)
{
    if (const TToolButton* button = std::ranges::find(kToolButtons, id, &TToolButton::Command);
        button != std::end(kToolButtons)) {
        if (button->Effect)
            ToggleEffect(button->Effect);
        else
            SetAlignment(button->Alignment);
        return true;
    }
    switch (id) {
    case IDC_RICH_TEXT_OK:
        // The text is taken while the editor still exists, and only here, so after any other way
        // out GetRTFText still returns what the dialog was given.
        rtf_ = StreamTextOut(Item(IDC_RICH_TEXT), SF_RTF);
        End(IDOK);
        return true;
    case IDC_FONT_FACE:
        OnFaceCommand(notification);
        return true;
    case IDC_FONT_SIZE:
        OnSizeCommand(notification);
        return true;
    case IDC_COLOR:
        if (notification == CBN_SELENDOK) {
            // The mask limits the change to the colour; a selection with several faces or sizes
            // keeps them.
            SetCharFormat({.dwMask = CFM_COLOR, .crTextColor = color_.GetColor()});
            FocusEditor();
        }
        return true;
    case IDC_RICH_TEXT:
        if (notification == EN_CHANGE)
            UpdateControls();
        return true;
    case ID_TEXT_COPY:
        SendToItem(IDC_RICH_TEXT, WM_COPY);
        return true;
    case ID_TEXT_CUT:
        SendToItem(IDC_RICH_TEXT, WM_CUT);
        return true;
    case ID_TEXT_PASTE:
        SendToItem(IDC_RICH_TEXT, WM_PASTE);
        return true;
    case ID_TEXT_SELECT_ALL:
        SendToItem(IDC_RICH_TEXT, EM_SETSEL, 0, -1);
        return true;
    default:
        return Dialog::OnCommand(id, notification);
    }
}

void CRTFEditorDlg::OnOK()
{
    // Enter applies a size typed into the box and goes back to the text instead of closing the
    // dialog.
    SetSize(ItemText(IDC_FONT_SIZE));
    FocusEditor();
}

void CRTFEditorDlg::OnFaceCommand(int notification)
{
    // Moving through the list already applies each face, while the focus stays in the box; only a
    // final choice leads back to the editor.
    if (notification == CBN_SELCHANGE || notification == CBN_SELENDOK)
        SetFace(SelectedText(Item(IDC_FONT_FACE)));
    if (notification == CBN_SELENDOK)
        FocusEditor();
}

void CRTFEditorDlg::OnSizeCommand(int notification)
{
    // A choice from the list is read from the list, a typed size from the box when it loses the
    // focus.
    if (notification == CBN_SELCHANGE)
        SetSize(SelectedText(Item(IDC_FONT_SIZE)));
    else if (notification == CBN_KILLFOCUS)
        SetSize(ItemText(IDC_FONT_SIZE));
}

void CRTFEditorDlg::OnEditorNotification(const NMHDR& notification)
{
    if (notification.code == EN_SELCHANGE)
        UpdateControls();
    else if (notification.code == EN_MSGFILTER &&
             reinterpret_cast<const MSGFILTER&>(notification).msg == WM_RBUTTONDOWN)
        ShowContextMenu();
}

void CRTFEditorDlg::ShowContextMenu() const
{
    // The resource is a menu bar, of which only the first submenu can pop up. Destroying the bar
    // on return destroys the submenu with it. The chosen item arrives in OnCommand.
    const UniqueHandle<HMENU, DestroyMenu> menu(LoadMenuA(ModuleInstance(), MAKEINTRESOURCEA(IDR_TEXT_MENU)));
    const HMENU popup = GetSubMenu(menu, 0);
    CHARRANGE selection{};
    SendToItem(IDC_RICH_TEXT, EM_EXGETSEL, 0, ToLParam(&selection));
    if (selection.cpMin == selection.cpMax) {
        EnableMenuItem(popup, ID_TEXT_COPY, MF_GRAYED);
        EnableMenuItem(popup, ID_TEXT_CUT, MF_GRAYED);
    }
    if (!SendToItem(IDC_RICH_TEXT, EM_CANPASTE))
        EnableMenuItem(popup, ID_TEXT_PASTE, MF_GRAYED);
    Point at{};
    GetCursorPos(&at);
    TrackPopupMenu(popup, TPM_LEFTALIGN, at.x, at.y, 0, Handle(), nullptr);
}

void CRTFEditorDlg::FocusEditor()
{
    // The focus moves first, as UpdateControls does nothing while it is elsewhere. Leaving the
    // size box also sends CBN_KILLFOCUS, which applies the size typed there.
    SetFocus(Item(IDC_RICH_TEXT));
    UpdateControls();
}

void CRTFEditorDlg::UpdateControls()
{
    // The setters also get here while a combo box is in use; filling the boxes then would
    // overwrite what the user is choosing or typing.
    if (GetFocus() != Item(IDC_RICH_TEXT))
        return;
    const CHARFORMATA format = GetCharFormat();
    color_.SetColor(format.crTextColor);
    // No face for mixed faces or one that is not listed: an empty name would find the first item, and a failed
    // search would leave the last face up.
    if (!(format.dwMask & CFM_FACE) ||
        SendToItem(IDC_FONT_FACE, CB_SELECTSTRING, -1, ToLParam(format.szFaceName)) == CB_ERR)
        SendToItem(IDC_FONT_FACE, CB_SETCURSEL, -1);

    // Leaving the box applies what it shows, so it shows the size itself, listed or not, and nothing for mixed sizes.
    const std::string size = format.dwMask & CFM_SIZE ? std::to_string(format.yHeight / kTwipsPerPoint) : "";
    // Selecting an entry rewrites the box's text, so the text is set afterwards. For 13 points,
    // which is not listed, the search gives -1, which clears the selection, and the box then shows
    // 13.
    SendToItem(IDC_FONT_SIZE, CB_SETCURSEL, SendToItem(IDC_FONT_SIZE, CB_FINDSTRINGEXACT, -1, ToLParam(size.c_str())));
    SetItemText(IDC_FONT_SIZE, size);

    PARAFORMAT paragraph{sizeof paragraph};
    SendToItem(IDC_RICH_TEXT, EM_GETPARAFORMAT, 0, ToLParam(&paragraph));
    for (const TToolButton& button : kToolButtons) {
        const bool checked =
            button.Effect ? (format.dwEffects & button.Effect) != 0 : paragraph.wAlignment == button.Alignment;
        SendToItem(IDC_TEXT_TOOLBAR, TB_CHECKBUTTON, button.Command, checked);
    }
}

CHARFORMATA CRTFEditorDlg::GetCharFormat() const
{
    CHARFORMATA format{sizeof format};
    SendToItem(IDC_RICH_TEXT, EM_GETCHARFORMAT, SCF_SELECTION, ToLParam(&format));
    return format;
}

void CRTFEditorDlg::SetCharFormat(CHARFORMATA format)
{
    // Filled in here so that callers need only name the mask and the values they change.
    format.cbSize = sizeof format;
    SendToItem(IDC_RICH_TEXT, EM_SETCHARFORMAT, SCF_SELECTION, ToLParam(&format));
    UpdateControls();
}

// Off only when all of the selection has it.
void CRTFEditorDlg::ToggleEffect(DWORD effect)
{
    const CHARFORMATA current = GetCharFormat();
    // The editor leaves an effect out of dwMask when the selection is mixed. Partly bold text
    // therefore turns bold throughout, and a second click, with mask and effect both set, clears
    // it.
    SetCharFormat({.dwMask = effect, .dwEffects = current.dwMask & current.dwEffects & effect ? 0 : effect});
}

void CRTFEditorDlg::SetFace(const std::string& face)
{
    if (face.empty())
        return;
    CHARFORMATA format{.dwMask = CFM_FACE};
    // One character less than the array holds, so the zero that the initialisation left at the end
    // still terminates a long name.
    face.copy(format.szFaceName, LF_FACESIZE - 1);
    SetCharFormat(format);
}

void CRTFEditorDlg::SetSize(const std::string& points)
{
    // Parsing stops at the first character that is not a digit: "12pt" gives 12 points, or 240
    // twips. An empty box, as shown for mixed sizes, gives 0 and changes nothing, and too large a
    // number is cut to the control's maximum.
    const int size = std::min<int>(std::strtol(points.c_str(), nullptr, 10), yHeightCharPtsMost);
    if (size >= 1)
        SetCharFormat({.dwMask = CFM_SIZE, .yHeight = size * kTwipsPerPoint});
}

void CRTFEditorDlg::SetAlignment(WORD alignment)
{
    // Only the alignment is in the mask, so indents and tabs stay as they are.
    PARAFORMAT format{sizeof format, PFM_ALIGNMENT};
    format.wAlignment = alignment;
    SendToItem(IDC_RICH_TEXT, EM_SETPARAFORMAT, 0, ToLParam(&format));
    UpdateControls();
}

} // namespace ovk
