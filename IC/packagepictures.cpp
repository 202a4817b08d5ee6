// The IC main window's package drawings and information files.
#include "IC/packagepictures.h"

#include "IC/icrecord.h"
#include "IC/ictexts.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/controls.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/shell.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace ic {

using namespace platform;

PackagePictures::PackagePictures(PicturesHost& host, VbPicture* picCase, VbComboBox* packages, VbFileListBox* fileInfo)
    : m_host(host), PicCase(picCase), cboCase(packages), FileInfo(fileInfo)
{
    connect(cboCase, &VbComboBox::Click, this, &PackagePictures::cboCase_Click);
    connect(FileInfo, &VbListBox::DblClick, this, &PackagePictures::FileInfo_DblClick);
    // Gives the still empty drawing its accessible name, the bare caption.
    nameDrawing();
}

QString PackagePictures::caseFolder() { return resolvePath(AppInfo::path(), QStringLiteral("\\case")); }
QString PackagePictures::sheetsFolder() { return resolvePath(AppInfo::path(), QStringLiteral("\\Sheets")); }
QString PackagePictures::picturePath(const QString& package) { return packagePicturePath(caseFolder(), package); }

// The package is remembered only after the file has loaded. On failure m_shownPackage keeps its
// old value, so the caller follows up with clear(), as cboCase_Click() does.
bool PackagePictures::show(const QString& package)
{
    const QString path = picturePath(package);
    if (path.isEmpty() || !PicCase->loadPicture(path))
        return false;
    m_shownPackage = package;
    nameDrawing();
    return true;
}

void PackagePictures::clear()
{
    PicCase->clear();
    m_shownPackage.clear();
    nameDrawing();
}

void PackagePictures::nameDrawing() { PicCase->setAccessibleName(packageDrawingName(m_host.langCode(), m_shownPackage)); }
QImage PackagePictures::shown() const { return PicCase->picture(); }

// With DIP14 and SO8 in the Case folder and dip14 stored, the case-blind test finds a match and
// adds nothing; the box lists (NONE), DIP14, SO8 and entry 1 is chosen. With TO220 stored and
// usable, the name is added and sorted in as entry 3, so editing such a record does not lose its
// package.
void PackagePictures::offerPackages(const QString& stored, bool newRecord)
{
    cboCase->Clear();
    QStringList names = packageNames(caseFolder(), true);
    names.append(kNoPackage);
    if (usablePackageName(stored)
        && std::none_of(names.cbegin(), names.cend(), [&](const QString& n) { return n.compare(stored, Qt::CaseInsensitive) == 0; }))
        names.append(stored);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names)
        cboCase->AddItem(name);
    if (newRecord) {
        if (cboCase->ListCount() > 0)
            cboCase->setListIndex(0);
        return;
    }
    // A stored name that usablePackageName() refused and that matches no listed name finds no
    // entry here, and nothing is chosen.
    for (int i = 0; i < cboCase->ListCount(); ++i) {
        if (cboCase->List(i).compare(stored, Qt::CaseInsensitive) == 0) {
            cboCase->setListIndex(i);
            return;
        }
    }
}

QString PackagePictures::chosenPackage() const { return cboCase->text(); }

void PackagePictures::cboCase_Click()
{
    if (!show(cboCase->text()))
        clear();
}

void PackagePictures::loadSheets()
{
    FileInfo->setPath(sheetsFolder());
    clearSheets();
}

void PackagePictures::showSheetsOf(const QString& type) { FileInfo->setNamedFor(type); }
// A pattern without wildcards matches only a file of exactly that name, which empties the list
// while its path stays set.
void PackagePictures::clearSheets() { FileInfo->setPattern(QStringLiteral("000.000")); }

QStringList PackagePictures::sheets() const
{
    QStringList names;
    for (int i = 0; i < FileInfo->ListCount(); ++i)
        names.append(FileInfo->List(i));
    return names;
}

void PackagePictures::openSheetsFolder()
{
    const QString folder = sheetsFolder();
    // isDir() is also false for a plain file of that name, which then gets the same message as a
    // missing folder.
    if (QFileInfo(folder).isDir()) {
        shell().openDocument(folder);
        return;
    }
    QString text, title;
    missingFolderMessage(m_host.langCode(), QDir::toNativeSeparators(folder), text, title);
    MsgBox(text, vbOKOnly | vbExclamation, title);
}

void PackagePictures::FileInfo_DblClick()
{
    const QString name = FileInfo->FileName();
    // QDir::filePath() returns an absolute name unchanged, so the name is tested before it is
    // joined to the folder and opened.
    if (name.isEmpty() || !isSafeFileName(name))
        return;
    shell().openDocument(QDir(sheetsFolder()).filePath(name));
}

} // namespace ic
