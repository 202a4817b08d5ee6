/*
 * Converts between language codes and Language, whose numeric values serve as indexes into the
 * appframe code table, so their orders must match.
 */
#include "dbcore/language.h"

#include "appframe/settingsfiles.h"

namespace dbcore {

std::optional<Language> languageOfCode(const QString& code)
{
    const int i = appframe::languageIndex(code);
    return i >= 0 ? std::optional(static_cast<Language>(i)) : std::nullopt;
}

QString codeOf(Language language)
{
    return QString::fromLatin1(appframe::kLanguageCodes[static_cast<size_t>(language)]);
}

} // namespace dbcore
