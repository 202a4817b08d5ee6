#pragma once
// Showing a record, moving between records, the type search box and the type search.
#include <QObject>
#include <QString>

class QWidget;

namespace platform {
class RecordListModel;
class VbCheckBox;
class VbCommandButton;
class VbFrame;
class VbLabel;
class VbListBox;
class VbListView;
class VbTextBox;
class VbTimer;
}

namespace dbcore {

class Form1;

// The record a click on hit number hit of the hit list shows: the record whose type equals
// the hit (its n-th one for the n-th entry of a repeated type), else the first whose type
// begins with it (letter case ignored); -1 when there is none.
int hitRecordRow(const platform::RecordListModel& records, const platform::VbListBox* hits, int hit);

// The main window's browsing: the record list and the hit list show their record in the
// detail area, the hit steps move through the list, and the type search fills the hit list
// with the records whose type holds the search term.
class RecordBrowser : public QObject {
    Q_OBJECT
public:
    explicit RecordBrowser(Form1& window);

    // The type search: its frame, the search box, the hit steps and the search button, in
    // the window's client.
    void buildTypeSearch(QWidget* client);
    // Takes the clicks and keys of the built window's lists, strips and type search.
    void wire();

    bool running() const { return m_running; }
    // The window's default button.
    platform::VbCommandButton* searchButton() const { return cmdSearch; }
    void focusSearchBox();

private slots:
    void ListView1_Click();
    void ListView1_KeyDown(int key);
    void ListView1_KeyUp(int key);
    void cmdUp_Click();
    void cmdDown_Click();
    void List1_Click();
    void Image2_Click();
    void txtSuch_Change();
    void txtSuch_GotFocus();
    void cmdSearch_Click();
    // The moving progress bar of a search.
    void Timer2_Timer();

private:
    void txtSuch_KeyPress(int& keyAscii);
    // Selects row (when there is one), shows the selected record and keeps the focus in
    // the list while it is shown.
    void step(int row);

    Form1& m_window;
    bool m_running = false;

    platform::VbFrame* Frame3 = nullptr;
    platform::VbTextBox* txtSuch = nullptr;
    platform::VbCommandButton* cmdUp = nullptr;
    platform::VbCommandButton* cmdDown = nullptr;
    platform::VbCommandButton* cmdSearch = nullptr;
    // The window's controls it works with, found by their designed names.
    platform::VbListView* ListView1 = nullptr;
    platform::VbListBox* List1 = nullptr;
    platform::VbFrame* Frame2 = nullptr;
    platform::VbCheckBox* chk100 = nullptr;
    platform::VbLabel* lblCount = nullptr;
    platform::VbLabel* lblAVI = nullptr;
    platform::VbLabel* lblIndex = nullptr;
    platform::VbTimer* Timer2 = nullptr;
};

} // namespace dbcore
