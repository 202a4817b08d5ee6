/*
 * A plain-text editor that puts typed characters and pasted text through the keyPress filter
 * before they enter. Changes from typing, pasting or code all arrive at the textChanged handler,
 * which emits Change only if the text differs from m_last.
 */
#include "platform/gui/multiline.h"

#include <QKeyEvent>
#include <QMimeData>

namespace platform {

VbMultiLineBox::VbMultiLineBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString now = toPlainText();
        if (now == m_last)
            return;
        // Stored before the signal, so that a Change handler setting the text again is compared
        // with the current text.
        m_last = now;
        emit Change();
    });
}

void VbMultiLineBox::setText(const QString& t)
{
    // Setting equal text again would reset the cursor and the undo history.
    if (t == toPlainText())
        return;
    setPlainText(t);
}

void VbMultiLineBox::setBackColor(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, c);
    setPalette(pal);
}

void VbMultiLineBox::keyPressEvent(QKeyEvent* e)
{
    if (accessKeyPress(e)) {
        // Ignored, the key travels on to the parent widget.
        e->ignore();
        return;
    }
    const QString typed = e->text();
    const bool character = typed.size() == 1 && typed.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier);
    if (!character || isReadOnly()) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    const int key = typedCharacter(typed.at(0).unicode(), keyPress);
    // An unchanged key takes the normal path; a replacement, say 97 turned into 65, is inserted as
    // "A"; 0, 8 and 13 insert nothing.
    if (key == typed.at(0).unicode())
        QPlainTextEdit::keyPressEvent(e);
    else if (key != 0 && key != 8 && key != 13)
        insertPlainText(QString(QChar(key)));
    e->accept();
}

void VbMultiLineBox::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText() || isReadOnly())
        return;
    if (const std::optional<QString> t = takeWhole(source->text(), keyPress, 0, 0, true))
        insertPlainText(*t);
}

} // namespace platform
