#pragma once
#include "IC/icrecord.h"
#include "platform/gui/controls.h"
#include "platform/gui/listbox.h"
#include "platform/gui/forms.h"
#include "platform/gui/namedcontrols.h"

#include <QPointer>

namespace platform {
class RecordListModel;
}

namespace ic {

// What the search window needs of the main window that opens it.
class SearchWindowOwner {
public:
    // The window the search window is shown over (the main window): it searches while
    // it exists.
    virtual QWidget* dialogParent() = 0;
    virtual QString langCode() const = 0;
    // The folder of the package drawings, whose names the package mode offers.
    virtual QString caseFolder() const = 0;
    // The records searched, asked for anew after every yield.
    virtual const platform::RecordListModel* searchedRecords() const = 0;
    // A hit was double-clicked: the main window looks its type up.
    virtual void showSearchHit(const QString& type) = 0;

protected:
    ~SearchWindowOwner() = default;
};

class FormSearch;
// control(name) and control<T>(name): the window's controls by their designed names.
using FormSearchControls = platform::NamedControls<FormSearch, "FormSearch">;

// The search window: finds the records whose type, description, pin assignment or package
// contains a text and lists their types, sorted; a double-click, or Enter or Space, hands a
// hit to the main window's type box. Its mode is fixed when it opens. It stays on top beside the main
// window, has no Close item (only its own button or the main window close it), and its
// search yields to the message loop as it goes, so its stop button stays live; closing
// the window stops a running search.
class FormSearch : public platform::VbToolForm, public FormSearchControls {
    Q_OBJECT
public:
    // A search window in the mode, titled, over the owner's records; Form_Load loads it
    // (and unloads it again when the package mode has nothing to offer).
    FormSearch(SearchWindowOwner& owner, SearchMode mode, const QString& title);

    bool searching() const { return m_running; }
    // Stops a running search; the loop ends after the record under test.
    void stopSearch();

    void Form_Load();
    void Form_Activate();

protected:
    void Form_Unload() override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void cmdGo_Click();
    void cmdStop_Click();
    void cmdCancel_Click();
    void lstType_DblClick();
    void Timer1_Timer();

private:
    platform::VbFrame* Frame2 = nullptr;
    platform::VbListBox* lstType = nullptr;
    platform::VbLabel* lblAVI = nullptr;
    platform::VbTimer* Timer1 = nullptr;
    platform::VbFrame* Frame1 = nullptr;
    platform::VbTextBox* txtSuch = nullptr;
    platform::VbComboBox* cboCase = nullptr;
    platform::VbCommandButton* cmdGo = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;
    platform::VbCommandButton* cmdStop = nullptr;

    void endSearch();
    // The owner while its window exists; nullptr once it has gone.
    SearchWindowOwner* owner() const { return m_ownerWindow ? &m_owner : nullptr; }
    SearchWindowOwner& m_owner;
    QPointer<QWidget> m_ownerWindow;
    SearchMode m_mode;
    bool m_running = false;
    int StopSearch = 0;
    // The control that had the keyboard when the search started, and the one disabling the
    // term box passed it on to.
    QPointer<QWidget> m_focusBefore;
    QPointer<QWidget> m_focusPushedTo;
};

} // namespace ic
