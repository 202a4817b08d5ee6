/*
 * Looks up spoken names and descriptions for controls by object name and language. Programs offer
 * tables, which are remembered in two separate lists, and speakControlsIn() installs the lookups
 * as the platform's sources. Only views of the tables are stored, so the arrays behind them must
 * outlive their use.
 */
#include "appframe/controlnames.h"

#include "appframe/settingsfiles.h"
#include "platform/gui/accessnames.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace appframe {

namespace {

using Tables = std::vector<std::span<const ControlNames>>;

// A local static exists from the first call on, so tables can be offered even during static
// initialisation.
Tables& offeredNames()
{
    static Tables tables;
    return tables;
}

Tables& offeredDescriptions()
{
    static Tables tables;
    return tables;
}

void offer(Tables& tables, std::span<const ControlNames> table)
{
    // Tables are compared by address, not content, so offering the same array twice keeps one
    // entry.
    if (std::none_of(tables.begin(), tables.end(), [&table](std::span<const ControlNames> t) { return t.data() == table.data(); }))
        tables.push_back(table);
}

QString textFor(const Tables& tables, const QString& control, const QString& languageCode)
{
    // The first match wins, in the order the tables were offered. A negative index for an unknown
    // language is raised to 0, the first name; an unlisted control gives an empty string.
    for (std::span<const ControlNames> table : tables)
        for (const ControlNames& c : table)
            if (control == QLatin1String(c.control))
                return QString::fromUtf8(c.names[static_cast<size_t>(std::max(0, languageIndex(languageCode)))]);
    return {};
}

} // namespace

void offerControlNames(std::span<const ControlNames> table) { offer(offeredNames(), table); }

void offerControlDescriptions(std::span<const ControlNames> table) { offer(offeredDescriptions(), table); }

QString controlName(const QString& control, const QString& languageCode)
{
    return textFor(offeredNames(), control, languageCode);
}

QString controlDescription(const QString& control, const QString& languageCode)
{
    return textFor(offeredDescriptions(), control, languageCode);
}

void speakControlsIn(const QString& languageCode)
{
    // The lambdas hold their own copy of the code, so a language change needs another call. The
    // tables are searched at lookup time, so ones offered later count too.
    platform::setNameSource([languageCode](const QWidget* w) { return controlName(w->objectName(), languageCode); });
    platform::setDescriptionSource(
        [languageCode](const QWidget* w) { return controlDescription(w->objectName(), languageCode); });
}

} // namespace appframe
