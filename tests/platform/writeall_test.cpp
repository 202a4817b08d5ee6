// The one write loop of the suite (platform::writeAll), which the rewrites of data files and
// the installation's copies both go through.
#include "platform/core/safereplace.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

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

} // namespace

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
