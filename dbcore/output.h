#pragma once
// The main window's output commands: the printouts of the hit list and of the shown
// record, and the shown record's HTML datasheet.
#include <QObject>
#include <QString>

class QWidget;

namespace dbcore {

class Form1;

class RecordOutput : public QObject {
    Q_OBJECT
public:
    // Serves the File menu's print and datasheet items of a built window.
    explicit RecordOutput(Form1& window);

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

    Form1& m_window;
    // Where the keyboard goes after the save dialog when the control that had it cannot take it.
    QWidget* m_typeSearch = nullptr;
    // A printout in progress: while one runs (the record print yields to the message loop),
    // a second print command is ignored so the two never share a document.
    bool m_printing = false;
};

} // namespace dbcore
