#pragma once
#include <QString>
#include <QStringList>

namespace install {

// The names that the starter, the copy job and the uninstaller share: the installation
// record and the setup marker at the root of drive C, the journal in the installation
// folder, and the folders of the installation tree.

// The record of the installation: at the root of drive C.
inline const QString kInstallRecord = QStringLiteral("C:\\lumora.zdt");
// Hands the installation from the starter to the wizard: at the root of drive C.
inline const QString kSetupMarker = QStringLiteral("C:\\lumora.tmp");

// The journal (manifest) in the installation folder: line 1 the installation folder as the
// record names it, then every file and folder the copy job created, relative, with "\"
// ("\" at the end of a folder), in the order created; each entry is appended before its
// file or folder is made. Once the record is written, the copy job appends
// kJournalComplete as the last line: only a journal without it belongs to an installation
// that never finished.
inline const QString kManifestName = QStringLiteral("Install.lst");
// A line no entry can be: the copy job never copies a file of this name into the
// installation folder, and every other entry holds a "\".
inline const QString kJournalComplete = QStringLiteral("[complete]");

// The folders of the installation tree, as the copy job creates them, in this order; ""
// is the installation folder itself. Each takes every regular, non-hidden file of the
// medium's folder of that name (matched regardless of letter case) below "Lumora". A
// folder of the medium that is not listed here is never copied; foldersNotCopied finds one.
const QStringList& treeFolders();

// The folders below the tree that the copy job would not copy, as relative paths with
// "/"; empty when the tree is complete. Used by the build to refuse a tree that grew.
QStringList foldersNotCopied(const QString& treeFolder);

} // namespace install
