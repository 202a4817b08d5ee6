/*
 * Asks the user a question in a modal box and returns the answer as a VB number. MsgBox() fills in
 * the title and calls show() on whatever messageBoxes() returns: the installed object or the
 * built-in Qt one. The Qt one decodes the style number into a MsgBoxLayout, sets up a QMessageBox
 * from it and translates the clicked button back.
 */
#include "platform/gui/msgbox.h"

#include "platform/core/app.h"
#include "platform/gui/forms.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// Not owned: the object has to live until another one or nullptr is installed.
MessageBoxes* installedBoxes = nullptr;

QMessageBox::StandardButton standardButton(int answer)
{
    switch (answer) {
    case vbCancel: return QMessageBox::Cancel;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon qtIcon(MsgBoxIcon icon)
{
    switch (icon) {
    case MsgBoxIcon::Critical: return QMessageBox::Critical;
    case MsgBoxIcon::Question: return QMessageBox::Question;
    case MsgBoxIcon::Exclamation: return QMessageBox::Warning;
    case MsgBoxIcon::Information: return QMessageBox::Information;
    case MsgBoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// The style is cut into bit groups: 0x07 for the buttons, 0x70 for the icon, 0x300 for the default
// button. For example 292 = 4 + 32 + 256 gives Yes/No, the question icon and index 1, so No is
// preselected.
MsgBoxLayout decodeMsgBoxStyle(int style)
{
    MsgBoxLayout layout;
    switch (style & 0x07) {
    case vbOKCancel:
        layout.buttons = MsgBoxButtons::OKCancel;
        layout.answers = {vbOK, vbCancel};
        layout.escapeButton = vbCancel;
        break;
    case vbYesNoCancel:
        layout.buttons = MsgBoxButtons::YesNoCancel;
        layout.answers = {vbYes, vbNo, vbCancel};
        layout.escapeButton = vbCancel;
        break;
    case vbYesNo:
        layout.buttons = MsgBoxButtons::YesNo;
        layout.answers = {vbYes, vbNo};
        layout.escapeButton = vbNo;
        break;
    default:
        layout.buttons = MsgBoxButtons::OKOnly;
        layout.answers = {vbOK};
        layout.escapeButton = vbOK;
        break;
    }
    switch (style & 0x70) {
    case vbCritical: layout.icon = MsgBoxIcon::Critical; break;
    case vbQuestion: layout.icon = MsgBoxIcon::Question; break;
    case vbExclamation: layout.icon = MsgBoxIcon::Exclamation; break;
    case vbInformation: layout.icon = MsgBoxIcon::Information; break;
    default: layout.icon = MsgBoxIcon::None; break;
    }
    const int defaultIndex = (style & 0x300) >> 8; // 0 first, 1 second, 2 third
    // Yes/No with index 2 has only two answers and falls back to Yes.
    layout.defaultButton = defaultIndex < layout.answers.size() ? layout.answers[defaultIndex] : layout.answers[0];
    return layout;
}

void QtMessageBoxes::configure(QMessageBox& box, const QString& text, int style, const QString& title)
{
    const MsgBoxLayout layout = decodeMsgBoxStyle(style);
    box.setWindowTitle(title);
    // Left to detect the format itself, Qt could take text with tags in it for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(qtIcon(layout.icon));
    QMessageBox::StandardButtons buttons;
    for (int answer : layout.answers)
        buttons |= standardButton(answer);
    // The buttons must exist before the next two calls, which look them up in the box.
    box.setStandardButtons(buttons);
    box.setDefaultButton(standardButton(layout.defaultButton));
    box.setEscapeButton(standardButton(layout.escapeButton));
    // One object focused, the button; the default button takes the focus when the box opens.
    keepButtonPanelsUnfocused(&box);
}

int QtMessageBoxes::show(const QString& text, int style, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    configure(box, text, style, title);
    // Runs an event loop of its own until the box closes, so timers and other events are still
    // handled and may change the caller's state meanwhile.
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    case QMessageBox::Ok: return vbOK;
    // Reached when no known button was clicked; a Yes/No box then answers No.
    default: return decodeMsgBoxStyle(style).escapeButton;
    }
}

// The choice is made anew at each call, so a newly installed object serves the next box.
MessageBoxes& messageBoxes()
{
    static QtMessageBoxes qtBoxes;
    return installedBoxes ? *installedBoxes : qtBoxes;
}

void setMessageBoxes(MessageBoxes* boxes) { installedBoxes = boxes; }

int MsgBox(const QString& text, int style, const QString& title)
{
    return messageBoxes().show(text, style, title.isEmpty() ? AppInfo::title() : title);
}

} // namespace platform
