/*
 * Keeps the program's folder and title in process-wide strings that start empty; while one is
 * empty, its getter falls back to what QCoreApplication reports.
 */
#include "platform/core/app.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

namespace {
QString& pathOverride() { static QString s; return s; }
QString& titleValue() { static QString s; return s; }
}

QString AppInfo::path()
{
    if (!pathOverride().isEmpty())
        return pathOverride();
    QString dir = QCoreApplication::applicationDirPath();
    // Stops at one character, so the root folder "/" stays "/".
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

void AppInfo::setPath(const QString& folder)
{
    // An empty folder stays empty here, which brings the application's own folder back.
    QString dir = QDir::cleanPath(folder);
    pathOverride() = dir;
}

QString AppInfo::title()
{
    if (!titleValue().isEmpty())
        return titleValue();
    return QCoreApplication::applicationName();
}

void AppInfo::setTitle(const QString& title) { titleValue() = title; }

} // namespace platform
