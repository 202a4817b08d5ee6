#pragma once
#include <QString>
#include <array>
#include <optional>

namespace appframe {

// The four language codes, in menu order.
inline constexpr std::array<const char*, 4> kLanguageCodes = {"DE", "FR", "NL", "UK"};
// Index of a code in kLanguageCodes, compared exactly (letter case and blanks count); -1
// for any other text.
int languageIndex(const QString& code);

// The settings files of a program folder: Lang.lng (first line the language code),
// Skin.skn (first line the skin code) and the marker Win.txt. Names are found without
// regard to letter case; a file is written whole in Windows-1252 with CR LF, through a
// temporary file, so it is either complete or unchanged. Only the first line of a file
// counts, and at most a few kilobytes of it are read.
class SettingsFiles {
public:
    // The folder of the files, without a trailing separator (the program folder).
    explicit SettingsFiles(QString folder);

    // The first line of Lang.lng exactly as it stands; "DE" when the file is missing,
    // empty or unreadable.
    QString languageCode() const;
    // Replaces Lang.lng with the code as its only line; false when it cannot be written
    // (the old file stays as it was).
    bool writeLanguageCode(const QString& code) const;

    // The first line of Skin.skn exactly as it stands; nullopt when the file is missing,
    // empty or unreadable.
    std::optional<QString> skinCode() const;
    bool writeSkinCode(const QString& code) const;

    // True when Win.txt is present: the menus are then left to the system.
    bool systemMenusOnly() const;

    QString languageFile() const;
    QString skinFile() const;

private:
    QString m_folder;
};

} // namespace appframe
