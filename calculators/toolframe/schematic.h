#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

class QPainter;

namespace toolframe {

// Draws circuit schematics for the calculators' pictures in pixel coordinates: wires,
// resistors (as boxes), capacitors, diodes, junction dots, ground, supply arrows and
// labels, black on the picture's background, one pixel wide, without anti-aliasing.
// A text of a schematic: its top left, the text and the font it is drawn in.
struct PlacedText {
    QPoint topLeft;
    QString text;
    QFont font;
};

// Draws circuit schematics; with a list, every text it draws is also noted there.
class SchematicPainter {
public:
    explicit SchematicPainter(QPainter& painter, std::vector<PlacedText>* texts = nullptr);

    void wire(int x1, int y1, int x2, int y2);
    // A resistor box centred on the wire from (x1, y1) to (x2, y2), which is horizontal or
    // vertical; the wire runs to the box from both ends.
    void resistor(int x1, int y1, int x2, int y2, int boxLength = 24, int boxWidth = 10);
    // A capacitor across the wire from (x1, y1) to (x2, y2): two plates with a gap; a
    // polarised one marks its first plate "+" and fills its second.
    void capacitor(int x1, int y1, int x2, int y2, bool polarised = false, int gap = 6, int plate = 16);
    // A diode on the wire from (x1, y1) to (x2, y2), conducting from the first point to
    // the second; a zener diode bends its bar, a light-emitting one adds two arrows.
    enum class DiodeKind { Plain, Zener, Led };
    void diode(int x1, int y1, int x2, int y2, DiodeKind kind = DiodeKind::Plain, int size = 12);
    void dot(int x, int y);
    void ground(int x, int y);
    void text(int x, int y, const QString& text);   // top left of the text

    // A fresh white picture of the given size for a schematic.
    static QImage canvas(int width, int height);

private:
    QPainter& m_p;
    std::vector<PlacedText>* m_texts;
};

// A transparent 32 x 32 picture to draw a window icon or a cursor on.
QImage iconCanvas();

} // namespace toolframe
