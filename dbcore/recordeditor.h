#pragma once
// Record editing (edit, new, delete), display and edit mode of the detail area, the key
// filters of the detail boxes and the stock quantity with its store button.
#include "dbcore/panelhost.h"
#include "dbcore/windowcontext.h"

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace platform {
class PaintHold;
class VbListView;
}

namespace dbcore {

// True for a stock quantity the spin button counts: a whole number from 0 to 9999
// written in one to four digits.
bool isStockQuantity(const QString& text);

// What the record editing needs of the window beyond the shared context.
class EditorHost {
public:
    // Rewrites the data file from the record list; false when it was refused or failed.
    virtual bool writeDataFile() = 0;
    // Tells the user that the data file could not be rewritten.
    virtual void reportWriteFailure() = 0;
    // The row of the record the detail area shows, -1 for none; forgetting it.
    virtual int shownRow() const = 0;
    virtual void forgetShownRow() = 0;
    // A type into the type search box.
    virtual void putTypeInSearch(const QString& type) = 0;

protected:
    ~EditorHost() = default;
};

class RecordEditor : public QObject {
    Q_OBJECT
public:
    // The window's controls the editing works with: the Edit menu's items and New, the
    // record list, the two search panels it takes away in edit mode, and the record area's
    // controls the window drives (the detail frame captioned with the shown type, the type
    // of a new record with its label, the quantity with its spin and store buttons, and the
    // OK, new-record OK and Cancel buttons; the strips are the browser's).
    struct Controls {
        QAction* M2Edit = nullptr;
        QAction* M1New = nullptr;
        QAction* M2Del = nullptr;
        platform::VbListView* ListView1 = nullptr;
        QWidget* Frame2 = nullptr;
        QWidget* Frame3 = nullptr;
        // Where the keyboard goes after a command when the control that had it cannot take
        // it (the type search box).
        QWidget* typeSearch = nullptr;
        PanelControls record;
    };

    // Serves the Edit menu, the New item and the detail area's edit controls of a built window.
    RecordEditor(WindowContext& window, EditorHost& host, const Controls& controls);

private slots:
    void M2Edit_Click();
    void M1New_Click();
    void M2Del_Click();
    void cmdOK_Click();
    void cmdOKNew_Click();
    void cmdCancel_Click();
    void txtType_Change();
    void txtMenge_Change();
    void VScroll1_Change();
    void cmdSafe_Click();

private:
    void txtType_KeyPress(int& keyAscii);
    void txtMenge_KeyPress(int& keyAscii);
    void UnlockFields();
    void LockFields();
    // The type search and the parameter-search panel, taken away in edit mode.
    void setSearchPanelsEnabled(bool on);
    // Writes the detail boxes into the shown record and rewrites the file; then back to
    // display mode.
    bool editStoreShown(bool quantityOnly);
    void leaveEditMode(platform::PaintHold& hold);
    // The wait box shown while the stock quantity is stored, and its end.
    QWidget* openWaitBox();
    static void closeWaitBox(QWidget* box);

    WindowContext& m_window;
    EditorHost& m_host;
    const Controls m_c;
};

} // namespace dbcore
