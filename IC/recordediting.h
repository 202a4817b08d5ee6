#pragma once
// The main window's editing: new, modify, delete and the quantity store.
#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace menukit {
class VbMenu;
}

namespace platform {
class VbCommandButton;
class VbFrame;
class VbLabel;
class VbListView;
class VbMultiLineBox;
class VbScrollBar;
class VbTextBox;
}

namespace ic {

class PackagePictures;
class TypeBrowser;

// What the editing needs of the main window.
class EditingHost {
public:
    // The window the editing's boxes are shown over (the main window): locked while a
    // change is stored.
    virtual QWidget* dialogParent() = 0;
    virtual QString langCode() const = 0;
    // Closes the search and gate windows; stops a running search.
    virtual void closeSideWindows() = 0;
    virtual void stopSearch() = 0;
    // Rewrites the data file from the list, telling the user when it could not.
    virtual void writeRecords() = 0;

protected:
    ~EditingHost() = default;
};

// Handles of the menus, items and controls the editing works with.
struct EditingControls {
    menukit::VbMenu* Menu1;
    menukit::VbMenu* Menu2;
    menukit::VbMenu* Menu3;
    menukit::VbMenu* Menu4;
    QAction* M1New;
    QAction* M2Edit;
    QAction* M2Clear;
    platform::VbListView* ListView1;
    // The type box: the keyboard goes back to it after a change when it has nowhere else to go.
    platform::VbTextBox* txtSuch;
    platform::VbFrame* Frame3;
    platform::VbFrame* Frame4;
    platform::VbFrame* Frame5;
    platform::VbFrame* Frame6;
    platform::VbLabel* lblType;
    platform::VbTextBox* txtType;
    platform::VbMultiLineBox* txtNote;
    platform::VbTextBox* txtNote2;
    platform::VbMultiLineBox* txtPin;
    platform::VbTextBox* txtPin2;
    platform::VbTextBox* txtMenge;
    platform::VbScrollBar* VScroll1;
    platform::VbCommandButton* cmdSafe;
    platform::VbCommandButton* cmdOK;
    platform::VbCommandButton* cmdOK2;
    platform::VbCommandButton* cmdCancel;
};

// Editing: a new record or the shown one is entered in the detail area and stored by its
// accept button, deleted after a question, or its quantity alone stored by the disk button.
// Every change rewrites the data file at once; the changes run without yielding and with
// the window disabled, so a second click cannot act twice.
class RecordEditing : public QObject {
    Q_OBJECT
public:
    RecordEditing(EditingHost& host, const EditingControls& controls, TypeBrowser& browser, PackagePictures& pictures);

    // The quantity spinner's range: 0 to 9999, upwards.
    void load();

private slots:
    void M1New_Click();
    void M2Edit_Click();
    void M2Clear_Click();
    void cmdOK_Click();
    void cmdOK2_Click();
    void cmdCancel_Click();
    void cmdSafe_Click();
    void txtType_Change();
    void txtMenge_Change();
    void VScroll1_Change();

private:
    // The edit mode of the detail area, on or off.
    void setEditMode(bool on);
    void setTopMenusEnabled(bool on);
    // Adds a record from the entry boxes (sorted into place).
    void addFromEntryBoxes();
    // The accept buttons: adds the entered record, in place of the selected one when
    // replacing, rewrites the file and goes back to view mode; once per click, with the
    // window disabled meanwhile.
    void storeEntry(platform::VbCommandButton* accept, bool replace);

    EditingHost& m_host;
    EditingControls m_c;
    TypeBrowser& m_browser;
    PackagePictures& m_pictures;
    bool m_storing = false;
};

} // namespace ic
