// What a screen reader hears in the database window: a search's result and the record a
// step to the next or previous type shows, told on the control that has the keyboard, and
// no list item claiming the focus while the keyboard is elsewhere.
#include "dbfixture.h"
#include "programs.h"

#include "support/focuscheck.h"
#include "support/readerlog.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>

using dbcore::Form1;
using testsupport::ReaderEvent;
using testsupport::ReaderLog;

namespace {

struct HeardCase {
    const char* program;
    const char* lang;   // Lang.lng
};

const HeardCase kHeardCases[] = {
    {"Quarvo", "DE"}, {"Quarvo", "UK"}, {"FET", "DE"}, {"Opto", "UK"}, {"Dioden", "DE"}, {"Thyristor", "UK"},
};

const dbtest::DatabaseProgram& programNamed(const char* name)
{
    for (const dbtest::DatabaseProgram& p : dbtest::databasePrograms())
        if (std::string(p.name) == name)
            return p;
    throw std::runtime_error(name);
}

// The last thing the reader was told about a control: a focus event or a change of its
// description, with the description it then had.
const ReaderEvent* lastToldAbout(const ReaderLog& log, const QWidget* control)
{
    const ReaderEvent* last = nullptr;
    for (const ReaderEvent& e : log.events())
        if (e.object == control && e.child < 0 &&
            (e.type == QAccessible::Focus || e.type == QAccessible::DescriptionChanged))
            last = &e;
    return last;
}

class Heard : public DbProgramFixture, public ::testing::WithParamInterface<HeardCase> {
protected:
    Form1* startProgram()
    {
        const dbtest::DatabaseProgram& program = programNamed(GetParam().program);
        useProfile(program.profile(), program.panel);
        install(QByteArray(GetParam().lang) + "\r\n", dbtest::bundledData(program.dataFile));
        Form1* f = start();
        if (f)
            testsupport::showActive(f);
        return f;
    }

    // The reader hears `text` on the control that has the keyboard: the control's
    // description, told last by a focus event or a change of description while it had the
    // keyboard; and no item or control claimed a focus it did not have.
    static void expectHeard(const ReaderLog& log, const QString& text)
    {
        QWidget* keyboard = QApplication::focusWidget();
        ASSERT_NE(keyboard, nullptr);
        const ReaderEvent* told = lastToldAbout(log, keyboard);
        ASSERT_NE(told, nullptr) << keyboard->objectName().toStdString();
        EXPECT_TRUE(told->keyboard);
        EXPECT_EQ(told->description.toStdString(), text.toStdString());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(keyboard)->text(QAccessible::Description).toStdString(),
                  text.toStdString());
        EXPECT_EQ(testsupport::namesOf(log.falseFocus()), "");
    }
};

// A type search typed and started with Enter: the keyboard comes back to the search box,
// which tells the count the window shows; with one hit the record shows at once.
TEST_P(Heard, TypeSearchTellsTheCountOnTheSearchBox)
{
    Form1* f = startProgram();
    ASSERT_NE(f, nullptr);
    auto* box = f->control<platform::VbTextBox>("txtSuch");
    auto* count = f->control<platform::VbLabel>("lblCount");
    const platform::RecordListModel* records = f->control<platform::VbListView>("ListView1")->records();
    ASSERT_GT(records->count(), 2);
    const QString unique = records->text(records->count() / 2).left(15);
    for (const QString& term : {records->text(0).left(1), unique}) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        ReaderLog log;
        QTest::keyClicks(box, term);
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), box);
        ASSERT_TRUE(count->caption().contains(QStringLiteral("gefunden"))) << count->caption().toStdString();
        SCOPED_TRACE(term.toStdString());
        expectHeard(log, count->caption());
    }
}

// Next and Previous type in the compact view: the keyboard goes to the search box, which
// tells the type of the record now shown; at the end of the list the same record again.
TEST_P(Heard, NextAndPreviousTypeTellTheRecordShownOnTheSearchBox)
{
    Form1* f = startProgram();
    ASSERT_NE(f, nullptr);
    auto* list = f->control<platform::VbListView>("ListView1");
    ASSERT_FALSE(list->isVisible());
    auto* frame = f->control<platform::VbFrame>("Frame1");
    const int last = list->records()->count() - 1;
    clickRecord(f, last - 1);
    struct Press {
        const char* button;
        int row;
    };
    for (const Press& p : {Press{"cmdDown", last}, Press{"cmdDown", last}, Press{"cmdUp", last - 1}}) {
        auto* button = f->control<platform::VbCommandButton>(QString::fromLatin1(p.button));
        button->setFocus(Qt::TabFocusReason);
        ReaderLog log;
        QTest::keyClick(button, Qt::Key_Space);
        ASSERT_EQ(QApplication::focusWidget(), f->control<platform::VbTextBox>("txtSuch"));
        ASSERT_EQ(frame->caption(), list->records()->text(p.row));
        SCOPED_TRACE(std::string(p.button) + " to " + std::to_string(p.row));
        expectHeard(log, frame->caption());
    }
}

// The search by parameters started from its button: the button keeps the keyboard and tells
// the count the window shows, in the program's language.
TEST_P(Heard, ParameterSearchTellsTheCountOnTheControlWithTheKeyboard)
{
    Form1* f = startProgram();
    ASSERT_NE(f, nullptr);
    auto* start = f->control<platform::VbCommandButton>("cmdPSuch");
    auto* count = f->control<platform::VbLabel>("lblCount");
    start->setFocus(Qt::TabFocusReason);
    ReaderLog log;
    QTest::keyClick(start, Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), start);
    ASSERT_FALSE(count->caption().isEmpty());
    expectHeard(log, count->caption());
}

INSTANTIATE_TEST_SUITE_P(Programs, Heard, ::testing::ValuesIn(kHeardCases), [](const auto& info) {
    return std::string(info.param.program) + "_" + info.param.lang;
});

} // namespace
