#include "dbcore/form1.h"

#include "appframe/failuretexts.h"
#include "dbprofile/datasheet.h"
#include "platform/core/cp1252.h"
#include "platform/core/textfile.h"
#include "platform/core/clock.h"
#include "platform/core/regional.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/msgbox.h"

#include <QDir>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

// Saves the shown record as an HTML datasheet under a name the user chooses. Cancel, or a
// refused replacement followed by Cancel, end the command silently; the file is written
// whole or not at all, and a failed write is reported.
void Form1::M1Datasheet_Click()
{
    const PanelControls& c = panelControls();
    SaveRequest request;
    request.filter = QStringLiteral("HTML-File (htm) |*.htm|");
    request.filterIndex = 1;
    request.fileName = datasheetDefaultName(c.Frame1->caption());
    // The command asks itself before a file is replaced.
    request.dontConfirmOverwrite = true;

    QString path;
    for (;;) {
        const std::optional<QString> chosen = saveDialog().showSave(request);
        if (!chosen || chosen->isEmpty())
            return;
        path = *chosen;
        if (!FileExist(path))
            break;
        QString text, title;
        replaceFileQuestion(langCode(), text, title, m_profile.replaceQuestion);
        if (MsgBox(text, vbYesNo + vbQuestion + vbDefaultButton2, title) == vbYes)
            break;
        request.fileName = path;
    }

    const QDate today = platform::clock().now().date();
    const QString date = shortDate(today.year(), today.month(), today.day());
    // A picture name that could lead outside the picture folder refers to the placeholder.
    const RecordField* pictureField = m_panel->field(FieldRole::Picture);
    QString picture = pictureField ? picturePath(pictureField->shownText()) : QString();
    if (picture.isEmpty())
        picture = picturePath(m_profile.placeholder);
    writeDatasheet(path, m_panel->datasheet(langCode(), picture, date).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void Form1::writeDatasheet(const QString& path, const QString& html)
{
    if (writeFileAtomic(path, toAnsi(html)))
        return;
    appframe::reportSaveFailure(langCode(), QDir::toNativeSeparators(path));
}

} // namespace dbcore
