#pragma once
#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace platform {

// The names a screen reader speaks for the controls of a window, in the window's current
// language, taken from what a sighted user reads:
// - a button, check box or option button: its caption, else its tooltip, else the name
//   source's text for it (setNameSource);
// - a text box, combo box, spin box, list or scroll bar: the label that heads it (a combo
//   box's heading label becomes its buddy, as Qt's combo box takes its caption from there) (a label
//   the program made its buddy (headWith), else the nearest label just above it or just left of it in the same
//   container, or a cell of a heading strip just above it, else a text that runs on behind
//   it, else the caption of the frame it stands in), else its tooltip, else the name
//   source's text for it;
// - a frame that draws its caption: the caption; a heading strip: its captions;
// - any other control the Tab key stops at (a picture): its tooltip, else the name
//   source's text for it.
// Names the program set itself are kept; names given here earlier are replaced, so a pass
// after a language switch speaks the new language.
void nameControls(QWidget* window);
// nameControls for every top-level window (after a language switch).
void nameAllWindows();

// The label that heads a control, chosen by the program where the nearest one is not it (a
// caption that comes in only on a later page): the label becomes the control's buddy, and the
// control is named from it at once; a label an earlier pass made the control's buddy gives
// way to it. With no control, the label heads nothing from then on (its control went for good).
void headWith(QLabel* label, QWidget* control);

// A hidden working control that other code reads and a user never meets (a box that holds a
// value between two steps): it speaks nothing, whatever label stands beside it.
void keepUnnamed(QWidget* control);

// A picture or rule that only decorates its window (the picture down a wizard's edge, an
// etched line): it stays on the screen, and a screen reader meets it as it meets a hidden
// control, not showing, so that it reads no unnamed object there.
void keepFromReaders(QWidget* decoration);

// A label that carries nothing while it is blank (a name or a unit that a later choice fills
// in, a spacer): a screen reader meets it as not showing while it is blank, and reads its
// text once it has one. A label that shows a result is not one: it is met blank too, so that
// its value is spoken where the reader expects it.
void keepFromReadersWhileBlank(QLabel* label);

// A caption drawn into a picture (the heading strip over the record fields) and the span,
// in the picture's own x, that it heads.
struct Heading {
    int left = 0;
    int width = 0;
    QString caption;
};
// Tells the names what a heading strip shows; the strip keeps the list until it is set again.
void setHeadings(QWidget* strip, const QList<Heading>& headings);

// Where the names of controls that show nothing to read (a picture button without a
// tooltip, a box whose heading is part of a picture) come from: the program's own texts in
// its current language. nullptr: none.
void setNameSource(std::function<QString(const QWidget*)> source);

// Where the descriptions of controls whose caption says too little (a button captioned with
// one letter) come from: the program's own texts in its current language, spoken after the
// name. nullptr: none. Descriptions the program set itself are kept.
void setDescriptionSource(std::function<QString(const QWidget*)> source);

// Lets frames speak their caption and announces plain-widget windows as windows; combo
// boxes keep Qt's own interface, which speaks the current item and takes the caption from
// the label whose buddy the box is (nameControls makes the heading label the buddy). Part of followDesktopConventions (platform/gui/desktop.h); once per program.
void installAccessibleInterfaces();

} // namespace platform
