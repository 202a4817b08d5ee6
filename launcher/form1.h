#pragma once
#include "launcher/pictures.h"
#include "platform/gui/controls.h"
#include "platform/gui/namedcontrols.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace launcher {

// One picture button of the launcher and what it starts.
struct ProgramButton {
    const char* name;        // control name, "cmdFET"
    bool topRow;             // database programs on top, calculators below
    int leftTwips;
    const char* path;        // appended to the launcher's folder, "\AddApp\Tolvik.exe"
    pictures::ButtonPicture picture;
    const char* tips[4];     // tooltips for "DE", "FR", "NL", "UK"
    // What a screen reader says for the button where the tooltip alone would not tell it
    // from another ("DE", "FR", "NL", "UK"); none: the tooltip.
    const char* names[4] = {};
};

// The visible program buttons in their order on the window; the window makes one button
// for each entry.
const QList<ProgramButton>& programButtons();

// The launcher window: one picture button for each database program and calculator. A
// click starts that program from the launcher's folder (or its AddApp folder) without a
// shell and minimises the window; a program that cannot be started is passed over
// silently. Tooltips follow the language in the folder's Lang.lng, read again whenever the
// window is first shown, minimised or restored. The window writes nothing.
class Form1 : public QWidget, public platform::NamedControls<Form1> {
    Q_OBJECT
public:
    Form1();

    // Another start of the launcher asked for this window: restores it when minimised and
    // brings it to the front.
    void activateFromOtherStart();

    // Shows the window centred on the screen.
    void showCentred();

    QString LangCode() const { return m_LangCode; }
    int MinimizeAfterStart() const { return m_MinimizeAfterStart; }

    // control<T>(name): the control by its designed name and type.
    using platform::NamedControls<Form1>::control;
    // The button of a control name ("cmdIC"), nullptr for an unknown name.
    platform::VbCommandButton* button(const QString& name) const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Form_Load();
    void Form_Resize();
    void cmdExit_Click();

private:
    // The program buttons share one click handler, told apart by their entry in
    // programButtons(); every button, cmdExit too, shares one mouse-move handler.
    void cmdProgram_Click(const ProgramButton& entry);
    void cmdButton_MouseMove(platform::VbCommandButton* control, const char* const (&tips)[4]);
    // The buttons' accessible names: their own names, else their tooltip texts, in the
    // language of Lang.lng (the design language's for another code), so a screen reader has
    // them before any mouse pass.
    void nameButtons();
    platform::VbCommandButton* makeButton(const char* name, pictures::ButtonPicture picture, int left, int top,
                                          int width, int height);

    platform::VbPicture* Image1 = nullptr;
    platform::VbPicture* Picture1 = nullptr;
    platform::VbCommandButton* cmdExit = nullptr;

    QString m_LangCode;
    int m_MinimizeAfterStart = 0;
    bool m_shown = false;
};

} // namespace launcher
