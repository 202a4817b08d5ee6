/*
 * Lets the user tick parts of a record and prints them as one page. Form_Load takes the captions
 * from the owner's record and language. cmdPrint_Click hides the window, asks for the printer,
 * takes a fresh snapshot, has printout lay it out and hands the result to printPage. The owner's
 * window can go while the dialog is open, so owner() is asked again afterwards.
 */
#include "IC/formprint.h"

#include "IC/icoutput.h"
#include "IC/ictexts.h"
#include "appframe/failuretexts.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/printer.h"
#include "platform/gui/twips.h"

namespace ic {

using namespace platform;

namespace {

// Prints the page; false at the first output the printer could not take.
bool printPage(Printer& p, const Printout& page, const QImage& picture)
{
    p.setFontName(QString());
    p.setFontItalic(false);
    p.setForeColor(Qt::black);
    for (qsizetype i = 0; i < page.lines.size(); ++i) {
        const PrintLine& line = page.lines[i];
        p.setFontSize(line.points);
        p.setFontBold(line.bold);
        p.setFontUnderline(line.underline);
        if (!p.print(line.text))
            return false;
        // The picture follows the line whose index is pictureAfter; an index outside the lines
        // matches none, and then no picture is painted.
        if (i == page.pictureAfter && !p.paintPicture(picture, page.pictureTwips.x(), page.pictureTwips.y(),
                                                      page.pictureTwips.width(), page.pictureTwips.height()))
            return false;
    }
    // Reached only if all output went through. After a failure the document is left unfinished,
    // and cmdPrint_Click discards it with killDoc.
    return p.endDoc();
}
} // namespace

FormPrint::FormPrint(PrintWindowOwner& owner) : m_owner(owner), m_ownerWindow(owner.dialogParent())
{
    setObjectName(QStringLiteral("FormPrint"));
    setFixedSize(twipsToPx(3510), twipsToPx(2415));
    const QFont sans = vbFont(QStringLiteral("MS Sans Serif"), 8.25);
    setFont(sans);
    auto check = [this, &sans](const char* name, int top, int width) {
        auto* c = new VbCheckBox(QStringLiteral("Check1"), this);
        c->setObjectName(QString::fromLatin1(name));
        placeTwips(c, 240, top, width, 255);
        c->setFont(sans);
        // Every part starts ticked.
        c->setValue(1);
        return c;
    };
    chkPic = check("chkPic", 240, 3015);
    chkNote = check("chkNote", 600, 3015);
    chkPin = check("chkPin", 960, 3015);
    chkMenge = check("chkMenge", 1320, 3135);
    new VbLine(this, twipsToPx(120), twipsToPx(1680), twipsToPx(3360), twipsToPx(1680), systemColor(3));
    new VbLine(this, twipsToPx(120), twipsToPx(1695), twipsToPx(3360), twipsToPx(1695), Qt::white);
    cmdPrint = new VbCommandButton(QStringLiteral("Dru"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    placeTwips(cmdPrint, 120, 1920, 1575, 375);
    cmdCancel = new VbCommandButton(QStringLiteral("Abbre"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    placeTwips(cmdCancel, 1800, 1920, 1575, 375);
    platform::setEscapeButton(this, cmdCancel);
    connect(cmdPrint, &VbCommandButton::Click, this, &FormPrint::cmdPrint_Click);
    connect(cmdCancel, &VbCommandButton::Click, this, &FormPrint::cmdCancel_Click);
}

void FormPrint::Form_Load()
{
    const PrintWindowOwner* f = owner();
    if (!f)
        return;
    const RecordSnapshot shown = f->snapshot();
    chkNote->setCaption(shown.descriptionHeading);
    chkPin->setCaption(shown.pinoutHeading);
    chkMenge->setCaption(shown.quantityHeading);
    // A language without texts leaves the constructor's captions on the title, the buttons and
    // chkPic.
    if (const PrintTexts* t = printTextsFor(f->langCode())) {
        setWindowTitle(QString::fromUtf8(t->title));
        cmdPrint->setCaption(QString::fromUtf8(t->cmdPrint));
        cmdCancel->setCaption(QString::fromUtf8(t->cmdCancel));
        chkPic->setCaption(QString::fromUtf8(t->chkPic));
    }
}

void FormPrint::cmdPrint_Click()
{
    // The quantity alone is not enough: with only chkMenge ticked nothing is printed and the
    // window stays open.
    if (!chkPic->value() && !chkNote->value() && !chkPin->value())
        return;
    PrintWindowOwner* f = owner();
    // The main window is enabled before this one hides, so that it can take the activation.
    if (f)
        f->dialogParent()->setEnabled(true);
    // The printer dialog and a failure's message take the activation from the main window.
    const FocusReturn focusBack(f ? f->dialogParent() : nullptr, nullptr);
    hide();
    if (!printDialog().showPrinter() || isEnding())
        return;
    // The printer dialog runs events, during which the main window may have gone, so the earlier
    // pointer is not reused.
    f = owner();
    // One snapshot of the record, taken once the user has chosen the printer.
    const RecordSnapshot record = f ? f->snapshot() : RecordSnapshot();
    if (!f || record.type.isEmpty()) {
        Unload();
        return;
    }
    const QImage picture = f->shownPicture();
    const PrintChoice choice{chkPic->value() != 0, chkNote->value() != 0, chkPin->value() != 0, chkMenge->value() != 0};
    Printer& p = printer();
    if (!printPage(p, printout(record, choice, picture), picture)) {
        p.killDoc();
        appframe::reportPrintFailure(f->langCode());
    }
    Unload();
}

void FormPrint::cmdCancel_Click()
{
    if (PrintWindowOwner* f = owner())
        f->dialogParent()->setEnabled(true);
    Unload();
}

// Closing the window by other means takes the same way as Cancel, so the main window does not stay
// disabled.
void FormPrint::Form_Unload() { cmdCancel_Click(); }

} // namespace ic
