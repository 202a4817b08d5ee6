// Renders every database program's windows to PNG files: the start-up window, the main
// window in each mode (a record shown, the parameter search, the full view, editing, a new
// record), a run-time language switch, the secondary windows and the menus in every skin,
// for each of the four start-up languages. Two runs over the same build give the same
// bytes, so two folders of renders compare file by file: a reshaping of the windows' code
// must leave them identical.
//
//   lumora_render_windows <output folder> [installation tree]
//
// Beside the pictures, each main window's controls in tab order, with their names and
// places, as text.
//
// The windows are driven as a user drives them: clicks on buttons, menu items, typed keys.
#include "dbcore/databaseprograms.h"
#include "dbcore/form1.h"
#include "dbcore/formabout.h"
#include "dbcore/formhfe.h"
#include "dbcore/formpic.h"
#include "dbcore/frmsplash.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/testdoubles.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using Program = dbtest::DatabaseProgram;

const char* const kLanguages[] = {"DE", "FR", "NL", "UK"};
const char* const kLanguageItems[] = {"M3LangDE", "M3LangFR", "M3LangNL", "M3LangUK"};
const char* const kSkinItems[] = {"M3SkinXP", "M3SkinStandard", "M3SkinButton", "M3SkinGradient"};
const char* const kMenus[] = {"Menü1", "Menü2", "Menü3", "Menü4"};

int g_written = 0;
int g_failed = 0;

void settle()
{
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        QCoreApplication::processEvents();
    }
}

void save(QWidget* w, const QString& folder, const QString& name)
{
    settle();
    const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shot.save(QDir(folder).filePath(name + QStringLiteral(".png")))) {
        ++g_written;
    } else {
        ++g_failed;
        std::fprintf(stderr, "could not write %s\n", qPrintable(name));
    }
}

template <class T>
T* topLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* typed = qobject_cast<T*>(w); typed && typed->isVisible())
            return typed;
    return nullptr;
}

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
}

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target))
            return false;
    }
    return true;
}

// One run of a program in a fresh copy of its folder.
class Run {
public:
    Run(const Program& program, const QString& tree, const QString& language)
        : m_profile(program.profile()), m_makePanel(program.panel)
    {
        // The data, the shared pictures and the program's own picture folder.
        const QString own = QString(m_profile.pictureFolder).remove(QLatin1Char('\\'));
        for (const QString& folder : {QStringLiteral("Dat"), QStringLiteral("Abb"), own})
            if (!folder.isEmpty() && QDir(QDir(tree).filePath(folder)).exists())
                copyTree(QDir(tree).filePath(folder), m_dir.filePath(folder));
        QFile lang(m_dir.filePath(QStringLiteral("Lang.lng")));
        if (lang.open(QIODevice::WriteOnly))
            lang.write(language.toLatin1() + "\r\n");
        platform::AppInfo::setPath(m_dir.path());
        platform::AppInfo::setTitle(m_profile.appTitle);
        platform::resetEnding();
        platform::setEndAction([this] { m_ended = true; });
    }
    ~Run()
    {
        m_window.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setEndAction(nullptr);
        platform::resetEnding();
    }

    // The start-up window, drawn before it loads the program; then the loaded main window.
    dbcore::Form1* start(const QString& folder, const QString& prefix)
    {
        auto* splash = new dbcore::frmSplash(m_profile, m_window, m_makePanel);
        if (!folder.isEmpty())
            save(splash, folder, prefix + QStringLiteral("splash"));
        splash->Form_Activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_ended || !m_window)
            return nullptr;
        m_window->show();
        settle();
        return m_window.get();
    }

    platform::ScriptedMessageBoxes boxes;

private:
    QTemporaryDir m_dir;
    const dbprofile::DbProfile& m_profile;
    const dbcore::PanelFactory m_makePanel;
    std::unique_ptr<dbcore::Form1> m_window;
    bool m_ended = false;
};

template <class T>
T* named(dbcore::Form1* f, const char* name)
{
    return qobject_cast<T*>(f->control(QLatin1String(name)));
}

void trigger(dbcore::Form1* f, const char* item)
{
    if (auto* a = named<QAction>(f, item)) {
        a->trigger();
        settle();
    }
}

// The window's widgets in their tab order (the focus chain) with their designed names,
// classes, places and visibility, then its menu items: a reshaping keeps this text too.
void writeControls(dbcore::Form1* f, const QString& folder, const QString& name)
{
    QFile out(QDir(folder).filePath(name + QStringLiteral(".txt")));
    if (!out.open(QIODevice::WriteOnly)) {
        ++g_failed;
        return;
    }
    QTextStream text(&out);
    QWidget* w = f;
    do {
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        text << w->objectName() << ' ' << w->metaObject()->className() << ' ' << r.x() << ',' << r.y() << ' '
             << r.width() << 'x' << r.height() << (w->isVisibleTo(f) ? " shown" : " hidden") << ' '
             << static_cast<int>(w->focusPolicy()) << '\n';
        w = w->nextInFocusChain();
    } while (w && w != f);
    for (const QAction* a : f->findChildren<QAction*>())
        text << "action " << a->objectName() << ' ' << a->text() << '\n';
    ++g_written;
}

void renderMenus(dbcore::Form1* f, const QString& folder, const QString& prefix)
{
    for (const char* name : kMenus) {
        auto* menu = qobject_cast<QMenu*>(f->control(QString::fromUtf8(name)));
        if (!menu || !menu->isEnabled())
            continue;
        menu->popup(f->mapToGlobal(QPoint(10, 10)));
        settle();
        save(menu, folder, prefix + QStringLiteral("menu%1").arg(QLatin1Char(name[std::strlen(name) - 1])));
        menu->hide();
        settle();
    }
}

void renderProgram(const Program& program, const QString& tree, const QString& folder)
{
    for (const char* code : kLanguages) {
        const QString prefix = QStringLiteral("%1-%2-").arg(QLatin1String(program.name), QLatin1String(code));
        Run run(program, tree, QLatin1String(code));
        dbcore::Form1* f = run.start(folder, prefix);
        if (!f) {
            ++g_failed;
            std::fprintf(stderr, "%s did not start\n", program.name);
            for (const auto& box : run.boxes.shown())
                std::fprintf(stderr, "  it told: %s\n", qPrintable(box.text));
            continue;
        }
        save(f, folder, prefix + QStringLiteral("start"));
        writeControls(f, folder, prefix + QStringLiteral("controls"));
        auto* down = named<QWidget>(f, "cmdDown");
        for (int k = 0; k < 3; ++k)
            click(down);
        save(f, folder, prefix + QStringLiteral("browse"));
        renderMenus(f, folder, prefix);

        // The shown record's values as criteria, and the parameter search.
        click(named<QWidget>(f, "cmdPost"));
        save(f, folder, prefix + QStringLiteral("posted"));
        click(named<QWidget>(f, "cmdPSuch"));
        save(f, folder, prefix + QStringLiteral("search"));
        // The first hit, clicked in the hit list.
        if (auto* hits = named<QListView>(f, "List1"); hits && hits->model()->rowCount() > 0) {
            const QModelIndex first = hits->model()->index(0, 0);
            QTest::mouseClick(hits->viewport(), Qt::LeftButton, Qt::NoModifier, hits->visualRect(first).center());
            settle();
            save(f, folder, prefix + QStringLiteral("hit"));
        }
        click(named<QWidget>(f, "cmdReset"));

        // The type search.
        auto* search = named<QWidget>(f, "txtSuch");
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("B"));
        click(named<QWidget>(f, "cmdSearch"));
        save(f, folder, prefix + QStringLiteral("typesearch"));

        trigger(f, "M3ListView");
        save(f, folder, prefix + QStringLiteral("full"));
        trigger(f, "M3ListView");

        // A record shown again, then edited.
        click(down);
        renderMenus(f, folder, prefix + QStringLiteral("shown-"));
        trigger(f, "M2Edit");
        save(f, folder, prefix + QStringLiteral("edit"));
        writeControls(f, folder, prefix + QStringLiteral("edit-controls"));
        if (auto* chooser = named<QWidget>(f, "cmdAbb"); chooser && chooser->isVisible()) {
            click(chooser);
            if (auto* pic = topLevel<dbcore::FormPic>()) {
                save(pic, folder, prefix + QStringLiteral("chooser"));
                pic->close();
                settle();
            }
        }
        click(named<QWidget>(f, "cmdCancel"));

        trigger(f, "M1New");
        save(f, folder, prefix + QStringLiteral("new"));
        click(named<QWidget>(f, "cmdCancel"));

        if (auto* gain = named<QWidget>(f, "chkHFE"); gain && gain->isVisible()) {
            // On the tick box, left of the caption.
            QTest::mouseClick(gain, Qt::LeftButton, Qt::NoModifier, QPoint(6, gain->height() / 2));
            settle();
            if (auto* hfe = topLevel<dbcore::FormHFE>()) {
                save(hfe, folder, prefix + QStringLiteral("hfe"));
                hfe->close();
                settle();
            }
        }
        if (auto* pictureCriterion = named<QWidget>(f, "cmdAbb2"); pictureCriterion && pictureCriterion->isVisible()) {
            click(pictureCriterion);
            if (auto* pic = topLevel<dbcore::FormPic>()) {
                save(pic, folder, prefix + QStringLiteral("chooser-criterion"));
                pic->close();
                settle();
            }
        }

        trigger(f, "M4About");
        if (auto* about = topLevel<dbcore::FormAbout>()) {
            save(about, folder, prefix + QStringLiteral("about"));
            about->close();
            settle();
        }
        f->setEnabled(true);

        // The language menu's caption sets, from this start-up set.
        for (int k = 0; k < 4; ++k) {
            trigger(f, kLanguageItems[k]);
            save(f, folder, prefix + QStringLiteral("to-%1").arg(QLatin1String(kLanguages[k])));
        }
        // The menu skins, each with its menus.
        for (int k = 0; k < 4; ++k) {
            trigger(f, kSkinItems[k]);
            const QString skin = prefix + QStringLiteral("skin%1-").arg(k + 1);
            save(f, folder, skin + QStringLiteral("window"));
            renderMenus(f, folder, skin);
        }
        if (!run.boxes.unscripted().isEmpty())
            std::fprintf(stderr, "%s %s: %lld message boxes\n", program.name, code,
                         static_cast<long long>(run.boxes.unscripted().size()));
    }
}

// The offscreen platform's notes on what it cannot do (grab the keyboard, raise a window)
// say nothing about the renders.
QtMessageHandler g_standardHandler = nullptr;

void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_standardHandler)
        g_standardHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    g_standardHandler = qInstallMessageHandler(quietPlatformNotes);
    platform::installFontSubstitutes();
    // A steady text cursor: the render does not depend on when it is taken.
    QApplication::setCursorFlashTime(0);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [installation tree]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The tree as given from where the tool started: the program runs change the current folder.
    const QString tree = QDir(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(LUMORA_INSTALL_TREE)).absolutePath();
    QDir().mkpath(folder);
    platform::Regional::set(platform::RegionalSettings::german());
    platform::FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
    for (const Program& program : dbtest::databasePrograms())
        renderProgram(program, tree, folder);
    std::printf("%d renders written, %d failures\n", g_written, g_failed);
    return g_failed == 0 ? 0 : 1;
}
