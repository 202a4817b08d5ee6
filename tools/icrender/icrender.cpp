// Renders the IC program's windows and its skinned menus to PNG files:
//   icrender <Case folder of an installation tree> <output folder>
// For each language it starts the program on a small data set in a temporary
// installation and draws the main window (empty, showing a record, new record, editing),
// the search window in its four modes (and with hits), the print options, the about box,
// the gate windows, and every popup menu in each of the four skins, plain and with an
// item highlighted. Windows and menus are found as a user finds them: top-level windows by
// name, menus by their place in the menu bar, controls by name.
#include "IC/form1.h"
#include "IC/frmsplash.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/gui/listbox.h"
#include "platform/gui/testdoubles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

QString g_out;
int g_count = 0;

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void save(QWidget* w, const QString& name)
{
    settle();
    const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!shot.save(QDir(g_out).filePath(name + QStringLiteral(".png"))))
        std::fprintf(stderr, "cannot save %s\n", qPrintable(name));
    ++g_count;
    // Window titles lie outside the picture: they go into a list beside it.
    QFile titles(QDir(g_out).filePath(QStringLiteral("titles.txt")));
    if (titles.open(QIODevice::Append))
        titles.write((name + QStringLiteral(": ") + w->windowTitle() + QLatin1Char('\n')).toUtf8());
}

QWidget* topLevel(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

template <class T>
T* child(QWidget* w, const char* name)
{
    return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

void click(QWidget* w, const char* name)
{
    if (auto* b = child<QAbstractButton>(w, name))
        QTest::mouseClick(b, Qt::LeftButton);
    else
        std::fprintf(stderr, "no button %s\n", name);
    settle();
}

// The popups of the menu bar, their submenus after them, in order.
QList<QMenu*> popups(QMainWindow* f)
{
    QList<QMenu*> all;
    std::function<void(QMenu*)> walk = [&](QMenu* m) {
        all << m;
        for (QAction* a : m->actions())
            if (a->menu())
                walk(a->menu());
    };
    for (QAction* a : f->menuBar()->actions())
        if (a->menu())
            walk(a->menu());
    return all;
}

QAction* item(QMainWindow* f, int menu, int index)
{
    QList<QAction*> items;
    for (QAction* a : popups(f).at(menu)->actions())
        if (!a->isSeparator())
            items << a;
    return items.at(index);
}

// Menu numbers in popups(): 0 file, 1 edit, 2 search, 3 options, 4 skin, 5 language,
// 6 help, 7 gates.
void renderMenus(QMainWindow* f, const QString& prefix)
{
    QApplication::setActiveWindow(f);
    const QList<QMenu*> menus = popups(f);
    for (int i = 0; i < menus.size(); ++i) {
        QMenu* m = menus[i];
        m->popup(f->mapToGlobal(QPoint(10, 10)));
        settle();
        save(m, QStringLiteral("%1-menu%2").arg(prefix).arg(i));
        // Each item highlighted in turn: the skins differ most there.
        int n = 0;
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                continue;
            m->setActiveAction(a);
            settle();
            save(m, QStringLiteral("%1-menu%2-item%3").arg(prefix).arg(i).arg(n++));
        }
        m->hide();
        settle();
    }
}

void showRecord(QMainWindow* f, int row)
{
    auto* list = child<platform::VbListView>(f, "ListView1");
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    settle();
}

void renderLanguage(const QString& caseFolder, const QString& lang)
{
    QTemporaryDir dir;
    platform::AppInfo::setPath(dir.path());
    platform::AppInfo::setTitle(QStringLiteral("IC"));
    platform::resetEnding();
    QDir root(dir.path());
    root.mkpath(QStringLiteral("Dat"));
    root.mkpath(QStringLiteral("Sheets"));
    root.mkpath(QStringLiteral("Case/Gate"));
    for (const QString& rel : QDir(caseFolder).entryList({QStringLiteral("*.bmp")}, QDir::Files))
        QFile::copy(QDir(caseFolder).filePath(rel), root.filePath(QStringLiteral("Case/") + rel));
    for (const QString& rel : QDir(caseFolder + QStringLiteral("/Gate")).entryList({QStringLiteral("*.bmp")}, QDir::Files))
        QFile::copy(QDir(caseFolder + QStringLiteral("/Gate")).filePath(rel), root.filePath(QStringLiteral("Case/Gate/") + rel));
    auto write = [&](const QString& rel, const QByteArray& bytes) {
        QFile file(root.filePath(rel));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    };
    write(QStringLiteral("Lang.lng"), lang.toLatin1() + "\r\n");
    write(QStringLiteral("Skin.skn"), "1\r\n");
    write(QStringLiteral("Dat/IC.zdt"), "\t4011\tDIP14\tQuad NAND|CMOS\t1: A|14: VDD\t5\r\n"
                                        "K1\tLM358\tDIP8\tDual op-amp|\t1: OUT A|8: V+\t0\r\n"
                                        "\tLM386\tDIP8\tAudio amplifier\t1: GAIN\t2\r\n"
                                        "\tNE555\tDIP8\tTimer\t1: GND|8: VCC\t12\r\n"
                                        "\tTL074\tDIP14\tQuad JFET op-amp\t\t\r\n");
    write(QStringLiteral("Sheets/NE555.txt"), "x");

    std::unique_ptr<ic::Form1> main;
    auto* splash = new ic::frmSplash(main);
    splash->Form_Activate();
    settle();
    QMainWindow* f = main.get();
    if (!f) {
        std::fprintf(stderr, "%s: no main window\n", qPrintable(lang));
        return;
    }
    f->move(0, 0);
    const QString p = lang;

    save(f, p + QStringLiteral("-main-empty"));
    showRecord(f, 3);
    save(f, p + QStringLiteral("-main-record"));

    // Menus in the four skins (the skin items in menu 4), with a record shown.
    for (int skin = 0; skin < 4; ++skin) {
        item(f, 4, skin)->trigger();
        settle();
        renderMenus(f, QStringLiteral("%1-skin%2").arg(p).arg(skin));
    }
    item(f, 4, 0)->trigger();
    settle();

    // The secondary windows.
    for (int mode = 0; mode < 4; ++mode) {
        item(f, 2, mode)->trigger();
        settle();
        QWidget* s = topLevel("FormSearch");
        if (!s) {
            std::fprintf(stderr, "no search window %d\n", mode);
            continue;
        }
        save(s, QStringLiteral("%1-search%2").arg(p).arg(mode));
        if (auto* box = child<platform::VbTextBox>(s, "txtSuch"); box && box->isVisible())
            QTest::keyClicks(box, QStringLiteral("a"));
        save(s, QStringLiteral("%1-search%2-term").arg(p).arg(mode));
        click(s, "cmdGo");
        save(s, QStringLiteral("%1-search%2-hits").arg(p).arg(mode));
        if (auto* hits = child<platform::VbListBox>(s, "lstType"); hits && hits->ListCount() > 0) {
            const QModelIndex first = hits->model()->index(0, 0);
            QTest::mouseClick(hits->viewport(), Qt::LeftButton, {}, hits->visualRect(first).center());
            QTest::mouseDClick(hits->viewport(), Qt::LeftButton, {}, hits->visualRect(first).center());
            settle();
            save(f, QStringLiteral("%1-search%2-main").arg(p).arg(mode));
            save(s, QStringLiteral("%1-search%2-picked").arg(p).arg(mode));
        }
        click(s, "cmdCancel");
    }

    showRecord(f, 3);
    item(f, 0, 2)->trigger();    // print
    settle();
    if (QWidget* pr = topLevel("FormPrint")) {
        save(pr, p + QStringLiteral("-print"));
        save(f, p + QStringLiteral("-main-printing"));
        click(pr, "cmdCancel");
    } else {
        std::fprintf(stderr, "no print window\n");
    }

    for (int gate = 0; gate < 6; ++gate) {
        item(f, 7, gate)->trigger();
        settle();
        if (QWidget* g = topLevel("FormGate"))
            save(g, QStringLiteral("%1-gate%2").arg(p).arg(gate));
        else
            std::fprintf(stderr, "no gate window\n");
    }
    item(f, 2, 0)->trigger();
    settle();
    item(f, 6, 3)->trigger();    // about, with the search and gate windows open
    settle();
    if (QWidget* a = topLevel("FormAbout")) {
        save(a, p + QStringLiteral("-about"));
        save(f, p + QStringLiteral("-main-about"));
        if (QWidget* s = topLevel("FormSearch"))
            save(s, p + QStringLiteral("-search-about"));
        if (QWidget* g = topLevel("FormGate"))
            save(g, p + QStringLiteral("-gate-about"));
        click(a, "cmdOK");
    } else {
        std::fprintf(stderr, "no about window\n");
    }
    if (QWidget* s = topLevel("FormSearch"))
        click(s, "cmdCancel");

    // Editing: a new record, then the shown one.
    showRecord(f, 1);
    item(f, 0, 0)->trigger();
    settle();
    save(f, p + QStringLiteral("-main-new"));
    click(f, "cmdCancel");
    showRecord(f, 1);
    item(f, 1, 0)->trigger();
    settle();
    save(f, p + QStringLiteral("-main-edit"));
    click(f, "cmdCancel");
    save(f, p + QStringLiteral("-main-after"));

    main.reset();
    settle();
    platform::AppInfo::setPath(QString());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    if (argc != 3) {
        std::fprintf(stderr, "usage: icrender <Case folder> <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_out);
    QFile::remove(QDir(g_out).filePath(QStringLiteral("titles.txt")));
    platform::Regional::set(platform::RegionalSettings::german());
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedPrintDialog printDialog;
    for (const char* lang : {"DE", "FR", "NL", "UK"})
        renderLanguage(QString::fromLocal8Bit(argv[1]), QString::fromLatin1(lang));
    std::printf("%d pictures\n", g_count);
    return 0;
}
