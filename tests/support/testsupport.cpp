/*
 * Gives the tests their set-up, folders, row names, PDF readings and pixel searches. The PDF
 * functions share one path: each runs a command-line tool through toolBytes, which waits for its
 * end and turns a failed run into empty bytes. A missing file or tool thus reaches the test as an
 * empty text or a null image, not as a failed assertion of its own.
 */
#include "support/testsupport.h"

#include "platform/gui/desktop.h"
#include "platform/gui/fonts.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace testsupport {

void prepareApplication()
{
    platform::installFontSubstitutes();
    // The windows under test follow the desktop's conventions as the programs' windows do.
    platform::followDesktopConventions();
}

QString outputDir()
{
    QString dir = QStringLiteral(LUMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

QString fixturesDir() { return QStringLiteral(LUMORA_FIXTURES_DIR); }

// A run of kept characters and a spelled-out sign are each a part of their own: "50%" gives "50"
// and "x25", joined as "50_x25". Different rows can meet in one name, as {"a", "b"} and {"a_b"}
// do, and GoogleTest wants the names of a suite's rows distinct.
std::string testName(std::initializer_list<std::string_view> words)
{
    std::vector<std::string> parts;
    for (std::string_view word : words) {
        if (word.empty()) {
            parts.emplace_back("empty");
            continue;
        }
        std::string run;
        const auto endRun = [&] {
            if (!run.empty())
                parts.push_back(std::move(run));
            // A moved-from string has no promised content, so it is emptied before the next run.
            run.clear();
        };
        for (const char c : word) {
            // isalnum is undefined for a negative char, which a byte above 127 can be.
            const auto byte = static_cast<unsigned char>(c);
            if (std::isalnum(byte) || c == '_') {
                run += c;
                continue;
            }
            endRun();
            switch (c) {
            case '<': parts.emplace_back("lt"); break;
            case '>': parts.emplace_back("gt"); break;
            case '-': parts.emplace_back("to"); break;
            case ',': parts.emplace_back("comma"); break;
            case '.': parts.emplace_back("point"); break;
            case ' ': parts.emplace_back("blank"); break;
            default: {
                // "x", two hex digits and the closing zero fill the four bytes.
                char hex[4];
                std::snprintf(hex, sizeof hex, "x%02X", static_cast<unsigned>(byte));
                parts.emplace_back(hex);
            }
            }
        }
        endRun();
    }
    std::string name;
    for (const std::string& part : parts)
        name += (name.empty() ? "" : "_") + part;
    return name;
}

namespace {

QByteArray toolBytes(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot be started fails here too; one that ends well but prints nothing gives
    // the same empty bytes.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

QString toolOutput(const QString& tool, const QStringList& arguments)
{
    return QString::fromUtf8(toolBytes(tool, arguments));
}

} // namespace

std::string pdfPages(const QString& pdf)
{
    static const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch count = pagesLine.match(toolOutput(QStringLiteral("pdfinfo"), {pdf}));
    if (!count.hasMatch())
        return std::string();
    QStringList pages;
    // One run for each page keeps the borders between pages: a blank second page of three still
    // has its place, as in "a||c".
    for (int page = 1; page <= count.captured(1).toInt(); ++page) {
        const QString number = QString::number(page);
        pages << toolOutput(QStringLiteral("pdftotext"),
                            {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf,
                             QStringLiteral("-")})
                     .remove(QLatin1Char('\f'))
                     .trimmed();
    }
    return pages.join(QLatin1Char('|')).toStdString();
}

std::string pdfPageSize(const QString& pdf)
{
    static const QRegularExpression sizeLine(QStringLiteral("^Page size:\\s+(.+)$"), QRegularExpression::MultilineOption);
    // Without a match captured(1) is a null string, which ends as an empty text.
    return sizeLine.match(toolOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed().toStdString();
}

QImage pdfPageImage(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    return QImage::fromData(toolBytes(QStringLiteral("pdftoppm"),
                                      {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-f"),
                                       number, QStringLiteral("-l"), number, QStringLiteral("-singlefile"), pdf}),
                            "PNG");
}

QRect pixelsWhere(const QImage& image, const std::function<bool(QRgb)>& wanted)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting with the null rectangle gives the other one, so the first wanted pixel
            // starts the bounds. Pixels (2, 3) and (5, 4) give 4 x 2 at (2, 3).
            if (wanted(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Green and blue are each measured against red: 200, 196, 193 differs by 4 and 7 and counts as
// grey, 200, 200, 190 differs by 10 and is coloured.
bool coloured(QRgb pixel) { return qAbs(qRed(pixel) - qGreen(pixel)) > 8 || qAbs(qRed(pixel) - qBlue(pixel)) > 8; }

} // namespace testsupport
