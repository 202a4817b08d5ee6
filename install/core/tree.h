#pragma once
#include <QString>
#include <QStringList>

#include <optional>

namespace install {

// The names that the starter, the copy job and the uninstaller share: the installation
// record and the setup marker at the root of drive C, the journal in the installation
// folder, and the folders of the installation tree.

// The record of the installation: at the root of drive C.
inline const QString kInstallRecord = QStringLiteral("C:\\lumora.zdt");
// Hands the installation from the starter to the wizard: at the root of drive C.
inline const QString kSetupMarker = QStringLiteral("C:\\lumora.tmp");

// The journal (manifest) in the installation folder: line 1 the installation folder as the
// record names it, line 2 the installation's language (journalLanguageLine), then every
// file and folder the copy job created, relative, with "\" ("\" at the end of a folder),
// in the order created; each entry is appended before its file or folder is made. Once the
// record is written, the copy job appends kJournalComplete as the last line: only a
// journal without it belongs to an installation that never finished. A journal of an
// earlier copy job may lack the language line.
inline const QString kManifestName = QStringLiteral("Install.lst");
// A line no entry can be: the copy job never copies a file of this name into the
// installation folder, and every other entry holds a "\".
inline const QString kJournalComplete = QStringLiteral("[complete]");
// The journal's language line: this prefix and the language code ("[language] UK"), so
// that the uninstaller speaks the installation's language in every run, also when the
// settings file was never written or has gone. No entry can be such a line either.
inline const QString kJournalLanguage = QStringLiteral("[language] ");
QString journalLanguageLine(const QString& code);
// The journal's line, after the language line, that says drive C's folder was made for this
// installation (the starter found it missing): the uninstaller removes that folder once the
// installation is gone and the folder is empty. It reads as a folder entry of a name no
// installation holds, so an uninstaller that does not know the line passes it over.
inline const QString kJournalMadeDriveC = QStringLiteral("[made] C:\\");
// The code of a journal's language line; nullopt for any other line.
std::optional<QString> journalLanguageCode(const QString& line);
// True for a name at the top of the tree that the copy job never copies: the journal's
// own (any letter case) and the lines of the journal that are no entry.
bool isJournalName(const QString& name);

// The uninstaller's file at the top of the tree.
inline const QString kUninstallerName = QStringLiteral("Purgel");
// The settings file whose first line is the programs' language code, at the top of the
// tree (and in "addapp").
inline const QString kLanguageFile = QStringLiteral("Lang.lng");

// The folders of the installation tree, as the copy job creates them, in this order; ""
// is the installation folder itself. Each takes every regular, non-hidden file of the
// medium's folder of that name (matched regardless of letter case) below "Lumora". A
// folder of the medium that is not listed here is never copied; foldersNotCopied finds one.
// The list is closed when the programs are built: the suite's own folders and, after
// "addapp", the picture folders of the database programs (programTreeFolders()).
const QStringList& treeFolders();

// The database programs' own picture folders, each directly below the installation
// folder, in the order of the programs: written by the build (install/CMakeLists.txt)
// from the folders the programs declare with lumora_database_pictures.
QStringList programTreeFolders();

// The list of what the medium must hold, beside its "Lumora" folder, written by the build:
// one line for each file the copy job copies, relative to that folder with "\" between the
// names ("Dat\Si.zdt"), in Windows-1252 with CR LF. The copy job copies exactly these
// files and fails when one of them is missing or cannot be read.
inline const QString kMediumList = QStringLiteral("Medium.lst");

// The files of an installation tree that belong on the list: every regular, non-hidden
// file of each of its folders (matched regardless of letter case, never through a
// symlink), but a journal or closing line at the top; relative with "\", in the order of
// treeFolders and by name within a folder.
QStringList mediumFiles(const QString& treeFolder);

// The folder of the tree below `tree` with each name matched regardless of letter case,
// never through a symlink; "" when it is missing.
QString treeFolderIn(const QString& tree, const QString& relative);

// The folders below the tree that the copy job would not copy, as relative paths with
// "/"; empty when the tree is complete. Used by the build to refuse a tree that grew.
QStringList foldersNotCopied(const QString& treeFolder);

} // namespace install
