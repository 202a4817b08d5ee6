#pragma once
#include <QString>

namespace appframe {

// The messages a database program gives when a file it writes or a printout fails, in the
// four languages; German for any other code, so no failure passes without a word. The
// path is shown as given.

// Why the data file was not rewritten.
enum class WriteFailure {
    Failed,          // the write itself failed; the file is unchanged
    NotLoaded,       // the start-up read stopped early, so the file is kept as it is
    ChangedOutside,  // the file on disk is no longer the one this run read or wrote
};
void writeFailureMessage(const QString& code, WriteFailure why, const QString& path, QString& text, QString& title);

// An HTML datasheet could not be saved.
void saveFailureMessage(const QString& code, const QString& path, QString& text, QString& title);

// A printout failed on its way to the printer.
void printFailureMessage(const QString& code, QString& text, QString& title);

// The same messages shown in a message box (error icon, OK).
void reportWriteFailure(const QString& code, WriteFailure why, const QString& path);
void reportSaveFailure(const QString& code, const QString& path);
void reportPrintFailure(const QString& code);

} // namespace appframe
