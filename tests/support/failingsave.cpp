/*
 * Puts test doubles in the place of the save layer's file operations: each constructor registers
 * its object through setSaveFiles and each destructor passes nullptr, not the object registered
 * before, so two lives must not overlap. One double cuts writes short; the other writes in full
 * and steps in at rename, link and create, setting errno and returning -1 for a chosen failure,
 * else calling the base class.
 */
#include "support/failingsave.h"

#include "platform/core/fileio.h"
#include "platform/core/uncachedio.h"

#include <algorithm>
#include <cerrno>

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
    // Tested first because kFailAtCommit is -1, which would otherwise become a negative length
    // below.
    if (m_bytesBeforeFailure == kFailAtCommit) {
        platform::writeAll(fd, bytes.constData(), bytes.size());
        return false;
    }
    // The limit applies to each call afresh: with 10, a 25-byte text leaves 10 bytes and fails,
    // while an 8-byte text succeeds.
    const qint64 taken = std::min<qint64>(bytes.size(), m_bytesBeforeFailure);
    return platform::writeAll(fd, bytes.constData(), taken) && taken == bytes.size();
}

ActingBeforeTheRename::ActingBeforeTheRename(std::function<void()> act, int refusedWith)
    : m_act(std::move(act)), m_refusedWith(refusedWith)
{
    platform::setSaveFiles(this);
}

ActingBeforeTheRename::~ActingBeforeTheRename() { platform::setSaveFiles(nullptr); }

bool ActingBeforeTheRename::write(int fd, const platform::TextPieces& bytes)
{
    if (bytes.size() >= platform::kUncachedWriteBytes)
        return platform::writeUncached(fd, bytes);
    const QByteArray all = bytes.joined();
    return platform::writeAll(fd, all.constData(), all.size());
}

int ActingBeforeTheRename::rename(const char* from, const char* to, unsigned flags)
{
    // An empty m_flags marks the first rename, so this must run before the push below.
    if (m_flags.empty())
        m_act();
    m_flags.push_back(flags);
    // The size after the push is this rename's number, counted from 1.
    if (std::find(m_failing.begin(), m_failing.end(), int(m_flags.size())) != m_failing.end()) {
        errno = m_failingWith;
        return -1;
    }
    // Plain renames, with flags 0, still go through.
    if (flags != 0 && m_refusedWith != 0) {
        errno = m_refusedWith;
        return -1;
    }
    return SaveFiles::rename(from, to, flags);
}

int ActingBeforeTheRename::link(const char* from, const char* to)
{
    if (m_linkError != 0) {
        errno = m_linkError;
        return -1;
    }
    return SaveFiles::link(from, to);
}

int ActingBeforeTheRename::create(const char* name)
{
    if (m_createError != 0) {
        errno = m_createError;
        return -1;
    }
    return SaveFiles::create(name);
}

void ActingBeforeTheRename::failRenames(std::vector<int> numbers, int error)
{
    m_failing = std::move(numbers);
    m_failingWith = error;
}

} // namespace testsupport
