#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"
#include "platform/gui/namedcontrols.h"

#include <QPointer>

namespace multivibrator {

// The about window: the program's name and version and the copyright in yellow on black.
// The opener disables its main window; every way of closing this window enables it again.
class Form2;
using Form2Controls = platform::NamedControls<Form2, "Form2">;

class Form2 : public platform::VbToolForm, public Form2Controls {
    Q_OBJECT
public:
    // Loads the window over the disabled main window and shows it without waiting; its
    // title is the about item's caption.
    static Form2* open(QWidget* owner, const QString& title);

    void Form_Load(const QString& title);

    static constexpr int kWidthTwips = 4335;
    static constexpr int kHeightTwips = 2265;

protected:
    void Form_Unload() override;
    void paintEvent(QPaintEvent* e) override;

private slots:
    void Command1_Click();

private:
    explicit Form2(QWidget* owner);

    platform::VbLabel* Label1 = nullptr;   // version
    platform::VbLabel* Label2 = nullptr;   // application title
    platform::VbLabel* Label4 = nullptr;   // title label
    platform::VbLabel* Label5 = nullptr;   // copyright
    platform::VbCommandButton* Command1 = nullptr;

    QPointer<QWidget> m_owner;
};

} // namespace multivibrator
