#pragma once
#include "dbprofile/printlayout.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

namespace dbprofile {

// A table of texts in the four languages, one row each: DE, FR, NL, UK. Every row also
// carries its code, so that a row is found by the code a window has.
template <class Row>
using LanguageTable = std::array<Row, 4>;

// The delete question in one language: the warning sentence, then the type between
// quotes with the text before and after it.
struct DeleteQuestion {
    const char* code;
    const char* title;
    const char* sentence;
    const char* start;
    const char* end;
};

// The question whether a record's picture is printed too: the type between quotes with
// the text before and after it.
struct PictureQuestion {
    const char* code;
    const char* title;
    const char* first;
    const char* second;
};

// The question before a hit list of more than 100 entries is printed.
struct ListPrintQuestion {
    const char* code;
    const char* title;
    const char* first;
    const char* second;
};

// The hit counts of the parameter search after its number ("1 ..." stands whole).
struct HitCountTexts {
    const char* code;
    const char* oneHit;
    const char* hits;
};

// A message in one language: its title and its text.
struct MessageText {
    const char* code;
    const char* title;
    const char* text;
};

// The picture chooser's title and cancel caption in one language.
struct ChooserText {
    const char* code;
    const char* caption;
    const char* cancel;
};

// One caption of a caption set: the designed name of the control it is for ("Form1" for
// the window title) and its text. `listed` is false for an own caption whose control the
// program's list of captioned controls lacks (captionsInOrder): a window refuses it.
struct Caption {
    QString control;
    QString text;
    bool listed = true;
};

// The captions of a caption set in the language of a code (DE, FR, NL, UK): the controls
// in the order they are set, each with the program's own text where `own` gives one, else
// the text the database programs share for it (menus, search frames, buttons, the
// polarity, package and picture labels; empty for any other control). An own caption for
// a control that `controls` lacks follows them, not listed, so that the window built from
// the set refuses it by its name.
std::vector<Caption> captionsInOrder(const char* code, std::span<const char* const> controls,
                                     const std::vector<Caption>& own);

// The 24 captions of a transistor program's main window, in the order they are set:
// menus, window title, search frames and their labels, buttons. `own` gives the window
// title and any text that differs from the shared ones.
std::vector<Caption> transistorCaptions(const char* code, const std::vector<Caption>& own);

// The texts every database program has unless it states its own: the questions before
// deleting a record, before printing its picture and before printing a long hit list, the
// hit counts, the message for a new record without a type and the picture chooser's texts.
const LanguageTable<DeleteQuestion>& sharedDeleteQuestion();
const LanguageTable<PictureQuestion>& sharedPictureQuestion();
const LanguageTable<ListPrintQuestion>& sharedListQuestion();
const LanguageTable<HitCountTexts>& sharedHitCounts();
const LanguageTable<MessageText>& sharedTypeMissingMessage();
const LanguageTable<ChooserText>& sharedChooserTexts();

// The printout texts every program shares, with the program's kind of component in each
// language (DE, FR, NL, UK); a program without a field clears that field's label.
LanguageTable<PrintTexts> sharedPrintTexts(const std::array<const char*, 4>& kinds);

} // namespace dbprofile
