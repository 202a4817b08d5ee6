#pragma once
#include "install/animation.h"
#include "install/core/copyjob.h"
#include "install/dirlist.h"
#include "platform/gui/controls.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/namedcontrols.h"

#include <QPlainTextEdit>
#include <QWidget>

namespace lumorastp {

// The setup wizard's window: six pages (language, welcome, location, conditions of use,
// shortcuts, copy and finish) chosen by the page number in lblSite; the copy job does
// the installation. The window has no Close item: only its two buttons leave it.
class Form1 : public QWidget, public platform::NamedControls<Form1> {
    Q_OBJECT
public:
    Form1();

    // The start: false when there is no setup marker (the program ends without a window)
    // or it cannot be deleted.
    bool Form_Load();
    void showCentred();

    // What the last installation run did.
    const install::InstallResult& lastResult() const { return m_lastResult; }

    // control<T>(name): the control by its designed name and type.
    using platform::NamedControls<Form1>::control;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void cboLang_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cboDrive_Click();
    void Dir1_Change();
    void optYes_Click();
    void optNo_Click();

private:
    void FillDriveList();
    void FillFolderLabels();
    void InstallFiles();

    static bool FileExist(const QString& path);
    // True when anything of that name exists (this system's path).
    static bool DirExists(const QString& path);
    // The desktop (16) or the Programs folder (2); "" for another number or no folder.
    static QString SpecialFolderPath(int csidl);

    // A page as a screen reader meets it: showPage gives the keyboard to the control the
    // page is worked with, whose description then carries what the page says (`text`, but
    // the lines its name says already), so that the page is heard as it comes; then it
    // hides what the page before left in m_leaving.
    void showPage(QWidget* keyTaker, const QString& text);
    // The page's title and text, as shown.
    QString pageText() const;

    const install::WizardTexts* texts() const;
    // The chosen folder as the folder list stands in it.
    install::DriveFolder chosenFolder() const;
    bool checkLocation();

    QString SourcePath;
    install::InstallResult m_lastResult;
    // The control that carries the shown page's text as its description.
    QWidget* m_pageTextHolder = nullptr;
    // The controls of the page being left, hidden once the keyboard is on the new page.
    QList<QWidget*> m_leaving;

    platform::VbPicture* Image1 = nullptr;
    platform::VbLabel* lbl1 = nullptr;
    platform::VbComboBox* cboLang = nullptr;
    platform::VbLabel* lbl2 = nullptr;
    install::VbDirListBox* Dir1 = nullptr;
    platform::VbComboBox* cboDrive = nullptr;
    QPlainTextEdit* txtEULA = nullptr;
    platform::VbFrame* Frame1 = nullptr;
    platform::VbOptionButton* optYes = nullptr;
    platform::VbOptionButton* optNo = nullptr;
    platform::VbCheckBox* chkDesktop = nullptr;
    platform::VbCheckBox* chkStartmenu = nullptr;
    install::VbAnimation* Animation1 = nullptr;
    platform::VbLabel* Label1 = nullptr;
    platform::VbLabel* lblPfad = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;
    platform::VbLabel* lblSite = nullptr;
    platform::VbLabel* OSSystem = nullptr;
    platform::VbFileListBox* File1 = nullptr;
    platform::VbLabel* lblDesktop = nullptr;
    platform::VbLabel* lblStartmenu = nullptr;
    platform::VbTextBox* txtQuell = nullptr;
    platform::VbTextBox* txtZiel = nullptr;
};

} // namespace lumorastp
