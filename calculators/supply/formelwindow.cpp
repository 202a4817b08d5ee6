/*
 * Supplies the shared base of the supply calculators: helpers that create controls, and a window
 * with a ready menu tree. The constructor builds the menus with their design captions and hands
 * them to the tool frame; a derived window then connects mnuFormel, names its default button and
 * calls applyMenuCaptions when the language changes. Controls made by the helpers belong to the
 * parent passed in, which deletes them.
 */
#include "calculators/supply/formelwindow.h"

#include "calculators/calc/formelmenu.h"
#include "menukit/menukit.h"
#include "platform/gui/controls.h"
#include "platform/gui/fonts.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/twips.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QShortcut>

namespace supply {

using toolframe::MenuArt;

QFont sansFont(bool bold, bool underline)
{
    QFont f = platform::vbFont(QStringLiteral("MS Sans Serif"), 8.25, bold);
    f.setUnderline(underline);
    return f;
}

platform::VbLabel* autoLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                             const QColor& colour, bool bold)
{
    auto* l = new platform::VbLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(sansFont(bold));
    l->setForeColor(colour);
    l->move(platform::twipsToPx(left), platform::twipsToPx(top));
    l->setAutoSize(true);
    l->setCaption(caption);
    return l;
}

platform::VbTextBox* workingBox(QWidget* parent, const char* name, const QString& text)
{
    auto* t = new platform::VbTextBox(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setText(text);
    // An explicit hide also keeps the box hidden when its parent is shown later.
    t->setVisible(false);
    return t;
}

void topEdgeLine(QWidget* client, int widthTwips)
{
    // Two one-pixel lines in different system colours, at y 0 and y 1, together form the edge. The
    // client widget owns them.
    new platform::VbLine(client, 0, 0, platform::twipsToPx(widthTwips), 0, platform::systemColor(16));
    new platform::VbLine(client, 0, 1, platform::twipsToPx(widthTwips), 1, platform::systemColor(20));
}

FormelWindow::FormelWindow(const QString& programName, int clientWidthTwips, int clientHeightTwips)
    : ToolWindow({programName, toolframe::FrameLine::A, toolframe::ItemNames::Mnu,
                  {MenuArt::Exit, MenuArt::Formula, MenuArt::Skin, MenuArt::Language}, clientWidthTwips,
                  clientHeightTwips})
{
    const calc::FormelMenuCaptions& design = calc::kFormelMenuDesign;
    mnuFile = menukit::addMenu(menuBar(), QString::fromUtf8(design.file));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExit = mnuFile->addAction(QString::fromUtf8(design.exit));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    mnuOptions = menukit::addMenu(menuBar(), QString::fromUtf8(design.options));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuFormel = mnuOptions->addAction(QString::fromUtf8(design.formel));
    mnuFormel->setObjectName(QStringLiteral("mnuFormel"));
    mnuOptions->addSeparator();
    skin = toolframe::addSkinMenu(mnuOptions, profile().names);
    mnuOptions->addSeparator();
    lang = toolframe::addLanguageMenu(mnuOptions, profile().names, QString::fromUtf8(design.language));
    // The numbers follow the order of the MenuArt list passed to ToolWindow above: Exit 0, Formula
    // 1, Skin 2, Language 3. A change to one list needs the same change in the other.
    attachFrame(skin, lang, {mnuExit},
                {{mnuExit, 0}, {mnuFormel, 1}, {skin.menu->menuAction(), 2}, {lang.menu->menuAction(), 3}});

    // Qt reports the main Return key and the keypad Enter as different keys, so each needs a
    // shortcut. A push button's own default handling works only inside a QDialog, which this
    // window is not.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, this, &FormelWindow::enterPressed);
    }
}

void FormelWindow::enterPressed()
{
    // A focused button wins over the default one. Checkable buttons are passed over, so Enter does
    // not toggle them but goes on to the default button.
    if (auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        focused && focused->isEnabled() && focused->isVisible() && !focused->isCheckable()) {
        focused->click();
        return;
    }
    // m_default is a QPointer and turns null if the button is deleted; it is also null until
    // setDefaultButton has been called.
    if (m_default && m_default->isEnabled() && m_default->isVisible())
        m_default->click();
}

void FormelWindow::applyMenuCaptions(const QString& code)
{
    const calc::FormelMenuCaptions* c = calc::formelMenuCaptions(code);
    // Returning before tickLanguage keeps the tick beside the language whose captions are still
    // shown.
    if (!c)
        return;
    mnuFile->menuAction()->setText(QString::fromUtf8(c->file));
    mnuExit->setText(QString::fromUtf8(c->exit));
    mnuOptions->menuAction()->setText(QString::fromUtf8(c->options));
    mnuFormel->setText(QString::fromUtf8(c->formel));
    lang.menu->menuAction()->setText(QString::fromUtf8(c->language));
    tickLanguage(code);
}

void FormelWindow::showFormula(const QString& text)
{
    // The title is read from the menu item at each call, so it follows the current language.
    platform::MsgBox(text, platform::vbInformation, mnuFormel->text());
}

} // namespace supply
