#pragma once
#include "appframe/settingsfiles.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAction;

namespace appframe {

// The language submenu of a main window: four items (deutsch, français, dutch, english)
// that tick themselves alone, rewrite Lang.lng, put Qt's own texts into the language and
// hand the code to the window, which applies its captions (and binds its menu pictures
// again). The items are connected on construction.
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    LanguageMenu(std::array<QAction*, 4> items, SettingsFiles files, std::function<void(const QString&)> apply,
                 QObject* parent = nullptr);

    // A code's item was chosen: ticks it alone, rewrites Lang.lng (a file that cannot be
    // written keeps its old content; the language still changes for this run), switches
    // Qt's own texts, hands the code on, then names every window's controls again in the
    // new language.
    void choose(const QString& code);
    // Ticks the item of a code without touching the others (start-up); nothing for an
    // unknown code. Controls named by the program's own texts speak the code's language
    // from then on.
    void tick(const QString& code);

private:
    std::array<QAction*, 4> m_items;
    SettingsFiles m_files;
    std::function<void(const QString&)> m_apply;
};

} // namespace appframe
