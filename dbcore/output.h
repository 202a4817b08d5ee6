#pragma once
// The main window's output commands: the printouts of the hit list and of the shown
// record, and the shown record's HTML datasheet.
#include "dbcore/windowcontext.h"

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace platform { class VbListBox; }

namespace dbcore {

class RecordOutput : public QObject {
    Q_OBJECT
public:
    // The File menu's print and datasheet items and the hit list they print.
    struct Controls {
        QAction* M1PrintList = nullptr;
        QAction* M1PrintTyp = nullptr;
        QAction* M1Datasheet = nullptr;
        platform::VbListBox* List1 = nullptr;
        // Where the keyboard goes after the save dialog when the control that had it cannot
        // take it (the type search box).
        QWidget* typeSearch = nullptr;
    };

    // Serves the File menu's print and datasheet items of a built window; the window keeps
    // the keyboard through the save dialog.
    RecordOutput(WindowContext& window, const Controls& controls);

private slots:
    // Prints the hit list with the options of the last parameter search (asks first when
    // it holds more than 100 entries).
    void M1PrintList_Click();
    // Prints the shown record, with its picture when the user answers Yes.
    void M1PrintTyp_Click();
    // Saves the shown record as an HTML datasheet under a name the user chooses.
    void M1Datasheet_Click();

private:
    void printHitList();
    void printRecord(bool withPicture);
    // Writes a datasheet's text whole or not at all; a failure is reported.
    void writeDatasheet(const QString& path, const QString& html);

    WindowContext& m_window;
    const Controls m_c;
    // A printout in progress: while one runs (the record print yields to the message loop),
    // a second print command is ignored so the two never share a document.
    bool m_printing = false;
};

} // namespace dbcore
