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

} // namespace platform
