#pragma once
// Showing a record, moving between records, the type search box and the type search.
#include "dbcore/windowcontext.h"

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
class VbPicture;
class VbTextBox;
class VbTimer;
}

namespace dbcore {

class RecordField;
struct PanelLayout;

// The record a click on hit number hit of the hit list shows: the record whose type equals
// the hit (its n-th one for the n-th entry of a repeated type), else the first whose type
// begins with it (letter case ignored); -1 when there is none.
int hitRecordRow(const platform::RecordListModel& records, const platform::VbListBox* hits, int hit);

// The type search's own controls: its frame, the search box, the hit steps and the search
// button.
struct TypeSearchControls {
    platform::VbFrame* Frame3 = nullptr;
    platform::VbTextBox* txtSuch = nullptr;
    platform::VbCommandButton* cmdUp = nullptr;
    platform::VbCommandButton* cmdDown = nullptr;
    platform::VbCommandButton* cmdSearch = nullptr;
};

// Builds the type search in the window's client, at the layout's places.
TypeSearchControls buildTypeSearch(QWidget* client, const PanelLayout& layout);

// The main window's browsing: the record list and the hit list show their record in the
// detail area, the hit steps move through the list, and the type search fills the hit list
// with the records whose type holds the search term. The number of the shown record stays
// in the window's working label lblIndex, which other windows read.
class RecordBrowser : public QObject {
    Q_OBJECT
public:
    // The window's controls the browsing works with: the type search, the lists, the
    // criteria panel and hit-list controls a run locks, the working label of the shown
    // record, the progress timer, and of the record area the detail frame (captioned with
    // the shown type) and the second strip (a click takes the selected equivalent type).
    struct Controls {
        TypeSearchControls search;
        platform::VbListView* ListView1 = nullptr;
        platform::VbListBox* List1 = nullptr;
        platform::VbFrame* Frame2 = nullptr;
        platform::VbCheckBox* chk100 = nullptr;
        platform::VbLabel* lblCount = nullptr;
        platform::VbLabel* lblAVI = nullptr;
        platform::VbLabel* lblIndex = nullptr;
        platform::VbTimer* Timer2 = nullptr;
        platform::VbFrame* Frame1 = nullptr;
        platform::VbPicture* Image2 = nullptr;
    };

    // Takes the clicks and keys of the built window's lists, strips and type search.
    RecordBrowser(WindowContext& window, const Controls& controls);

    bool running() const { return m_running; }
    void focusSearchBox();
    // The row of the record the detail area shows; -1 when it shows none of the list.
    int shownRow() const;
    // The detail area shows no record of the list any more.
    void forgetShownRow();
    // A type into the search box, upper case, as far as the box takes typing.
    void putTypeInSearch(const QString& type);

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

    WindowContext& m_window;
    const Controls m_c;
    // The equivalent types' box, whose selection the second strip's click takes into the
    // search box; nullptr for a program without the field.
    platform::VbTextBox* m_equivalents = nullptr;
    // The picture field, which shows the placeholder when no record is shown; nullptr for a
    // program without pictures.
    RecordField* const m_picture;
    bool m_running = false;
};

} // namespace dbcore
