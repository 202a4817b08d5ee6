// The captioned frame and the etched line.
#include "platform/gui/accessnames.h"
#include "platform/gui/controls.h"
#include "platform/gui/fittedtext.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

VbFrame::VbFrame(QWidget* parent) : QWidget(parent)
{
    m_captionFont = font();
}

void VbFrame::setCaption(const QString& c)
{
    if (c == m_caption)
        return;
    m_caption = c;
    // The caption and the top of the etched lines, which start half a caption lower when
    // there is one, lie within one caption's height: the rest of the frame stays as it is.
    update(0, 0, width(), std::max(QFontMetrics(m_captionFont).height(), 2));
}

void VbFrame::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QFontMetrics fm(m_captionFont);
    const int top = m_caption.isEmpty() ? 0 : fm.height() / 2;
    const QColor dark = systemColor(16), light = systemColor(20);
    // Etched rectangle: a dark line with a light one inside it.
    p.setPen(dark);
    p.drawRect(0, top, width() - 2, height() - top - 2);
    p.setPen(light);
    p.drawLine(1, top + 1, width() - 3, top + 1);
    p.drawLine(1, top + 1, 1, height() - 3);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, top, width() - 1, height() - 1);
    // A paint below the caption's band (a control in the frame repainted) leaves the caption
    // out: measuring and shaping its text is most of the frame's painting.
    if (!m_caption.isEmpty() && e->rect().top() < fm.height()) {
        const QString caption = shownCaption();
        const int w = fm.horizontalAdvance(m_useMnemonic ? stripMnemonic(caption) : caption);
        p.fillRect(QRect(6, 0, w + 4, fm.height()), palette().color(QPalette::Window));
        p.setFont(m_captionFont);
        p.setPen(m_captionColor);
        const int mnemonic = m_useMnemonic ? int(Qt::TextShowMnemonic) : 0;
        p.drawText(QRect(8, 0, w + 2, fm.height()), Qt::AlignLeft | Qt::AlignTop | mnemonic, caption);
    }
}

QString VbFrame::shownCaption() const
{
    // The caption starts 8 pixels in. Each "&" the mnemonic takes out narrows what shows:
    // the start then reaches as much further as it fell short.
    const QFontMetricsF fm(m_captionFont);
    const qreal room = width() - 8;
    qreal reach = room;
    QString shown = textCoveringWidth(m_caption, fm, reach);
    while (m_useMnemonic && shown.size() < m_caption.size()) {
        const qreal drawn = fm.horizontalAdvance(stripMnemonic(shown));
        if (drawn > room)
            break;
        reach += room - drawn + 1;
        shown = textCoveringWidth(m_caption, fm, reach);
    }
    return shown;
}

void VbFrame::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    emit MouseMove();
}

VbLine::VbLine(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& color)
    : QWidget(parent), m_color(color)
{
    // Coordinates in pixels, inclusive; one pixel thick.
    setGeometry(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A line says nothing a screen reader could speak.
    keepFromReaders(this);
}

void VbLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
}

} // namespace platform
