// The multivibrators' help sources: one per program and language, UTF-8 with the program's
// name in the title, naming the captions the user meets in that language.
#include "calculators/calc/multivibrator.h"

#include <QFile>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// Checks the help documents against the texts the programs show: for a program and a language it
// reads the Markdown file, fetches the captions and the error text of that language and looks them
// up in the document. Captions mark their access key with an ampersand that the user does not see,
// so it is removed before the search; the error text is searched for as it is.
QString stripAmpersand(const char* caption) { return QString::fromUtf8(caption).remove(QLatin1Char('&')); }

TEST(MultivibratorHelp, EachDocumentNamesTheCaptionsOfItsLanguage)
{
    for (const char* program : {"Swingar", "Swingor"}) {
        for (const char* code : {"DE", "FR", "NL", "UK"}) {
            SCOPED_TRACE(std::string(program) + "/" + code);
            QFile file(QStringLiteral(LUMORA_FIXTURES_DIR "/../data/help/%1/%2.md")
                           .arg(QLatin1String(program), QLatin1String(code)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString text = utf8(file.readAll());
            // The decoder works when its result is converted to a QString, so the error flag tells
            // something only after the text has been taken.
            ASSERT_FALSE(utf8.hasError());
            EXPECT_TRUE(text.startsWith(QStringLiteral("# ") + QLatin1String(program)));

            const QString language = QString::fromLatin1(code);
            const calc::MultivibratorCaptions* c = calc::multivibratorCaptions(language);
            for (const char* caption : {c->clearButton, c->exitButton, c->file, c->options, c->formula, c->help,
                                        c->about, c->resistance, c->capacitance})
                EXPECT_TRUE(text.contains(stripAmpersand(caption))) << caption;
            EXPECT_TRUE(text.contains(QString::fromUtf8(calc::invalidCalculationText(language))));
            // The digits looked for depend on the program: 8311 for Swingar, 6931 for Swingor.
            const bool opAmp = QLatin1String(program) == QLatin1String("Swingar");
            EXPECT_TRUE(text.contains(QLatin1String(opAmp ? "8311" : "6931")));
        }
    }
}

} // namespace
