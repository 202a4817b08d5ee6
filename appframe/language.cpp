/*
 * Converts between enum and code purely by position, so the enum's values must keep the order of
 * kLanguageCodes.
 */
#include "appframe/language.h"

#include "appframe/settingsfiles.h"

namespace appframe {

std::optional<Language> languageOfCode(const QString& code)
{
    const int i = languageIndex(code);
    return i >= 0 ? std::optional(static_cast<Language>(i)) : std::nullopt;
}

QString codeOf(Language language)
{
    return QString::fromLatin1(kLanguageCodes[static_cast<size_t>(language)]);
}

} // namespace appframe
