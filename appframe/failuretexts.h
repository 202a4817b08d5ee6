#pragma once
#include "dbdata/recordfile.h"

#include <QString>

#include <vector>

namespace appframe {

// The messages a database program gives when a file it needs is missing or cannot be read,
// or a file it writes or a printout fails, in the four languages; German for any other
// code, so no failure passes without a word. The path is shown as given.

// The data file is missing at start.
void dataFileMessage(const QString& code, const QString& path, QString& text, QString& title);
// Something that is no ordinary file (a folder, a device, a FIFO) stands at the data file's name.
void notOrdinaryFileMessage(const QString& code, const QString& path, QString& text, QString& title);
// The picture folder lacks its placeholder picture; no text for another code (false).
bool pictureMessage(const QString& code, const QString& folder, QString& text, QString& title);
// The data file could not be read at all (notRead) or only in part.
// With skipped lines, the message says how many and which (the first ones, when many).
void incompleteReadMessage(const QString& code, bool notRead, const QString& path,
                           const std::vector<qint64>& skippedLines, QString& text, QString& title);

void writeFailureMessage(const QString& code, dbdata::WriteFailure why, const QString& path, QString& text, QString& title);

// An HTML datasheet could not be saved.
void saveFailureMessage(const QString& code, const QString& path, QString& text, QString& title);

// A settings file (the language or the skin) could not be written: the choice holds for
// this run only.
void settingsFailureMessage(const QString& code, const QString& path, QString& text, QString& title);

// A printout failed on its way to the printer.
void printFailureMessage(const QString& code, QString& text, QString& title);

// The same messages shown in a message box (error icon, OK).
// Why the record file's last write did not happen, with its path in native separators.
void reportWriteFailure(const QString& code, const dbdata::RecordFile& file, const QString& path);
void reportSaveFailure(const QString& code, const QString& path);
void reportPrintFailure(const QString& code);
void reportSettingsFailure(const QString& code, const QString& path);

} // namespace appframe
