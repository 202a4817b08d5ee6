#pragma once
#include "appframe/language.h"
#include "appframe/startupwindow.h"
#include "dbdata/recordfile.h"

#include <QString>

#include <memory>
#include <vector>

namespace appframe {
class StartupSequence;
}
namespace dbdata {
class PendingRead;
}
namespace platform {
class VbListView;
}

namespace dbcore {

// What the start-up needs of a database program's main window.
class StartupTarget {
public:
    // The window the start-up shows when it succeeds.
    virtual QWidget& startedWindow() = 0;
    // The language of Lang.lng, set before the data file is looked at.
    virtual void applyStartupLanguage(appframe::Language language) = 0;
    virtual QString langCode() const = 0;
    virtual platform::VbListView* recordList() const = 0;
    // Reads the data file into the list; `ahead` holds the read done ahead, or nullptr.
    virtual dbdata::ReadStatus lvw_ReadData(platform::VbListView* lvw, const QString& path, bool append,
                                            dbdata::PendingRead* ahead) = 0;
    // The data file as the last read left it: the lines it skipped, why it could not be read.
    virtual const dbdata::RecordFile& dataFile() const = 0;

protected:
    ~StartupTarget() = default;
};

// The start-up window of a database program: shows its picture while its activation
// loads the program into the main window: the language of Lang.lng (the window's and Qt's
// own texts; "DE" when the file is missing or empty), then the data file, which must be
// there (else the program ends with a message in Lang.lng's language, German for any
// other code), then its records, read ahead while the windows were built. A file read in
// part or not at all is told before the program goes on, and the program's own steps
// follow. A failed start leaves the record list empty.
class DataSplash : public appframe::StartupWindow {
    Q_OBJECT
public:
    ~DataSplash() override;

protected:
    // A start-up window of the given size for the data file at `dataFile` with `columns`
    // fields; `sorted`: the read ahead puts the records in the list's sorted order.
    DataSplash(QSize size, const QString& dataFile, int columns, bool sorted);

    // The main window, made and loaded at the first use.
    virtual StartupTarget& mainWindow() = 0;
    // Runs before the data file is looked at (the language is set by then).
    virtual void beforeDataFile() {}
    // The program's own steps after the records were read (the main window is made by then).
    virtual void addSteps(appframe::StartupSequence&) {}

    QWidget* load() final;

private:
    void LoadLanguage();

    QString m_dataFile;
    // The code read from Lang.lng.
    QString m_langCode;
    // The data file, read ahead.
    std::unique_ptr<dbdata::PendingRead> m_read;
};

} // namespace dbcore
