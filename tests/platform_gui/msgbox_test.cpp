#include "platform/core/app.h"
#include "support/testsupport.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/testdoubles.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct StyleCase {
    int style;
    MsgBoxIcon icon;
    MsgBoxButtons buttons;
    QList<int> answers;
    int defaultButton;
    int escapeButton;
    QMessageBox::Icon qtIcon;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << "style " << c.style; }

class MsgBoxStyleTable : public testing::TestWithParam<StyleCase> {};

struct QtBoxSeen {
    bool found = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString text;
    QString title;
    Qt::TextFormat format = Qt::AutoText;
    // What a screen reader reads as focused in the box: each object's role and name.
    std::vector<std::string> focused;
    std::string defaultButtonSpoken;
};

// The objects of a window that tell a screen reader they have the focus.
std::string spoken(QAccessibleInterface* object)
{
    return object ? QStringLiteral("role %1 \"%2\"").arg(int(object->role())).arg(object->text(QAccessible::Name)).toStdString()
                  : std::string();
}

void collectFocused(QAccessibleInterface* object, std::vector<std::string>& focused)
{
    if (!object)
        return;
    if (object->state().focused)
        focused.push_back(spoken(object));
    for (int i = 0; i < object->childCount(); ++i)
        collectFocused(object->child(i), focused);
}

// Shows the real QMessageBox and presses the key as soon as it is up.
int showQtBox(const QString& text, int style, const QString& title, int key, QtBoxSeen& seen)
{
    QTimer::singleShot(0, [&seen, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.found = true;
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.defaultButton = box->standardButton(box->defaultButton());
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.format = box->textFormat();
        // The box gives its button the keyboard once it is active.
        EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() && box->isAncestorOf(QApplication::focusWidget()); }));
        collectFocused(QAccessible::queryAccessibleInterface(box), seen.focused);
        seen.defaultButtonSpoken = spoken(QAccessible::queryAccessibleInterface(box->defaultButton()));
        QTest::keyClick(box, Qt::Key(key));
        if (box->isVisible())
            box->done(0); // the key did not close it: end the box so the test cannot hang
    });
    return QtMessageBoxes().show(text, style, title);
}

QMessageBox::StandardButton qtButton(int answer)
{
    switch (answer) {
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    case vbCancel: return QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

} // namespace

TEST_P(MsgBoxStyleTable, DecodesRecordsAndShowsTheStyle)
{
    const StyleCase& c = GetParam();

    const MsgBoxLayout layout = decodeMsgBoxStyle(c.style);
    EXPECT_EQ(layout.icon, c.icon);
    EXPECT_EQ(layout.buttons, c.buttons);
    EXPECT_EQ(layout.answers, c.answers);
    EXPECT_EQ(layout.defaultButton, c.defaultButton);
    EXPECT_EQ(layout.escapeButton, c.escapeButton);

    {
        ScriptedMessageBoxes boxes;
        boxes.answer(c.answers.last());
        EXPECT_EQ(MsgBox(QStringLiteral("Frage"), c.style, QStringLiteral("Titel")), c.answers.last());
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].icon, c.icon);
        EXPECT_EQ(boxes.shown()[0].buttons, c.buttons);
        EXPECT_EQ(boxes.shown()[0].defaultButton, c.defaultButton);
        EXPECT_TRUE(boxes.unscripted().isEmpty());
    }

    // The Qt box: Enter takes the preselected button, Escape the escape answer.
    QtBoxSeen seen;
    const QString text = QStringLiteral("Zeile 1\n\nZeile 3 <b>nicht fett</b>");
    EXPECT_EQ(showQtBox(text, c.style, QStringLiteral("Titel"), Qt::Key_Return, seen), c.defaultButton);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.icon, c.qtIcon);
    QMessageBox::StandardButtons expectedButtons;
    for (int answer : c.answers)
        expectedButtons |= qtButton(answer);
    EXPECT_EQ(seen.buttons, expectedButtons);
    EXPECT_EQ(seen.defaultButton, qtButton(c.defaultButton));
    // The preselected button alone has the focus as a screen reader reads it (no panel
    // around the buttons beside it).
    EXPECT_EQ(seen.focused, std::vector<std::string>{seen.defaultButtonSpoken});
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.title, QStringLiteral("Titel"));

    QtBoxSeen escaped;
    EXPECT_EQ(showQtBox(text, c.style, QStringLiteral("Titel"), Qt::Key_Escape, escaped), c.escapeButton);
    EXPECT_TRUE(escaped.found);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, MsgBoxStyleTable,
    testing::Values(
        StyleCase{vbOKOnly, MsgBoxIcon::None, MsgBoxButtons::OKOnly, {vbOK}, vbOK, vbOK, QMessageBox::NoIcon},
        StyleCase{vbInformation, MsgBoxIcon::Information, MsgBoxButtons::OKOnly, {vbOK}, vbOK, vbOK,
                  QMessageBox::Information},
        StyleCase{vbOKCancel + vbExclamation, MsgBoxIcon::Exclamation, MsgBoxButtons::OKCancel, {vbOK, vbCancel},
                  vbOK, vbCancel, QMessageBox::Warning},
        StyleCase{vbYesNoCancel + vbQuestion + vbDefaultButton2, MsgBoxIcon::Question, MsgBoxButtons::YesNoCancel,
                  {vbYes, vbNo, vbCancel}, vbNo, vbCancel, QMessageBox::Question},
        StyleCase{vbYesNoCancel + 512, MsgBoxIcon::None, MsgBoxButtons::YesNoCancel, {vbYes, vbNo, vbCancel},
                  vbCancel, vbCancel, QMessageBox::NoIcon},
        StyleCase{vbYesNo + vbQuestion, MsgBoxIcon::Question, MsgBoxButtons::YesNo, {vbYes, vbNo}, vbYes, vbNo,
                  QMessageBox::Question},
        StyleCase{vbYesNo + vbCritical + vbDefaultButton2, MsgBoxIcon::Critical, MsgBoxButtons::YesNo,
                  {vbYes, vbNo}, vbNo, vbNo, QMessageBox::Critical},
        // No second button: the first is the default.
        StyleCase{vbOKOnly + vbDefaultButton2, MsgBoxIcon::None, MsgBoxButtons::OKOnly, {vbOK}, vbOK, vbOK,
                  QMessageBox::NoIcon},
        // Abort/Retry/Ignore is not used and shows as OK only; the system-modal bit is ignored.
        StyleCase{2 + vbCritical, MsgBoxIcon::Critical, MsgBoxButtons::OKOnly, {vbOK}, vbOK, vbOK,
                  QMessageBox::Critical},
        StyleCase{4096 + vbInformation, MsgBoxIcon::Information, MsgBoxButtons::OKOnly, {vbOK}, vbOK, vbOK,
                  QMessageBox::Information}),
    [](const testing::TestParamInfo<StyleCase>& info) {
        return testsupport::testName({"style", std::to_string(info.param.style)});
    });

TEST(ScriptedMessageBoxes, RecordsEveryBoxAndFlagsUnscriptedOnes)
{
    AppInfo::setTitle(QStringLiteral("Lumora Testprogramm"));
    {
        ScriptedMessageBoxes boxes;
        boxes.answer(vbNo);
        boxes.answer(vbOK); // not a button of the second box
        EXPECT_EQ(&messageBoxes(), &boxes);

        EXPECT_EQ(MsgBox(QStringLiteral("Datei ersetzen?"), vbYesNo + vbExclamation + vbDefaultButton2), vbNo);
        // A scripted answer that is no button of the box, and a box with no answer left:
        // both answered like Escape, and recorded.
        EXPECT_EQ(MsgBox(QStringLiteral("Abbrechen?"), vbYesNoCancel, QStringLiteral("Frage")), vbCancel);
        EXPECT_EQ(MsgBox(QStringLiteral("Löschen?"), vbYesNo), vbNo);

        ASSERT_EQ(boxes.shown().size(), 3);
        EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Lumora Testprogramm"));
        EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Datei ersetzen?"));
        EXPECT_EQ(boxes.shown()[0].icon, MsgBoxIcon::Exclamation);
        EXPECT_EQ(boxes.shown()[0].defaultButton, vbNo);
        EXPECT_EQ(boxes.shown()[1].title, QStringLiteral("Frage"));
        ASSERT_EQ(boxes.unscripted().size(), 2);
        EXPECT_EQ(boxes.unscripted()[0].text, QStringLiteral("Abbrechen?"));
        EXPECT_EQ(boxes.unscripted()[1].text, QStringLiteral("Löschen?"));
        EXPECT_EQ(boxes.pendingAnswers(), 0);
    }
    EXPECT_NE(dynamic_cast<QtMessageBoxes*>(&messageBoxes()), nullptr);
    AppInfo::setTitle(QString());
}
