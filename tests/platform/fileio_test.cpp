// The one read and the one write of the suite (platform/core/fileio.h), which every read
// and write of a file's bytes goes through: the data file's read and rewrite, the text and
// settings files, the installation's copies.
#include "platform/core/fileio.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

void noteSignal(int) {}

// A handler for SIGUSR1 without SA_RESTART, so that a blocked write the signal reaches ends
// with EINTR; the old handler comes back when it goes.
class InterruptingSignal {
public:
    InterruptingSignal()
    {
        struct sigaction action {};
        action.sa_handler = noteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(SIGUSR1, &action, &m_old);
    }
    ~InterruptingSignal() { ::sigaction(SIGUSR1, &m_old, nullptr); }
    InterruptingSignal(const InterruptingSignal&) = delete;
    InterruptingSignal& operator=(const InterruptingSignal&) = delete;

private:
    struct sigaction m_old {};
};

// A file in memory behind the system calls (platform::setSystemIo): every other call is
// interrupted by a signal before it moves anything, and the others move at most kPerCall
// bytes, as a pipe, a socket or a full disk does.
class ScriptedFile {
public:
    static constexpr qint64 kPerCall = 7;

    explicit ScriptedFile(QByteArray bytes = {}) : m_bytes(std::move(bytes))
    {
        s_file = this;
        platform::setSystemIo(&kIo);
    }
    ~ScriptedFile()
    {
        platform::setSystemIo(nullptr);
        s_file = nullptr;
    }
    ScriptedFile(const ScriptedFile&) = delete;
    ScriptedFile& operator=(const ScriptedFile&) = delete;

    const QByteArray& bytes() const { return m_bytes; }
    qint64 position() const { return m_position; }
    void setPosition(qint64 at) { m_position = at; }
    int calls() const { return m_calls; }
    // From the call of this number (from 1) on, every call fails with error; 0 moves nothing.
    void failFrom(int call, int error)
    {
        m_failFrom = call;
        m_error = error;
    }

private:
    // The call's answer before it moves anything: -1 (errno set), 0 (nothing moved), or 1.
    int begin()
    {
        ++m_calls;
        if (m_failFrom > 0 && m_calls >= m_failFrom) {
            errno = m_error;
            return m_error == 0 ? 0 : -1;
        }
        if (m_calls % 2 == 1) {
            errno = EINTR;
            return -1;
        }
        return 1;
    }
    static ssize_t read(int, char* buffer, size_t n, off_t at)
    {
        ScriptedFile& f = *s_file;
        if (const int r = f.begin(); r <= 0)
            return r;
        const qint64 from = at < 0 ? f.m_position : at;
        const qint64 take = std::max<qint64>(0, std::min({qint64(n), kPerCall, f.m_bytes.size() - from}));
        std::memcpy(buffer, f.m_bytes.constData() + from, static_cast<size_t>(take));
        if (at < 0)
            f.m_position += take;
        return take;
    }
    static ssize_t write(int, const iovec* pieces, int count, off_t at)
    {
        ScriptedFile& f = *s_file;
        if (const int r = f.begin(); r <= 0)
            return r;
        qint64 to = at < 0 ? f.m_position : at;
        qint64 moved = 0;
        for (int i = 0; i < count && moved < kPerCall; ++i) {
            const qint64 take = std::min<qint64>(qint64(pieces[i].iov_len), kPerCall - moved);
            if (f.m_bytes.size() < to + take)
                f.m_bytes.resize(to + take, '\0');
            std::memcpy(f.m_bytes.data() + to, pieces[i].iov_base, static_cast<size_t>(take));
            to += take;
            moved += take;
        }
        if (at < 0)
            f.m_position = to;
        return moved;
    }

    static inline ScriptedFile* s_file = nullptr;
    static constexpr platform::SystemIo kIo{read, write};
    QByteArray m_bytes;
    qint64 m_position = 0;
    int m_calls = 0;
    int m_failFrom = 0;
    int m_error = 0;
};

QByteArray letters(qsizetype n)
{
    QByteArray bytes(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

// The written bytes as the five forms are asked: into a file holding "0123456789" whose
// position stands at 4 (the plain and vectored writes start there, the positioned at 2).
struct WriteForm {
    const char* name;
    std::function<bool(const QByteArray&)> write;
    qint64 start;
};

const WriteForm kWriteForms[] = {
    {"plain", [](const QByteArray& b) { return platform::writeAll(3, b.constData(), b.size()); }, 4},
    {"positioned", [](const QByteArray& b) { return platform::writeAllAt(3, b.constData(), b.size(), 2); }, 2},
    {"vectored",
     [](const QByteArray& b) {
         // Pieces of uneven lengths, empty ones among them, the first one empty too.
         std::vector<iovec> pieces;
         qsizetype at = 0;
         for (const qsizetype length : {0, 3, 10, 0, 25, 1}) {
             pieces.push_back({const_cast<char*>(b.constData()) + at, static_cast<size_t>(length)});
             at += length;
         }
         pieces.push_back({const_cast<char*>(b.constData()) + at, static_cast<size_t>(b.size() - at)});
         return platform::writeAllVectored(3, pieces.data(), int(pieces.size()));
     },
     4},
};

} // namespace

// Every other call is interrupted, the others move a few bytes each: each form writes every
// byte at its place, in order, and a plain or vectored write leaves the position after them.
TEST(FileIo, WritesGoOnAfterInterruptedAndShortCalls)
{
    const QByteArray bytes = letters(100);
    for (const WriteForm& form : kWriteForms) {
        SCOPED_TRACE(form.name);
        ScriptedFile file("0123456789");
        file.setPosition(4);
        EXPECT_TRUE(form.write(bytes));
        EXPECT_EQ(file.bytes(), QByteArray("0123456789").left(form.start) + bytes);
        EXPECT_EQ(file.position(), form.start == 4 ? 4 + bytes.size() : 4);
        EXPECT_EQ(file.calls(), 2 * ((bytes.size() + ScriptedFile::kPerCall - 1) / ScriptedFile::kPerCall));
    }
}

// A call that fails ends the write with its error; a device that takes nothing ends it too
// (EIO) instead of being asked for ever.
TEST(FileIo, AWriteEndsAtAnErrorAndAtADeviceThatTakesNothing)
{
    for (const WriteForm& form : kWriteForms) {
        for (const int error : {ENOSPC, 0}) {
            SCOPED_TRACE(std::string(form.name) + (error ? " failing" : " taking nothing"));
            ScriptedFile file;
            file.failFrom(4, error);
            errno = 0;
            EXPECT_FALSE(form.write(letters(100)));
            EXPECT_EQ(errno, error ? error : EIO);
            EXPECT_EQ(file.calls(), 4);
        }
    }
}

// Reads go on after interrupted and short calls until the bytes asked for are in, or the
// file ends (fewer bytes); an error ends them with -1 and its errno.
TEST(FileIo, ReadsGoOnAfterInterruptedAndShortCallsUntilTheFileEnds)
{
    const QByteArray bytes = letters(100);
    struct Form {
        const char* name;
        std::function<qint64(char*, qint64)> read;
        qint64 start;
    };
    const Form forms[] = {
        {"plain", [](char* to, qint64 n) { return platform::readFull(3, to, n); }, 4},
        {"positioned", [](char* to, qint64 n) { return platform::readFullAt(3, to, n, 2); }, 2},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        {
            ScriptedFile file(bytes);
            file.setPosition(4);
            QByteArray got(50, '\0');
            EXPECT_EQ(form.read(got.data(), got.size()), 50);
            EXPECT_EQ(got, bytes.mid(form.start, 50));
            EXPECT_EQ(file.position(), form.start == 4 ? 54 : 4);
        }
        {
            ScriptedFile file(bytes);
            file.setPosition(4);
            QByteArray got(200, '\0');
            EXPECT_EQ(form.read(got.data(), got.size()), bytes.size() - form.start);
            EXPECT_EQ(got.left(bytes.size() - form.start), bytes.mid(form.start));
        }
        {
            ScriptedFile file(bytes);
            file.failFrom(4, EIO);
            QByteArray got(50, '\0');
            errno = 0;
            EXPECT_EQ(form.read(got.data(), got.size()), -1);
            EXPECT_EQ(errno, EIO);
            EXPECT_EQ(file.calls(), 4);
        }
    }
}

// A write that a signal interrupts before it wrote anything is made again: every byte
// arrives, and the loop reports success. The pipe is full when the write starts, so the write
// blocks until signals have reached it, and only then does the reader drain the pipe.
TEST(WriteAll, AWriteASignalInterruptsIsMadeAgain)
{
    const InterruptingSignal signal;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // Fill the pipe without blocking, then block again for the write under test.
    ASSERT_EQ(::fcntl(ends[1], F_SETFL, O_NONBLOCK), 0);
    const QByteArray block(4096, 'f');
    qint64 filled = 0;
    for (ssize_t n; (n = ::write(ends[1], block.constData(), block.size())) > 0;)
        filled += n;
    ASSERT_EQ(errno, EAGAIN);
    ASSERT_EQ(::fcntl(ends[1], F_SETFL, 0), 0);

    QByteArray bytes(100000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + i % 26);
    const pthread_t writer = ::pthread_self();
    QByteArray received;
    std::thread reader([&] {
        // Signals while the write waits for room, then the room.
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            ::pthread_kill(writer, SIGUSR1);
        }
        char buffer[65536];
        for (qint64 got = 0; got < filled + bytes.size();) {
            const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            received.append(buffer, n);
            got += n;
        }
    });
    const bool written = platform::writeAll(ends[1], bytes.constData(), bytes.size());
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    EXPECT_TRUE(written);
    EXPECT_EQ(received.size(), filled + bytes.size());
    EXPECT_TRUE(received.mid(filled) == bytes);
}
