#pragma once
// The main window's controls and menus as typed handles, built once with the window under
// their designed names, and the captions of a language set on them.
class QMenuBar;
class QWidget;
class QAction;

namespace menukit {
class VbMenu;
}

namespace platform {
class VbCommandButton;
class VbComboBox;
class VbFileListBox;
class VbFrame;
class VbLabel;
class VbListView;
class VbMultiLineBox;
class VbPicture;
class VbScrollBar;
class VbTextBox;
}

namespace ic {

struct Captions;

// The menus and their items.
struct Form1Menus {
    menukit::VbMenu* Menu1 = nullptr;
    QAction* M1New = nullptr;
    QAction* M1Datasheet = nullptr;
    QAction* M1Print = nullptr;
    QAction* M1Exit = nullptr;
    menukit::VbMenu* Menu2 = nullptr;
    QAction* M2Edit = nullptr;
    QAction* M2Clear = nullptr;
    menukit::VbMenu* M2Search = nullptr;
    QAction* M2SearchDetail = nullptr;
    QAction* M2SearchTyp = nullptr;
    QAction* M2SearchCase = nullptr;
    QAction* M2SearchPin = nullptr;
    menukit::VbMenu* Menu3 = nullptr;
    QAction* M3InfoFolder = nullptr;
    menukit::VbMenu* M3Skin = nullptr;
    QAction* M3SkinXP = nullptr;
    QAction* M3SkinStandard = nullptr;
    QAction* M3SkinButton = nullptr;
    QAction* M3SkinGradient = nullptr;
    menukit::VbMenu* M3Lang = nullptr;
    QAction* M3LangDE = nullptr;
    QAction* M3LangFR = nullptr;
    QAction* M3LangNL = nullptr;
    QAction* M3LangUK = nullptr;
    menukit::VbMenu* Menu4 = nullptr;
    QAction* M4Help = nullptr;
    QAction* M4Note = nullptr;
    menukit::VbMenu* M4Gate = nullptr;
    QAction* M4GateAND = nullptr;
    QAction* M4GateEXNOR = nullptr;
    QAction* M4GateEXOR = nullptr;
    QAction* M4GateNAND = nullptr;
    QAction* M4GateNOR = nullptr;
    QAction* M4GateOR = nullptr;
    QAction* M4About = nullptr;
};

// The controls of the client area, in their designed places (in twips).
struct Form1Controls {
    platform::VbListView* ListView1 = nullptr;
    platform::VbFrame* Frame3 = nullptr;
    platform::VbTextBox* txtSuch = nullptr;
    platform::VbCommandButton* cmdUp = nullptr;
    platform::VbCommandButton* cmdDown = nullptr;
    platform::VbFrame* Frame7 = nullptr;
    platform::VbTextBox* txtMenge = nullptr;
    platform::VbScrollBar* VScroll1 = nullptr;
    platform::VbCommandButton* cmdSafe = nullptr;
    platform::VbLabel* lblType = nullptr;
    platform::VbFrame* Frame5 = nullptr;
    platform::VbTextBox* txtType = nullptr;
    platform::VbFrame* Frame6 = nullptr;
    platform::VbComboBox* cboCase = nullptr;
    platform::VbFileListBox* File1 = nullptr;
    platform::VbFrame* Frame1 = nullptr;
    platform::VbMultiLineBox* txtNote = nullptr;
    platform::VbTextBox* txtNote2 = nullptr;
    platform::VbTextBox* txtPin2 = nullptr;
    platform::VbFrame* Frame2 = nullptr;
    platform::VbMultiLineBox* txtPin = nullptr;
    platform::VbPicture* PicCase = nullptr;
    platform::VbFrame* Frame4 = nullptr;
    platform::VbFileListBox* FileInfo = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbCommandButton* cmdOK2 = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;
    platform::VbPicture* Image1 = nullptr;
    // Working controls below the client area: the record's encoded text on its way to a
    // box, and the language code.
    platform::VbTextBox* Temp = nullptr;
    platform::VbLabel* lblLang = nullptr;
};

// The menus and items of the bar, each under its designed name, captioned as designed.
Form1Menus buildForm1Menus(QMenuBar* bar);
// The controls of the client area, each under its designed name.
Form1Controls buildForm1Controls(QWidget* client);
// Sets the captions of a caption set on the menus, the frames, the buttons and the title.
void setForm1Captions(QWidget& window, const Form1Menus& menus, const Form1Controls& controls, const Captions& c);

} // namespace ic
