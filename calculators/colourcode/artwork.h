#pragma once
#include <QCursor>
#include <QImage>
#include <QWidget>

// The colour-code tools' pictures, drawn by our code from the colour-code table.
namespace colourcode {

enum class Component { Resistor, Inductor };

// The colour-code chart: one row per code colour with its swatch and what it stands for
// in each band position. The resistor chart (401 x 525) holds a 4-band table, a banner
// and a 5-band table; the inductor chart (406 x 278) a banner and a 3-band table.
QImage chartPicture(Component component);

// The pointing hand over the bands: 32 x 32, hot spot at the fingertip (12, 1).
QCursor bandCursor();


// A component's body and leads as the main window shows them: a rounded rectangle in
// #FFE0C0 with a lead on either side, coordinates in twips of the widget's parent.
class ComponentBody : public QWidget {
public:
    // body: left, top, width, height; leads at leadY from leadLeft to the body and from
    // the body's right edge to leadRight.
    ComponentBody(QWidget* parent, QRect bodyTwips, int leadY, int leadLeft, int leadRight);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect m_body;   // pixels
    int m_leadY, m_leadLeft, m_leadRight;
};

} // namespace colourcode
