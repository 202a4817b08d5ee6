#pragma once
#include "dbcore/form1.h"
#include "dbcore/frmsplash.h"
#include "dbcore/testprofile.h"
#include "dbcore/windowprobe.h"
#include "platform/core/app.h"
#include "platform/core/cp1252.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/testdoubles.h"
#include "support/tempfolder.h"
#include "support/printedlines.h"
#include "support/recordcolumns.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

// The main window driven as its user drives it.

// A click on a record's row in the record list, shown or hidden: the list selects the
// record and the window shows it.
inline void clickRecord(dbcore::Form1* f, int row)
{
    auto* list = f->control<platform::VbListView>("ListView1");
    list->ensureVisible(row);
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A key released in the record list while it has no record selected: the detail area
// shows none.
inline void showNoRecord(dbcore::Form1* f)
{
    auto* list = f->control<platform::VbListView>("ListView1");
    list->selectRow(-1);
    QTest::keyRelease(list, Qt::Key_Down);
}

// A menu opened (and closed again): its Click handler runs.
inline void openMenu(dbcore::Form1* f, const char* menu)
{
    f->control<menukit::VbMenu>(QString::fromUtf8(menu))->sendInitMenuPopup();
}

// A click on a label (an operator label turns its operator).
inline void clickLabel(platform::VbLabel* label) { QTest::mouseClick(label, Qt::LeftButton); }

// Those of the named controls the window has: a program without a field has none of its
// controls.
inline QStringList builtControls(dbcore::Form1* f, std::initializer_list<const char*> names)
{
    QStringList built;
    for (const char* name : names)
        if (f->findChild<QWidget*>(QLatin1String(name)))
            built << QLatin1String(name);
    return built;
}

// A temporary installation folder for one database program, with the start-up run on it;
// the program is the library's test program unless a derived fixture runs another
// (useProfile, or m_profile set before SetUp).
class DbProgramFixture : public ::testing::Test, protected testsupport::TempFolder {
protected:
    platform::ScriptedMessageBoxes boxes;
    bool ended = false;
    const dbprofile::DbProfile* m_profile = &testProfile();
    // The record panel the program hands its window (none: the transistor panel).
    dbcore::PanelFactory m_makePanel = nullptr;
    // The main window the start-up window made; it goes at the end of the test.
    std::unique_ptr<dbcore::Form1> m_mainWindow;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::AppInfo::setPath(dir.path());
        platform::resetEnding();
        platform::setEndAction([this] { ended = true; });
        platform::Regional::set(platform::RegionalSettings::german());
        QDir(dir.path()).mkpath(QStringLiteral("Dat"));
        QDir(dir.path()).mkpath(QStringLiteral("Abb"));
    }

    void TearDown() override
    {
        dropMainWindow();
        platform::setEndAction(nullptr);
        platform::resetEnding();
        platform::AppInfo::setPath(QString());
        platform::AppInfo::setTitle(QString());
        platform::Regional::resetToSystem();
    }

    // Runs the fixture as another program of the library: its profile, its title as the
    // program's start sets it, its data file and the record panel it hands its window.
    void useProfile(const dbprofile::DbProfile& profile, dbcore::PanelFactory makePanel = nullptr)
    {
        m_profile = &profile;
        m_makePanel = makePanel;
        platform::AppInfo::setTitle(profile.appTitle);
    }

    // The program's data file below the installation folder ("Dat/Test.zdt").
    QString dataFileName() const { return QString(m_profile->dataFile).replace(QLatin1Char('\\'), QLatin1Char('/')).mid(1); }

    void writePlaceholder()
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(path(QStringLiteral("Abb/Abb00.bmp")), "BMP"));
    }

    // The program's own picture folder below the installation ("ocAbb"); empty for a
    // program without pictures.
    QString pictureFolderName() const { return QString(m_profile->pictureFolder).remove(QLatin1Char('\\')); }

    // A complete folder: Lang.lng (when given), the data file and the placeholder picture,
    // in Abb and in the program's own picture folder where it has another.
    void install(std::optional<QByteArray> lang, const QByteArray& data)
    {
        if (lang)
            writeFile(QStringLiteral("Lang.lng"), *lang);
        writeFile(dataFileName(), data);
        writePlaceholder();
        const QString folder = pictureFolderName();
        if (!folder.isEmpty() && folder != QLatin1String("Abb")) {
            const QString own = path(folder + QStringLiteral("/Abb00.bmp"));
            ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
            QFile::remove(own);   // an installation of the run before
            ASSERT_TRUE(QFile::copy(path(QStringLiteral("Abb/Abb00.bmp")), own));
        }
    }

    // Shows the record of a type as a click in the list does, and captions the print item
    // as the file menu does when it opens.
    static void show(dbcore::Form1* f, const QString& type)
    {
        const platform::RecordListModel* records = f->control<platform::VbListView>("ListView1")->records();
        for (int row = 0; row < records->count(); ++row) {
            if (records->text(row) == type) {
                clickRecord(f, row);
                // The print item as opening the File menu names it.
                f->control<QAction>("M1PrintTyp")->setText(
                    platform::literalCaption(f->control<platform::VbFrame>("Frame1")->caption()));
                return;
            }
        }
        ADD_FAILURE() << "no record " << type.toStdString();
    }

    // Shows a type and saves its datasheet under its name through the scripted save
    // dialog; the file's lines without their CR LF.
    QStringList savedDatasheet(dbcore::Form1* f, const QString& type, platform::ScriptedSaveDialog& saveDialog)
    {
        show(f, type);
        const QString name = type + QStringLiteral(".htm");
        saveDialog.choose(path(name));
        f->control<QAction>("M1Datasheet")->trigger();
        QStringList lines = platform::fromAnsi(readFile(name)).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    // The header texts of the window's record list, as its view shows them.
    static QStringList headers(dbcore::Form1* f) { return testsupport::columnHeaders(*f->control<platform::VbListView>("ListView1")->records()); }

    // Runs the start-up window's loader for the fixture's program; returns the main window
    // when the program goes on.
    dbcore::Form1* start()
    {
        auto* splash = new dbcore::frmSplash(*m_profile, m_mainWindow, m_makePanel);
        splash->Form_Activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ended ? nullptr : m_mainWindow.get();
    }

    // Drops the main window and the secondary windows that go with it.
    void dropMainWindow() { m_mainWindow.reset(); }
};

// Three records in the reference layout.
inline QByteArray threeRecords()
{
    return QByteArray("\tBC547B\tnpn\tNo\t45\t0,1\t0,5\t200-450\tt01\tTO92\tBC107B,BC237B\t0\r\n"
                      "\tBD139\tnpn\tNo\t80\t1,5\t12,5\t40-250\tt05\tTO126\tBD135\t3\r\n"
                      "\t2N3055\tnpn\tNo\t60\t15\t115\t20-70\tt07\tTO3\tBDY20\t0\r\n");
}

// A program fixture with the seams its printouts and datasheets go through: a fixed clock,
// the scripted print and save dialogs and the recording printer.
template <class Fixture>
class OutputFixture : public Fixture {
protected:
    platform::FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
    platform::ScriptedPrintDialog printDialog;
    platform::RecordingPrinter printer;
    platform::ScriptedSaveDialog saveDialog;

    QStringList sheet(dbcore::Form1* f, const QString& type) { return this->savedDatasheet(f, type, saveDialog); }

    // The lines of the one document an action prints; none, and a failure, when it prints
    // no document or more than one.
    template <class Action>
    QList<dbprofile::PrintLine> printedBy(Action action)
    {
        const qsizetype before = printer.documents().size();
        action();
        if (printer.documents().size() != before + 1) {
            ADD_FAILURE() << printer.documents().size() - before << " documents printed";
            return {};
        }
        return printedlines::linesOf(printer.documents().back());
    }

    // Prints the record of a type without its picture: No to the picture question, OK in
    // the print dialog.
    QList<dbprofile::PrintLine> recordPrint(dbcore::Form1* f, const QString& type)
    {
        this->show(f, type);
        this->boxes.answer(platform::vbNo);
        printDialog.accept();
        return printedBy([f] { f->control<QAction>("M1PrintTyp")->trigger(); });
    }

    // Prints the hit list of the last search, OK in the print dialog.
    QList<dbprofile::PrintLine> hitListPrint(dbcore::Form1* f)
    {
        printDialog.accept();
        return printedBy([f] { f->control<QAction>("M1PrintList")->trigger(); });
    }
};
