#pragma once
// The messages of a database program about its data file and picture folder, in the four
// languages; German for any other code, so no failure passes without a word. The path is
// shown as given.
#include "appframe/startup.h"
#include "dbdata/recordfile.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dbcore {

// The data file is missing at start.
void dataFileMessage(const QString& code, const QString& path, QString& text, QString& title);
// Something that is no ordinary file (a folder, a device, a FIFO) stands at the data file's name.
void notOrdinaryFileMessage(const QString& code, const QString& path, QString& text, QString& title);
// The data file's name is there but cannot be opened (a loop of symbolic links): the
// reason, in the language of the code where it is a common one.
void cannotOpenMessage(const QString& code, const QString& path, int error, QString& text, QString& title);
// The picture folder lacks its placeholder picture; no text for another code (false).
bool pictureMessage(const QString& code, const QString& folder, QString& text, QString& title);
// The data file could not be read at all (notRead) or only in part.
// With skipped lines, the message says how many and which (the first ones, when many); with
// a read error (an errno value), the system's reason in the system's own words.
void incompleteReadMessage(const QString& code, bool notRead, const QString& path,
                           const std::vector<qint64>& skippedLines, int readError, QString& text, QString& title);

// Why a rewrite of the data file did not happen, or what the user must know of one that did
// (not known to be safe on the disk; another program's file kept beside it, or left under a
// temporary copy's name, at kept).
void writeFailureMessage(const QString& code, dbdata::WriteFailure why, const QString& path, QString& text, QString& title,
                         const QString& kept = {});

// Shown in a message box (error icon, OK): why the record file's last write did not happen,
// with its path in native separators.
void reportWriteFailure(const QString& code, const dbdata::RecordFile& file, const QString& path);

// The data file step of a database program's start-up: goes on when the file is there,
// else ends the program with the missing-file message in the language of the code (or the
// message that it is no ordinary file, when something else stands at its name).
appframe::StepResult requireDataFile(const QString& code, const QString& path);

// After the data file was read: a file read in part or not at all is told to the user
// (exclamation icon) before the program goes on with what was read.
void tellIncompleteRead(const QString& code, dbdata::ReadStatus read, const QString& path,
                        const dbdata::RecordFile& file);

// Files that earlier stores kept beside the data file (another program's version that could
// not be put back), named by their paths.
void keptCopiesMessage(const QString& code, const QString& path, const QStringList& kept, QString& text, QString& title);
// At start: such files are told to the user (exclamation icon), every start while they are
// there; nothing is removed.
void tellKeptCopies(const QString& code, const QString& path);

} // namespace dbcore
