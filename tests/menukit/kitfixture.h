#pragma once
#include "menukit/menukit.h"

#include <QMainWindow>
#include <QPainter>
#include <gtest/gtest.h>

namespace menukit {
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
} // namespace menukit

namespace kittest {

// Every test starts from a fresh program: kit unhooked and empty, classic system
// settings, not Windows 95.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        menukit::ResetKitState();
        menukit::clearRegistryValues();
        menukit::setOsFacts({});
        menukit::systemParameters() = menukit::SystemParameters::classic();
    }
};

const QColor kMask(192, 192, 192);

// A 16 x 16 test picture: mask-grey background, a 1-pixel frame in `frame`, a 10 x 10
// body in `body` and a white 2 x 2 spot at (7, 7).
inline QImage testPicture(const QColor& frame, const QColor& body)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(kMask);
    QPainter p(&img);
    p.fillRect(QRect(2, 2, 12, 12), frame);
    p.fillRect(QRect(3, 3, 10, 10), body);
    p.fillRect(QRect(7, 7, 2, 2), Qt::white);
    return img;
}

inline QColor px(const QImage& img, int x, int y)
{
    return QColor(img.pixel(x, y));
}

// A main window with one popup holding every kind of item, and a second popup, as a
// program builds them.
struct TestWindow {
    QMainWindow window;
    menukit::clsImageList images;
    menukit::VbMenu* file = nullptr;
    QAction* open = nullptr;       // picture 0, shortcut text
    QAction* save = nullptr;       // checked, no picture
    QAction* print = nullptr;      // disabled, picture 1
    QAction* separator = nullptr;
    menukit::VbMenu* exportMenu = nullptr;  // submenu, picture 2
    QAction* html = nullptr;
    QAction* exit = nullptr;       // picture 3
    menukit::VbMenu* help = nullptr;
    QAction* about = nullptr;

    TestWindow()
    {
        window.resize(400, 300);
        file = menukit::addMenu(window.menuBar(), QStringLiteral("&Datei"));
        open = file->addAction(QStringLiteral("&Öffnen\tStrg+O"));
        save = file->addAction(QStringLiteral("Speichern"));
        save->setCheckable(true);
        save->setChecked(true);
        print = file->addAction(QStringLiteral("Drucken"));
        print->setEnabled(false);
        separator = file->addSeparator();
        exportMenu = menukit::addMenu(file, QStringLiteral("E&xport"));
        html = exportMenu->addAction(QStringLiteral("HTML"));
        exit = file->addAction(QStringLiteral("Beenden"));
        help = menukit::addMenu(window.menuBar(), QStringLiteral("&?"));
        about = help->addAction(QStringLiteral("Über"));
        images.Add(testPicture(Qt::blue, Qt::red), kMask);
        images.Add(testPicture(Qt::darkGreen, Qt::yellow), kMask);
        images.Add(testPicture(Qt::black, Qt::cyan), kMask);
        images.Add(testPicture(Qt::magenta, Qt::green), kMask);
    }

    // The window's load: kit variables, initialisation, skin, hook, picture bindings.
    void load(int skin, bool hook = true)
    {
        using namespace menukit;
        menukit::kitState().TwipsPerPixelX = 15;
        menukit::kitState().TwipsPerPixelY = 15;
        menukit::kitState().MenuWindow = &window;
        modMain::DetectWin95();
        if (!menukit::kitState().IsWin95)
            modPicMenu::InitMenuKit();
        modPicMenu::SetSkin(skin);
        if (hook)
            modMain::HookMenus();
        resetMenu();
    }

    void resetMenu()
    {
        using namespace menukit;
        modPicMenu::SetImageList(&images);
        modPicMenu::ClearMenuPictures();
        modPicMenu::ResetMenuCache();
        modPicMenu::SetMenuPicture(menuCaption(open), 0);
        modPicMenu::SetMenuPicture(print->text(), 1);
        modPicMenu::SetMenuPicture(exportMenu->title(), 2);
        modPicMenu::SetMenuPicture(exit->text(), 3);
    }
};

} // namespace kittest
