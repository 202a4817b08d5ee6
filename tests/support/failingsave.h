#pragma once
#include "platform/core/textfile.h"

namespace testsupport {

// While it lives, every rewrite (writeFileAtomic) goes to a device that fails as a disk
// would, whatever the rights of the user running the tests: after bytesBeforeFailure bytes
// the device takes no more (a full disk), or with kFailAtCommit it takes every byte and then
// reports an error, so the rename never happens.
class FailingSaveFiles : public platform::SaveFiles {
public:
    static constexpr qint64 kFailAtCommit = -1;
    explicit FailingSaveFiles(qint64 bytesBeforeFailure);
    ~FailingSaveFiles() override;
    FailingSaveFiles(const FailingSaveFiles&) = delete;
    FailingSaveFiles& operator=(const FailingSaveFiles&) = delete;

    bool write(int fd, const platform::TextPieces& bytes) override;
    // How many rewrites were tried.
    int tried() const { return m_tried; }

private:
    qint64 m_bytesBeforeFailure;
    int m_tried = 0;
};

} // namespace testsupport
