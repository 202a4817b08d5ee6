#pragma once
// How a failing assertion shows the Qt values the tests compare: texts as quoted text,
// byte strings as quoted bytes, lists item by item, colours, points, sizes and rectangles by
// their numbers. Without these, GoogleTest takes a QString for a container of QChar and
// prints each as a two-byte object, cut after 32. Every file of every test binary has this
// header before its first line (LUMORA_TEST_PRINTERS in tests/CMakeLists.txt): a test needs
// no include of its own.
#include <QByteArray>
#include <QChar>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <ostream>

QT_BEGIN_NAMESPACE

namespace lumora_printers {

// A text in double quotes, as UTF-8, with the quote, the backslash and the control
// characters escaped as in C ("\r\n", "\t", "\x01").
inline void quoted(const QByteArray& utf8, bool bytes, std::ostream* os)
{
    static const char hex[] = "0123456789abcdef";
    *os << '"';
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': *os << "\\\""; break;
        case '\\': *os << "\\\\"; break;
        case '\n': *os << "\\n"; break;
        case '\r': *os << "\\r"; break;
        case '\t': *os << "\\t"; break;
        default:
            // A byte string shows bytes above 127 as numbers too: they are no text.
            if (u < 0x20 || u == 0x7f || (bytes && u >= 0x80))
                *os << "\\x" << hex[u >> 4] << hex[u & 15];
            else
                *os << c;
        }
    }
    *os << '"';
}

} // namespace lumora_printers

inline void PrintTo(const QString& s, std::ostream* os) { lumora_printers::quoted(s.toUtf8(), false, os); }

inline void PrintTo(QChar c, std::ostream* os)
{
    *os << '\'' << QString(c).toStdString() << "' (U+" << std::hex << unsigned(c.unicode()) << std::dec << ')';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *os << (i ? ", " : " ");
        PrintTo(list[i], os);
    }
    *os << (list.isEmpty() ? "}" : " }");
}

inline void PrintTo(const QByteArray& b, std::ostream* os) { lumora_printers::quoted(b, true, os); }

inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QPointF& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ')';
}

QT_END_NAMESPACE

// Colours where the test has QtGui (a test over QtCore alone has no QColor).
#if __has_include(<QColor>)
#include <QColor>
QT_BEGIN_NAMESPACE
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
    if (c.alpha() != 255)
        *os << " alpha " << c.alpha();
}
QT_END_NAMESPACE
#endif
