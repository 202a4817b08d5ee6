// The single-line text box under the entry rule.
#include "platform/gui/controlparts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace platform {

VbTextBox::VbTextBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(true);
    // Qt cuts any text longer than its default 32,767 characters, also text set by code; a
    // box here never cuts what it is given (a typing limit is setTypingLimit's).
    setMaxLength(std::numeric_limits<int>::max());
    // textChanged is emitted for text set by code as well as for typed text, so Change reports
    // both.
    connect(this, &QLineEdit::textChanged, this, &VbTextBox::Change);
}

void VbTextBox::setText(const QString& t) { QLineEdit::setText(t); }

// Works on a copy, so the box keeps its tabs and line breaks; each becomes one space, which leaves
// the length as it was.
QString VbTextBox::storedText() const
{
    QString t = QLineEdit::text();
    for (QChar& c : t)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return t;
}

void VbTextBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    emit GotFocus();
}

void VbTextBox::setAlignment(VbAlign a) { QLineEdit::setAlignment(toQt(a)); }

void VbTextBox::enterWhole(const QString& text)
{
    if (isReadOnly())
        return;
    // insert() replaces the selection, so only the text outside it counts against the limit.
    if (const std::optional<QString> t = takeWhole(text, keyPress, m_limit, QLineEdit::text().size() - selectedText().size()))
        insert(*t);
}

// Paste and access keys are taken out first. A key without a code from typedKeyAscii goes to Qt;
// the others pass through keyPress, where a result of 0 drops the key.
void VbTextBox::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste)) {
        enterWhole(QApplication::clipboard()->text());
        return;
    }
    if (accessKeyPress(e)) {
        e->ignore();
        return;
    }
    const int original = typedKeyAscii(e);
    if (original == 0) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int key = typedCharacter(original, keyPress);
    if (key == 0)
        return;
    // Backspace and Enter act only when keyPress left them as they were; another key turned into 8
    // or 13 is swallowed.
    if (key == 8 || key == 13) {
        if (key == original) {
            if (key == 13)
                e->ignore();   // Enter goes on to the window (its default button)
            else
                QLineEdit::keyPressEvent(e);
        }
        return;
    }
    // With a limit of 5, a full box with 2 characters selected counts 3 and still takes the key.
    if (isReadOnly() || (m_limit > 0 && QLineEdit::text().size() - selectedText().size() >= m_limit))
        return;
    insert(QString(QChar(key)));
}

void VbTextBox::contextMenuEvent(QContextMenuEvent* e)
{
    execEditMenu(this, e, [this] { enterWhole(QApplication::clipboard()->text()); });
}

void VbTextBox::dropEvent(QDropEvent* e)
{
    if (!dropWhole(this, e, keyPress, m_limit))
        QLineEdit::dropEvent(e);
}

void VbTextBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (const std::optional<QString> selection = selectionPaste(e)) {
        // Without this, insert() would replace the box's own selection instead of adding at the
        // cursor.
        deselect();
        enterWhole(*selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void VbTextBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (!plainCommit(e)) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    enterWhole(e->commitString());
    e->accept();
}

} // namespace platform
