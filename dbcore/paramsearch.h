#pragma once
// The parameter search of a database window: the criteria panel's buttons and operator
// labels, and the search run that fills the hit list.
#include <QObject>

namespace platform {
class PaintHold;
class VbLabel;
}

namespace dbcore {

class Form1;

class ParameterSearch : public QObject {
    Q_OBJECT
public:
    // Serves the criteria panel of a built window.
    explicit ParameterSearch(Form1& window);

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

    Form1& m_window;
    bool m_running = false;
    // A press of the search button during a run stops it at the next record.
    bool m_stop = false;
    int m_scanRow = -1;
};

} // namespace dbcore
