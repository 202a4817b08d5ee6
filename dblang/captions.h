#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

namespace dbcore { class Form1; }

namespace dblang {

// The texts of the main window in one language: the 24 captions in the order they are
// set, the titles of the two heading strips and the record list's column headers.
struct CaptionSet {
    QString code;                      // "DE", "FR", "NL", "UK"
    std::array<QString, 24> captions;
    QStringList strip1;                // six cells
    QStringList strip2;                // four cells
    QStringList headers;               // one per list column
};

// The caption set of a language code, compared exactly; nullptr for any other text.
const CaptionSet* captionSet(const QString& code);

// The heading strip pictures of a language: strip 1 (625 x 17 px) or strip 2 (521 x 17 px).
QImage headingPicture(const CaptionSet& set, int strip);

// Sets the 24 captions of the main window, in table order.
void applyCaptions(dbcore::Form1& form, const CaptionSet& set);

} // namespace dblang
