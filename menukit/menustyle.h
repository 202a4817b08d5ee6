#pragma once
#include <QProxyStyle>

namespace menukit {

// The style a hooked window's popups take: over the classic "Windows" style, it hands the
// owner-drawn items to the window's procedure (WM_MEASUREITEM for their size,
// WM_DRAWITEM for their paint) and adds the arrow of a submenu item after its paint.
// Other items, and everything else, stay with the base style. Items fill the popup's
// width: no margins beside the 2-pixel raised frame.
class MenuStyle : public QProxyStyle {
public:
    MenuStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // The one instance, owned by the application.
    static MenuStyle* instance();

    // Where the arrow of a submenu item is drawn: in the column the system adds right of
    // the width the item asks for.
    static QRect submenuArrowRect(const QRect& item);
};

} // namespace menukit
