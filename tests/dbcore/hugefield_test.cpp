// A data file whose record has a type of ten megabytes: the type search lists it, and the
// window, the File menu and the print's question show as much of it as they can show, as
// they show a type of its first thousands of characters; the record keeps its whole type.
#include "dbfixture.h"

#include "menukit/winmenu.h"

using dbcore::Form1;

namespace {

QString hugeType() { return QStringLiteral("HUGE") + QString(10 << 20, QLatin1Char('W')); }

class HugeType : public OutputFixture<DbProgramFixture> {
protected:
    struct Shown {
        QImage window;
        QString printItem;
        QString question;
    };

    // Starts the program on a file of two records, the second of this type, lists it by a
    // search for "huge", opens the File menu and asks to print the record.
    Shown listed(const QString& type)
    {
        dropMainWindow();
        install(QByteArray("DE\r\n"), QByteArray("\tBC547B\tnpn\tNo\t45\t0,1\t0,5\t200-450\tt01\tTO92\tBC107B\t0\r\n\t") +
                                          type.toLatin1() +
                                          QByteArray("\tnpn\tNo\t60\t15\t115\t20-70\tt07\tTO3\tBDY20\t3\r\n"));
        Form1* f = start();
        if (!f) {
            ADD_FAILURE() << "the program did not start";
            return {};
        }
        f->control<platform::VbTextBox>("txtSuch")->setText(QStringLiteral("huge"));
        f->control<platform::VbCommandButton>("cmdSearch")->click();
        const platform::VbListBox* hits = f->control<platform::VbListBox>("List1");
        EXPECT_EQ(hits->ListCount(), 1);
        EXPECT_EQ(hits->List(0), type);
        EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), type);

        f->resize(f->size());
        Shown shown;
        shown.window = f->grab().toImage();
        emit f->control<menukit::VbMenu>("Menü1")->Click();
        shown.printItem = f->control<QAction>("M1PrintTyp")->text();
        boxes.answer(platform::vbCancel);
        f->control<QAction>("M1PrintTyp")->trigger();
        shown.question = boxes.shown().isEmpty() ? QString() : boxes.shown().last().text;
        return shown;
    }
};

TEST_F(HugeType, TheWindowShowsItAsItsStart)
{
    const Shown huge = listed(hugeType());
    const Shown start = listed(hugeType().first(3000));
    EXPECT_EQ(huge.window, start.window);
    EXPECT_EQ(huge.printItem, start.printItem);
    EXPECT_TRUE(huge.printItem.startsWith(QStringLiteral("HUGEWWW"))) << huge.printItem.left(20).toStdString();
    EXPECT_LT(huge.printItem.size(), 3000);
    EXPECT_EQ(huge.question, start.question);
    EXPECT_TRUE(huge.question.contains(QStringLiteral("\"HUGEWWW"))) << huge.question.left(80).toStdString();
}

// The hit list prints the hit as the list holds it, whole: the printer, not the program,
// leaves out what lies beyond the paper.
TEST_F(HugeType, TheHitListPrintsTheWholeHit)
{
    listed(hugeType());
    Form1* f = m_mainWindow.get();
    ASSERT_NE(f, nullptr);
    const QList<dbprofile::PrintLine> lines = hitListPrint(f);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const dbprofile::PrintLine& l) { return l.text == QStringLiteral("     ") + hugeType(); }));
}

} // namespace
