#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace dbcore {

// One field of a record after the key: its name, its width in column units and whether
// its list column is centred. The first field is the type (the item text).
struct FieldSpec {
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

// What makes one database program what it is: its files, its record layout and its
// fixed value lists. The windows and the data file code read everything program-specific
// from here.
struct DbProfile {
    QString appTitle;            // "Zerurizo Vureruveduda"
    QString dataFile;            // relative to the program folder, "\Dat\Si.zdt"
    QString pictureFolder;       // "\Abb"
    QString placeholder;         // "Abb00"
    QString helpPrefix;          // "\SiHlp": + code + ".pdf" is the help document
    std::vector<FieldSpec> fields;
    QStringList caseList;        // the case names, "NONE" first
    std::vector<Series> voltageSeries, currentSeries, powerSeries;

    // List column (0-based, 0 = type) of a named field; -1 when the program has none.
    int column(const QString& name) const;
};

const DbProfile& siliconProfile();

// A value list: "NONE" followed by the numbers of the series, each in its shortest text
// with the regional decimal sign.
QStringList valueList(const std::vector<Series>& series);

} // namespace dbcore
