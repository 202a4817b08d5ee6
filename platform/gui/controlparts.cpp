/*
 * Turns Qt events into what the entry rule works on. A key press becomes one character code; a
 * middle click or an input method commit is sorted into text to take whole or an event left to Qt.
 * Only dropWhole applies the rule and inserts by itself, while execEditMenu runs the paste its
 * caller gives. No state is kept between calls.
 */
#include "platform/gui/controlparts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace platform {

Qt::Alignment toQt(VbAlign a)
{
    switch (a) {
    case VbAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case VbAlign::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int typedKeyAscii(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backspace)
        return 8;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return 13;
    if (!e->text().isEmpty() && e->text().at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return e->text().at(0).unicode();
    return 0;
}

void execEditMenu(QLineEdit* edit, QContextMenuEvent* e, const std::function<void()>& paste)
{
    QMenu* menu = edit->createStandardContextMenu();
    if (QAction* action = pasteAction(menu)) {
        // Without this the line edit's own paste would run beside the caller's.
        action->disconnect();
        QObject::connect(action, &QAction::triggered, edit, paste);
    }
    menu->exec(e->globalPos());
    delete menu;
}

bool dropWhole(QLineEdit* edit, QDropEvent* e, const KeyFilter& filter, int limit)
{
    if (e->source() == edit && e->dropAction() == Qt::MoveAction)
        return false;
    std::optional<QString> t;
    // The whole present text counts as kept, selection included, because the drop replaces
    // nothing.
    if (!edit->isReadOnly() && e->mimeData()->hasText())
        t = takeWhole(e->mimeData()->text(), filter, limit, edit->text().size());
    if (!t) {
        e->ignore();
        return true;
    }
    // insert() would overwrite a selection, so it is dropped before the cursor moves.
    edit->deselect();
    edit->setCursorPosition(edit->cursorPositionAt(e->position().toPoint()));
    edit->insert(*t);
    e->acceptProposedAction();
    edit->setFocus(Qt::MouseFocusReason);
    return true;
}

std::optional<QString> selectionPaste(const QMouseEvent* e)
{
    if (e->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection())
        return std::nullopt;
    return QApplication::clipboard()->text(QClipboard::Selection);
}

bool plainCommit(const QInputMethodEvent* e)
{
    // Anything else, such as a composition in progress, gives false.
    return !e->commitString().isEmpty() && e->preeditString().isEmpty() && e->replacementLength() == 0;
}

} // namespace platform
