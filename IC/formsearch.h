#pragma once
#include "IC/icrecord.h"
#include "platform/gui/controls.h"
#include "platform/gui/listbox.h"
#include "platform/gui/forms.h"

#include <QPointer>

namespace ic {

class Form1;

// The search window: finds the records whose type, description, pin assignment or package
// contains a text and lists their types, sorted; a double-click hands a hit to the main
// window's type box. Its mode is fixed when it opens. It stays on top beside the main
// window, has no Close item (only its own button or the main window close it), and its
// search yields to the message loop as it goes, so its stop button stays live; closing
// the window stops a running search.
class FormSearch : public platform::VbToolForm {
    Q_OBJECT
public:
    // Closes an open search window and opens a new one in the mode, titled, over the
    // records of the main window.
    static FormSearch* open(Form1* main, SearchMode mode, const QString& title);
    static FormSearch* instance();
    static void closeIfOpen();
    // Stops a running search; the loop ends after the record under test.
    static void stopRunningSearch();
    // Enables or disables an open search window (the about box disables it).
    static void setOpenEnabled(bool on);

    SearchMode mode() const { return m_mode; }
    bool searching() const { return m_running; }
    int StopSearch = 0;

    void Form_Load();
    void cmdGo_Click();
    void cmdStop_Click();
    void cmdCancel_Click();
    void lstType_DblClick();
    void Timer1_Timer();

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

protected:
    void forget() override;
    void Form_Unload() override;
    void showEvent(QShowEvent* e) override;

private:
    FormSearch(Form1* main, SearchMode mode, const QString& title);
    void endSearch();
    QPointer<Form1> m_main;
    SearchMode m_mode;
    bool m_running = false;
};

} // namespace ic
