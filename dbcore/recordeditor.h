#pragma once
// Record editing (edit, new, delete), display and edit mode of the detail area, the key
// filters of the detail boxes and the stock quantity with its store button.
#include <QObject>
#include <QString>

class QWidget;

namespace platform {
class PaintHold;
}

namespace dbcore {

class Form1;

// True for a stock quantity the spin button counts: a whole number from 0 to 9999
// written in one to four digits.
bool isStockQuantity(const QString& text);

class RecordEditor : public QObject {
    Q_OBJECT
public:
    // Serves the Edit menu, the New item and the detail area's edit controls of a built window.
    explicit RecordEditor(Form1& window);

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
    // The shown record's row in the record list; -1 when none.
    int shownRow();
    // Writes the detail boxes into the shown record and rewrites the file; then back to
    // display mode.
    bool editStoreShown(bool quantityOnly);
    void leaveEditMode(platform::PaintHold& hold);
    // The wait box shown while the stock quantity is stored, and its end.
    QWidget* openWaitBox();
    static void closeWaitBox(QWidget* box);

    Form1& m_window;
    // Where the keyboard goes after a command when the control that had it cannot take it.
    QWidget* m_typeSearch = nullptr;
};

} // namespace dbcore
