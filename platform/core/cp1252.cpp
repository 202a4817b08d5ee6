#include "platform/core/cp1252.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Bytes 0x80..0x9F; the undefined ones keep their own value as a control character.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char16_t(b);
    return table;
}

constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

// The byte of a non-ASCII character, or 0 when the code page has none.
inline unsigned char encodeHigh(char16_t c)
{
    if (c >= 0xA0 && c <= 0xFF)
        return static_cast<unsigned char>(c);
    switch (c) {
    case 0x0081: case 0x008D: case 0x008F: case 0x0090: case 0x009D:
        return static_cast<unsigned char>(c);
    case 0x20AC: return 0x80;
    case 0x201A: return 0x82;
    case 0x0192: return 0x83;
    case 0x201E: return 0x84;
    case 0x2026: return 0x85;
    case 0x2020: return 0x86;
    case 0x2021: return 0x87;
    case 0x02C6: return 0x88;
    case 0x2030: return 0x89;
    case 0x0160: return 0x8A;
    case 0x2039: return 0x8B;
    case 0x0152: return 0x8C;
    case 0x017D: return 0x8E;
    case 0x2018: return 0x91;
    case 0x2019: return 0x92;
    case 0x201C: return 0x93;
    case 0x201D: return 0x94;
    case 0x2022: return 0x95;
    case 0x2013: return 0x96;
    case 0x2014: return 0x97;
    case 0x02DC: return 0x98;
    case 0x2122: return 0x99;
    case 0x0161: return 0x9A;
    case 0x203A: return 0x9B;
    case 0x0153: return 0x9C;
    case 0x017E: return 0x9E;
    case 0x0178: return 0x9F;
    default: return 0;
    }
}

} // namespace

void decodeAnsi(QByteArrayView bytes, QChar* result)
{
    const qsizetype n = bytes.size();
    char16_t* out = reinterpret_cast<char16_t*>(result);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    // Blocks of ASCII, by far the most text, widen without the table (the compiler turns
    // the block loop into vector code).
    constexpr qsizetype kBlock = 16;
    qsizetype i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        unsigned char high = 0;
        for (qsizetype j = 0; j < kBlock; ++j)
            high |= in[i + j];
        if (high < 0x80) {
            for (qsizetype j = 0; j < kBlock; ++j)
                out[i + j] = in[i + j];
        } else {
            for (qsizetype j = 0; j < kBlock; ++j)
                out[i + j] = kDecode[in[i + j]];
        }
    }
    for (; i < n; ++i)
        out[i] = kDecode[in[i]];
}

QString fromAnsi(QByteArrayView bytes)
{
    QString result(bytes.size(), Qt::Uninitialized);
    decodeAnsi(bytes, result.data());
    return result;
}

void appendAnsi(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    const qsizetype n = text.size();
    out.resize(start + n);
    char* dst = out.data() + start;
    const char16_t* src = text.utf16();
    qsizetype written = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        if (c < 0x80) {
            dst[written++] = static_cast<char>(c);
            continue;
        }
        const unsigned char b = encodeHigh(c);
        dst[written++] = b ? static_cast<char>(b) : '?';
        // A character outside the basic plane is one character: one "?".
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
            ++i;
    }
    out.resize(start + written);
}

QByteArray toAnsi(QStringView text)
{
    QByteArray out;
    appendAnsi(out, text);
    return out;
}

bool isAnsi(QChar c)
{
    return c.unicode() < 0x80 || encodeHigh(c.unicode()) != 0;
}

QChar ansiChar(unsigned char byte) { return QChar(kDecode[byte]); }

QChar upperInAnsi(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= 'a' && u <= 'z' ? QChar(u - ('a' - 'A')) : c;
    if (c.isSurrogate())
        return c;
    const QChar upper = c.toUpper();
    return upper != c && isAnsi(upper) ? upper : c;
}

namespace {

unsigned char encodeOne(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x80 ? static_cast<unsigned char>(u) : encodeHigh(u);
}

// Per byte: its upper case and its case-folded character.
struct CaseTables {
    unsigned char upper[256];
    char16_t folded[256];
    CaseTables()
    {
        for (int b = 0; b < 256; ++b) {
            upper[b] = encodeOne(upperInAnsi(QChar(kDecode[b])));
            folded[b] = QChar::toCaseFolded(kDecode[b]);
        }
    }
};

const CaseTables& caseTables()
{
    static const CaseTables tables;
    return tables;
}

} // namespace

unsigned char upperByte(unsigned char byte) { return caseTables().upper[byte]; }

const char16_t* foldedAnsi() { return caseTables().folded; }

int compareAnsiCaseless(QByteArrayView a, QByteArrayView b)
{
    const char16_t* folded = caseTables().folded;
    const auto* p = reinterpret_cast<const unsigned char*>(a.data());
    const auto* q = reinterpret_cast<const unsigned char*>(b.data());
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == q[i])
            continue;
        const char16_t x = folded[p[i]];
        const char16_t y = folded[q[i]];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

namespace {

// For each capital byte the bytes whose capital it is, when there are at most two (twice
// the same byte where only one has it): where a term begins and ends with such capitals, a
// text is scanned for the places that begin and end like it sixteen bytes at a time.
struct CapitalPairs {
    unsigned char pair[256][2];
    bool scannable[256];
    CapitalPairs()
    {
        const unsigned char* upper = caseTables().upper;
        int found[256] = {};
        for (int b = 0; b < 256; ++b) {
            const unsigned char capital = upper[b];
            if (found[capital] < 2)
                pair[capital][found[capital]] = static_cast<unsigned char>(b);
            ++found[capital];
        }
        for (int c = 0; c < 256; ++c) {
            scannable[c] = found[c] >= 1 && found[c] <= 2;
            if (found[c] == 1)
                pair[c][1] = pair[c][0];
        }
    }
};

const CapitalPairs& capitalPairs()
{
    static const CapitalPairs pairs;
    return pairs;
}

// Whether upperInAnsi() of the text holds upperTerm (capital bytes) from place `from` on,
// testing place by place.
bool foundFrom(QByteArrayView upperTerm, QByteArrayView text, qsizetype from)
{
    const qsizetype m = upperTerm.size();
    const qsizetype n = text.size();
    const unsigned char* upper = caseTables().upper;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* s = reinterpret_cast<const unsigned char*>(upperTerm.data());
    const unsigned char first = s[0];
    for (qsizetype i = from; i + m <= n; ++i) {
        if (upper[t[i]] != first)
            continue;
        qsizetype j = 1;
        while (j < m && upper[t[i + j]] == s[j])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

} // namespace

AnsiTerm::AnsiTerm(QStringView term) : m_upperOf(caseTables().upper)
{
    m_upper.reserve(term.size());
    for (const QChar c : term) {
        const unsigned char b = encodeOne(upperInAnsi(c));
        // 0 is the byte of U+0000 only; any other character without a byte is never found.
        if (b == 0 && c.unicode() != 0) {
            m_valid = false;
            return;
        }
        m_upper.append(static_cast<char>(b));
    }
    if (m_upper.isEmpty())
        return;
    const CapitalPairs& pairs = capitalPairs();
    const auto first = static_cast<unsigned char>(m_upper.front());
    const auto last = static_cast<unsigned char>(m_upper.back());
    m_scannable = pairs.scannable[first] && pairs.scannable[last];
    std::copy_n(pairs.pair[first], 2, m_first);
    std::copy_n(pairs.pair[last], 2, m_last);
}

bool AnsiTerm::foundIn(QByteArrayView text) const
{
    if (!m_valid)
        return false;
    const qsizetype m = m_upper.size();
    if (m == 0)
        return true;
#if defined(__SSE2__)
    const qsizetype n = text.size();
    if (m_scannable && n >= m - 1 + 16) {
        // The places whose byte is one of the first pair and whose byte m - 1 further on one
        // of the last, sixteen places at a time; only those are compared whole. The last
        // sixteen places are looked at as one block too, without the places already seen.
        const unsigned char* upper = m_upperOf;
        const auto* s = reinterpret_cast<const unsigned char*>(m_upper.constData());
        const auto* t = reinterpret_cast<const unsigned char*>(text.data());
        const __m128i f0 = _mm_set1_epi8(static_cast<char>(m_first[0]));
        const __m128i f1 = _mm_set1_epi8(static_cast<char>(m_first[1]));
        const __m128i l0 = _mm_set1_epi8(static_cast<char>(m_last[0]));
        const __m128i l1 = _mm_set1_epi8(static_cast<char>(m_last[1]));
        const qsizetype lastBlock = n - (m - 1) - 16;
        unsigned seen = 0;   // the places of this block looked at before
        for (qsizetype i = 0;;) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i + m - 1));
            const __m128i starts = _mm_or_si128(_mm_cmpeq_epi8(a, f0), _mm_cmpeq_epi8(a, f1));
            const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(b, l0), _mm_cmpeq_epi8(b, l1));
            for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(starts, ends))) & ~seen; mask;
                 mask &= mask - 1) {
                const unsigned char* at = t + i + std::countr_zero(mask);
                qsizetype j = 1;
                while (j < m - 1 && upper[at[j]] == s[j])
                    ++j;
                if (j >= m - 1)
                    return true;
            }
            if (i == lastBlock)
                return false;
            const qsizetype next = std::min(i + 16, lastBlock);
            seen = (1u << (i + 16 - next)) - 1;
            i = next;
        }
    }
#endif
    return foundFrom(QByteArrayView(m_upper), text, 0);
}

bool AnsiTerm::begins(QByteArrayView text) const
{
    return m_valid && text.size() >= m_upper.size() && foundIn(text.first(m_upper.size()));
}

} // namespace platform
