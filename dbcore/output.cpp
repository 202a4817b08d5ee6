// Printing the hit list and the shown record, and the shown record's datasheet.
#include "dbcore/output.h"

#include "dbcore/recordpanel.h"

#include "appframe/failuretexts.h"
#include "dbcore/printlines.h"
#include "dbprofile/datasheet.h"
#include "dbprofile/langtable.h"
#include "dbprofile/profile.h"
#include "platform/core/app.h"
#include "platform/core/clock.h"
#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/safereplace.h"
#include "platform/core/utf8text.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/events.h"
#include "platform/gui/listbox.h"
#include "platform/gui/forms.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/printer.h"

#include <QAction>
#include <QDir>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

namespace {

using platform::u;

QString versionOf(const WindowContext& f)
{
    return dbprofile::versionLine(f.profile().appTitle, AppInfo::major(), AppInfo::minor(), AppInfo::revision());
}

QString today()
{
    const QDate d = Date();
    return shortDate(d.year(), d.month(), d.day());
}

class PrintingScope {
public:
    explicit PrintingScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~PrintingScope() { m_flag = false; }
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

private:
    bool& m_flag;
};

// Writes the lines and ends the document; a printer that fails on the way gets its half
// document discarded instead of sent, and the user is told.
void finishDocument(const WindowContext& f, Printer& p, const QList<dbprofile::PrintLine>& lines)
{
    if (printLines(p, lines) && p.endDoc())
        return;
    p.killDoc();
    appframe::reportPrintFailure(f.langCode());
}

// The shown record's own picture from the picture folder, the placeholder when it has
// none or its file cannot be read; a null image when neither can.
QImage recordPicture(const WindowContext& f)
{
    QImage picture;
    const RecordField* field = f.panel().field(FieldRole::Picture);
    const QString name = field ? field->shownText() : QString();
    if (!name.isEmpty()) {
        const QString path = f.picturePath(name);
        if (!path.isEmpty() && picture.load(path))
            return picture;
    }
    const QString placeholder = f.picturePath(f.profile().placeholder);
    if (!placeholder.isEmpty())
        picture.load(placeholder);
    return picture;
}

// The picture step: monochrome, one empty line in the printer's font of the moment (it
// starts the document), the picture in its natural size at the fixed place. A step that
// fails is skipped.
void PrintPicture(Printer& p, const QImage& picture)
{
    p.setColorMode(vbPRCMMonochrome);
    doEvents();
    p.print();
    doEvents();
    p.paintPicture(picture, dbprofile::kPicturePrintX, dbprofile::kPicturePrintY);
    doEvents();
}

} // namespace

RecordOutput::RecordOutput(WindowContext& window, const Controls& controls) : m_window(window), m_c(controls)
{
    connect(m_c.M1PrintList, &QAction::triggered, this, [this] { M1PrintList_Click(); });
    connect(m_c.M1PrintTyp, &QAction::triggered, this, [this] { M1PrintTyp_Click(); });
    connect(m_c.M1Datasheet, &QAction::triggered, this, &RecordOutput::M1Datasheet_Click);
}

void RecordOutput::printHitList()
{
    if (!printDialog().showPrinter())
        return;
    QStringList hits;
    const VbListBox* hitList = m_c.List1;
    for (int i = 0; i < hitList->ListCount(); ++i)
        hits << hitList->List(i);
    finishDocument(m_window, printer(), m_window.panel().hitListPrint(m_window.langCode(), versionOf(m_window), hits, today()));
}

void RecordOutput::printRecord(bool withPicture)
{
    if (!printDialog().showPrinter())
        return;
    Printer& p = printer();
    if (withPicture) {
        PrintPicture(p, recordPicture(m_window));
        if (!doEvents()) {
            p.killDoc();   // the program is ending
            return;
        }
    }
    finishDocument(m_window, p, m_window.panel().recordPrint(m_window.langCode(), versionOf(m_window), withPicture, today()));
}

void RecordOutput::M1PrintList_Click()
{
    if (m_printing)
        return;
    PrintingScope scope(m_printing);
    if (m_c.List1->ListCount() > 100) {
        const ListPrintQuestion& q = textsOrFirst(m_window.profile().listQuestion, m_window.langCode());
        const int answer = MsgBox(u(q.first) + QStringLiteral("\n\n") + u(q.second), vbYesNo + vbQuestion, u(q.title));
        if (answer != vbYes)
            return;
    }
    printHitList();
}

void RecordOutput::M1PrintTyp_Click()
{
    if (m_printing)
        return;
    PrintingScope scope(m_printing);
    const QString code = m_window.langCode();
    // Without pictures there is nothing to ask: the record goes straight to the print dialog.
    if (!m_window.panel().declared(FieldKind::Picture)) {
        printRecord(false);
        return;
    }
    const PictureQuestion& q = textsOrFirst(m_window.profile().pictureQuestion, code);
    const QString text = u(q.first) + QLatin1Char('"')
                         + stripMnemonic(m_c.M1PrintTyp->text())
                         + QLatin1Char('"') + u(q.second);
    const int answer = MsgBox(text, vbYesNoCancel + vbQuestion + vbDefaultButton2, u(q.title));
    if (answer != vbYes && answer != vbNo)
        return;
    printRecord(answer == vbYes);
}

// Cancel, or a refused replacement followed by Cancel, end the command silently; the file
// is written whole or not at all, and a failed write is reported.
void RecordOutput::M1Datasheet_Click()
{
    const FocusReturn focusBack(m_window.dialogParent(), m_c.typeSearch);
    const QString code = m_window.langCode();
    SaveRequest request;
    request.filter = QStringLiteral("HTML-File (htm) |*.htm|");
    request.filterIndex = 1;
    request.fileName = datasheetDefaultName(m_window.panel().shownText(QStringLiteral("Type")));
    // The command asks itself before a file is replaced.
    request.dontConfirmOverwrite = true;

    QString path;
    for (;;) {
        const std::optional<QString> chosen = saveDialog().showSave(request);
        if (!chosen || chosen->isEmpty())
            return;
        path = *chosen;
        if (!platform::FileExist(path))
            break;
        QString text, title;
        replaceFileQuestion(code, text, title, m_window.profile().replaceQuestion);
        if (MsgBox(text, vbYesNo + vbQuestion + vbDefaultButton2, title) == vbYes)
            break;
        request.fileName = path;
    }

    const QDate today = platform::clock().now().date();
    const QString date = shortDate(today.year(), today.month(), today.day());
    // A picture name that could lead outside the picture folder refers to the placeholder; a
    // program without pictures has no picture line.
    QString picture;
    if (const RecordField* pictureField = m_window.panel().field(FieldRole::Picture)) {
        picture = m_window.picturePath(pictureField->shownText());
        if (picture.isEmpty())
            picture = m_window.picturePath(m_window.profile().placeholder);
    }
    writeDatasheet(path, m_window.panel().datasheet(code, picture, date).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void RecordOutput::writeDatasheet(const QString& path, const QString& html)
{
    if (writeFileAtomic(path, toAnsi(html)))
        return;
    appframe::reportSaveFailure(m_window.langCode(), QDir::toNativeSeparators(path));
}

} // namespace dbcore
