#pragma once
// Checks that every caption of a window fits its control: labels, buttons, check and option
// boxes, frames, the texts a combo box can show and the owner-drawn menu items with their
// arrow column. Widths are measured with the font metrics the controls paint with. The
// same windows are checked for the controls' accessible names (support/accessnames.h).
#include "menukit/menustyle.h"
#include "menukit/modpicmenu.h"
#include "menukit/winmenu.h"
#include "platform/gui/controls.h"
#include "support/accessnames.h"

#include <QApplication>
#include <QStyleOptionButton>

namespace captionfit {

namespace pm = menukit::modPicMenu;
using namespace platform;

// The caption of an owner-drawn item starts h + 2 after the item's left edge, in the
// OfficeXP skin h + 10: the later start is checked.
constexpr int kCaptionIndent = 10;

struct Misfits {
    QString where;
    QStringList found;

    void check(const QString& control, const QString& text, int need, int have)
    {
        if (need > have)
            found << QStringLiteral("%1 %2 \"%3\": %4 px in %5 px").arg(where, control, text).arg(need).arg(have);
    }
};

inline QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Controls placed below the client area are working controls the user never sees.
inline bool inView(const QWidget* w, const QWidget* top)
{
    return QRect(w->mapTo(top, QPoint(0, 0)), w->size()).intersects(top->rect());
}

inline int checkableTextSpace(QAbstractButton* b, QStyle::SubElement contents)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.rect = b->rect();
    return b->style()->subElementRect(contents, &opt, b).width();
}

inline void checkControls(QWidget* top, Misfits& m)
{
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!inView(w, top))
            continue;
        const QString name = nameOf(w);
        if (auto* l = qobject_cast<VbLabel*>(w)) {
            if (!l->text().isEmpty() && !l->wordWrap())
                m.check(name, l->text(), l->fontMetrics().horizontalAdvance(l->text()),
                        l->contentsRect().width() - 2 * l->margin());
        } else if (auto* c = qobject_cast<VbCheckBox*>(w)) {
            m.check(name, c->text(), c->fontMetrics().horizontalAdvance(stripMnemonic(c->text())),
                    checkableTextSpace(c, QStyle::SE_CheckBoxContents));
        } else if (auto* o = qobject_cast<VbOptionButton*>(w)) {
            m.check(name, o->text(), o->fontMetrics().horizontalAdvance(stripMnemonic(o->text())),
                    checkableTextSpace(o, QStyle::SE_RadioButtonContents));
        } else if (auto* f = qobject_cast<VbFrame*>(w)) {
            if (!f->caption().isEmpty()) {
                // Drawn from x 8 with a gap of 2 before the frame's right edge of 2 pixels.
                const int need = 8 + QFontMetrics(f->captionFont()).horizontalAdvance(stripMnemonic(f->caption())) + 2;
                m.check(name, f->caption(), need, f->width() - 2);
            }
        } else if (auto* b = qobject_cast<VbCommandButton*>(w)) {
            if (b->icon().isNull() && !b->text().isEmpty()) {
                const QRect space = b->captionRect();
                const QRect used = b->fontMetrics().boundingRect(
                    space, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, b->text());
                m.check(name, b->text(), used.width(), space.width());
                m.check(name + QStringLiteral(" (height)"), b->text(), used.height(), space.height());
            }
        } else if (auto* box = qobject_cast<VbComboBox*>(w)) {
            const QFontMetrics fm = box->isEditable() ? box->lineEdit()->fontMetrics() : box->fontMetrics();
            QStringList shown{box->currentText()};
            for (int i = 0; i < box->count(); ++i)
                shown << box->itemText(i);
            for (const QString& t : shown)
                m.check(name, t, fm.horizontalAdvance(t), box->textRect().width());
        }
    }
}

// Opens each owner-drawn popup as the user would and checks that caption, and the arrow of
// a submenu, fit the item Qt lays out.
inline void checkMenus(QWidget* top, Misfits& m)
{
    for (menukit::VbMenu* menu : top->findChildren<menukit::VbMenu*>()) {
        if (!menu->menuAction()->isVisible())
            continue;
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        const QFontMetrics fm(pm::MenuFont());
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || !(menukit::menuItemType(a) & menukit::MFT_OWNERDRAW))
                continue;
            const QRect item = menu->actionGeometry(a);
            const QString caption = stripMnemonic(a->text().section(QLatin1Char('\t'), 0, 0));
            // The caption's right end, and a gap of two pixels before a submenu's arrow.
            const int need = item.height() + kCaptionIndent + fm.horizontalAdvance(caption) + (a->menu() ? 2 : 0);
            const int have = a->menu() ? menukit::MenuStyle::submenuArrowRect(QRect(QPoint(0, 0), item.size())).left()
                                       : item.width();
            m.check(QStringLiteral("menu %1").arg(stripMnemonic(menu->title())), caption, need, have);
        }
        menu->hide();
        QApplication::processEvents();
    }
}

// Adds a line to found for every caption of the window that does not fit, and for every
// control without an accessible name.
inline void checkWindow(QWidget* top, const QString& where, QStringList& found)
{
    Misfits m{where, {}};
    checkControls(top, m);
    checkMenus(top, m);
    found << m.found;
    accessnames::checkNames(top, where, found);
}

} // namespace captionfit
