#include "dbcore/formabout.h"

#include "appframe/aboutbox.h"
#include "dbprofile/langtable.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

namespace {

struct AboutTexts {
    const char* code;
    const char* records;
    const char* pictures;
};

const AboutTexts kTexts[] = {
    {"DE", "Bauteile: ", "Abbildungen: "},
    {"FR", "Composants: ", "Dessins: "},
    {"NL", "Onderdelen: ", "Afbeeldingen: "},
    {"UK", "Components: ", "Diagrams: "},
};

const QString kTitleSuffix = QStringLiteral(" [Lumora]");

QString countText(int n) { return format(static_cast<double>(n), u"#,###"); }

} // namespace

FormAbout::FormAbout(AboutBoxOwner& owner, const dbprofile::DbProfile& profile) : m_owner(owner), m_profile(profile)
{
    setObjectName(QStringLiteral("FormAbout"));
    setFont(sansSerif());
    // The designed size is the area the controls lie in: taken as the outer size, the
    // frame and caption would cut the OK button (it ends 3135 twips down).
    setFixedSize(twipsToPx(kWidthTwips), twipsToPx(kHeightTwips));

    Picture1 = new VbPicture(this);
    Picture1->setGeometry(0, 0, 465, 233);
    Picture1->setPicture(appframe::aboutBackground());

    auto label = [this](const char* name, int left, int top, int width, int height, const QFont& font, VbAlign align) {
        auto* l = new VbLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        placeTwips(l, left, top, width, height);
        l->setAlignment(align);
        l->setTransparent(true);
        l->setForeColor(Qt::white);
        l->setCaption(QStringLiteral("#"));
        return l;
    };
    const QString sans = QStringLiteral("MS Sans Serif");
    Label1 = label("Label1", 120, 240, 4095, 495, vbFont(sans, 13.5, true), VbAlign::Center);
    Label2 = label("Label2", 120, 720, 4095, 375, vbFont(sans, 9.75, true), VbAlign::Center);
    Label3 = label("Label3", 120, 1320, 4095, 375, vbFont(sans, 9.75, true), VbAlign::Center);
    Label4 = label("Label4", 120, 2040, 4095, 255, vbFont(sans, 8.25), VbAlign::Left);
    Label5 = label("Label5", 120, 2280, 4095, 255, vbFont(sans, 8.25), VbAlign::Left);

    cmdOK = new VbCommandButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    placeTwips(cmdOK, 1680, 2760, 975, 375);
    setDefaultButton(cmdOK);
    setEscapeButton(cmdOK);

    File1 = new VbFileListBox(this);
    placeTwips(File1, 2640, 720, 1455, 675);
    File1->hide();

    connect(cmdOK, &VbCommandButton::Click, this, &FormAbout::cmdOK_Click);

    centreOnScreen(this);
}

void FormAbout::Form_Load()
{
    setWindowTitle(stripMnemonic(m_owner.aboutItemCaption()) + kTitleSuffix);
    Label1->setCaption(AppInfo::title());
    Label2->setCaption(QStringLiteral("Version: %1.%2.%3").arg(AppInfo::major()).arg(AppInfo::minor()).arg(AppInfo::revision()));
    Label3->setCaption(appframe::copyrightNotice());
    if (const AboutTexts* t = dbprofile::textsFor(kTexts, m_owner.langCode()))
        Label4->setCaption(QString::fromUtf8(t->records) + countText(m_owner.recordCount()));

    // A program without pictures counts only its records.
    if (!m_owner.hasPictures()) {
        Label5->hide();
        Label4->move(Label4->x(), twipsToPx(m_profile.aboutCountTopTwips));
        return;
    }

    if (!doEvents() || !isLoaded())
        return;

    File1->setPattern(m_profile.picturePattern);
    File1->setPath(resolvePath(AppInfo::path(), m_profile.pictureFolder));

    if (const AboutTexts* t = dbprofile::textsFor(kTexts, m_owner.langCode()))
        Label5->setCaption(QString::fromUtf8(t->pictures) + countText(File1->ListCount()));
}

void FormAbout::cmdOK_Click()
{
    m_owner.aboutOwnerWindow().setEnabled(true);
    Unload();
}

void FormAbout::Form_Unload()
{
    m_owner.aboutOwnerWindow().setEnabled(true);
    m_owner.aboutOwnerWindow().activateWindow();
}

} // namespace dbcore
