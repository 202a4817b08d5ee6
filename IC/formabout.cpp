#include "IC/formabout.h"

#include "IC/ictexts.h"
#include "appframe/aboutbox.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

namespace ic {

using namespace platform;

namespace {

VbLabel* label(QWidget* parent, const char* name, int l, int t, int w, int h, const QFont& font, VbAlign align)
{
    auto* lbl = new VbLabel(parent);
    lbl->setObjectName(QString::fromLatin1(name));
    placeTwips(lbl, l, t, w, h);
    lbl->setFont(font);
    lbl->setTransparent(true);
    lbl->setForeColor(Qt::white);
    lbl->setAlignment(align);
    lbl->setCaption(QStringLiteral("#"));
    return lbl;
}
} // namespace

FormAbout::FormAbout(AboutBoxOwner& owner) : m_owner(owner), m_ownerWindow(&owner.aboutOwnerWindow())
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(twipsToPx(4320), twipsToPx(3135));
    Picture = new VbPicture(this);
    Picture->setGeometry(rect());
    Picture->setPicture(appframe::aboutBackground().copy(0, 0, width(), height()));
    const QString sans = QStringLiteral("MS Sans Serif");
    Label1 = label(this, "Label1", 120, 120, 4095, 495, vbFont(sans, 13.5, true), VbAlign::Center);
    Label2 = label(this, "Label2", 120, 600, 4095, 375, vbFont(sans, 9.75, true), VbAlign::Center);
    Label3 = label(this, "Label3", 120, 1200, 4095, 375, vbFont(sans, 9.75, true), VbAlign::Center);
    Label4 = label(this, "Label4", 120, 2160, 4095, 255, vbFont(sans, 8.25), VbAlign::Left);
    cmdOK = new VbCommandButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    placeTwips(cmdOK, 3240, 2640, 975, 375);
    cmdOK->setFont(vbFont(sans, 8.25));
    setDefaultButton(cmdOK);
    setEscapeButton(cmdOK);
    connect(cmdOK, &VbCommandButton::Click, this, &FormAbout::cmdOK_Click);
}

void FormAbout::Form_Load()
{
    Label1->setCaption(AppInfo::title());
    Label2->setCaption(QStringLiteral("Version: %1.%2.%3").arg(AppInfo::major()).arg(AppInfo::minor()).arg(AppInfo::revision()));
    Label3->setCaption(appframe::copyrightNotice());
    const AboutBoxOwner* f = owner();
    if (!f)
        return;
    setWindowTitle(stripMnemonic(f->aboutItemCaption()) + QStringLiteral(" [Lumora]"));
    if (const char* prefix = componentsPrefix(f->langCode()))
        Label4->setCaption(QString::fromUtf8(prefix) + format(double(f->recordCount()), u"#,###"));
}

void FormAbout::cmdOK_Click()
{
    if (AboutBoxOwner* f = owner())
        f->aboutBoxClosing();
    Unload();
}

void FormAbout::Form_Unload() { cmdOK_Click(); }

} // namespace ic
