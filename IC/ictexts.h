#pragma once
#include "appframe/language.h"

#include <QString>

namespace ic {

// The texts of the IC windows in the four languages. Every table is chosen by a language
// code compared exactly ("DE", "FR", "NL", "UK"); the functions answer nullptr or false
// for any other code unless they say otherwise. Texts are UTF-8.

// The main window's caption set, in the order the caption routines set them.
struct Captions {
    const char* code;
    const char* Menu1;
    const char* M1New;
    const char* M1Datasheet;
    const char* M1Print;
    const char* M1Exit;
    const char* Menu2;
    const char* M2Edit;
    const char* M2Clear;
    const char* M2Search;
    const char* M2SearchDetail;
    const char* M2SearchTyp;
    const char* M2SearchCase;
    const char* M2SearchPin;
    const char* Menu3;
    const char* M3InfoFolder;
    const char* M3Lang;
    const char* M4Help;
    const char* M4Note;
    const char* M4Gate;
    const char* M4About;
    const char* Frame1;
    const char* Frame2;
    const char* Frame3;
    const char* Frame4;
    const char* Frame5;
    const char* Frame6;
    const char* Frame7;
    const char* Form1;
    const char* cmdOK;
    const char* cmdOK2;
    const char* cmdCancel;
};
// The set of a language, and the design-time captions (no language).
const Captions& captionsFor(appframe::Language language);
const Captions& designCaptions();

// The question before a record is deleted; German for any other code, so nothing is
// deleted without a word.
void deleteQuestion(const QString& code, const QString& type, QString& text, QString& title);

// The message when the information folder is missing; German for any other code.
void missingFolderMessage(const QString& code, const QString& path, QString& text, QString& title);

// The search window's texts.
struct SearchTexts {
    const char* code;
    const char* Frame1;
    const char* Frame2;
    const char* cmdGo;
    const char* cmdCancel;
    const char* cmdStop;
};
const SearchTexts* searchTextsFor(const QString& code);

// The print options window's texts.
struct PrintTexts {
    const char* code;
    const char* title;
    const char* cmdPrint;
    const char* cmdCancel;
    const char* chkPic;
};
const PrintTexts* printTextsFor(const QString& code);

// What a screen reader says of the pictures, in the language of a code (German for any
// other): the package drawing with the package it shows ("Package drawing DIP14"; the bare
// caption while it shows none), and a gate window's symbol ("AND gate with inputs A and B
// and output Y", the names the symbol carries).
QString packageDrawingName(const QString& code, const QString& package);
QString gateName(const QString& code, const QString& gate);

// The help document of a code ("\ICHlpDE.pdf"); empty for any other code.
QString helpDocument(const QString& code);

} // namespace ic
