#pragma once
#include "platform/core/filestamp.h"
#include "platform/core/safereplace.h"

#include <functional>
#include <vector>

namespace testsupport {

// True when the store's check finds the file the same as its stamp.
inline bool fileMatchesStamp(const QString& path, const platform::FileStamp& stamp)
{
    return platform::checkStamp(path, stamp) == platform::StampCheck::Same;
}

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

// While it lives, every rewrite writes its copy as the disk does, and another program acts
// on the file at the name in the last instant before the copy is put in place: after the
// store's check and its last look, just before the names are exchanged (or the copy
// renamed). With refusedWith, renames with flags fail with that error, as on a file system
// without them.
class ActingBeforeTheRename : public platform::SaveFiles {
public:
    explicit ActingBeforeTheRename(std::function<void()> act, int refusedWith = 0);
    ~ActingBeforeTheRename() override;
    ActingBeforeTheRename(const ActingBeforeTheRename&) = delete;
    ActingBeforeTheRename& operator=(const ActingBeforeTheRename&) = delete;

    bool write(int fd, const platform::TextPieces& bytes) override;
    int rename(const char* from, const char* to, unsigned flags) override;
    int link(const char* from, const char* to) override;
    int create(const char* name) override;
    // The flags of every rename, in order.
    const std::vector<unsigned>& flags() const { return m_flags; }
    // How many times the other program acted (once, at the first rename).
    int acted() const { return m_flags.empty() ? 0 : 1; }
    // From now on the renames of these numbers (from 1, in the order tried) fail with the
    // error, as on a disk that fails them.
    void failRenames(std::vector<int> numbers, int error);
    // Every link fails with the error, as on a file system without them or one that takes no
    // new name just now.
    void failLinks(int error) { m_linkError = error; }
    // Every new file (the marker of a kept file) fails with the error, as where the folder
    // takes no new name just now.
    void failCreates(int error) { m_createError = error; }

private:
    std::function<void()> m_act;
    int m_refusedWith;
    std::vector<unsigned> m_flags;
    std::vector<int> m_failing;
    int m_failingWith = 0;
    int m_linkError = 0;
    int m_createError = 0;
};

} // namespace testsupport
