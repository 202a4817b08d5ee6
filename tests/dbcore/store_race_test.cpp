#include "dbfixture.h"

#include "platform/core/filestamp.h"
#include "platform/core/fileio.h"
#include "platform/core/safereplace.h"
#include "support/failingsave.h"

#include <QDir>
#include <QScopeGuard>
#include <QElapsedTimer>

#include <cerrno>
#include <memory>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using dbcore::Form1;

namespace {

// Writes a store's copy as the disk does, then, while the copy is still open, lets another
// program append a record to the data file, once the store's check of the file has opened
// it and let it go again: the change comes after the check looked, before the rename.
class AppendAfterTheCheck : public platform::SaveFiles {
public:
    AppendAfterTheCheck(const QString& file, const QByteArray& theirs) : m_file(file), m_theirs(theirs)
    {
        m_watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        EXPECT_GE(m_watch, 0);
        EXPECT_GE(::inotify_add_watch(m_watch, QFile::encodeName(file).constData(), IN_OPEN | IN_CLOSE), 0);
        platform::setSaveFiles(this);
    }
    ~AppendAfterTheCheck() override
    {
        platform::setSaveFiles(nullptr);
        ::close(m_watch);
    }
    AppendAfterTheCheck(const AppendAfterTheCheck&) = delete;
    AppendAfterTheCheck& operator=(const AppendAfterTheCheck&) = delete;

    bool write(int fd, const platform::TextPieces& bytes) override
    {
        const QByteArray all = bytes.joined();
        const bool written = platform::writeAll(fd, all.constData(), all.size());
        m_checkLooked = waitForTheCheck();
        QFile file(m_file);
        EXPECT_TRUE(file.open(QIODevice::Append));
        EXPECT_EQ(file.write(m_theirs), m_theirs.size());
        ++m_appended;
        return written;
    }

    // True when the append came after the check had looked at the file and let it go.
    bool checkLooked() const { return m_checkLooked; }
    int appended() const { return m_appended; }

private:
    // Waits until the file has been opened and every opening closed again (at most 30 s).
    bool waitForTheCheck()
    {
        int opened = 0;
        int closed = 0;
        QElapsedTimer waited;
        waited.start();
        while (opened == 0 || opened != closed) {
            const qint64 left = 30000 - waited.elapsed();
            if (left <= 0)
                return false;
            pollfd watch{m_watch, POLLIN, 0};
            if (::poll(&watch, 1, static_cast<int>(left)) <= 0)
                continue;
            alignas(inotify_event) char events[4096];
            const ssize_t got = ::read(m_watch, events, sizeof events);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                opened += (event->mask & IN_OPEN) ? 1 : 0;
                closed += (event->mask & IN_CLOSE) ? 1 : 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return true;
    }

    QString m_file;
    QByteArray m_theirs;
    int m_watch = -1;
    bool m_checkLooked = false;
    int m_appended = 0;
};

// A data file of the test program of about the given size, its types numbered.
QByteArray dataOfSize(qsizetype size)
{
    // Long lists of equivalent types make a large file of few records.
    const QByteArray equivalents = QByteArray("BC107B,").repeated(300);
    QByteArray data;
    for (int i = 0; data.size() < size; ++i)
        data += "\tT" + QByteArray::number(10000 + i) + "\tnpn\tNo\t45\t0,1\t0,5\t200-450\tt01\tTO92\t" + equivalents + "\t3\r\n";
    return data;
}

// Another program that appends to the data file in the last instant before a store puts its
// copy in place.
std::unique_ptr<testsupport::ActingBeforeTheRename> appendingJustBeforeTheRename(const QString& file, const QByteArray& theirs)
{
    return std::make_unique<testsupport::ActingBeforeTheRename>([file, theirs] {
        QFile data(file);
        ASSERT_TRUE(data.open(QIODevice::Append));
        ASSERT_EQ(data.write(theirs), theirs.size());
    });
}

// A stock store: the first record's quantity raised by one with the scroll bar, then stored.
void storeOneMore(Form1* f)
{
    clickRecord(f, 1);
    f->control<platform::VbScrollBar>("VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    f->control<platform::VbCommandButton>("cmdSafe")->click();
}

class StoreRace : public DbProgramFixture, public ::testing::WithParamInterface<qsizetype> {};

TEST_P(StoreRace, RecordAppendedWhileAStoreIsWrittenIsKeptAndTheStoreRefused)
{
    // Another program adds a record to the data file while a stock store writes its copy:
    // the store is refused as any store of a file changed outside, the user is told, and the
    // other program's record stays.
    const QByteArray ours = dataOfSize(GetParam());
    install(QByteArray("UK\r\n"), ours);
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    const QByteArray theirs("\tZX81\tnpn\tNo\t30\t0,2\t0,3\t100\tt01\tTO92\t\t1\r\n");
    {
        AppendAfterTheCheck other(path(dataFileName()), theirs);
        boxes.answer(platform::vbOK);
        storeOneMore(f);
        EXPECT_EQ(other.appended(), 1);
        EXPECT_TRUE(other.checkLooked());
    }
    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::ShownMessageBox& m = boxes.shown().back();
    EXPECT_EQ(m.title, QStringLiteral("Saving failed"));
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("The data file was changed outside the program and must be reopened")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(f->dataFilePath())));
    EXPECT_EQ(m.icon, platform::MsgBoxIcon::Critical);
    EXPECT_TRUE(readFile(dataFileName()) == ours + theirs);
    EXPECT_EQ(QDir(path(QStringLiteral("Dat"))).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Test.zdt")}));
}

TEST_P(StoreRace, RecordAppendedJustBeforeTheRenameIsKeptAndTheStoreRefused)
{
    // The same append, landing after every look the store takes before the rename: the
    // store finds it in the file it exchanged out and gives that file its name back.
    const QByteArray ours = dataOfSize(GetParam());
    install(QByteArray("UK\r\n"), ours);
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    const QByteArray theirs("\tZX81\tnpn\tNo\t30\t0,2\t0,3\t100\tt01\tTO92\t\t1\r\n");
    {
        const auto other = appendingJustBeforeTheRename(path(dataFileName()), theirs);
        boxes.answer(platform::vbOK);
        storeOneMore(f);
    }
    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::ShownMessageBox& m = boxes.shown().back();
    EXPECT_EQ(m.title, QStringLiteral("Saving failed"));
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("The data file was changed outside the program and must be reopened")))
        << m.text.toStdString();
    EXPECT_TRUE(readFile(dataFileName()) == ours + theirs);
    EXPECT_EQ(QDir(path(QStringLiteral("Dat"))).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Test.zdt")}));
}

TEST_P(StoreRace, AStoreWhoseCheckFailsIsAFailedWriteAndTheNextStoreWrites)
{
    // The store's check of the file gets no buffer, or cannot open or read the file: nothing
    // changed it, so the user is told the file could not be written (in the language of the
    // installation), the file is as it was, no copy is left, and the next store writes.
    const QByteArray ours = dataOfSize(GetParam());
    install(QByteArray("DE\r\n"), ours);
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    const auto restore = qScopeGuard([] { platform::failStampChecks(platform::CheckFault::None); });
    for (const platform::CheckFault fault : {platform::CheckFault::NoBuffer, platform::CheckFault::Open, platform::CheckFault::Read}) {
        SCOPED_TRACE(int(fault));
        const QByteArray before = readFile(dataFileName());
        const qsizetype shown = boxes.shown().size();
        platform::failStampChecks(fault);
        boxes.answer(platform::vbOK);
        storeOneMore(f);
        platform::failStampChecks(platform::CheckFault::None);
        ASSERT_EQ(boxes.shown().size(), shown + 1);
        const platform::ShownMessageBox& m = boxes.shown().back();
        EXPECT_EQ(m.title, QStringLiteral("Speichern fehlgeschlagen"));
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Die Datendatei konnte nicht geschrieben werden:"))) << m.text.toStdString();
        EXPECT_TRUE(readFile(dataFileName()) == before);
        EXPECT_EQ(QDir(path(QStringLiteral("Dat"))).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Test.zdt")}));
        // The next store writes the quantity the list holds, and says nothing.
        storeOneMore(f);
        EXPECT_EQ(boxes.shown().size(), shown + 1);
        EXPECT_TRUE(boxes.unscripted().isEmpty());
        EXPECT_FALSE(readFile(dataFileName()) == before);
    }
}

namespace {

// How the other program's file was kept: renamed to a name of its own, beside a marker where
// no rename or link could be made, or not at all where no marker could be made either.
enum class KeptBy { Rename, Marker, Nothing };

// A record another program appends just before the store's exchange.
const QByteArray kTheirs("\tZX81\tnpn\tNo\t30\t0,2\t0,3\t100\tt01\tTO92\t\t1\r\n");

// A stock store during which another program appends kTheirs just before the exchange and
// neither way back works; its message box is answered.
void storeWhileNoWayBackWorks(Form1* f, platform::ScriptedMessageBoxes& boxes, const QString& file, KeptBy by)
{
    const auto other = appendingJustBeforeTheRename(file, kTheirs);
    if (by == KeptBy::Rename) {
        other->failRenames({2, 3}, EIO);
    } else {
        other->failRenames({2, 3, 4}, EIO);
        other->failLinks(EIO);
        if (by == KeptBy::Nothing)
            other->failCreates(ENOSPC);
    }
    boxes.answer(platform::vbOK);
    storeOneMore(f);
}

} // namespace

class StoreKept : public DbProgramFixture, public ::testing::WithParamInterface<KeptBy> {};

TEST_P(StoreKept, AnotherProgramsVersionThatCouldNotBePutBackIsToldAndKeptAtTheNextStart)
{
    // Another program appends a record just before the store's exchange, and neither way back
    // works: the user learns that the store went through and where the other version is, and
    // at the next start that it is still there; it is never removed.
    const QByteArray ours = dataOfSize(5000);
    install(QByteArray("UK\r\n"), ours);
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    const QByteArray& theirs = kTheirs;
    storeWhileNoWayBackWorks(f, boxes, path(dataFileName()), GetParam());
    const QStringList kept = platform::keptCopies(path(dataFileName()));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(readFile(dataFileName()) != ours) << "the store went through";
    EXPECT_TRUE(readFile(QDir(dir.path()).relativeFilePath(kept[0])) == ours + theirs);
    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::ShownMessageBox& stored = boxes.shown().back();
    EXPECT_EQ(stored.title, QStringLiteral("Saved, other version kept"));
    // The store went through: news to act on, told with the warning icon, not as a failure.
    EXPECT_EQ(stored.icon, platform::MsgBoxIcon::Exclamation);
    EXPECT_EQ(stored.text, QStringLiteral("The data file was written:\n\n") + QDir::toNativeSeparators(f->dataFilePath())
                               + QStringLiteral("\n\nAnother program had changed it at the same moment, and its version "
                                                "could not be put back. It is kept beside the data file:\n\n")
                               + QDir::toNativeSeparators(kept[0])
                               + QStringLiteral("\n\nCompare it with the data file and take over what you need; it is kept "
                                                "until you remove it."));

    // The next start reads the file whole, tells of the kept version, and keeps it.
    dropMainWindow();
    boxes.answer(platform::vbOK);
    f = start();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(boxes.shown().size(), 2);
    const platform::ShownMessageBox& told = boxes.shown().back();
    EXPECT_EQ(told.title, QStringLiteral("Other version kept"));
    EXPECT_TRUE(told.text.startsWith(QStringLiteral("Beside the data file\n\n") + QDir::toNativeSeparators(f->dataFilePath())))
        << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QStringLiteral("\n\n") + QDir::toNativeSeparators(kept[0]) + QStringLiteral("\n\n")))
        << told.text.toStdString();
    EXPECT_EQ(told.icon, platform::MsgBoxIcon::Exclamation);
    EXPECT_TRUE(readFile(QDir(dir.path()).relativeFilePath(kept[0])) == ours + theirs);
    EXPECT_EQ(platform::keptCopies(path(dataFileName())), kept);
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, StoreKept, ::testing::Values(KeptBy::Rename, KeptBy::Marker),
                         [](const auto& info) { return std::string(info.param == KeptBy::Rename ? "renamed" : "marked"); });

class StoreInCopy : public DbProgramFixture {};

TEST_F(StoreInCopy, AnotherProgramsVersionThatCouldNotBeKeptIsToldAsATemporaryCopy)
{
    // As above, but the other version could be given neither a name of its own nor a marker
    // (no rename, no link, no new file): the store names the temporary copy it is in and says
    // that it is not kept, and the next start, whose read removes it with the other leftover
    // copies, tells of no kept version.
    const QByteArray ours = dataOfSize(5000);
    install(QByteArray("UK\r\n"), ours);
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    const QByteArray& theirs = kTheirs;
    storeWhileNoWayBackWorks(f, boxes, path(dataFileName()), KeptBy::Nothing);
    EXPECT_TRUE(platform::keptCopies(path(dataFileName())).isEmpty());
    const QStringList left = QDir(path(QStringLiteral("Dat"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_EQ(left.size(), 2) << left.join(QLatin1Char(' ')).toStdString();
    const QString copy = QStringLiteral("Dat/") + left[1];
    EXPECT_TRUE(platform::isLeftoverCopy(left[1], QStringLiteral("Test.zdt"))) << left[1].toStdString();
    EXPECT_TRUE(readFile(copy) == ours + theirs);
    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::ShownMessageBox& stored = boxes.shown().back();
    EXPECT_EQ(stored.title, QStringLiteral("Saved, other version only for now"));
    EXPECT_EQ(stored.icon, platform::MsgBoxIcon::Exclamation);
    EXPECT_EQ(stored.text, QStringLiteral("The data file was written:\n\n") + QDir::toNativeSeparators(f->dataFilePath())
                               + QStringLiteral("\n\nAnother program had changed it at the same moment, and its version "
                                                "could neither be put back nor kept under a name of its own. For now it "
                                                "is in a temporary copy beside the data file:\n\n")
                               + QDir::toNativeSeparators(path(copy))
                               + QStringLiteral("\n\nCopy it elsewhere now if you need it: the temporary copy is removed "
                                                "the next time the data file is read."));
    EXPECT_FALSE(stored.text.contains(QStringLiteral("kept until you remove it")));

    dropMainWindow();
    f = start();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(QDir(path(QStringLiteral("Dat"))).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Test.zdt")}));
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

// A file of a few records, and one large enough to be written and compared past the page
// cache.
INSTANTIATE_TEST_SUITE_P(Sizes, StoreRace, ::testing::Values(qsizetype(5000), qsizetype(17) << 20),
                         [](const auto& info) { return std::string(info.param < (qsizetype(1) << 20) ? "small" : "large"); });

} // namespace
