// A file checked against the hash its stamp took of its bytes (the first store after a
// read): a large file is hashed in pieces on several threads, and a change anywhere (in the
// first piece, in the middle, in the last partial piece), a file cut short or grown, is
// found, with its size and modification time as they were.

#include "platform/core/filestamp.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// More than 8 MB a thread for several threads, and a last piece of 1 MB that is partial.
constexpr qsizetype kSize = (qsizetype(37) << 20) + 12345;

QByteArray largeText()
{
    QByteArray text(kSize, Qt::Uninitialized);
    for (qsizetype i = 0; i < kSize; ++i)
        text[i] = char('a' + (i * 13 + i / 4099) % 26);
    return text;
}

class StampHash : public testing::Test {
protected:
    void SetUp() override
    {
        mFile = mDir.filePath(QStringLiteral("IC.zdt"));
        mText = largeText();
        put(mText);
        mStamp = stampFile(mFile, mText);
        mTime = QFileInfo(mFile).lastModified();
    }
    // The file holds bytes, with the modification time it had when stamped.
    void put(const QByteArray& bytes)
    {
        QFile f(mFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
        f.close();
        if (mTime.isValid()) {
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(mTime, QFileDevice::FileModificationTime));
        }
    }
    QTemporaryDir mDir;
    QString mFile;
    QByteArray mText;
    FileStamp mStamp;
    QDateTime mTime;
};

TEST_F(StampHash, TheFileAsStampedIsTheSame)
{
    EXPECT_TRUE(mStamp.exists);
    EXPECT_FALSE(mStamp.kept);
    EXPECT_EQ(checkStamp(mFile, mStamp), StampCheck::Same);
    // The hash of the same bytes, taken again, is the same.
    EXPECT_EQ(stampFile(mFile, mText).hash, mStamp.hash);
}

TEST_F(StampHash, AByteChangedAnywhereDiffers)
{
    for (const qsizetype at : {qsizetype(0), qsizetype(1) << 20, kSize / 2 + 7, kSize - (qsizetype(1) << 20) - 1, kSize - 1}) {
        QByteArray changed = mText;
        changed[at] = changed[at] == 'x' ? 'y' : 'x';
        put(changed);
        ASSERT_EQ(QFileInfo(mFile).lastModified(), mTime);
        EXPECT_EQ(checkStamp(mFile, mStamp), StampCheck::Differs) << at;
    }
    // Two pieces of the hash exchanged: the order of the pieces counts.
    QByteArray swapped = mText;
    const qsizetype piece = qsizetype(1) << 20;
    swapped.replace(0, piece, mText.mid(piece, piece));
    swapped.replace(piece, piece, mText.left(piece));
    put(swapped);
    EXPECT_EQ(checkStamp(mFile, mStamp), StampCheck::Differs);
    put(mText);
    EXPECT_EQ(checkStamp(mFile, mStamp), StampCheck::Same);
}

TEST_F(StampHash, AFileOfAnotherLengthDiffers)
{
    // Of another size: the stamp's size tells, before any byte is read.
    put(mText.left(kSize - 1));
    EXPECT_EQ(checkStamp(mFile, mStamp), StampCheck::Differs);
    put(mText + "x");
    EXPECT_EQ(checkStamp(mFile, mStamp), StampCheck::Differs);
}

} // namespace
