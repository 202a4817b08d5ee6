#pragma once
#include <QString>

namespace appframe {

// The messages a program gives when a file it writes or a printout fails, in the four
// languages; German for any other code, so no failure passes without a word. The path is
// shown as given. A database program's messages about its data file are in
// dbcore/datamessages.h.

// An HTML datasheet could not be saved.
void saveFailureMessage(const QString& code, const QString& path, QString& text, QString& title);

// A settings file (the language or the skin) could not be written: the choice holds for
// this run only.
void settingsFailureMessage(const QString& code, const QString& path, QString& text, QString& title);

// Why a file could not be read, for a system error number: the common reasons (not found,
// no permission, a folder, an input/output error, too large, a loop of symbolic links) in
// the language of the code, any other in the system's own words.
QString failureReason(const QString& code, int error);

// A printout failed on its way to the printer.
void printFailureMessage(const QString& code, QString& text, QString& title);

// The same messages shown in a message box (error icon, OK).
void reportSaveFailure(const QString& code, const QString& path);
void reportPrintFailure(const QString& code);
void reportSettingsFailure(const QString& code, const QString& path);

} // namespace appframe
