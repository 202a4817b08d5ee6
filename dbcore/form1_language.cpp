/*
 * Puts the window into one of its languages and opens the about box. Start-up and a later switch
 * both look up a caption set by language code, apply its captions and show the matching heading
 * pictures. They differ in the record list: start-up adds the columns, while a switch renames
 * those already there. The frame must exist before either runs, since the language menu and the
 * other menus are reached through it.
 */
#include "dbcore/form1.h"

#include "appframe/languagemenu.h"
#include "appframe/mainframe.h"
#include "dbcore/formabout.h"
#include "dbprofile/captions.h"
#include "platform/core/app.h"
#include "platform/core/files.h"

#include <algorithm>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

void Form1::applyCaptions(const dbprofile::CaptionSet& set)
{
    for (const Caption& c : set.captions)
        setControlCaption(c.control, c.text);
}

void Form1::applyStartupLanguage(Language language)
{
    const QString code = codeOf(language);
    const dbprofile::CaptionSet* set = dbprofile::captionSet(m_profile, code);
    // Without a set no columns are added either; SetLanguage makes up for that when it finds the
    // list without headers.
    if (!set)
        return;
    m_c.lblLang->setCaption(code);
    m_frame->languages().tick(code);
    applyCaptions(*set);
    showHeadingPictures(language);
    addRecordColumns(set->headers);
}

// Each language's two strips, named imgDE1, imgDE2, imgFR1, ...
void Form1::buildHeadingPictures(QWidget* holder)
{
    // The first index follows the order of the codes below, the second is the strip less one:
    // imgFR2 goes to headings[1][1].
    size_t language = 0;
    for (const char* code : {"DE", "FR", "NL", "UK"}) {
        const dbprofile::CaptionSet* set = dbprofile::captionSet(m_profile, QString::fromLatin1(code));
        for (int strip = 1; strip <= 2; ++strip) {
            VbPicture* p = new VbPicture(holder);
            p->setObjectName(QStringLiteral("img%1%2").arg(QString::fromLatin1(code)).arg(strip));
            p->resize(strip == 1 ? m_profile.strip1.width : m_profile.strip2.width, 17);
            p->setPicture(dbprofile::headingPicture(m_profile, *set, strip));
            m_c.headings[language][static_cast<size_t>(strip - 1)] = p;
        }
        ++language;
    }
}

void Form1::SetLanguage(Language language)
{
    // The same tables as at start-up, the existing headers relabelled.
    const dbprofile::CaptionSet* table = dbprofile::captionSet(m_profile, codeOf(language));
    if (table) {
        // The German run-time texts are written into a copy, so the profile's own table keeps its
        // start-up title and headers.
        dbprofile::CaptionSet set = *table;
        if (language == Language::German)
            set.setCaption(QStringLiteral("Form1"), m_profile.runTimeGermanTitle);   // the start-up set has the long title
        // An empty run-time header list means the start-up headers serve here too.
        if (language == Language::German && !m_profile.runTimeGermanHeaders.isEmpty())
            set.headers = m_profile.runTimeGermanHeaders;
        applyCaptions(set);
        showHeadingPictures(language);
        RecordListModel* model = m_c.ListView1->records();
        if (model->columnHeaderCount() == 0) {
            // No caption set ran at start: the list gets its columns now.
            addRecordColumns(set.headers);
        } else {
            // The shorter of the two lists sets the limit: with 12 columns and 10 headers, columns
            // 0 to 9 are renamed and the last two keep their text.
            const int n = std::min(model->columnHeaderCount(), static_cast<int>(set.headers.size()));
            for (int k = 0; k < n; ++k)
                model->setColumnText(k, set.headers[k]);
        }
    }
    // The panel is told even when the language has no caption set.
    m_panel->languageChanged();
    ResetMenu();   // pictures are bound by caption
}

int Form1::recordCount() const { return m_c.ListView1->records()->count(); }

QString Form1::aboutItemCaption() const
{
    return m_menus.M4About->text();
}

void Form1::aboutBoxClosing()
{
    setEnabled(true);
}

void Form1::M4About_Click()
{
    // The window stays disabled while the box is up; aboutBoxClosing enables it again.
    setEnabled(false);
    // A box that is open already is only shown again.
    if (!aboutBox()) {
        m_aboutBox = new FormAbout(*this, m_profile, m_panel->declared(FieldKind::Picture) != nullptr);
        m_aboutBox->Form_Load();
    }
    if (FormAbout* box = aboutBox())
        showActivated(box, this);
}

} // namespace dbcore
