// The IC main window's datasheet and print commands.
#include "IC/outputcommands.h"

#include "IC/icoutput.h"
#include "IC/ictexts.h"
#include "IC/packagepictures.h"
#include "IC/sidewindows.h"
#include "IC/typebrowser.h"
#include "appframe/failuretexts.h"
#include "dbprofile/datasheet.h"
#include "platform/core/clock.h"
#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/safereplace.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/events.h"
#include "platform/gui/forms.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/multiline.h"
#include "platform/gui/recordlist.h"
#include "platform/gui/twips.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace ic {

using namespace platform;

OutputCommands::OutputCommands(OutputHost& host, const OutputControls& controls, TypeBrowser& browser,
                               PackagePictures& pictures, SideWindows& sideWindows)
    : m_host(host), m_c(controls), m_browser(browser), m_pictures(pictures), m_sideWindows(sideWindows)
{
    connect(m_c.M1Datasheet, &QAction::triggered, this, &OutputCommands::M1Datasheet_Click);
    connect(m_c.M1Print, &QAction::triggered, this, &OutputCommands::M1Print_Click);
}

// QPointer turns null when the form is destroyed, and isLoaded() rules out one that still exists
// but is no longer loaded, so callers get a loaded window or nullptr.
FormPrint* OutputCommands::printWindow() const { return m_print && m_print->isLoaded() ? m_print.data() : nullptr; }

void OutputCommands::enableForShown() { m_c.M1Datasheet->setEnabled(!m_browser.shownType().isEmpty()); }

// The texts come from the controls, not from the list, so a quantity changed with the spinner but
// not yet stored goes into the output too. The headings are read from the frames and therefore
// carry the language the window shows at this moment.
RecordSnapshot OutputCommands::snapshot() const
{
    RecordSnapshot s;
    s.type = m_browser.shownType();
    s.description = m_c.txtNote->text();
    s.pinout = m_c.txtPin->text();
    s.quantity = m_c.txtMenge->text();
    s.descriptionHeading = m_c.Frame1->caption();
    s.pinoutHeading = m_c.Frame2->caption();
    s.infoHeading = m_c.Frame4->caption();
    s.quantityHeading = m_c.Frame7->caption();
    const int row = m_browser.selectedRow();
    // Without a selected row the picture path is left as it was constructed.
    if (row >= 0)
        s.picturePath = PackagePictures::picturePath(m_browser.records()->subItem(row, kPackage));
    s.sheetsFolder = PackagePictures::sheetsFolder();
    s.infoFiles = m_pictures.sheets();
    return s;
}

QImage OutputCommands::shownPicture() const { return m_pictures.shown(); }

void OutputCommands::M1Datasheet_Click()
{
    if (m_browser.shownType().isEmpty())
        return;
    const FocusReturn focusBack(m_host.dialogParent(), m_c.txtSuch);
    m_sideWindows.close();
    SaveRequest request;
    request.filter = QStringLiteral("HTML-File (htm) |*.htm|");
    request.filterIndex = 1;
    request.fileName = dbprofile::datasheetDefaultName(m_browser.shownType());
    // The dialog's own overwrite question is off because the loop below asks it in the window's
    // language.
    request.dontConfirmOverwrite = true;
    QString path;
    for (;;) {
        const std::optional<QString> chosen = saveDialog().showSave(request);
        // isEnding() catches a program shutdown that began while the modal dialog was open.
        if (!chosen || isEnding())
            return;
        path = *chosen;
        const QFileInfo info(path);
        // exists() follows a link and is false when its target is gone; isSymLink() makes such a
        // link count as a file to be replaced.
        if (!info.exists() && !info.isSymLink())
            break;
        QString text, title;
        dbprofile::replaceFileQuestion(langCode(), text, title);
        if (MsgBox(text, vbYesNo | vbQuestion | vbDefaultButton2, title) == vbYes)
            break;
        // After No the dialog opens again with the refused path filled in, so the user can alter
        // it.
        request.fileName = path;
    }
    // One snapshot of the record, taken once the user has answered.
    if (m_browser.shownType().isEmpty())
        return;
    const RecordSnapshot record = snapshot();
    const QDate today = platform::clock().now().date();
    const QString html = datasheetHtml(record, shortDate(today.year(), today.month(), today.day()));
    if (writeFileAtomic(path, toAnsi(html)))
        return;
    appframe::reportSaveFailure(langCode(), QDir::toNativeSeparators(path));
}

void OutputCommands::M1Print_Click()
{
    if (m_browser.shownType().isEmpty())
        return;
    QWidget& window = *m_host.dialogParent();
    // Disabling comes after the test for a shown record; otherwise the window would be locked with
    // no options window open over it.
    window.setEnabled(false);
    m_sideWindows.close();
    FormPrint* options = printWindow();
    // A print window that is still loaded is brought up again as it stands; only a new one runs
    // Form_Load() and is centred.
    if (!options) {
        options = new FormPrint(*this);
        m_print = options;
        options->Form_Load();
        centreOnScreen(options);
    }
    showActivated(options, &window);
}

} // namespace ic
