#pragma once
// Pasting into a calculator's number box as a user does: Ctrl+V in the focused box, or the
// Paste item of the box's context menu. The box's whole text is selected first, so that a
// paste replaces it as the user's usual "select all, paste" does.
#include "platform/gui/controls.h"
#include "platform/gui/testdoubles.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

namespace calctest {

enum class PasteWay { CtrlV, ContextMenu };

inline const char* wayName(PasteWay way) { return way == PasteWay::CtrlV ? "Ctrl+V" : "context menu"; }

// The field that holds a box's text: the box itself, or an editable combo box's edit field.
inline QLineEdit* editField(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(box);
}

// Selects the box's whole text and pastes `text` over it the given way. The window must be
// shown and active, so that the box can take the focus.
inline void pasteOver(QWidget* box, const QString& text, PasteWay way)
{
    QLineEdit* edit = editField(box);
    ASSERT_NE(edit, nullptr);
    box->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(text);
    if (way == PasteWay::CtrlV) {
        // The keys go where the platform sends them: to the focused widget.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused == box || focused == edit) << "the box did not take the focus";
        QTest::keySequence(focused, QKeySequence::Paste);
        return;
    }
    bool pasted = false;
    QTimer::singleShot(0, [&pasted] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (QAction* paste = platform::pasteAction(menu)) {
            paste->trigger();
            pasted = true;
        }
        menu->close();
    });
    const QPoint at(5, 5);
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &e);
    EXPECT_TRUE(pasted) << "no context menu with a Paste item";
}

// Pastes `pasted` over the box's text the given way and checks that the box then shows
// `shown`, and that the refusal beep sounded exactly when the paste was refused (the box
// kept its text). Returns a note naming the case, for the caller's checks of the results.
inline std::string pasteAndCheck(QWidget* box, const char* pasted, const char* shown, PasteWay way)
{
    const std::string why = std::string(pasted) + " by " + wayName(way);
    QLineEdit* edit = editField(box);
    if (!edit) {
        ADD_FAILURE() << "not a box: " << why;
        return why;
    }
    const bool refused = edit->text() == QString::fromLatin1(shown);
    platform::CountedRefusals beeps;
    pasteOver(box, QString::fromLatin1(pasted), way);
    EXPECT_EQ(edit->text().toStdString(), shown) << why;
    EXPECT_EQ(beeps.count(), refused ? 1 : 0) << why;
    return why;
}

} // namespace calctest
