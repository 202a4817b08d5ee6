#pragma once
#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

namespace platform {

// Thin control classes that keep the semantics the windows were designed with, so that
// handlers read like their descriptions:
// - a Change runs when code sets the text or caption too, and only on a real change;
// - filling a list by code runs no handler and selects nothing;
// - setting a list index or a check box value by code runs its Click;
// - a length limit applies to typing and pasting only, never to text set by code;
// - text pasted or dropped into a box is taken whole or not at all (entry rule below).

// Enter in a form, where no focused command button took it (a command button takes Enter
// itself): the form's default button presses while it is enabled and visible. True when the
// key was used.
bool pressDefaultButton(QKeyEvent* e, QAbstractButton* defaultButton);

// A colour written the old way: &HBBGGRR, or &H800000nn for system colour nn.
QColor vbColor(quint32 value);
// The fixed system colours (index as in the old platform: 4 menu, 15 button face, ...).
QColor systemColor(int index);
constexpr quint32 kInfoBackground = 0x80000018u;   // tooltip background
constexpr quint32 kEditBackground = 0xFFFFC0u;     // 192,255,255
constexpr quint32 kListBackground = 0xC0E0FFu;     // 255,224,192

enum class VbAlign { Left, Right, Center };

// A box's key filter: takes the code of a typed character (8 Backspace, 13 Enter) and
// leaves it, replaces it or sets it to 0 (dropped).
using KeyFilter = std::function<void(int& keyAscii)>;

// The entry rule of every box. A typed character enters as the key filter gives it, and
// only when the data files' code page can hold it: typedCharacter answers the character
// that enters, 0 when none does.
int typedCharacter(int keyAscii, const KeyFilter& filter);
// True for a key pressed with Alt that would type a character: Alt with a letter is an
// access key (of a menu or a control) or nothing, and never types its letter into a box.
bool accessKeyPress(const QKeyEvent* e);
// Text that arrives whole (pasted by any means, dropped, committed by an input method)
// enters whole or not at all: each character goes through the key filter as if typed and
// enters as the filter gives it. nullopt when a character is dropped by the filter, cannot
// be typed into the box (a control character; in a multi-line box line breaks can) or lies
// outside the code page, or when the box's text, of which keptChars stay, would then pass
// limit (0 = none).
std::optional<QString> wholeEntry(QStringView text, const KeyFilter& filter, int limit, qsizetype keptChars,
                                  bool multiLine = false);
// Tells the user that an entry was refused: the system beep. Tests replace it with an
// action of their own; nullptr restores the beep.
void entryRefused();
void setEntryRefusedAction(std::function<void()> action);
// The Paste item of a line edit's standard context menu.
QAction* pasteAction(const QMenu* editMenu);
// wholeEntry, telling the user when the text is refused; an empty text is no entry.
std::optional<QString> takeWhole(QStringView text, const KeyFilter& filter, int limit, qsizetype keptChars,
                                 bool multiLine = false);

// Removes mnemonic ampersands: "&&" shows "&", "&x" shows "x".
QString stripMnemonic(const QString& caption);
// The caption that shows data as it is: every "&" doubled, so none underlines a letter
// (stripMnemonic gives the data back).
QString literalCaption(const QString& data);

void setBackColor(QWidget* w, const QColor& c);
void setForeColor(QWidget* w, const QColor& c);

// A label. A caption marks the character to underline with "&" ("&&" shows one "&"); a
// label that shows data (a record's type) is set not to use mnemonics and shows every "&".
class VbLabel : public QLabel {
    Q_OBJECT
public:
    explicit VbLabel(QWidget* parent = nullptr);
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setUseMnemonic(bool on);
    void setAlignment(VbAlign a);
    void setBorderSingle(bool on);
    void setTransparent(bool on);
    void setAutoSize(bool on);
    void setBackColor(const QColor& c) { platform::setBackColor(this, c); setTransparent(false); }
    void setForeColor(const QColor& c) { platform::setForeColor(this, c); }
    // A label a click switches (a comparison operator) works by keyboard too: Tab stops at
    // it, Space and Enter run its Click as a click does, and a screen reader meets it as a
    // button whose name is the caption, told of every change. The focus mark shows only
    // while the focus came by the keyboard, so the label looks as before to the mouse.
    void setKeyboardSwitch(bool on);
    bool keyboardSwitch() const { return m_switch; }
signals:
    void Change();
    void Click();
    void MouseMove();
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
private:
    void showCaption();
    void refit();
    void paintCaption(QPaintEvent* e);
    QString m_caption;
    bool m_autoSize = false;
    bool m_pressed = false;
    bool m_useMnemonic = true;
    bool m_switch = false;
    bool m_focusByKeyboard = false;
};

// A single-line text box. keyPress sees typed characters, Backspace (8) and Enter (13) as
// their character code and may drop (0) or replace the key.
class VbTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit VbTextBox(QWidget* parent = nullptr);
    QString text() const { return QLineEdit::text(); }
    void setText(const QString& t);
    void setTypingLimit(int chars) { m_limit = chars; }     // MaxLength, 0 = none
    int typingLimit() const { return m_limit; }
    void setLocked(bool on) { setReadOnly(on); }
    bool locked() const { return isReadOnly(); }
    void setAlignment(VbAlign a);
    void setBackColor(const QColor& c) { platform::setBackColor(this, c); }
    void setForeColor(const QColor& c) { platform::setForeColor(this, c); }
    KeyFilter keyPress;
    // Replaces TAB, CR and LF by blanks: a value stored from a box can never shift the
    // fields of a data file.
    QString storedText() const;
signals:
    void Change();
    void GotFocus();
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
private:
    // Inserts text arriving whole at the cursor, if the entry rule takes it.
    void enterWhole(const QString& text);
    int m_limit = 0;
};

// Drop-down list (Style 2) or editable drop-down (Style 0).
class VbComboBox : public QComboBox {
    Q_OBJECT
public:
    enum class Style { DropDownCombo, DropDownList };
    explicit VbComboBox(Style style, QWidget* parent = nullptr);
    void AddItem(const QString& item);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int i);                 // runs Click
    QString text() const { return currentText(); }
    void setText(const QString& t);
    void setTypingLimit(int chars);           // CB_LIMITTEXT
    void setLocked(bool on) { m_locked = on; }
    bool locked() const { return m_locked; }
    void setBackColor(const QColor& c);
    void setForeColor(const QColor& c) { platform::setForeColor(this, c); }
    KeyFilter keyPress;
    // Where the shown text is drawn: the edit field less its text margins.
    QRect textRect() const;
signals:
    void Change();
    void Click();
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void showPopup() override;
private:
    // Runs a typed key through keyPress into the edit field; true when it is dealt with.
    bool typedKey(QKeyEvent* ke);
    bool typedText(QInputMethodEvent* ie);
    // Inserts text arriving whole at the edit field's cursor, if the entry rule takes it.
    void enterWhole(const QString& text);
    void pasteWhole();
    void editContextMenu(QContextMenuEvent* e);
    // The item whose text the edit field shows; -1 for none, and for a drop-down list.
    int shownItem() const;
    bool styleHintOn(QStyle::StyleHint hint) const;
    // Makes the item shown (shownItem()) the current one, without events.
    void standOnItem(int shown);
    // A typed number that is no item of the list steps to its neighbour in the list's
    // order (-1 the one before, 1 the one after), as a step from a shown item does; false
    // when the box shows no number. Only for a box that shows no item.
    bool stepFromTypedValue(int direction);
    // Marks, in the opened list, the item a typed number that is no item stands at.
    void markTypedValue();
    Style m_style;
    bool m_locked = false;
    int m_limit = 0;
};

class VbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit VbCheckBox(const QString& caption, QWidget* parent = nullptr);
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }   // runs Click on a real change
    void setCaption(const QString& c) { setText(c); }
    // The caption's colour; the box and its tick keep the system's colours.
    void setForeColor(const QColor& c);
signals:
    void Click();
protected:
    void paintEvent(QPaintEvent* e) override;
private:
    QColor m_foreColor;
};

// The option buttons of one container are one exclusive group. Tab enters the group on its
// chosen button (on the first or last in Tab order while none is chosen) and the next Tab
// leaves it; the arrow keys choose the next (Down, Right) or previous (Up, Left) button of
// the group in Tab order, round from the last to the first, and run its Click.
class VbOptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit VbOptionButton(const QString& caption, QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool v);                         // True runs Click
    void setTextLeft(bool on) { setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight); }
signals:
    void Click();
protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
private:
    // The buttons of this button's group in Tab order, this one among them.
    QList<VbOptionButton*> group() const;
    // Leaves the Tab stop of the group on its chosen button only.
    void keepTabStopOnChoice();
};

// A frame with a caption drawn in its own font and colour; children keep their own fonts.
// The caption underlines the character after "&" unless the frame shows data.
class VbFrame : public QWidget {
    Q_OBJECT
public:
    explicit VbFrame(QWidget* parent = nullptr);
    QString caption() const { return m_caption; }
    // Repaints only the band the caption is drawn in.
    void setCaption(const QString& c);
    void setUseMnemonic(bool on) { m_useMnemonic = on; update(); }
    bool useMnemonic() const { return m_useMnemonic; }
    void setCaptionFont(const QFont& f) { m_captionFont = f; update(); }
    QFont captionFont() const { return m_captionFont; }
    void setCaptionColor(const QColor& c) { m_captionColor = c; update(); }
signals:
    void MouseMove();
protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
private:
    // The start of the caption that reaches past the frame's right edge: a caption of
    // megabytes is laid out no further than it shows.
    QString shownCaption() const;
    QString m_caption;
    QFont m_captionFont;
    QColor m_captionColor = Qt::black;
    bool m_useMnemonic = true;
};

class VbCommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit VbCommandButton(const QString& caption, QWidget* parent = nullptr);
    void setCaption(const QString& c) { setText(c); }
    QString caption() const { return text(); }
    void setPicture(const QImage& picture);
    // Where a caption is drawn; a caption wider than it wraps at blanks onto more lines.
    QRect captionRect() const;
signals:
    void Click();
protected:
    void paintEvent(QPaintEvent* e) override;
    // Enter presses the focused button, in any window, as Space does.
    void keyPressEvent(QKeyEvent* e) override;
};

// Picture box or image: the picture at its own size from the top left, clipped, or
// stretched to the control.
class VbPicture : public QWidget {
    Q_OBJECT
public:
    explicit VbPicture(QWidget* parent = nullptr);
    QImage picture() const { return m_picture; }
    void setPicture(const QImage& img) { m_picture = img; update(); }
    bool loadPicture(const QString& path);         // false (picture unchanged) on failure
    void clear()
    {
        if (m_picture.isNull())
            return;
        m_picture = QImage();
        update();
    }
    void setStretch(bool on) { m_stretch = on; update(); }
    void setBorder(bool on) { m_border = on; update(); }
    void setBackColor(const QColor& c) { m_back = c; update(); }
    QColor backColor() const { return m_back; }
signals:
    void Click();
protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    QImage m_picture;
    QColor m_back;
    bool m_stretch = false;
    bool m_border = false;
};

// A picture that only draws a rule (the thin line along a window's top edge, under the
// menu bar), placed in twips: it decorates, so a screen reader does not meet it
// (keepFromReaders). The caller gives it its colour or picture.
VbPicture* rulePicture(QWidget* parent, int left, int top, int width, int height);

// A vertical scroll bar. It is a Tab stop, and Up and Down step it as its upper and lower
// arrows do (towards Min and towards Max); a click on it leaves the focus where it is. While
// it has the focus it shows the focus mark.
class VbScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit VbScrollBar(QWidget* parent = nullptr);
    // A bar that steps the number a box shows, its value being minus that number (so that its
    // upper arrow raises the number): a screen reader hears the number, from -Max to -Min, as
    // the bar's value, and the box's text as the value's text.
    void speakValueOf(const QLineEdit* box);
    // The box set by speakValueOf; nullptr: the bar speaks its own value.
    const QLineEdit* spokenBox() const { return m_spokenBox; }
signals:
    void Change();
protected:
    void paintEvent(QPaintEvent* e) override;
private:
    QPointer<const QLineEdit> m_spokenBox;
};

// An etched separator line: horizontal or vertical, one pixel, in a colour.
class VbLine : public QWidget {
public:
    VbLine(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& color);
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QColor m_color;
};

// Interval 0 means disabled; setting Enabled or Interval restarts the count.
class VbTimer : public QObject {
    Q_OBJECT
public:
    explicit VbTimer(int intervalMs, QObject* parent = nullptr);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    void setInterval(int ms);
signals:
    void Timer();
private:
    void restart();
    QTimer m_timer;
    bool m_enabled = false;
    int m_interval;
};

} // namespace platform
