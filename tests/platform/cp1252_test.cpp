#include "platform/core/cp1252.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

struct ByteCase {
    unsigned char byte;
    char16_t unicode;
};

// Where Windows-1252 differs from Latin-1, the undefined bytes, and some Latin-1 letters
// the data files use.
const ByteCase kByteCases[] = {
    {0x41, u'A'},    {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x8A, 0x0160},
    {0x8C, 0x0152},  {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090},
    {0x91, 0x2018},  {0x96, 0x2013}, {0x99, 0x2122}, {0x9C, 0x0153}, {0x9D, 0x009D},
    {0x9F, 0x0178},  {0xA0, 0x00A0}, {0xB1, 0x00B1}, {0xB5, 0x00B5}, {0xD6, 0x00D6},
    {0xDF, 0x00DF},  {0xFF, 0x00FF}, {0x00, 0x0000}, {0x0D, 0x000D},
};

} // namespace

TEST(Cp1252, EveryByteRoundTrips)
{
    const QByteArray bytes = allBytes();
    const QString text = fromAnsi(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toAnsi(text), bytes);
    for (QChar c : text)
        EXPECT_TRUE(isAnsi(c)) << "U+" << std::hex << int(c.unicode());
}

TEST(Cp1252, ByteTableBothWays)
{
    for (const ByteCase& c : kByteCases) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int(c.byte));
        const QString decoded = fromAnsi(QByteArray(1, char(c.byte)));
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(decoded.at(0).unicode(), c.unicode);
        EXPECT_EQ(toAnsi(QString(QChar(c.unicode))), QByteArray(1, char(c.byte)));
    }
}

TEST(Cp1252, CharactersOutsideBecomeQuestionMarks)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString::fromUtf8("a\u4E2Db"), "a?b"},
        {QString(QChar(0x0080)), "?"},   // C1 control that cp1252 does not have
        {QString(QChar(0x009F)), "?"},
        {QString(QChar(0x0100)), "?"},
        {QString(QChar(0x039C)), "?"},   // Greek capital mu, not the micro sign
        {QString::fromUtf8("x\U0001F600y"), "x?y"},   // one character outside the plane
        {QString(QChar(0xD800)) + QLatin1Char('z'), "?z"},   // lone surrogate
        {QString::fromUtf8("\u20AC 5 \u00B5F"), "\x80 5 \xB5" "F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toAnsi(c.text), c.bytes) << c.text.toStdString();
    }
    EXPECT_FALSE(isAnsi(QChar(0x0080)));
    EXPECT_FALSE(isAnsi(QChar(0x4E2D)));
    EXPECT_TRUE(isAnsi(QChar(0x0081)));
    EXPECT_TRUE(isAnsi(QChar(0x20AC)));
}

TEST(Cp1252, AppendKeepsExistingBytes)
{
    QByteArray out("ab\r\n");
    appendAnsi(out, QString::fromUtf8("Gr\u00F6\u00DFe\u2026"));
    appendAnsi(out, QStringView());
    EXPECT_EQ(out, QByteArray("ab\r\nGr\xF6\xDF" "e\x85"));
}

TEST(Cp1252, LargeTextRoundTrips)
{
    // A data file's worth of text, all byte values in it, decoded and encoded whole.
    QByteArray bytes = allBytes().repeated(40000);
    const QString text = fromAnsi(bytes);
    EXPECT_EQ(text.size(), bytes.size());
    EXPECT_EQ(toAnsi(text), bytes);
}

// A reader decodes a file's bytes that it read into the upper half of the text's own
// buffer: each byte is read before its place is written, in whole blocks and in the tail.
TEST(Cp1252, DecodesInPlaceFromTheUpperHalfOfItsBuffer)
{
    for (const qsizetype n : {1, 2, 15, 16, 17, 31, 32, 33, 255, 256, 1000}) {
        QByteArray bytes;
        for (qsizetype i = 0; i < n; ++i)
            bytes.append(char(i % 5 == 3 ? 0x80 + i % 128 : 'a' + i % 26));
        QString text(n, Qt::Uninitialized);
        std::memcpy(reinterpret_cast<char*>(text.data()) + n, bytes.constData(), static_cast<size_t>(n));
        decodeAnsi(QByteArrayView(reinterpret_cast<const char*>(text.constData()) + n, n), text.data());
        EXPECT_EQ(text, fromAnsi(bytes)) << n << " bytes";
    }
}

// The byte tables agree, for every character of the code page, with what the same texts
// give decoded: upper case with upperCase's rule, and comparison with letter case ignored.
TEST(Cp1252, CaseTablesAgreeWithTheDecodedTextsForEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        const QChar c = ansiChar(static_cast<unsigned char>(b));
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << b);
        EXPECT_EQ(ansiChar(upperByte(static_cast<unsigned char>(b))), upperInAnsi(c));
        for (int d = 0; d < 256; ++d) {
            const QChar e = ansiChar(static_cast<unsigned char>(d));
            const int decoded = QStringView(&c, 1).compare(QStringView(&e, 1), Qt::CaseInsensitive);
            const char x = static_cast<char>(b);
            const char y = static_cast<char>(d);
            const int bytes = compareAnsiCaseless(QByteArrayView(&x, 1), QByteArrayView(&y, 1));
            ASSERT_EQ(decoded < 0, bytes < 0) << "against 0x" << d;
            ASSERT_EQ(decoded == 0, bytes == 0) << "against 0x" << d;
            // A one-character term is found in a one-character text as it is decoded.
            const bool found = QString(upperInAnsi(e)).contains(upperInAnsi(QChar(c)));
            ASSERT_EQ(AnsiTerm(QStringView(&c, 1)).foundIn(QByteArrayView(&y, 1)), found) << "in 0x" << d;
        }
    }
}

TEST(Cp1252, TermsFoundAsInTheDecodedText)
{
    const struct {
        const char16_t* term;
        QByteArray text;
        bool found;
        bool begins;
    } cases[] = {
        {u"", "", true, true},
        {u"", "x", true, true},
        {u"nand", "Quad NAND", true, false},
        {u"quad", "Quad NAND", true, true},
        {u"\u0161\u0153", "x\x8A\x8C", true, false},      // š œ find Š Œ
        {u"\u00ff", "\x9F", true, true},                   // ÿ finds Ÿ
        {u"\u00b5", "\xB5" "A", true, true},               // µ stays µ
        {u"\u039c", "\xB5" "A", false, false},             // Greek capital mu is not in the code page
        {u"\u0131", "I", true, true},                      // dotless i upper-cases to I
        {u"ss", "Ma\xDF", false, false},                   // ß is one character
        {u"\u0081\u00a0", "\x81\xA0", true, true},         // undefined byte and no-break space
        {u"\u20ac", "5 \x80", true, false},
        {u"5 \u20ac ", "5 \x80", false, false},            // longer than the text
        {u"\u0142", "?", false, false},                    // no character stands for one the page lacks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.term).toStdString() + " in " + c.text.toStdString());
        const AnsiTerm term{QStringView(c.term)};
        EXPECT_EQ(term.foundIn(c.text), c.found);
        EXPECT_EQ(term.begins(c.text), c.begins);
    }
}

// Long texts are scanned many bytes at a time: a term is found at every place, near the
// ends of the text and across the scan's steps, in either letter case, and a place that
// begins and ends like the term but differs inside is not taken for it.
TEST(Cp1252, TermsFoundAtEveryPlaceOfALongText)
{
    const auto upper = [](const QString& text) {
        QString out;
        for (const QChar c : text)
            out += upperInAnsi(c);
        return out;
    };
    const auto decodedFinds = [&upper](const QString& term, const QByteArray& text) {
        return upper(fromAnsi(text)).contains(upper(term));
    };
    const struct {
        const char16_t* term;
        const char* placed;    // the term as the text holds it
        const char* lookalike; // begins and ends like it, differs inside
    } cases[] = {
        {u"vcc", "VCC", "VxC"},
        {u"vcc", "vCc", "vxc"},
        {u"a", "A", nullptr},
        {u"gnd", "gNd", "gad"},
        {u"\u0161\u00e9x", "\x8A\xC9X", "\x8A\xE8X"},        // š é x find Š É X
        {u"ampl", "AMPL", "AxpL"},
        {u"1: a0|2: a1", "1: A0|2: A1", "1: A0|2: B1"},
    };
    for (const auto& c : cases) {
        const QString term = QString::fromUtf16(c.term);
        const AnsiTerm ansi{QStringView(term)};
        for (int length = 0; length <= 70; ++length) {
            const QByteArray filler(length, 'z');
            for (int at = 0; at + static_cast<int>(qstrlen(c.placed)) <= length; ++at) {
                QByteArray text = filler;
                text.replace(at, static_cast<qsizetype>(qstrlen(c.placed)), c.placed);
                SCOPED_TRACE(testing::Message() << text.constData());
                ASSERT_TRUE(ansi.foundIn(text));
                ASSERT_EQ(ansi.foundIn(text.left(text.size() - 1)), decodedFinds(term, text.left(text.size() - 1)));
                if (c.lookalike && at + static_cast<int>(qstrlen(c.lookalike)) <= length) {
                    QByteArray other = filler;
                    other.replace(at, static_cast<qsizetype>(qstrlen(c.lookalike)), c.lookalike);
                    ASSERT_EQ(ansi.foundIn(other), decodedFinds(term, other));
                    ASSERT_FALSE(ansi.foundIn(other));
                }
            }
            ASSERT_FALSE(ansi.foundIn(filler));
        }
    }
}
