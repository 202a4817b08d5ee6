#include "support/failingsave.h"

#include <algorithm>

namespace testsupport {

namespace {

class FailingSaveFile : public QSaveFile {
public:
    FailingSaveFile(const QString& path, qint64 bytesBeforeFailure) : QSaveFile(path), m_left(bytesBeforeFailure) {}

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        if (m_left == FailingSaveFiles::kFailAtCommit) {
            const qint64 written = QSaveFile::writeData(data, len);
            cancelWriting();
            return written;
        }
        const qint64 written = QSaveFile::writeData(data, std::min(len, m_left));
        if (written > 0)
            m_left -= written;
        if (written < len) {
            setErrorString(QStringLiteral("No space left on device"));
            return written > 0 ? written : -1;
        }
        return written;
    }

private:
    qint64 m_left;
};

} // namespace

FailingSaveFiles::FailingSaveFiles(qint64 bytesBeforeFailure) : m_bytesBeforeFailure(bytesBeforeFailure)
{
    platform::setSaveFiles(this);
}

FailingSaveFiles::~FailingSaveFiles() { platform::setSaveFiles(nullptr); }

std::unique_ptr<QSaveFile> FailingSaveFiles::make(const QString& path)
{
    ++m_tried;
    return std::make_unique<FailingSaveFile>(path, m_bytesBeforeFailure);
}

} // namespace testsupport
