#pragma once
#include <QFontMetricsF>
#include <QString>
#include <QStyledItemDelegate>

namespace platform {

// The start of a text that covers a width when drawn with the metrics: the whole text when
// it is no wider, else the text up to and with the first character that ends beyond the
// width (a surrogate pair and the marks on a character kept whole). Drawn from the same
// place, and cut or shortened with "…" at any width up to this one, it shows what the
// whole text shows; only as many characters as reach the width are measured, so a text of
// millions of characters costs what a line of it does.
QString textCoveringWidth(const QString& text, const QFontMetricsF& metrics, qreal width);

// The rows and cells of the suite's list views: each is drawn as Qt's styled delegate draws
// it, but from the start of its text that covers its own rectangle, and measured from the
// start that covers widestMeasured pixels. A field of megabytes is laid out no further than
// it can be seen; a text narrower than either looks and measures as before.
class FittedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int widestMeasured = 8192;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace platform
