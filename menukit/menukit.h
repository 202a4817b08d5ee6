#pragma once
// The menu skin kit: owner-drawn popup menus with a 16 x 16 picture per caption and four
// skins (0 Standard, 1 Gradient, 2 OfficeXP, 3 Button). Menu-bar titles stay as the
// system draws them.
//
// What a main window (a QMainWindow) does with it:
//
//   Building the menus: every popup is a menukit::VbMenu, made with
//     menukit::addMenu(menuBar(), "&Datei") or menukit::addMenu(parentMenu, "Drucken")
//   (parented, so the kit finds the window); items are plain QActions (caption "-" is a
//   separator: use addSeparator()). A popup's Click signal is the menu's Click handler:
//   connect it (not aboutToShow), so it runs when the popup opens, after the kit has
//   prepared the popup. Other QMenus of the window are left as they are.
//
//   Form_Load, in this order:
//     useKitState(&state);   // the kit's state, owned by the window's frame
//     kitState().TwipsPerPixelX = kitState().TwipsPerPixelY = 15;   // the screen's twips/px
//     fill the window's own clsImageList: images.Add(picture, QColor(192, 192, 192));
//     kitState().MenuWindow = this;
//     modMain::DetectWin95();
//     if (!kitState().IsWin95) modPicMenu::InitMenuKit();
//     modPicMenu::SetSkin(2, 0, 3 or 1 for Skin.skn "1", "2", "3", "4"; 0 if unreadable);
//     if (!Win.txt exists) modMain::HookMenus();
//     ResetMenu();
//
//   ResetMenu (at load, on every activation, after every caption change, after a skin
//   change):
//     modPicMenu::SetImageList(&images);
//     modPicMenu::ClearMenuPictures();
//     modPicMenu::ResetMenuCache();
//     modPicMenu::SetMenuPicture(menuCaption(action), index);   // every item with a picture
//       (menuCaption: the text before a TAB; a submenu's caption is its title)
//
//   Skin menu: modPicMenu::SetSkin(n); ResetMenu();
//   Exit: modMain::UnhookMenus() before the window goes (a second call is harmless);
//   the frame hands the kit nullptr (useKitState) before its state goes.
//
// Captions are the QAction texts with their "&" marks; a text after a TAB is the
// shortcut column. Pictures are bound by caption without regard to letter case, so
// after changing captions the window binds them again (ResetMenu).

#include "menukit/cdottedbrush.h"
#include "menukit/clsimagelist.h"
#include "menukit/cmemdc.h"
#include "menukit/cncmetrics.h"
#include "menukit/gdi.h"
#include "menukit/kitstate.h"
#include "menukit/modmain.h"
#include "menukit/modpicmenu.h"
#include "menukit/system.h"
#include "menukit/winmenu.h"
