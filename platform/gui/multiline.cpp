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
        m_last = now;
        emit Change();
    });
}

void VbMultiLineBox::setText(const QString& t)
{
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

QString VbMultiLineBox::filtered(const QString& text) const
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || !keyPress) {
            out += c;
            continue;
        }
        int code = c.unicode();
        keyPress(code);
        if (code != 0)
            out += QChar(code);
    }
    return out;
}

void VbMultiLineBox::keyPressEvent(QKeyEvent* e)
{
    const QString typed = e->text();
    const bool character = typed.size() == 1 && typed.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier);
    if (!character || isReadOnly() || !keyPress) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    const QString let = filtered(typed);
    if (let == typed)
        QPlainTextEdit::keyPressEvent(e);
    else if (!let.isEmpty())
        insertPlainText(let);
    e->accept();
}

void VbMultiLineBox::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText() || isReadOnly())
        return;
    insertPlainText(filtered(source->text()));
}

} // namespace platform
