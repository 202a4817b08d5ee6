#pragma once
#include <QString>
#include <optional>

namespace appframe {

// One of the four languages of the programs, in language-menu order.
enum class Language { German, French, Dutch, English };

// The language of a code as Lang.lng and lblLang hold it ("DE", "FR", "NL", "UK",
// compared exactly); nullopt for any other text.
std::optional<Language> languageOfCode(const QString& code);
// The code of a language: "DE", "FR", "NL" or "UK".
QString codeOf(Language language);

} // namespace appframe
