#pragma once
#include "install/core/paths.h"

#include <QListWidget>

namespace install {

// The folder list of the location page: the current folder's drive root and the folders
// down to it, then the folders inside it that may hold an installation. Opening an entry
// (double click) makes it the current folder and runs Change; Enter is left to the form's
// default button. It never leaves the drive's folder.
class VbDirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit VbDirListBox(QWidget* parent = nullptr);
    DriveFolder path() const { return m_path; }
    // Makes the folder current; Change runs on a real change.
    void setPath(const DriveFolder& folder);
    // Opens the entry at the row, as a double click does.
    void openRow(int row);
signals:
    void Change();
private:
    void refill();
    DriveFolder m_path;
};

} // namespace install
