// The IC main window's commands that open other windows and documents: the search
// window, the HTML datasheet, the print options, the gate pictures, help, notes, the
// information files and the about box.
#include "IC/form1.h"

#include "IC/formabout.h"
#include "IC/formgate.h"
#include "IC/formprint.h"
#include "IC/formsearch.h"
#include "IC/icoutput.h"
#include "IC/ictexts.h"
#include "appframe/failuretexts.h"
#include "dbprofile/datasheet.h"
#include "platform/core/app.h"
#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/clock.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/events.h"
#include "platform/gui/forms.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/shell.h"
#include "platform/gui/twips.h"

#include <QDir>
#include <QFileInfo>

namespace ic {

using namespace platform;

// At most one search window is open: an earlier one is unloaded before the new one is built, even
// for the same kind of search. The menu item decides both the mode and the title, which is its
// text without the mnemonic.
void Form1::openSearch(QAction* item)
{
    if (FormSearch* open = searchWindow())
        open->Unload();
    doEvents();
    // The events just handled may have started the program's exit; no new window may be opened
    // then.
    if (isEnding())
        return;
    // Description is the fallback, so M2SearchDetail needs no test of its own; a further search
    // item would end up there too until it gets its own branch.
    const SearchMode mode = item == M2SearchTyp    ? SearchMode::Type
                            : item == M2SearchCase ? SearchMode::Package
                            : item == M2SearchPin  ? SearchMode::Pinout
                                                   : SearchMode::Description;
    auto* search = new FormSearch(*this, mode, stripMnemonic(item->text()));
    m_search = search;
    search->Form_Load();
    // Loading can end with the window unloaded again, and then there is nothing to show.
    if (!search->isLoaded())
        return;
    centreOnScreen(search);
    showActivated(search, this);
}

void Form1::M2SearchDetail_Click() { openSearch(M2SearchDetail); }
void Form1::M2SearchTyp_Click() { openSearch(M2SearchTyp); }
void Form1::M2SearchCase_Click() { openSearch(M2SearchCase); }
void Form1::M2SearchPin_Click() { openSearch(M2SearchPin); }

// Copies the shown texts, headings and file names into a value, so the datasheet is built from one
// consistent state and not from controls that may change.
RecordSnapshot Form1::snapshot() const
{
    RecordSnapshot s;
    s.type = lblType->caption();
    s.description = txtNote->text();
    s.pinout = txtPin->text();
    s.quantity = txtMenge->text();
    s.descriptionHeading = Frame1->caption();
    s.pinoutHeading = Frame2->caption();
    s.infoHeading = Frame4->caption();
    s.quantityHeading = Frame7->caption();
    const int row = ListView1->selectedRow();
    // Without a selected row the package is unknown and the picture path stays empty.
    if (row >= 0)
        s.picturePath = packagePicturePath(caseFolder(), records()->subItem(row, kPackage));
    s.sheetsFolder = sheetsFolder();
    for (int i = 0; i < FileInfo->ListCount(); ++i)
        s.infoFiles.append(FileInfo->List(i));
    return s;
}

// Asks for a file name until the user cancels, picks a free name or agrees to replace a file, and
// only then reads the record and writes it. With no record shown it does nothing.
void Form1::M1Datasheet_Click()
{
    if (lblType->caption().isEmpty())
        return;
    const FocusReturn focusBack(this, txtSuch);
    closeSearchAndGate();
    SaveRequest request;
    request.filter = QStringLiteral("HTML-File (htm) |*.htm|");
    request.filterIndex = 1;
    request.fileName = dbprofile::datasheetDefaultName(lblType->caption());
    // The dialog's own overwrite question is switched off because the loop below asks it in the
    // program's language; otherwise the user would be asked twice.
    request.dontConfirmOverwrite = true;
    QString path;
    for (;;) {
        const std::optional<QString> chosen = saveDialog().showSave(request);
        if (!chosen || isEnding())
            return;
        path = *chosen;
        const QFileInfo info(path);
        // exists() follows a link, so a link whose target is gone counts as absent. The second
        // test still treats that name as taken.
        if (!info.exists() && !info.isSymLink())
            break;
        QString text, title;
        dbprofile::replaceFileQuestion(langCode(), text, title);
        // No is the default button, so a hasty Enter replaces nothing. After No the dialog opens
        // again with the refused name filled in.
        if (MsgBox(text, vbYesNo | vbQuestion | vbDefaultButton2, title) == vbYes)
            break;
        request.fileName = path;
    }
    // One snapshot of the record, taken once the user has answered.
    if (lblType->caption().isEmpty())
        return;
    const RecordSnapshot record = snapshot();
    const QDate today = platform::clock().now().date();
    const QString html = datasheetHtml(record, shortDate(today.year(), today.month(), today.day()));
    // The page is converted to the ANSI code page and written atomically, so a failed write does
    // not leave half a page under the chosen name.
    if (writeFileAtomic(path, toAnsi(html)))
        return;
    appframe::reportSaveFailure(langCode(), QDir::toNativeSeparators(path));
}

void Form1::M1Print_Click()
{
    if (lblType->caption().isEmpty())
        return;
    // The main window stays disabled when this returns, so the record cannot be changed from it
    // while the print options are open.
    setEnabled(false);
    closeSearchAndGate();
    FormPrint* options = printWindow();
    // The options may still be loaded but hidden behind the printer dialog; they are then shown
    // again where they were, and only a new window is centred.
    if (!options) {
        options = new FormPrint(*this);
        m_print = options;
        options->Form_Load();
        centreOnScreen(options);
    }
    showActivated(options, this);
}

void Form1::M4Help_Click()
{
    closeSearchAndGate();
    doEvents();
    // Read after doEvents, so the document matches the language in force at that moment.
    const QString name = helpDocument(langCode());
    if (!name.isEmpty() && !isEnding())
        shell().openDocument(resolvePath(AppInfo::path(), name));
}

void Form1::M4Note_Click()
{
    closeSearchAndGate();
    doEvents();
    if (!isEnding())
        shell().openDocument(resolvePath(AppInfo::path(), QStringLiteral("\\Note.pdf")));
}

void Form1::M3InfoFolder_Click()
{
    closeSearchAndGate();
    const QString folder = sheetsFolder();
    // Also false when the path names a file. The user then gets a message with the path instead of
    // a failed attempt to open it.
    if (QFileInfo(folder).isDir()) {
        shell().openDocument(folder);
        return;
    }
    QString text, title;
    missingFolderMessage(langCode(), QDir::toNativeSeparators(folder), text, title);
    MsgBox(text, vbOKOnly | vbExclamation, title);
}

void Form1::FileInfo_DblClick()
{
    const QString name = FileInfo->FileName();
    // The name is empty when no file is selected. A name that isSafeFileName refuses is dropped
    // without a message.
    if (name.isEmpty() || !isSafeFileName(name))
        return;
    shell().openDocument(QDir(sheetsFolder()).filePath(name));
}

void Form1::M4About_Click()
{
    // The box is not modal by itself: disabling the other windows makes it so, and they must be
    // enabled again when it closes.
    setEnabled(false);
    setSearchAndGateEnabled(false);
    FormAbout* box = aboutBox();
    if (!box) {
        box = new FormAbout(*this);
        m_about = box;
        box->Form_Load();
    }
    centreOnScreen(box);
    showActivated(box, this);
}

// One gate window serves all gates: a second choice changes its picture and leaves it where the
// user moved it. Only a fresh window is centred.
void Form1::M4Gate_Click(const char* name)
{
    FormGate* gate = gateWindow();
    const bool fresh = gate == nullptr;
    if (fresh) {
        gate = new FormGate();
        m_gate = gate;
    }
    // The name gives both the title and the file: "AND" yields "AND-" plus the menu's title, and
    // Gate\AND.bmp below the package folder. It must therefore match the file's name.
    gate->showPicture(QString::fromLatin1(name) + QLatin1Char('-') + M4Gate->title(),
                      resolvePath(caseFolder(), QStringLiteral("Gate\\") + QString::fromLatin1(name) + QStringLiteral(".bmp")));
    if (fresh)
        centreOnScreen(gate);
    gate->show();
    gate->raise();
}

} // namespace ic
