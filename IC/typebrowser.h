#pragma once
// The main window's record list, the type box and the shown record.
#include <QObject>
#include <QString>

namespace platform {
class RecordListModel;
class VbCommandButton;
class VbLabel;
class VbListView;
class VbMultiLineBox;
class VbTextBox;
}

namespace ic {

class PackagePictures;

// Handles of the controls the browsing works with.
struct BrowserControls {
    platform::VbListView* ListView1;
    platform::VbTextBox* txtSuch;
    platform::VbCommandButton* cmdUp;
    platform::VbCommandButton* cmdDown;
    platform::VbLabel* lblType;
    platform::VbMultiLineBox* txtNote;
    platform::VbMultiLineBox* txtPin;
    platform::VbTextBox* txtMenge;
    platform::VbTextBox* Temp;
};

// Browsing: a click or an arrow key in the record list, or the steps up and down, show the
// selected record in the detail area (type, description, pin assignment, quantity, its
// information files and its package drawing); the type box jumps to the first type that
// begins with its text and keeps only what some type begins with.
class TypeBrowser : public QObject {
    Q_OBJECT
public:
    TypeBrowser(const BrowserControls& controls, PackagePictures& pictures);

    platform::RecordListModel* records() const;
    // The selected row of the record list; -1 for none.
    int selectedRow() const;
    // The type of the shown record; empty when none is shown.
    QString shownType() const;

    // The type box takes a type and jumps to it (a hit of the search window).
    void showType(const QString& type);
    // The shown record is looked up again by its type (after its record changed).
    void showAgain(const QString& type);
    // The detail area shows no record.
    void clearShown();
    void focusTypeBox();

private slots:
    void ListView1_Click();
    void txtSuch_Change();
    void cmdUp_Click();
    void cmdDown_Click();

private:
    void step(int row);
    // The encoded text in Temp, decoded into an empty box.
    void decodeInto(platform::VbMultiLineBox* box);

    BrowserControls m_c;
    PackagePictures& m_pictures;
    bool m_jumping = false;
    // The jump shows a record and gives the keyboard straight back to the type box: the
    // show step leaves it where it is meanwhile.
    bool m_boxKeepsKeyboard = false;
};

} // namespace ic
