#pragma once
// The parameter search of a database window: the criteria panel's buttons and operator
// labels, and the search run that fills the hit list.
#include "dbcore/windowcontext.h"

#include <QObject>
#include <QString>

#include <vector>

namespace dbprofile { struct DbProfile; }
namespace platform {
class PaintHold;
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

class GainCriterion;
class PictureField;

// What the parameter search needs of the window beyond the shared context.
class SearchHost {
public:
    // The record list stays shown after a run in the full view.
    virtual bool fullView() const = 0;
    // A type search is under way: no parameter search starts meanwhile.
    virtual bool typeSearchRunning() const = 0;

protected:
    ~SearchHost() = default;
};

// The criteria panel's own controls: the frame, the hit list with its stop box and count,
// the buttons and the search progress label.
struct CriteriaPanelControls {
    platform::VbFrame* Frame2 = nullptr;
    platform::VbCheckBox* chk100 = nullptr;
    platform::VbListBox* List1 = nullptr;
    platform::VbLabel* lblCount = nullptr;
    platform::VbCommandButton* cmdPost = nullptr;
    platform::VbCommandButton* cmdReset = nullptr;
    platform::VbCommandButton* cmdPSuch = nullptr;
    platform::VbLabel* lblAVI = nullptr;
};

class ParameterSearch : public QObject {
    Q_OBJECT
public:
    // The window's controls the search works with: the criteria panel's own, the hit list,
    // the record list, the progress bar and the type search it locks during a run.
    struct Controls {
        CriteriaPanelControls criteria;
        platform::VbListView* ListView1 = nullptr;
        platform::VbTimer* Timer2 = nullptr;
        platform::VbFrame* Frame3 = nullptr;
        platform::VbTextBox* txtSuch = nullptr;
    };

    // Serves the criteria panel of a built window; the window's current-gain criterion
    // leaves the test of the record tested last in the window's working boxes.
    ParameterSearch(WindowContext& window, SearchHost& host, GainCriterion& gain, const Controls& controls);

    bool running() const { return m_running; }
    // The record the run tests; -1 before the first run.
    int scanRow() const { return m_scanRow; }

private slots:
    void Frame2_MouseMove();
    void lblAbb2_Change();
    void cmdPost_Click();
    void cmdReset_Click();
    void cmdPSuch_Click();

private:
    void lblOperator_Click(platform::VbLabel* label);
    void lblOperator_MouseMove(platform::VbLabel* label);
    void endParamSearch(platform::PaintHold& hold);
    void setCriteriaEnabled(platform::PaintHold& hold, bool on);
    WindowContext& m_window;
    SearchHost& m_host;
    GainCriterion& m_gain;
    const Controls m_c;
    // The criteria panel's operator labels and the picture field (nullptr for a program
    // without pictures), taken when the search is made.
    const std::vector<platform::VbLabel*> m_operators;
    const PictureField* const m_picture;
    bool m_running = false;
    // A press of the search button during a run stops it at the next record.
    bool m_stop = false;
    int m_scanRow = -1;
};

} // namespace dbcore
