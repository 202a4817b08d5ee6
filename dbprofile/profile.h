#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

#include "dbprofile/printlayout.h"
#include "dbprofile/sharedtexts.h"

class QPainter;

namespace dbprofile {

// The texts of the main window in one language: the control captions in the order they
// are set, the titles of the cells of the two heading strips and the record list's column
// headers.
struct CaptionSet {
    QString code;                      // "DE", "FR", "NL", "UK"
    std::vector<Caption> captions;
    QStringList strip1;
    QStringList strip2;
    QStringList headers;               // one per list column

    // The text of a control; empty when the set has none for it.
    QString caption(const QString& control) const;
    // Replaces the text of a control the set captions, or adds it at the end.
    void setCaption(const QString& control, const QString& text);
};

// A heading strip above a row of detail boxes: its width in pixels and the left edge of
// each cell (17 pixels high).
struct HeadingStrip {
    int width = 0;
    std::vector<int> cellLefts;
};

// One field of a record after the key: its name, its width in column units and whether
// its list column is centred. The first field is the type (the item text).
struct FieldColumn {
    QString name;
    int units = 1;
    bool centred = true;
};

// A value series of a search list, in hundredths: start, end (inclusive), step.
struct Series {
    int from;
    int to;
    int step;
};

// A menu item, by its designed name, bound to a picture of the menu image list.
struct MenuPictureBinding {
    QString control;
    int image = -1;
};

// The polarity field's two words and how a program uses them. The first word is stored
// for optNPN1, the second for optPNP1.
struct PolarityWords {
    QString first = QStringLiteral("npn");
    QString second = QStringLiteral("pnp");
    // The polarity criterion starts on the second word.
    bool secondAtStart = false;
    // How the record view shows a stored polarity other than the first word: as it is
    // stored, or as the second word.
    bool showStored = false;
};

// The picture chooser's look: kept above all windows or not, its OK caption and its texts.
struct ChooserLook {
    bool onTop = true;
    QString okCaption = QStringLiteral("&OK");
    LanguageTable<ChooserText> texts = sharedChooserTexts();
};

// The menu picture bindings every database window has unless its profile says otherwise.
std::vector<MenuPictureBinding> standardMenuPictures();

// The value series of the voltage, current and power criteria and the package names
// ("NONE" first) a program has unless its profile says otherwise.
std::vector<Series> sharedVoltageSeries();
std::vector<Series> sharedCurrentSeries();
std::vector<Series> sharedPowerSeries();
QStringList sharedCaseList();

// What makes one database program what it is: its files, its record layout, its fixed
// value lists and its texts. The windows, the data file code, the prints and the datasheet
// read everything program-specific from here. Fields are addressed by name: a program
// without a field (the germanium program has no Darlington field) simply lacks it.
struct DbProfile {
    QString programName;         // "Quarvo"
    QString appTitle;            // "Zerurizo Vureruveduda": about box, print headers
    QString designTitle;         // the window title before a caption set runs
    QString runTimeGermanTitle;  // the German window title set from the language menu
    int splashWidthTwips = 4380;
    int splashHeightTwips = 1815;
    PolarityWords polarity;
    // The main window's outer width and the record list's width (the list columns' unit
    // is (list width - 255) / 25 twips).
    int windowWidthTwips = 9855;
    int listWidthTwips = 9615;
    // Texts a control shows before any caption set runs, where they differ from the shared
    // design ("Form1" is the window title, which designTitle already gives).
    std::vector<Caption> designCaptions;
    // Where the vertical separator of the criteria panel ends; 0: the panel has none.
    int panelSeparatorBottomTwips = 2640;
    // The hidden stock menu (never offered); a program may have none.
    bool stockMenu = true;
    // The menu pictures: which item shows which picture of the menu image list, and the
    // artwork of the bitmap resources 101 to 117 (null: the shared drawings).
    std::vector<MenuPictureBinding> menuPictures = standardMenuPictures();
    QImage (*menuArtwork)(int id) = nullptr;
    // The small icon beside every record of the record list: a bitmap resource of the
    // program's artwork; 0, the rows show none.
    int recordIconResource = 0;
    // The program's icon: the tile's colour and the symbol drawn on a 48 x 48 grid over the
    // tile (appframe/programicon.h). Without a drawing the icon is the suite's.
    QColor iconTile;
    void (*iconSymbol)(QPainter& p) = nullptr;
    QString dataFile;            // relative to the program folder, "\Dat\Si.zdt"
    QString pictureFolder = QStringLiteral("\\Abb");
    QString placeholder = QStringLiteral("Abb00");
    // The picture files the chooser lists and the about box counts.
    QString picturePattern;      // "t0*.bmp;...;Abb00.bmp"
    QString helpPrefix;          // "\SiHlp": + code + ".pdf" is the help document
    std::vector<FieldColumn> fields;
    QStringList caseList = sharedCaseList();  // the case names, "NONE" first
    std::vector<Series> voltageSeries = sharedVoltageSeries();
    std::vector<Series> currentSeries = sharedCurrentSeries();
    std::vector<Series> powerSeries = sharedPowerSeries();
    std::array<CaptionSet, 4> captions;             // DE, FR, NL, UK
    HeadingStrip strip1, strip2;
    // The printouts' texts, questions and messages in the four languages: the shared ones
    // unless the program states its own.
    LanguageTable<PrintTexts> printTexts = sharedPrintTexts({});
    // The datasheet's current-gain line: "ßhfe: " + value always, or like the U, I and P
    // lines ("ßhfe:" alone when the value is empty).
    bool datasheetHfeLikeUnits = false;
    LanguageTable<DeleteQuestion> deleteQuestion = sharedDeleteQuestion();
    // The second line of the question before a datasheet replaces a file, where the
    // program words it otherwise (DE, FR, NL, UK; null: the shared line).
    std::array<const char*, 4> replaceQuestion{};
    LanguageTable<PictureQuestion> pictureQuestion = sharedPictureQuestion();
    LanguageTable<ListPrintQuestion> listQuestion = sharedListQuestion();
    LanguageTable<HitCountTexts> hitCounts = sharedHitCounts();

    // Criterion boxes that exclude each other: a value other than "NONE" in the first sets
    // the second to "NONE", and the other way round; setting "NONE" changes nothing further.
    std::vector<std::pair<QString, QString>> exclusiveCriteria;
    // cmdPost leaves the operator labels as they are (otherwise it sets them to ">=").
    bool postKeepsOperators = false;
    // The about box's count line and its place when the program has no pictures to count.
    int aboutCountTopTwips = 2040;

    // The typing limit of the criterion boxes and of the type of a new record (0: none),
    // and the keys the type box drops.
    int criterionTypingLimit = 6;
    int typeTypingLimit = 20;
    QString typeDroppedKeys = QStringLiteral(" |");
    // The OK of a new record is enabled from the start, and the empty type is told by
    // typeMissingMessage.
    bool newRecordOkAlwaysEnabled = false;
    LanguageTable<MessageText> typeMissingMessage = sharedTypeMissingMessage();
    // A second document in the help menu, below the help: notePrefix + code + ".pdf".
    QString notePrefix;
    // The column headers the German set of the language menu gives (empty: the start-up
    // set's headers).
    QStringList runTimeGermanHeaders;
    ChooserLook chooser;
    // The unit of the current criterion as the hit-list print shows it.
    const char* currentUnit = "A";

    // The program's bitmap resource id (101 to 117): its own artwork, else the shared one.
    QImage menuResource(int id) const;

    // List column (0-based, 0 = type) of a named field; -1 when the program has none.
    int column(const QString& name) const;
};

// A value list: "NONE" followed by the numbers of the series, each in its shortest text
// with the regional decimal sign.
QStringList valueList(const std::vector<Series>& series);

} // namespace dbprofile
