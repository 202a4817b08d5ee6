#pragma once
#include "install/core/paths.h"

#include <QListWidget>

namespace install {

// The folder list of the location page: the current folder's drive root and the folders
// down to it, then the folders inside it that may hold an installation. Opening an entry
// (a double click, or Return or keypad Enter on the highlighted one, as in a file dialog's
// list) makes it the current folder and runs Change; the new listing stands on the opened
// folder's row. While the list has the keyboard, Return is its own: the window's default
// button is not pressed from here. It never leaves the drive's folder.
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

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The highlighted row claims the focus for a screen reader only while the list has the
    // keyboard.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void refill();
    DriveFolder m_path;
};

} // namespace install
