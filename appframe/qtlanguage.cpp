/*
 * Swaps the translator for Qt's own texts at run time. A program code is mapped to a Qt language,
 * the first matching file in the folder list is loaded into a new translator, and only then is the
 * installed one replaced. The translator and the last code live in function statics, so every
 * caller in the process shares them.
 */
#include "appframe/qtlanguage.h"

#include "platform/core/app.h"
#include "platform/core/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace appframe {

namespace {

// The translator installed by useQtLanguage; it belongs to the application object.
QPointer<QTranslator>& installedTranslator()
{
    // A QPointer turns null when the application object deletes its child translator, so later
    // calls see none instead of a dangling pointer.
    static QPointer<QTranslator> translator;
    return translator;
}

QString& languageInUse()
{
    static QString code = QStringLiteral("DE");
    return code;
}

void removeInstalledTranslator()
{
    QPointer<QTranslator>& installed = installedTranslator();
    if (!installed)
        return;
    QCoreApplication::removeTranslator(installed);
    delete installed.data();
    installed = nullptr;
}

QString translationFile(const QString& language, const QString& programFolder)
{
    const QString name = QStringLiteral("qtbase_%1.qm").arg(language);
    // The first hit wins: for "de", a qtbase_de.qm beside the program is taken before the one in
    // Qt's own folder.
    for (const QString& folder : qtTranslationFolders(programFolder)) {
        const QFileInfo file(platform::resolvePath(folder, name));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return QString();
}

} // namespace

QString qtLanguageOf(const QString& code)
{
    // The comparison is exact, so "de" in small letters gives the empty result, which means
    // English.
    if (code == QLatin1String("DE"))
        return QStringLiteral("de");
    if (code == QLatin1String("FR"))
        return QStringLiteral("fr");
    if (code == QLatin1String("NL"))
        return QStringLiteral("nl");
    return QString();
}

QStringList qtTranslationFolders(const QString& programFolder)
{
    QStringList folders;
    if (!programFolder.isEmpty()) {
        const QDir program(programFolder);
        folders << program.path();
        // A program in /x/AddApp also searches /x; cleanPath folds the ".." away.
        if (program.dirName().compare(QLatin1String("AddApp"), Qt::CaseInsensitive) == 0)
            folders << QDir::cleanPath(program.filePath(QStringLiteral("..")));
        // On the medium the installation tree lies beside the installer as "Lumora"; the
        // name is matched without regard to letter case.
        const QString tree = platform::resolvePath(program.path(), QStringLiteral("\\Lumora"));
        if (QFileInfo(tree).isDir())
            folders << tree;
    }
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return folders;
}

bool useQtLanguage(const QString& code, const QString& programFolder)
{
    if (!QCoreApplication::instance())
        return false;
    // Recorded before the search, so programLanguageCode() gives the new code even when no
    // translation is found.
    languageInUse() = code;
    const QString language = qtLanguageOf(code);
    // English is the text built into Qt, so taking the translator out is enough and counts as
    // success.
    if (language.isEmpty()) {
        removeInstalledTranslator();
        return true;
    }
    const QString file = translationFile(language, programFolder);
    QPointer<QTranslator>& installed = installedTranslator();
    // The same file is already installed: keeping it spares a reload and a needless language
    // change event to the windows.
    if (!file.isEmpty() && installed && installed->filePath() == file)
        return true;
    auto* next = new QTranslator(QCoreApplication::instance());
    if (file.isEmpty() || !next->load(file)) {
        delete next;
        removeInstalledTranslator();
        return false;
    }
    // The old translator stays until the new one has loaded. A failed load above removes it as
    // well, so Qt does not go on speaking the former language.
    removeInstalledTranslator();
    QCoreApplication::installTranslator(next);
    installed = next;
    return true;
}

bool useQtLanguage(const QString& code) { return useQtLanguage(code, platform::AppInfo::path()); }

QString programLanguageCode() { return languageInUse(); }

QString qtTranslationFile()
{
    const QPointer<QTranslator>& installed = installedTranslator();
    return installed ? installed->filePath() : QString();
}

} // namespace appframe
