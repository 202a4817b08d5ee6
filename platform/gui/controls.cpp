// What every control shares: colours, the Enter key, the entry rule, mnemonics.
#include "platform/gui/controls.h"

#include "platform/core/cp1252.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <limits>

namespace platform {

QColor systemColor(int index)
{
    switch (index) {
    case 4: case 15: return QColor(192, 192, 192);         // menu, button face
    case 3: case 12: case 16: return QColor(128, 128, 128); // inactive caption, app workspace, shadow
    case 5: case 9: case 14: case 20: return QColor(255, 255, 255);
    case 7: case 8: return QColor(0, 0, 0);
    case 13: return QColor(0, 0, 128);
    case 24: return QColor(255, 255, 225);
    default: return QColor(192, 192, 192);
    }
}

QColor vbColor(quint32 value)
{
    // The top bit selects a system colour by its low byte: 0x80000018 gives index 24, so
    // 255,255,225.
    if (value & 0x80000000u)
        return systemColor(static_cast<int>(value & 0xFFu));
    // Red sits in the lowest byte, so 0x0000FF is pure red.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

bool pressDefaultButton(QKeyEvent* e, QAbstractButton* defaultButton)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    // A disabled or hidden button leaves the key unused, and the caller may pass it on.
    if (defaultButton && defaultButton->isEnabled() && defaultButton->isVisible()) {
        defaultButton->click();
        return true;
    }
    return false;
}

int typedCharacter(int keyAscii, const KeyFilter& filter)
{
    int k = keyAscii;
    // The filter changes k in place, so every test below is on its result, not on the key typed.
    if (filter)
        filter(k);
    // Editing keys skip the code page test; the caller has to handle 8 and 13 itself.
    if (k == 8 || k == 13)
        return k;
    // The range is checked first because QChar holds only 16 bits.
    if (k <= 0 || k > 0xFFFF || !isAnsi(QChar(k)))
        return 0;
    return k;
}

std::optional<QString> wholeEntry(QStringView text, const KeyFilter& filter, int limit, qsizetype keptChars,
                                  bool multiLine)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Line breaks bypass the filter but still count towards the limit.
        if (multiLine && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            out += c;
            continue;
        }
        if (!c.isPrint())
            return std::nullopt;
        const int k = typedCharacter(c.unicode(), filter);
        // A filter answer of 8 or 13 is an editing key, not text, so it refuses the whole entry.
        if (k == 0 || k == 8 || k == 13)
            return std::nullopt;
        out += QChar(k);
    }
    // With limit 10 and 7 characters kept, 4 new ones make 11 and none enters.
    if (limit > 0 && keptChars + out.size() > limit)
        return std::nullopt;
    return out;
}

namespace {

std::function<void()>& refusedAction()
{
    // Created on first use and shared by the whole process; while empty, entryRefused beeps.
    static std::function<void()> action;
    return action;
}

} // namespace

void entryRefused()
{
    if (refusedAction())
        refusedAction()();
    else
        QApplication::beep();
}

void setEntryRefusedAction(std::function<void()> action) { refusedAction() = std::move(action); }

std::optional<QString> takeWhole(QStringView text, const KeyFilter& filter, int limit, qsizetype keptChars,
                                 bool multiLine)
{
    // Returns before the rule runs, so pasting nothing makes no beep.
    if (text.isEmpty())
        return std::nullopt;
    std::optional<QString> taken = wholeEntry(text, filter, limit, keptChars, multiLine);
    if (!taken)
        entryRefused();
    return taken;
}

QString literalCaption(const QString& data)
{
    QString out = data;
    return out.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString stripMnemonic(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an ampersand is copied unseen, so "A&&B" gives "A&B" and "&Save"
        // gives "Save". A lone ampersand at the end is dropped.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            out += caption[i];
        } else if (caption[i] != QLatin1Char('&')) {
            out += caption[i];
        }
    }
    return out;
}

void setBackColor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    // Text fields fill from Base, plain widgets from Window and buttons from Button, so one colour
    // goes to all three.
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

bool accessKeyPress(const QKeyEvent* e)
{
    // Ctrl with Alt is left out, since AltGr can arrive as that pair and does type characters.
    return (e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier) && !e->text().isEmpty() &&
           e->text().at(0).isPrint();
}

QAction* pasteAction(const QMenu* editMenu)
{
    // Looked up in Qt's own translation context, so the caption matches in the user's language.
    const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
    // The item's text may carry its shortcut after a tab, which is cut off before comparing. With
    // no match, execEditMenu leaves the menu as it is.
    for (QAction* a : editMenu->actions())
        if (a->objectName() == QLatin1String("edit-paste") || a->text().section(QLatin1Char('\t'), 0, 0) == caption)
            return a;
    return nullptr;
}

} // namespace platform
