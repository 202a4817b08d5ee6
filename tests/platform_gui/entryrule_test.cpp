// The entry rule of the box classes: typed characters through the key filter, and text
// that arrives whole (pasted by keys or menu, dropped) taken whole or not at all.
#include "platform/gui/controls.h"
#include "platform/gui/multiline.h"
#include "platform/gui/testdoubles.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using platform::KeyFilter;

namespace {

// The calculators' point box: digits, Backspace and "." pass, "," becomes ".".
void pointKey(int& k)
{
    if (k == ',')
        k = '.';
    if (!((k >= '0' && k <= '9') || k == '.' || k == 8))
        k = 0;
}

// A type box: "|" and a few file-name characters refused, everything else passes.
void typeKey(int& k)
{
    if (QStringLiteral("|*:").contains(QChar(k)))
        k = 0;
}

// A note box: "|" refused, "\" becomes "±".
void noteKey(int& k)
{
    if (k == '|')
        k = 0;
    else if (k == '\\')
        k = 177;
}

TEST(EntryRule, PastedTextIsTakenWholeOrNotAtAll)
{
    const struct {
        KeyFilter filter;
        int limit;
        int kept;
        bool multiLine;
        const char* pasted;
        const char* taken;   // nullptr: refused
    } cases[] = {
        {pointKey, 0, 0, false, "4.7", "4.7"},
        {pointKey, 0, 0, false, "4,7", "4.7"},        // the filter's replacement, as typed
        {pointKey, 0, 0, false, "4.7e3", nullptr},
        {pointKey, 0, 0, false, "1e-3", nullptr},
        {pointKey, 0, 0, false, "-1000", nullptr},
        {pointKey, 0, 0, false, " 12", nullptr},
        {pointKey, 4, 0, false, "1234", "1234"},
        {pointKey, 4, 0, false, "123456789012", nullptr},
        {pointKey, 4, 2, false, "12", "12"},
        {pointKey, 4, 2, false, "123", nullptr},
        {pointKey, 0, 0, false, "12\n", nullptr},      // a line break cannot be typed here
        {typeKey, 15, 0, false, "NE555", "NE555"},
        {typeKey, 15, 0, false, "A|B*C:D", nullptr},
        {typeKey, 15, 0, false, "A\tB", nullptr},
        {typeKey, 15, 0, false, "µA741", "µA741"},     // in the code page
        {typeKey, 15, 0, false, "R 10 Ω", nullptr},    // outside it
        {typeKey, 15, 0, false, "€ 5", "€ 5"},
        {typeKey, 0, 0, false, "\xF0\x9F\x98\x80", nullptr},   // outside the basic plane
        {noteKey, 0, 0, true, "a\\b\r\nc", "a±b\r\nc"},
        {noteKey, 0, 0, true, "x|y", nullptr},
        {noteKey, 0, 0, true, "a\tb", nullptr},
        {nullptr, 0, 0, false, "anything, 1.5 ", "anything, 1.5 "},
        {nullptr, 3, 0, false, "abcd", nullptr},
        {nullptr, 0, 0, false, "Ohm Ω", nullptr},
    };
    for (const auto& c : cases) {
        const QString pasted = QString::fromUtf8(c.pasted);
        const std::optional<QString> taken = platform::wholeEntry(pasted, c.filter, c.limit, c.kept, c.multiLine);
        if (c.taken)
            EXPECT_EQ(taken, std::optional<QString>(QString::fromUtf8(c.taken))) << c.pasted;
        else
            EXPECT_EQ(taken, std::nullopt) << c.pasted;
    }
}

TEST(EntryRule, TypedCharactersOutsideTheCodePageAreDropped)
{
    EXPECT_EQ(platform::typedCharacter('a', nullptr), 'a');
    EXPECT_EQ(platform::typedCharacter(0x20AC, nullptr), 0x20AC);   // €
    EXPECT_EQ(platform::typedCharacter(0x03A9, nullptr), 0);        // Ω
    EXPECT_EQ(platform::typedCharacter(',', pointKey), '.');
    EXPECT_EQ(platform::typedCharacter('x', pointKey), 0);
    EXPECT_EQ(platform::typedCharacter(8, pointKey), 8);
}

// Types a character that no key of the test keyboard has.
void typeCharacter(QWidget* target, const QString& c)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, c);
    QApplication::sendEvent(target, &release);
}

// Runs the Paste item of the context menu that the event opens.
void pasteFromContextMenu(QWidget* target)
{
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        if (QAction* paste = platform::pasteAction(menu))
            paste->trigger();
        else
            ADD_FAILURE() << "no Paste item";
        menu->close();
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &e);
}

// Drags text into the field and drops it at its right end.
void drop(QWidget* target, const QString& text)
{
    QMimeData mime;
    mime.setText(text);
    const QPoint at(target->width() - 3, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent e(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Every way a paste reaches a single-line box: the text is taken whole, or refused with a
// beep and the box unchanged. `edit` is the widget holding the text, `keys` the one that
// receives the keys.
void checkEveryPastePath(QWidget* keys, QLineEdit* edit)
{
    const std::function<void(const QString&)> ways[] = {
        [&](const QString& t) {
            QApplication::clipboard()->setText(t);
            QTest::keySequence(keys, QKeySequence::Paste);
        },
        [&](const QString& t) {
            QApplication::clipboard()->setText(t);
            QTest::keyClick(keys, Qt::Key_Insert, Qt::ShiftModifier);
        },
        [&](const QString& t) {
            QApplication::clipboard()->setText(t);
            pasteFromContextMenu(edit);
        },
        [&](const QString& t) { drop(edit, t); },
    };
    int way = 0;
    for (const auto& paste : ways) {
        platform::CountedRefusals beeps;
        edit->setText(QStringLiteral("1"));
        edit->end(false);
        paste(QStringLiteral("2,5"));
        EXPECT_EQ(edit->text(), QStringLiteral("12.5")) << "way " << way;
        paste(QStringLiteral("12ab,5"));
        EXPECT_EQ(edit->text(), QStringLiteral("12.5")) << "way " << way;
        paste(QStringLiteral("99"));   // a fifth and sixth character
        EXPECT_EQ(edit->text(), QStringLiteral("12.5")) << "way " << way;
        EXPECT_EQ(beeps.count(), 2) << "way " << way;
        ++way;
    }
}

TEST(EntryRule, EveryPastePathOfATextBox)
{
    QWidget window;
    auto* box = new platform::VbTextBox(&window);
    box->setGeometry(10, 10, 120, 22);
    box->keyPress = pointKey;
    box->setTypingLimit(4);
    window.show();
    box->setFocus();
    checkEveryPastePath(box, box);

    platform::CountedRefusals beeps;
    box->setText(QString());
    box->keyPress = nullptr;
    QTest::keyClick(box, Qt::Key_1);
    typeCharacter(box, QString::fromUtf8("Ω"));
    typeCharacter(box, QString::fromUtf8("µ"));
    EXPECT_EQ(box->text(), QString::fromUtf8("1µ"));
    EXPECT_EQ(beeps.count(), 0);   // a dropped key is silent, as it always was
}

TEST(EntryRule, EveryPastePathOfAnEditableComboBox)
{
    QWidget window;
    auto* box = new platform::VbComboBox(platform::VbComboBox::Style::DropDownCombo, &window);
    box->setGeometry(10, 10, 120, 22);
    box->keyPress = pointKey;
    box->setTypingLimit(4);
    window.show();
    window.activateWindow();
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    checkEveryPastePath(box, box->lineEdit());
}

// Alt with a letter is a menu's access key, or nothing: it never types its letter past
// the key filter (a number box stays free of letters whatever the menu bar holds).
TEST(EntryRule, AltWithALetterTypesNothing)
{
    QWidget window;
    auto* text = new platform::VbTextBox(&window);
    text->setGeometry(10, 10, 120, 22);
    auto* combo = new platform::VbComboBox(platform::VbComboBox::Style::DropDownCombo, &window);
    combo->setGeometry(10, 40, 120, 22);
    auto* plain = new platform::VbTextBox(&window);
    plain->setGeometry(10, 70, 120, 22);
    auto* lines = new platform::VbMultiLineBox(&window);
    lines->setGeometry(10, 100, 120, 60);
    text->keyPress = pointKey;
    combo->keyPress = pointKey;
    window.show();
    for (QWidget* box : std::initializer_list<QWidget*>{text, combo, plain, lines}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_1);
        QTest::keyClick(box, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(text->text(), QStringLiteral("1"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("1"));
    EXPECT_EQ(plain->text(), QStringLiteral("1"));
    EXPECT_EQ(lines->toPlainText(), QStringLiteral("1"));
}

TEST(EntryRule, PasteAndDropIntoAMultiLineBox)
{
    QWidget window;
    auto* box = new platform::VbMultiLineBox(&window);
    box->setGeometry(0, 0, 200, 100);
    box->keyPress = noteKey;
    window.show();
    box->setFocus();
    platform::CountedRefusals beeps;
    box->setText(QStringLiteral("a"));
    box->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QString::fromUtf8("\nΩ"));
    box->paste();
    QApplication::clipboard()->setText(QStringLiteral("\nx|y"));
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("a"));
    EXPECT_EQ(beeps.count(), 2);
    QApplication::clipboard()->setText(QStringLiteral("\nx\\y"));
    box->paste();
    EXPECT_EQ(box->text(), QString::fromUtf8("a\nx±y"));
    typeCharacter(box, QString::fromUtf8("Ω"));
    QTest::keyClick(box, Qt::Key_Z);
    EXPECT_EQ(box->text(), QString::fromUtf8("a\nx±yz"));
}

} // namespace
