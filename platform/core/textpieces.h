#pragma once
#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace platform {

// Bytes that lie in order in pieces of one or more texts, each piece holding its text: what
// a rewrite writes when most of a file is lines the program holds already, so that they
// are neither copied nor kept twice.
class TextPieces {
public:
    TextPieces() = default;
    // The bytes as one piece.
    TextPieces(const QByteArray& bytes) { append(bytes, 0, bytes.size()); }
    // Adds the size bytes of text from `from` on after the last piece; bytes that follow the
    // last piece in the same text lengthen it.
    void append(const QByteArray& text, qsizetype from, qsizetype size);

    qsizetype size() const { return m_size; }
    size_t count() const { return m_pieces.size(); }
    QByteArrayView piece(size_t i) const
    {
        const Piece& p = m_pieces[i];
        return QByteArrayView(p.text.constData() + p.from, p.size);
    }
    // All bytes in one text.
    QByteArray joined() const;

private:
    struct Piece {
        QByteArray text;
        qsizetype from = 0;
        qsizetype size = 0;
    };
    std::vector<Piece> m_pieces;
    qsizetype m_size = 0;
};

} // namespace platform
