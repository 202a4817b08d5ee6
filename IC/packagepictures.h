#pragma once
// The package drawings and the information files of the main window.
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {
class VbComboBox;
class VbFileListBox;
class VbPicture;
}

namespace ic {

// What the pictures and information files need of the main window.
class PicturesHost {
public:
    virtual QString langCode() const = 0;

protected:
    ~PicturesHost() = default;
};

// The package drawing of the shown record (or of the package chosen while editing), the
// list of packages offered for a record, and the information files of the shown type in
// the Sheets folder, opened by a double click.
class PackagePictures : public QObject {
    Q_OBJECT
public:
    // Takes the drawing, the package box and the information-file list of the built window.
    PackagePictures(PicturesHost& host, platform::VbPicture* PicCase, platform::VbComboBox* cboCase,
                    platform::VbFileListBox* FileInfo);

    // Folders below the program folder.
    static QString caseFolder();
    static QString sheetsFolder();
    // The drawing file of a stored package; empty for none.
    static QString picturePath(const QString& package);

    // Shows the drawing of a stored package; false when there is none to show.
    bool show(const QString& package);
    void clear();
    // The drawing speaks the package it shows in the window's language (after a switch).
    void nameDrawing();
    QImage shown() const;

    // Fills the package box with the Case folder's drawings, "(NONE)" and a stored package
    // that has no drawing, sorted without regard to letter case. For a new record the
    // first entry is chosen; for a stored record the entry that matches its package
    // without regard to case (the stored name kept whatever its letter case).
    void offerPackages(const QString& stored, bool newRecord);
    QString chosenPackage() const;

    // The information-file list reads the Sheets folder and shows no file.
    void loadSheets();
    // The information files of a type; none.
    void showSheetsOf(const QString& type);
    void clearSheets();
    QStringList sheets() const;
    // Opens the Sheets folder, or tells the user it is missing.
    void openSheetsFolder();

private slots:
    void cboCase_Click();
    void FileInfo_DblClick();

private:
    PicturesHost& m_host;
    platform::VbPicture* PicCase;
    platform::VbComboBox* cboCase;
    platform::VbFileListBox* FileInfo;
    QString m_shownPackage;   // the package whose drawing PicCase shows; empty for none
};

} // namespace ic
