#pragma once
#include "platform/core/textfile.h"

#include <QSaveFile>

#include <memory>

namespace testsupport {

// While it lives, every rewrite (writeFileAtomic) goes to a save file that fails as a
// device would, whatever the rights of the user running the tests: after
// bytesBeforeFailure bytes the device takes no more (a full disk), or with kFailAtCommit
// it takes every byte and then reports an error, so the commit fails.
class FailingSaveFiles : public platform::SaveFiles {
public:
    static constexpr qint64 kFailAtCommit = -1;
    explicit FailingSaveFiles(qint64 bytesBeforeFailure);
    ~FailingSaveFiles() override;
    FailingSaveFiles(const FailingSaveFiles&) = delete;
    FailingSaveFiles& operator=(const FailingSaveFiles&) = delete;

    std::unique_ptr<QSaveFile> make(const QString& path) override;
    // How many rewrites were tried.
    int tried() const { return m_tried; }

private:
    qint64 m_bytesBeforeFailure;
    int m_tried = 0;
};

} // namespace testsupport
