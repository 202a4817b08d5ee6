/*
 * Carries a language choice through the program in a fixed order: menu ticks, settings file, Qt's
 * texts, the window's captions, then the spoken names. tick is the start-up counterpart and only
 * marks an item and sets the spoken language.
 */
#include "appframe/languagemenu.h"

#include "appframe/controlnames.h"
#include "appframe/failuretexts.h"
#include "appframe/qtlanguage.h"
#include "platform/gui/accessnames.h"

#include <QAction>

namespace appframe {

LanguageMenu::LanguageMenu(std::array<QAction*, 4> items, SettingsFiles files,
                           std::function<void(const QString&)> apply, QObject* parent)
    : QObject(parent), m_items(items), m_files(std::move(files)), m_apply(std::move(apply))
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        m_items[i]->setCheckable(true);
        const QString code = QString::fromLatin1(kLanguageCodes[i]);
        connect(m_items[i], &QAction::triggered, this, [this, code] { choose(code); });
    }
}

void LanguageMenu::choose(const QString& code)
{
    const int chosen = languageIndex(code);
    // Qt toggles a checkable action when it is chosen, so choosing the current language again
    // could untick it; this loop sets it back. setChecked does not emit triggered, so choose is
    // not entered again.
    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->setChecked(static_cast<int>(i) == chosen);
    // An existing Lang.lng of any letter case is rewritten; a new one takes this spelling.
    const bool saved = m_files.writeLanguageCode(code);
    useQtLanguage(code);
    if (m_apply)
        m_apply(code);
    // Must come before nameAllWindows, which names the controls in the language set here.
    speakControlsIn(code);
    platform::nameAllWindows();
    // Told in the new language, once the window speaks it.
    if (!saved)
        reportSettingsFailure(code, m_files.languageFile());
}

void LanguageMenu::tick(const QString& code)
{
    const int i = languageIndex(code);
    if (i >= 0)
        m_items[static_cast<size_t>(i)]->setChecked(true);
    speakControlsIn(code);
}

} // namespace appframe
