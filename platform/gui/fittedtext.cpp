#include "platform/gui/fittedtext.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A place between two characters that does not split a surrogate pair: the place itself,
// or the one after the pair it splits.
qsizetype wholeCharacters(const QString& text, qsizetype at)
{
    if (at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate())
        return at + 1;
    return at;
}

} // namespace

QString textCoveringWidth(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    const qsizetype size = text.size();
    if (size == 0)
        return text;
    auto beyond = [&](qsizetype length) { return metrics.horizontalAdvance(text.first(length)) > width; };

    // A start that fits (fits) and one that reaches beyond (over): from as many characters
    // as the width holds at the font's average, twice as many each time.
    const qreal average = std::max<qreal>(1, metrics.averageCharWidth());
    qsizetype fits = 0;
    qsizetype probe = std::max<qsizetype>(16, static_cast<qsizetype>(std::ceil(std::max<qreal>(width, 0) / average)) + 8);
    qsizetype over = 0;
    while (over == 0) {
        probe = wholeCharacters(text, probe);
        if (probe >= size) {
            if (!beyond(size))
                return text;
            over = size;
        } else if (beyond(probe)) {
            over = probe;
        } else {
            fits = probe;
            probe = std::min(size, probe * 2);
        }
    }
    // The shortest start that reaches beyond.
    while (over - fits > 1) {
        const qsizetype middle = fits + (over - fits) / 2;
        (beyond(middle) ? over : fits) = middle;
    }
    over = wholeCharacters(text, over);
    while (over < size && text.at(over).isMark())
        ++over;
    return text.first(over);
}

namespace {

QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

// As QStyledItemDelegate paints and measures, with the text cut first.
void FittedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text = textCoveringWidth(item.text, QFontMetricsF(item.font, option.widget), item.rect.width());
    styleOf(option)->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);
}

QSize FittedTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant given = index.data(Qt::SizeHintRole);
    if (given.isValid())
        return given.toSize();
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text = textCoveringWidth(item.text, QFontMetricsF(item.font, option.widget), widestMeasured);
    return styleOf(option)->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), option.widget);
}

} // namespace platform
