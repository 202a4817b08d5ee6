#pragma once
#include "IC/form1.h"
#include "IC/formgate.h"
#include "IC/formsearch.h"
#include "IC/frmsplash.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/listbox.h"
#include "platform/gui/testdoubles.h"
#include "support/tempfolder.h"
#include "menukit/winmenu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The program's main window when one exists, found among the top-level windows as a user
// would see it.
inline ic::Form1* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<ic::Form1*>(w))
            return f;
    }
    return nullptr;
}

// The main window driven as its user drives it.

// A menu item chosen: its menu opens (its Click handler runs), then the item is chosen.
inline void choose(ic::Form1* f, const char* item)
{
    auto* action = f->control<QAction>(QString::fromLatin1(item));
    if (auto* menu = qobject_cast<menukit::VbMenu*>(action->parent()))
        menu->sendInitMenuPopup();
    action->trigger();
}

// A menu opened (and closed again): its Click handler runs.
inline void openMenu(ic::Form1* f, const char* menu)
{
    f->control<menukit::VbMenu>(QString::fromLatin1(menu))->sendInitMenuPopup();
}

// A click on a button of the window.
inline void click(ic::Form1* f, const char* button)
{
    f->control<platform::VbCommandButton>(QString::fromLatin1(button))->click();
}

// The record list reached with the arrow keys: the row selected (-1 for none), then the key
// released.
inline void arriveAtRow(ic::Form1* f, int row)
{
    auto* list = f->control<platform::VbListView>("ListView1");
    list->selectRow(row);
    QTest::keyRelease(list, Qt::Key_Down);
}

// A double click on a row of a list.
inline void doubleClickRow(platform::VbListBox* list, int row)
{
    list->layOutWaitingRows();
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    EXPECT_TRUE(list->viewport()->rect().contains(at)) << "row " << row << " out of view";
    // The first click of the two, then the second, which the system reports as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A temporary installation folder of the IC program with its start-up run on it.
class IcFixture : public ::testing::Test, protected testsupport::TempFolder {
protected:
    platform::ScriptedMessageBoxes boxes;
    bool ended = false;
    // The main window the start-up makes, owned here as the program's main owns it.
    std::unique_ptr<ic::Form1> m_mainWindow;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::AppInfo::setPath(dir.path());
        platform::AppInfo::setTitle(QStringLiteral("IC"));
        platform::resetEnding();
        platform::setEndAction([this] { ended = true; });
        platform::Regional::set(platform::RegionalSettings::german());
        QDir(dir.path()).mkpath(QStringLiteral("Dat"));
        QDir(dir.path()).mkpath(QStringLiteral("Case/Gate"));
        QDir(dir.path()).mkpath(QStringLiteral("Sheets"));
    }

    void TearDown() override
    {
        closeMainWindow();
        platform::setEndAction(nullptr);
        platform::resetEnding();
        platform::AppInfo::setPath(QString());
        platform::AppInfo::setTitle(QString());
        platform::Regional::resetToSystem();
        EXPECT_TRUE(boxes.unscripted().isEmpty());
    }

    // The main window goes, with the windows it opened, as after the program's message loop.
    void closeMainWindow()
    {
        m_mainWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QByteArray dataFile() const { return readFile(QStringLiteral("Dat/IC.zdt")); }

    void writePicture(const QString& rel, int w = 30, int h = 50)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(path(rel), "BMP"));
    }

    // Lang.lng (when given), the data file and the drawings DIP8 and DIP14.
    void install(std::optional<QByteArray> lang, const QByteArray& data)
    {
        if (lang)
            writeFile(QStringLiteral("Lang.lng"), *lang);
        writeFile(QStringLiteral("Dat/IC.zdt"), data);
        writePicture(QStringLiteral("Case/DIP8.bmp"));
        writePicture(QStringLiteral("Case/DIP14.bmp"));
    }

    // Runs the start-up window's loader; the main window when the program goes on.
    ic::Form1* start()
    {
        auto* splash = new ic::frmSplash(m_mainWindow);
        splash->Form_Activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ended ? nullptr : mainWindow();
    }

    ic::Form1* startWith(const QByteArray& data, const QByteArray& lang = "UK\r\n")
    {
        install(lang, data);
        return start();
    }

    // Shows the record of a type, reached in the list with the arrow keys.
    static void show(ic::Form1* f, const QString& type)
    {
        const platform::RecordListModel* records = f->records();
        for (int row = 0; row < records->count(); ++row) {
            if (records->text(row) == type) {
                arriveAtRow(f, row);
                return;
            }
        }
        ADD_FAILURE() << "no record " << type.toStdString();
    }
};

// Four records in type order, one with a key, one whose package differs in letter case
// from its drawing, one whose description ends with a line break.
inline QByteArray icRecords()
{
    return QByteArray("\t4011\tDIP14\tQuad NAND|CMOS\t1: A|14: VDD\t5\r\n"
                      "K1\tLM358\tdip8\tDual op-amp|\t1: OUT A|8: V+\t0\r\n"
                      "\tLM386\tDIP8\tAudio amplifier\t1: GAIN\t2\r\n"
                      "\tNE555\tDIP8\tTimer\t1: GND|8: VCC\t12\r\n");
}
