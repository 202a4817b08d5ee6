#include "platform/core/textfile.h"
#include "platform/core/uncachedio.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct stat statOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info;
}

// Bytes of a size that are not all alike, so that a misplaced block would show.
QByteArray patterned(qsizetype size, char first)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(first + (i * 7 + i / 4099) % 26);
    return bytes;
}

// A copy small enough for the plain write, and one large enough to be written and compared
// past the page cache, with a last partial block.
constexpr qsizetype kSmall = 15;
constexpr qsizetype kLarge = kUncachedWriteBytes + 3 * 4096 + 123;

// Writes the copy as the disk does, then lets another program act on the file at the name
// while the copy is still open: after the check looked, before the rename.
class ActingWhileCopied : public SaveFiles {
public:
    explicit ActingWhileCopied(std::function<void()> act) : m_act(std::move(act)) { setSaveFiles(this); }
    ~ActingWhileCopied() override { setSaveFiles(nullptr); }
    ActingWhileCopied(const ActingWhileCopied&) = delete;
    ActingWhileCopied& operator=(const ActingWhileCopied&) = delete;

    bool write(int fd, const TextPieces& bytes) override
    {
        const QByteArray all = bytes.joined();
        const bool written = bytes.size() >= kUncachedWriteBytes ? writeUncached(fd, bytes) : writeAll(fd, all.constData(), all.size());
        m_act();
        return written;
    }

private:
    std::function<void()> m_act;
};

// What another program does to the file while the copy is written, and whether the store
// may still replace it.
struct OutsideChange {
    const char* name;
    bool existsBefore;
    void (*act)(const QString& file, const FileIdentity& checked);
    bool replaced;
};

const OutsideChange kOutsideChanges[] = {
    {"unchanged", true, [](const QString&, const FileIdentity&) {}, true},
    {"appended", true,
     [](const QString& file, const FileIdentity&) {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::Append));
         ASSERT_EQ(f.write("X\r\n"), 3);
     },
     false},
    // The same bytes and modification time under a new file: only the inode tells.
    {"replaced_by_rename", true,
     [](const QString& file, const FileIdentity& checked) {
         const QString other = file + QStringLiteral(".theirs");
         writeBytes(other, bytesOf(file));
         const timespec times[2] = {{0, UTIME_OMIT}, {checked.modifiedSeconds, checked.modifiedNanoseconds}};
         ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times, 0), 0);
         ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
     },
     false},
    // A touch that sets the modification time back: only the change time tells. The clock
    // that stamps it may tick coarsely, so the touch is made again until it shows.
    {"touched_back", true,
     [](const QString& file, const FileIdentity& checked) {
         const timespec times[2] = {{0, UTIME_OMIT}, {checked.modifiedSeconds, checked.modifiedNanoseconds}};
         for (int i = 0; i < 1000 && identifyFile(file) == checked; ++i) {
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
             if (identifyFile(file) == checked)
                 ::usleep(1000);
         }
     },
     false},
    // Missing when checked, made meanwhile.
    {"created", false, [](const QString& file, const FileIdentity&) { writeBytes(file, "theirs\r\n"); }, false},
};

class ChangeBeforeTheRename : public ::testing::TestWithParam<std::tuple<OutsideChange, qsizetype>> {};

TEST_P(ChangeBeforeTheRename, OnlyTheFileTheCheckPassedIsReplaced)
{
    const auto& [change, size] = GetParam();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Si.zdt"));
    if (change.existsBefore)
        writeBytes(target, patterned(size, 'a'));
    const std::optional<FileIdentity> checked = identifyFile(target);
    ASSERT_TRUE(checked);
    ASSERT_EQ(checked->exists, change.existsBefore);
    const QByteArray ours = patterned(size, 'A');
    QByteArray left;
    Replaced replaced;
    {
        ActingWhileCopied other([&] {
            change.act(target, *checked);
            left = bytesOf(target);
        });
        replaced = replaceFileAtomic(target, ours, [&] { return checked; });
    }
    if (change.replaced) {
        EXPECT_EQ(replaced, Replaced::Safe);
        EXPECT_TRUE(bytesOf(target) == ours);
    } else {
        // The other program's file stays as it left it, and the copy goes.
        EXPECT_EQ(replaced, Replaced::Changed);
        EXPECT_TRUE(bytesOf(target) == left);
        EXPECT_NE(identifyFile(target), checked);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Si.zdt")}));
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeBeforeTheRename,
                         ::testing::Combine(::testing::ValuesIn(kOutsideChanges), ::testing::Values(kSmall, kLarge)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == kSmall ? "_small" : "_large");
                         });

TEST(ReplaceFile, CopyGoesWhenTheCheckThrows)
{
    // The check runs out of memory: the exception reaches the caller, the file is as it
    // was, and no copy stays.
    for (const qsizetype size : {kSmall, kLarge}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("IC.zdt"));
        const QByteArray old = patterned(size, 'a');
        writeBytes(target, old);
        EXPECT_THROW(replaceFileAtomic(target, patterned(size, 'A'), []() -> std::optional<FileIdentity> { throw std::bad_alloc(); }),
                     std::bad_alloc);
        EXPECT_TRUE(bytesOf(target) == old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("IC.zdt")}));
    }
}

// True while a descriptor of this process is open on the file of that device and inode.
bool descriptorOpenOn(dev_t device, ino_t inode)
{
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::NoDotAndDotDot);
    for (const QString& fd : fds) {
        struct stat info {};
        if (::stat(QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd).constData(), &info) == 0 && info.st_dev == device
            && info.st_ino == inode)
            return true;
    }
    return false;
}

TEST(ReplaceFile, ReplacedLargeFileIsClosedAtOnceWhenNoThreadStarts)
{
    // The replaced file's last descriptor is closed on a thread of its own; where none can be
    // started (the starter says so, or throws as std::thread does), it is closed at once and
    // the store ends as usual.
    using Starter = bool (*)(std::function<void()>);
    const Starter refusing = [](std::function<void()>) { return false; };
    const Starter throwing = [](std::function<void()>) -> bool {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    for (const Starter starter : {refusing, throwing}) {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("IC.zdt"));
        writeBytes(target, patterned(kLarge, 'a'));
        const struct stat old = statOf(target);
        const QByteArray ours = patterned(kLarge, 'A');
        setThreadStarter(starter);
        const auto restore = qScopeGuard([] { setThreadStarter(nullptr); });
        EXPECT_EQ(replaceFileAtomic(target, ours, [&] { return identifyFile(target); }), Replaced::Safe);
        EXPECT_TRUE(bytesOf(target) == ours);
        EXPECT_FALSE(descriptorOpenOn(old.st_dev, old.st_ino));
    }
}

TEST(ReplaceFile, ReadsFromTheCacheThatFailFallBackToPlainReads)
{
    // Reads from the cache alone may be refused however the system likes (no such call, a
    // filter, a file system without them): the bytes come from a plain read. EAGAIN is the
    // cache not holding them: they come from the disk past it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("IC.zdt"));
    const QByteArray bytes = patterned(kLarge, 'a');
    writeBytes(file, bytes);
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const int direct = openUncached(fd);
    const auto close = qScopeGuard([&] {
        failCachedReads(0);
        if (direct >= 0)
            ::close(direct);
        ::close(fd);
    });
    constexpr qint64 kPiece = qint64(512) << 10;
    std::unique_ptr<char, void (*)(void*)> buffer(static_cast<char*>(std::aligned_alloc(kUncachedAlign, kPiece)), std::free);
    ASSERT_TRUE(buffer);
    for (const int error : {0, ENOSYS, EPERM, EOPNOTSUPP, EINVAL, EIO, EAGAIN}) {
        SCOPED_TRACE(std::strerror(error));
        failCachedReads(error);
        // A piece inside the file, and the last one, which the file's end cuts short.
        for (const qint64 at : {qint64(1) << 20, (kLarge / kPiece) * kPiece}) {
            const qint64 want = std::min(kPiece, kLarge - at);
            ASSERT_EQ(readCachedOrUncached(fd, direct, buffer.get(), kPiece, at), want) << at;
            EXPECT_EQ(std::memcmp(buffer.get(), bytes.constData() + at, static_cast<size_t>(want)), 0) << at;
        }
        EXPECT_TRUE(fileMatchesStamp(file, stampFileKeeping(file, bytes)));
    }
}

} // namespace
