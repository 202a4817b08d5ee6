/*
 * Collects ranges of shared texts without copying their bytes; only joining copies them into one
 * buffer.
 */
#include "platform/core/textpieces.h"

#include <cstring>

namespace platform {

void TextPieces::append(const QByteArray& text, qsizetype from, qsizetype size)
{
    if (size <= 0)
        return;
    m_size += size;
    if (!m_pieces.empty()) {
        Piece& last = m_pieces.back();
        // Buffer addresses are compared, not contents: from 0, size 10, then from 10, size 5 gives
        // one piece of 15.
        if (last.text.constData() == text.constData() && last.from + last.size == from) {
            last.size += size;
            return;
        }
    }
    m_pieces.push_back({text, from, size});
}

QByteArray TextPieces::joined() const
{
    // Can start uninitialized: m_size is the sum of the piece sizes, so the loop fills it exactly.
    QByteArray out(m_size, Qt::Uninitialized);
    char* at = out.data();
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const QByteArrayView p = piece(i);
        std::memcpy(at, p.data(), static_cast<size_t>(p.size()));
        at += p.size();
    }
    return out;
}

} // namespace platform
