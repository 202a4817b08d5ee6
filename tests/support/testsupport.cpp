#include "support/testsupport.h"

#include "platform/gui/fonts.h"

#include <QDir>

#include <algorithm>

namespace testsupport {

void prepareApplication()
{
    platform::installFontSubstitutes();
}

QString outputDir()
{
    QString dir = QStringLiteral(LUMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

QString fixturesDir() { return QStringLiteral(LUMORA_FIXTURES_DIR); }

} // namespace testsupport
