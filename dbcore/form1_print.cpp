// Printing the hit list and the shown record.
#include "dbcore/form1.h"

#include "appframe/failuretexts.h"
#include "dbcore/printlines.h"
#include "dbprofile/langtable.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/core/clock.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/events.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/printer.h"
#include "platform/core/utf8text.h"

namespace dbcore {

using namespace dbprofile;

using namespace platform;

namespace {

using platform::u;

QString versionOf(const Form1& f)
{
    return dbprofile::versionLine(f.profile().appTitle, AppInfo::major(), AppInfo::minor(), AppInfo::revision());
}

QString today()
{
    const QDate d = Date();
    return shortDate(d.year(), d.month(), d.day());
}

// A printout in progress: while one runs (the record print yields to the message loop),
// a second print command is ignored so the two never share a document.
bool g_printing = false;

class PrintingScope {
public:
    PrintingScope() { g_printing = true; }
    ~PrintingScope() { g_printing = false; }
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;
};

// Writes the lines and ends the document; a printer that fails on the way gets its half
// document discarded instead of sent, and the user is told.
void finishDocument(const Form1& f, Printer& p, const QList<dbprofile::PrintLine>& lines)
{
    if (printLines(p, lines) && p.endDoc())
        return;
    p.killDoc();
    appframe::reportPrintFailure(f.langCode());
}

void printHitList(Form1& f)
{
    if (!printDialog().showPrinter())
        return;
    QStringList hits;
    const auto* hitList = f.control<VbListBox>(QStringLiteral("List1"));
    for (int i = 0; i < hitList->ListCount(); ++i)
        hits << hitList->List(i);
    finishDocument(f, printer(), f.panel().hitListPrint(f.langCode(), versionOf(f), hits, today()));
}

// The shown record's own picture from the picture folder, the placeholder when it has
// none or its file cannot be read; a null image when neither can.
QImage recordPicture(const Form1& f)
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

void printRecord(Form1& f, bool withPicture)
{
    if (!printDialog().showPrinter())
        return;
    Printer& p = printer();
    if (withPicture) {
        PrintPicture(p, recordPicture(f));
        if (!doEvents()) {
            p.killDoc();   // the program is ending
            return;
        }
    }
    finishDocument(f, p, f.panel().recordPrint(f.langCode(), versionOf(f), withPicture, today()));
}

} // namespace

void Form1::wirePrinting()
{
    connect(M1PrintList, &QAction::triggered, this, [this] { M1PrintList_Click(); });
    connect(M1PrintTyp, &QAction::triggered, this, [this] { M1PrintTyp_Click(); });
}

void Form1::M1PrintList_Click()
{
    if (g_printing)
        return;
    PrintingScope scope;
    if (List1->ListCount() > 100) {
        const ListPrintQuestion& q = textsOrFirst(m_profile.listQuestion, langCode());
        const int answer = MsgBox(u(q.first) + QStringLiteral("\n\n") + u(q.second), vbYesNo + vbQuestion, u(q.title));
        if (answer != vbYes)
            return;
    }
    printHitList(*this);
}

void Form1::M1PrintTyp_Click()
{
    if (g_printing)
        return;
    PrintingScope scope;
    const QString code = langCode();
    // Without pictures there is nothing to ask: the record goes straight to the print dialog.
    if (!m_profile.hasPictures()) {
        printRecord(*this, false);
        return;
    }
    const PictureQuestion& q = textsOrFirst(m_profile.pictureQuestion, code);
    const QString text = u(q.first) + QLatin1Char('"') + stripMnemonic(M1PrintTyp->text()) + QLatin1Char('"') + u(q.second);
    const int answer = MsgBox(text, vbYesNoCancel + vbQuestion + vbDefaultButton2, u(q.title));
    if (answer != vbYes && answer != vbNo)
        return;
    printRecord(*this, answer == vbYes);
}

} // namespace dbcore
