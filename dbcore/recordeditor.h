#pragma once
// Record editing (edit, new, delete), display and edit mode of the detail area, the key
// filters of the detail boxes and the stock quantity with its store button.
#include <QObject>
#include <QString>

class QAction;
class QMainWindow;
class QWidget;

namespace dbprofile { struct DbProfile; }
namespace platform {
class PaintHold;
class VbListView;
}

namespace dbcore {

class RecordPanel;

// True for a stock quantity the spin button counts: a whole number from 0 to 9999
// written in one to four digits.
bool isStockQuantity(const QString& text);

// What the record editing needs of the window it serves.
class EditorHost {
public:
    virtual const dbprofile::DbProfile& profile() const = 0;
    // The detail area, which shows, edits and stores the record.
    virtual RecordPanel& panel() const = 0;
    virtual QString langCode() const = 0;
    // The window, locked while a record is stored.
    virtual QMainWindow& servedWindow() = 0;
    virtual void setTopMenusEnabled(bool on) = 0;
    // A type search or a parameter search is under way.
    virtual bool searchRunning() const = 0;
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
    // The window's controls the editing works with besides the detail area: the Edit menu's
    // items and New, the record list, and the two search panels it takes away in edit mode.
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
    };

    // Serves the Edit menu, the New item and the detail area's edit controls of a built window.
    RecordEditor(EditorHost& window, const Controls& controls);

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

    EditorHost& m_window;
    const Controls m_c;
};

} // namespace dbcore
