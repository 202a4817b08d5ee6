#include "support/failingsave.h"

#include <algorithm>

namespace testsupport {

FailingSaveFiles::FailingSaveFiles(qint64 bytesBeforeFailure) : m_bytesBeforeFailure(bytesBeforeFailure)
{
    platform::setSaveFiles(this);
}

FailingSaveFiles::~FailingSaveFiles() { platform::setSaveFiles(nullptr); }

bool FailingSaveFiles::write(int fd, const platform::TextPieces& pieces)
{
    ++m_tried;
    const QByteArray bytes = pieces.joined();
    if (m_bytesBeforeFailure == kFailAtCommit) {
        platform::writeAll(fd, bytes.constData(), bytes.size());
        return false;
    }
    const qint64 taken = std::min<qint64>(bytes.size(), m_bytesBeforeFailure);
    return platform::writeAll(fd, bytes.constData(), taken) && taken == bytes.size();
}

} // namespace testsupport
