#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// File names are matched without regard to letter case, as on the platform the programs
// were designed for.

// Joins the program-relative name ("\Dat\Si.zdt", "Abb\x.bmp") to the folder, turning "\"
// into "/" and resolving each existing component case-insensitively (exact name first,
// then the first case-insensitive match in case-insensitive order). Components that do
// not exist keep the given spelling.
QString resolvePath(const QString& folder, const QString& relative);

// Resolves an absolute or relative path component by component, as above.
QString resolveExisting(const QString& path);

// True only for an existing regular file that is not hidden (name starting with "."),
// found case-insensitively; folders give false; any failure gives false; the name is
// never taken as a wildcard pattern.
bool FileExist(const QString& path);

// Why the path, resolved as resolveExisting does, leads to nothing that can be looked at: the
// system's error number (ENOENT for a missing name, ELOOP for a loop of symbolic links,
// EACCES, ...); 0 where something stands there, whatever it is.
int followError(const QString& path);

// Case-insensitive whole-name match: "*" any run, "?" one character, all else literal;
// "*.*" matches every name, with or without a dot.
bool wildcardMatch(const QString& name, const QString& pattern);

// The regular, non-hidden files of a folder (no folders, symlinks or devices) whose names
// match any of the ";"-separated patterns ("*.*" is every file), sorted case-insensitively.
QStringList listFiles(const QString& folder, const QString& patterns);

// The regular, non-hidden files of a folder whose names begin with the stem followed by a
// dot (any letter case), sorted case-insensitively. The stem is taken literally: "LM?17"
// or "*" name only files whose names begin with exactly those characters and a dot.
QStringList listFilesNamedFor(const QString& folder, const QString& stem);

// A name taken from a record (picture, package) that can be used as one file name inside
// a folder: not empty, no separator ("/" or "\"), not "." or "..", no ".." inside.
bool isSafeFileName(const QString& name);

// Upper case that maps each character to one character and keeps characters whose upper
// case does not exist in Windows-1252 ("ß" stays "ß", "µ" stays "µ").
QString upperCase(const QString& text);

// upperCase(text).contains(search), without making the upper-case copy; search is
// already upper case.
bool upperCaseContains(QStringView text, QStringView search);

} // namespace platform
