#include "appframe/controlnames.h"

#include "appframe/settingsfiles.h"
#include "platform/gui/accessnames.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace appframe {

namespace {

std::vector<std::span<const ControlNames>>& offeredTables()
{
    static std::vector<std::span<const ControlNames>> tables;
    return tables;
}

} // namespace

void offerControlNames(std::span<const ControlNames> table)
{
    std::vector<std::span<const ControlNames>>& tables = offeredTables();
    if (std::none_of(tables.begin(), tables.end(), [&table](std::span<const ControlNames> t) { return t.data() == table.data(); }))
        tables.push_back(table);
}

QString controlName(const QString& control, const QString& languageCode)
{
    for (std::span<const ControlNames> table : offeredTables())
        for (const ControlNames& c : table)
            if (control == QLatin1String(c.control))
                return QString::fromUtf8(c.names[static_cast<size_t>(std::max(0, languageIndex(languageCode)))]);
    return {};
}

void speakControlsIn(const QString& languageCode)
{
    platform::setNameSource([languageCode](const QWidget* w) { return controlName(w->objectName(), languageCode); });
}

} // namespace appframe
