#include "dbcore/form1.h"

#include "dblang/captions.h"
#include "dblang/formabout.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"

#include <algorithm>

namespace dbcore {

using namespace platform;

namespace {

// The captions, heading strips and column headers of a language, as the language menu
// applies them: the same tables as at start-up, the existing headers relabelled.
void applyRunTimeSet(Form1& f, const QString& code)
{
    const dblang::CaptionSet* table = dblang::captionSet(code);
    if (!table)
        return;
    dblang::CaptionSet set = *table;
    if (code == QLatin1String("DE"))
        set.setCaption(QStringLiteral("Form1"), f.profile().runTimeGermanTitle);   // the start-up set has the long title
    dblang::applyCaptions(f, set);

    f.showHeadingPictures(code);

    RecordListModel* model = f.ListView1->records();
    if (model->columnHeaderCount() == 0) {
        // No caption set ran at start: the list gets its columns now.
        f.addRecordColumns(set.headers);
        return;
    }
    const int n = std::min(model->columnHeaderCount(), static_cast<int>(set.headers.size()));
    for (int k = 0; k < n; ++k)
        model->setColumnText(k, set.headers[k]);
}

// A language item was chosen: tick it alone, store the code for the next start (a file
// that cannot be written keeps its old content), then apply the code to the window.
void chooseLanguage(Form1& f, const QString& code)
{
    f.M3LangDE->setChecked(code == QLatin1String("DE"));
    f.M3LangFR->setChecked(code == QLatin1String("FR"));
    f.M3LangNL->setChecked(code == QLatin1String("NL"));
    f.M3LangUK->setChecked(code == QLatin1String("UK"));
    // An existing Lang.lng of any letter case is rewritten; a new one takes this spelling.
    const QString langFile = resolvePath(AppInfo::path(), QStringLiteral("\\Lang.lng"));
    writeLines(langFile, {code});
    f.lblLang->setCaption(code);
    f.LangCode = code;
    f.SetLanguage();
}

} // namespace

void Form1::wireLanguage()
{
    connect(M3LangDE, &QAction::triggered, this, &Form1::M3LangDE_Click);
    connect(M3LangFR, &QAction::triggered, this, &Form1::M3LangFR_Click);
    connect(M3LangNL, &QAction::triggered, this, &Form1::M3LangNL_Click);
    connect(M3LangUK, &QAction::triggered, this, &Form1::M3LangUK_Click);
    connect(M4About, &QAction::triggered, this, &Form1::M4About_Click);
}

void Form1::M3LangDE_Click() { chooseLanguage(*this, QStringLiteral("DE")); }
void Form1::M3LangFR_Click() { chooseLanguage(*this, QStringLiteral("FR")); }
void Form1::M3LangNL_Click() { chooseLanguage(*this, QStringLiteral("NL")); }
void Form1::M3LangUK_Click() { chooseLanguage(*this, QStringLiteral("UK")); }

void Form1::SetLanguage()
{
    if (LangCode == QLatin1String("DE"))
        SetLangDE();
    else if (LangCode == QLatin1String("FR"))
        SetLangFR();
    else if (LangCode == QLatin1String("NL"))
        SetLangNL();
    else if (LangCode == QLatin1String("UK"))
        SetLangUK();
    ResetMenu();   // pictures are bound by caption
}

void Form1::SetLangDE() { applyRunTimeSet(*this, QStringLiteral("DE")); }
void Form1::SetLangFR() { applyRunTimeSet(*this, QStringLiteral("FR")); }
void Form1::SetLangNL() { applyRunTimeSet(*this, QStringLiteral("NL")); }
void Form1::SetLangUK() { applyRunTimeSet(*this, QStringLiteral("UK")); }

void Form1::M4About_Click()
{
    setEnabled(false);
    dblang::FormAbout::open();
}

} // namespace dbcore
