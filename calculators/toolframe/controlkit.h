#pragma once
#include "platform/gui/accessnames.h"
#include "platform/gui/controls.h"
#include "platform/gui/fonts.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/twips.h"

#include <QAction>
#include <QImage>
#include <QPainter>

// Small helpers the calculator windows build their controls with: every control gets its
// font explicitly and its place in twips.
namespace toolframe {

inline QFont sansFont(double points = 8.25, bool bold = false, bool underline = false)
{
    QFont f = platform::vbFont(QStringLiteral("MS Sans Serif"), points, bold);
    f.setUnderline(underline);
    return f;
}

// A label that sizes itself to its caption, its top left at left, top.
inline platform::VbLabel* autoLabel(QWidget* parent, int left, int top, const QString& caption,
                                    const QFont& font = sansFont())
{
    auto* l = new platform::VbLabel(parent);
    l->setFont(font);
    l->setTransparent(true);
    l->setAutoSize(true);
    l->move(platform::twipsToPx(left), platform::twipsToPx(top));
    l->setCaption(caption);
    return l;
}

// A label of fixed size.
inline platform::VbLabel* boxLabel(QWidget* parent, int left, int top, int width, int height, const QFont& font,
                                   platform::VbAlign align = platform::VbAlign::Left)
{
    auto* l = new platform::VbLabel(parent);
    l->setFont(font);
    l->setTransparent(true);
    l->setAlignment(align);
    platform::placeTwips(l, left, top, width, height);
    return l;
}

inline platform::VbFrame* frame(QWidget* parent, int left, int top, int width, int height, const QString& caption,
                                const QFont& font = sansFont())
{
    auto* f = new platform::VbFrame(parent);
    f->setFont(font);
    f->setCaptionFont(font);
    f->setCaption(caption);
    platform::placeTwips(f, left, top, width, height);
    return f;
}

// An editable drop-down box (an edit field with a list).
inline platform::VbComboBox* editCombo(QWidget* parent, int left, int top, int width, int height,
                                       const QFont& font = sansFont())
{
    auto* c = new platform::VbComboBox(platform::VbComboBox::Style::DropDownCombo, parent);
    c->setFont(font);
    platform::placeTwips(c, left, top, width, height);
    return c;
}

// The thin picture along a window's top edge: an etched line, a grey row over a white one.
inline QImage topEdgeLine(int width)
{
    QImage img(width, 2, QImage::Format_RGB32);
    QPainter p(&img);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, width - 1, 0);
    p.setPen(Qt::white);
    p.drawLine(0, 1, width - 1, 1);
    return img;
}

inline platform::VbPicture* topEdge(QWidget* parent, int widthTwips)
{
    platform::VbPicture* pic = platform::rulePicture(parent, 0, 0, widthTwips, 30);
    pic->setPicture(topEdgeLine(platform::twipsToPx(widthTwips)));
    return pic;
}

// A formula box: information icon, OK button, titled with the formula item's caption.
inline void formulaBox(const QAction* item, const QString& text)
{
    platform::MsgBox(text, platform::vbOKOnly | platform::vbInformation, item->text());
}

} // namespace toolframe
