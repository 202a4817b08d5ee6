#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// The ANSI code page of the data files (Windows-1252), with our own table both ways.
// The five undefined bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to U+0081... and back, so a
// read followed by a write gives the same bytes. A character outside the code page is
// written as "?".
QString fromAnsi(QByteArrayView bytes);
// Decodes the bytes into out, which has room for one character a byte. The bytes may lie
// in the upper half of out's own buffer (at byte offset bytes.size()): each byte is read
// before its place is written.
void decodeAnsi(QByteArrayView bytes, QChar* out);
QByteArray toAnsi(QStringView text);
// Appends the encoded text to out (no allocation for the common ASCII case).
void appendAnsi(QByteArray& out, QStringView text);
// True when the character can be written in the code page.
bool isAnsi(QChar c);

// The character of one byte.
QChar ansiChar(unsigned char byte);

// A character in upper case, one character to one, kept as it is where its upper case does
// not exist in the code page ("ß" stays "ß", "µ" stays "µ").
QChar upperInAnsi(QChar c);
// The byte of upperInAnsi() of the byte's character (the code page holds it).
unsigned char upperByte(unsigned char byte);

// Compares two code-page texts as their decoded texts compare with letter case ignored
// (QStringView::compare with Qt::CaseInsensitive): below, at or above 0.
int compareAnsiCaseless(QByteArrayView a, QByteArrayView b);
// The characters of the 256 bytes case-folded: comparing these compares as
// compareAnsiCaseless.
const char16_t* foldedAnsi();

// A search term for code-page texts, encoded once: upperInAnsi() of the text contains
// the term's upperInAnsi() when found. A term holding a character whose upper case the
// code page lacks is found in no text (no decoded text holds it); a character outside the
// code page whose upper case it holds (U+0131 dotless i to I, U+017F long s to S) is
// sought as that upper case, so such a term is found. An empty term is found in every text.
class AnsiTerm {
public:
    explicit AnsiTerm(QStringView term);
    bool foundIn(QByteArrayView text) const;
    // True when the text begins with the term.
    bool begins(QByteArrayView text) const;
    bool isEmpty() const { return m_valid && m_upper.isEmpty(); }

private:
    QByteArray m_upper;
    bool m_valid = true;
    // Where the term begins and ends with capitals that at most two bytes have: those
    // bytes (twice the same where only one has it), for scanning sixteen places at a time.
    bool m_scannable = false;
    unsigned char m_first[2] = {};
    unsigned char m_last[2] = {};
    const unsigned char* m_upperOf = nullptr;   // each byte's capital
};

} // namespace platform
