#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace appframe {

// What a start-up step ends with: going on, or ending the program with a message (none
// when the text is empty).
struct StepResult {
    bool ok = true;
    QString text;
    QString title;

    static StepResult next() { return {}; }
    static StepResult fail(QString text = {}, QString title = {}) { return {false, std::move(text), std::move(title)}; }
};

// A program's start-up: steps supplied by the program, run in order on the user-interface
// thread, with a yield to the message loop wherever the program placed one. A step that
// fails shows its message (error icon, OK), lets the program clean up, yields once and
// ends the program; later steps do not run. The sequence also stops, silently, when the
// program began to end during a yield.
class StartupSequence {
public:
    using Step = std::function<StepResult()>;

    StartupSequence& step(Step s);
    StartupSequence& yield();
    // Runs before the program ends on a failed step.
    StartupSequence& onFailure(std::function<void()> cleanup);

    // True when every step ran and succeeded.
    bool run();

private:
    std::vector<Step> m_steps;   // an empty function is a yield
    std::function<void()> m_cleanup;
};

} // namespace appframe
