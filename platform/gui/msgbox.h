#pragma once
#include <QList>
#include <QString>

class QMessageBox;

namespace platform {

// VB message box styles: the sum of the buttons, the icon and the default button.
enum MsgBoxStyle : int { vbOKOnly = 0, vbOKCancel = 1, vbYesNoCancel = 3, vbYesNo = 4,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64, vbDefaultButton2 = 256 };
// The answer: the button pressed.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

enum class MsgBoxIcon { None, Critical, Question, Exclamation, Information };
enum class MsgBoxButtons { OKOnly, OKCancel, YesNoCancel, YesNo };

// What a style number means. Button sets other than the four above (abort/retry/ignore,
// retry/cancel) are shown as OK only; a default button beyond the last button is the first.
struct MsgBoxLayout {
    MsgBoxIcon icon = MsgBoxIcon::None;
    MsgBoxButtons buttons = MsgBoxButtons::OKOnly;
    QList<int> answers;       // the buttons as MsgBoxResult values, left to right
    int defaultButton = vbOK; // the answer of the preselected button (Enter)
    int escapeButton = vbOK;  // the answer given by Escape or the close box
};
MsgBoxLayout decodeMsgBoxStyle(int style);

// Shows a message box and waits for the answer (a MsgBoxResult).
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const QString& text, int style, const QString& title) = 0;
};

// The modal QMessageBox: icon, buttons and default button from the style, plain text with
// its line breaks; Escape and the close box answer Cancel where there is one, else No
// (Yes/No) or OK.
class QtMessageBoxes : public MessageBoxes {
public:
    int show(const QString& text, int style, const QString& title) override;
    // Sets up a box as show() does, for callers that need the box itself.
    static void configure(QMessageBox& box, const QString& text, int style, const QString& title);
};

MessageBoxes& messageBoxes();                 // the installed one (Qt implementation by default)
void setMessageBoxes(MessageBoxes* boxes);    // nullptr restores the Qt implementation; not owned

// MsgBox text, style, title: an empty title shows the application title.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

} // namespace platform
