/*
 * Reads and writes small settings files in one folder through the platform's file helpers. Paths
 * are resolved on each call and no content is cached, so a change on disk counts at the next read.
 */
#include "appframe/settingsfiles.h"

#include "platform/core/files.h"
#include "platform/core/textfile.h"

namespace appframe {

using namespace platform;

int languageIndex(const QString& code)
{
    for (size_t i = 0; i < kLanguageCodes.size(); ++i)
        if (code == QLatin1String(kLanguageCodes[i]))
            return static_cast<int>(i);
    return -1;
}

SettingsFiles::SettingsFiles(QString folder) : m_folder(std::move(folder)) {}

QString SettingsFiles::languageFile() const { return resolvePath(m_folder, QStringLiteral("\\Lang.lng")); }
QString SettingsFiles::skinFile() const { return resolvePath(m_folder, QStringLiteral("\\Skin.skn")); }

// The line is returned unchecked: a code outside kLanguageCodes reaches the caller, and
// languageIndex() gives -1 for it.
QString SettingsFiles::languageCode() const
{
    const QString path = languageFile();
    if (!FileExist(path))
        return QStringLiteral("DE");
    // An existing file without a first line counts as missing.
    return readFirstLine(path).value_or(QStringLiteral("DE"));
}

bool SettingsFiles::writeLanguageCode(const QString& code) const { return writeLines(languageFile(), {code}); }

// No default is put in here; the caller must decide what a missing line means.
std::optional<QString> SettingsFiles::skinCode() const { return readFirstLine(skinFile()); }

bool SettingsFiles::writeSkinCode(const QString& code) const { return writeLines(skinFile(), {code}); }

// Presence alone decides; the content of the file is not read.
bool SettingsFiles::systemMenusOnly() const { return FileExist(resolvePath(m_folder, QStringLiteral("\\Win.txt"))); }

} // namespace appframe
