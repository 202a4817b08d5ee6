#pragma once
#include "launcher/pictures.h"
#include "platform/gui/controls.h"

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
};

// The 19 visible buttons in their order on the window.
const QList<ProgramButton>& programButtons();

// The launcher window: one picture button for each database program and calculator. A
// click starts that program from the launcher's folder (or its AddApp folder) without a
// shell and minimises the window; a program that cannot be started is passed over
// silently. Tooltips follow the language in the folder's Lang.lng, read again whenever the
// window is first shown, minimised or restored. The window writes nothing.
class Form1 : public QWidget {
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

    // The button of a control name ("cmdIC"), nullptr for an unknown name.
    platform::VbCommandButton* button(const QString& name) const;

    platform::VbPicture* Image1 = nullptr;
    platform::VbPicture* Picture1 = nullptr;
    platform::VbCommandButton* cmdExit = nullptr;
    platform::VbCommandButton* cmdFET = nullptr;
    platform::VbCommandButton* cmdGE = nullptr;
    platform::VbCommandButton* cmdSI = nullptr;
    platform::VbCommandButton* cmdTRI = nullptr;
    platform::VbCommandButton* cmdTHY = nullptr;
    platform::VbCommandButton* cmdOPTO = nullptr;
    platform::VbCommandButton* cmdDiode = nullptr;
    platform::VbCommandButton* cmdIC = nullptr;
    platform::VbCommandButton* cmdWendix = nullptr;
    platform::VbCommandButton* cmdChromar = nullptr;
    platform::VbCommandButton* cmdSplitra = nullptr;
    platform::VbCommandButton* cmdSplitra3 = nullptr;
    platform::VbCommandButton* cmdMinvo = nullptr;
    platform::VbCommandButton* cmdTolvik = nullptr;
    platform::VbCommandButton* cmdSwingor = nullptr;
    platform::VbCommandButton* cmdSwingar = nullptr;
    platform::VbCommandButton* cmd78 = nullptr;
    platform::VbCommandButton* cmdCapsel = nullptr;
    platform::VbCommandButton* cmdDavuv = nullptr;

    // Handlers. The program buttons share one click handler, told apart by their entry in
    // programButtons(); every button, cmdExit too, shares one mouse-move handler.
    void Form_Load();
    void Form_Resize();
    void cmdProgram_Click(const ProgramButton& entry);
    void cmdButton_MouseMove(platform::VbCommandButton* control, const char* const (&tips)[4]);
    // The buttons' accessible names: their tooltip texts in the language of Lang.lng (the
    // design language's for another code), so a screen reader has them before any mouse pass.
    void nameButtons();
    void cmdExit_Click();

    static bool FileExist(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::VbCommandButton* makeButton(const char* name, pictures::ButtonPicture picture, int left, int top,
                                          int width, int height);

    QString m_LangCode;
    int m_MinimizeAfterStart = 0;
    bool m_shown = false;
};

} // namespace launcher
