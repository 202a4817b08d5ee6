#include "dbcore/datamessages.h"

#include "appframe/failuretexts.h"
#include "appframe/settingsfiles.h"
#include "platform/core/files.h"
#include "platform/core/safereplace.h"
#include "platform/core/utf8text.h"
#include "platform/gui/msgbox.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>

namespace dbcore {

namespace {

struct MessageTexts {
    const char* title;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
};

const MessageTexts kDataFile[] = {
    {"Dateifehler", "Die Datei ", " konnte nicht gefunden werden.", "Diese Datei ist zur Verwendung dieser Anwendung notwendig !", " fehlt."},
    {"Erreur de fichier", "Impossible de trouver le fichier ", "", "Ce fichier est indispensable !", " manque."},
    {"Bestandsfout", "Het bestand ", " is niet gevonden.", "Dit bestand is vereist voor deze toepassing !", " ontbreekt."},
    {"File error", "Cannot find file ", "", "This file is necessary for using this application !", " missing."},
};

// Something other than a regular file (a folder, a device, a FIFO) stands at the data
// file's name: the title, the text before the path, the text after it, the closing line.
const MessageTexts kNotOrdinary[] = {
    {"Dateifehler", "Die Datei ", " ist keine gewöhnliche Datei (sondern zum Beispiel ein Ordner, ein Gerät oder eine Pipe).", "Diese Datei ist zur Verwendung dieser Anwendung notwendig !", ""},
    {"Erreur de fichier", "Le fichier ", " n'est pas un fichier ordinaire (mais par exemple un dossier, un périphérique ou un tube).", "Ce fichier est indispensable !", ""},
    {"Bestandsfout", "Het bestand ", " is geen gewoon bestand (maar bijvoorbeeld een map, een apparaat of een pipe).", "Dit bestand is vereist voor deze toepassing !", ""},
    {"File error", "The file ", " is no ordinary file (but, for example, a folder, a device or a pipe).", "This file is necessary for using this application !", ""},
};

// The data file's name leads nowhere it can be opened (a loop of symbolic links): the
// title, the text before the path, the text after it, the closing line.
const MessageTexts kCannotOpen[] = {
    {"Dateifehler", "Die Datei ", " konnte nicht geöffnet werden.", "Diese Datei ist zur Verwendung dieser Anwendung notwendig !", ""},
    {"Erreur de fichier", "Impossible d'ouvrir le fichier ", "", "Ce fichier est indispensable !", ""},
    {"Bestandsfout", "Het bestand ", " kon niet worden geopend.", "Dit bestand is vereist voor deze toepassing !", ""},
    {"File error", "Cannot open file ", "", "This file is necessary for using this application !", ""},
};

const MessageTexts kPicture[] = {
    {"Abbildungen nicht gefunden", "Die Abbildungsdateien konnen nicht gefunden werden !", "Diese Dateien sind zur Verwendung dieser Anwendung notwendig !", " fehlt.", ""},
    {"Ces dessins n'ont pas été trouvés", "Impossible de trouver les fichiers de dessins !", "Ces fichiers sont indispensables !", " manque.", ""},
    {"Afbeeldingen niet gevonden", "De afbeeldingsbestanden zijn niet gevonden !", "Deze bestanden zijn vereist voor deze toepassing !", " ontbreekt.", ""},
    {"Diagrams not found", "Could not find the diagram files !", "These files are necessary for using this application !", " missing.", ""},
};

// The data file was read in part or not at all: the title, the first line for each case
// before the path, and the closing line.
const MessageTexts kIncompleteRead[] = {
    {"Dateifehler", "Die Datendatei konnte nicht gelesen werden:", "Die Datendatei konnte nur teilweise gelesen werden:",
     "Die Liste zeigt nur, was gelesen wurde. Änderungen werden in dieser Sitzung nicht in die Datei geschrieben.",
     "Übersprungene Zeilen (%1): %2"},
    {"Erreur de fichier", "Impossible de lire le fichier de données :", "Le fichier de données n'a pu être lu qu'en partie :",
     "La liste ne montre que ce qui a été lu. Les modifications de cette session ne seront pas enregistrées dans le fichier.",
     "Lignes ignorées (%1) : %2"},
    {"Bestandsfout", "Het gegevensbestand kon niet worden gelezen:", "Het gegevensbestand kon slechts gedeeltelijk worden gelezen:",
     "De lijst toont alleen wat gelezen is. Wijzigingen in deze sessie worden niet in het bestand opgeslagen.",
     "Overgeslagen regels (%1): %2"},
    {"File error", "The data file could not be read:", "The data file could be read only in part:",
     "The list shows only what was read. Changes made in this session are not saved to the file.",
     "Lines skipped (%1): %2"},
};

// Why the data file could not be read, in place of %1.
const char* const kReason[] = {"Grund: %1", "Raison : %1", "Reden: %1", "Reason: %1"};

struct WriteTexts {
    const char* title;
    const char* failed;
    const char* notLoaded;
    const char* changed;
    const char* kept;
    const char* busy;
};

struct SaveTextsNotFlushed {
    const char* title;
    const char* first;
    const char* last;
};

// The file was written, but its folder could not be flushed: the title, the first line
// before the path and the closing line.
const SaveTextsNotFlushed kNotFlushed[] = {
    {"Speichern nicht gesichert", "Die Datendatei wurde geschrieben, aber es ist noch nicht sicher, dass sie auf dem Datenträger steht:",
     "Bei einem Stromausfall oder Systemabsturz kann die Änderung noch verloren gehen. Speichern Sie erneut, um sicherzugehen."},
    {"Enregistrement non garanti", "Le fichier de données a été écrit, mais il n'est pas encore certain qu'il soit sur le disque :",
     "En cas de coupure de courant ou de plantage du système, la modification peut encore être perdue. Enregistrez à nouveau pour en être sûr."},
    {"Opslaan niet gewaarborgd", "Het gegevensbestand is geschreven, maar het is nog niet zeker dat het op de schijf staat:",
     "Bij een stroomstoring of systeemcrash kan de wijziging nog verloren gaan. Sla opnieuw op om zeker te zijn."},
    {"Saving not confirmed", "The data file was written, but it is not yet known to be safe on the disk:",
     "A power loss or a system crash may still lose the change. Store again to be sure."},
};

// The file was written, but another program's change that landed at the last moment could
// not be put back and is kept beside it: the title, the line before the data file's path,
// the lines between it and the kept file's path, and the closing line.
struct OtherKeptTexts {
    const char* title;
    const char* written;
    const char* other;
    const char* last;
};

const OtherKeptTexts kOtherKept[] = {
    {"Gespeichert, andere Fassung aufbewahrt", "Die Datendatei wurde geschrieben:",
     "Ein anderes Programm hatte sie im selben Augenblick geändert, und seine Fassung konnte nicht zurückgestellt "
     "werden. Sie wird neben der Datendatei aufbewahrt:",
     "Vergleichen Sie sie mit der Datendatei und übernehmen Sie, was Sie brauchen; sie bleibt erhalten, bis Sie sie "
     "löschen."},
    {"Enregistré, autre version conservée", "Le fichier de données a été écrit :",
     "Un autre programme l'avait modifié au même moment, et sa version n'a pas pu être remise en place. Elle est "
     "conservée à côté du fichier de données :",
     "Comparez-la avec le fichier de données et reprenez ce dont vous avez besoin ; elle est conservée jusqu'à ce que "
     "vous la supprimiez."},
    {"Opgeslagen, andere versie bewaard", "Het gegevensbestand is geschreven:",
     "Een ander programma had het op hetzelfde moment gewijzigd, en zijn versie kon niet worden teruggezet. Ze wordt "
     "naast het gegevensbestand bewaard:",
     "Vergelijk ze met het gegevensbestand en neem over wat u nodig hebt; ze blijft bewaard tot u ze verwijdert."},
    {"Saved, other version kept", "The data file was written:",
     "Another program had changed it at the same moment, and its version could not be put back. It is kept beside "
     "the data file:",
     "Compare it with the data file and take over what you need; it is kept until you remove it."},
};

// The file was written, but another program's change that landed at the last moment could
// neither be put back nor given a name of its own: it is under a temporary copy's name, which
// the next read of the data file removes.
const OtherKeptTexts kOtherInCopy[] = {
    {"Gespeichert, andere Fassung nur vorläufig", "Die Datendatei wurde geschrieben:",
     "Ein anderes Programm hatte sie im selben Augenblick geändert, und seine Fassung konnte weder zurückgestellt "
     "noch unter einem eigenen Namen aufbewahrt werden. Vorerst liegt sie in einer temporären Kopie neben der "
     "Datendatei:",
     "Kopieren Sie sie jetzt an einen anderen Ort, wenn Sie sie brauchen: Die temporäre Kopie wird beim nächsten Lesen "
     "der Datendatei gelöscht."},
    {"Enregistré, autre version provisoire", "Le fichier de données a été écrit :",
     "Un autre programme l'avait modifié au même moment, et sa version n'a pu ni être remise en place ni être "
     "conservée sous un nom à elle. Pour l'instant, elle se trouve dans une copie temporaire à côté du fichier de "
     "données :",
     "Copiez-la ailleurs dès maintenant si vous en avez besoin : la copie temporaire est supprimée à la prochaine "
     "lecture du fichier de données."},
    {"Opgeslagen, andere versie voorlopig", "Het gegevensbestand is geschreven:",
     "Een ander programma had het op hetzelfde moment gewijzigd, en zijn versie kon niet worden teruggezet en ook "
     "niet onder een eigen naam worden bewaard. Voorlopig staat ze in een tijdelijke kopie naast het "
     "gegevensbestand:",
     "Kopieer ze nu naar een andere plek als u ze nodig hebt: de tijdelijke kopie wordt verwijderd wanneer het "
     "gegevensbestand de volgende keer wordt gelezen."},
    {"Saved, other version only for now", "The data file was written:",
     "Another program had changed it at the same moment, and its version could neither be put back nor kept under "
     "a name of its own. For now it is in a temporary copy beside the data file:",
     "Copy it elsewhere now if you need it: the temporary copy is removed the next time the data file is read."},
};

// At start, files that earlier stores kept beside the data file: the title, the line before
// the data file's path, the line before the kept files' paths, and the closing line.
const OtherKeptTexts kKeptAtStart[] = {
    {"Andere Fassung aufbewahrt", "Neben der Datendatei",
     "liegt eine Fassung, die ein anderes Programm gespeichert hat, während dieses Programm speicherte; sie konnte "
     "nicht zurückgestellt werden und wird aufbewahrt:",
     "Vergleichen Sie sie mit der Datendatei, übernehmen Sie, was Sie brauchen, und löschen Sie sie dann; bis dahin "
     "erscheint dieser Hinweis bei jedem Start."},
    {"Autre version conservée", "À côté du fichier de données",
     "se trouve une version qu'un autre programme a enregistrée pendant que ce programme enregistrait ; elle n'a pas "
     "pu être remise en place et est conservée :",
     "Comparez-la avec le fichier de données, reprenez ce dont vous avez besoin, puis supprimez-la ; d'ici là, ce "
     "message s'affiche à chaque démarrage."},
    {"Andere versie bewaard", "Naast het gegevensbestand",
     "staat een versie die een ander programma heeft opgeslagen terwijl dit programma opsloeg; ze kon niet worden "
     "teruggezet en wordt bewaard:",
     "Vergelijk ze met het gegevensbestand, neem over wat u nodig hebt en verwijder ze daarna; tot dan verschijnt "
     "deze melding bij elke start."},
    {"Other version kept", "Beside the data file",
     "lies a version that another program stored while this program was storing; it could not be put back and is "
     "kept:",
     "Compare it with the data file, take over what you need, then remove it; until then this note is shown at every "
     "start."},
};

const WriteTexts kWrite[] = {
    {"Speichern fehlgeschlagen", "Die Datendatei konnte nicht geschrieben werden:",
     "Die Datendatei wurde beim Start nicht vollständig gelesen und wird deshalb nicht überschrieben:",
     "Die Datendatei wurde außerhalb des Programms geändert und muss neu geöffnet werden (Programm neu starten); "
     "sie wird deshalb nicht überschrieben:",
     "Die Änderung bleibt nur bis zum Programmende erhalten.",
     "Ein anderes Programm speichert die Datendatei gerade; sie wurde deshalb nicht geschrieben:"},
    {"Échec de l'enregistrement", "Impossible d'écrire le fichier de données :",
     "Le fichier de données n'a pas été lu entièrement au démarrage ; il n'est donc pas écrasé :",
     "Le fichier de données a été modifié en dehors du programme et doit être rouvert (redémarrer le programme) ; "
     "il n'est donc pas écrasé :",
     "La modification n'est conservée que jusqu'à la fermeture du programme.",
     "Un autre programme est en train d'enregistrer le fichier de données ; il n'a donc pas été écrit :"},
    {"Opslaan mislukt", "Het gegevensbestand kon niet worden geschreven:",
     "Het gegevensbestand is bij het starten niet volledig gelezen en wordt daarom niet overschreven:",
     "Het gegevensbestand is buiten het programma gewijzigd en moet opnieuw worden geopend (programma opnieuw "
     "starten); het wordt daarom niet overschreven:",
     "De wijziging blijft alleen bewaard tot het programma wordt afgesloten.",
     "Een ander programma slaat het gegevensbestand op dit moment op; het is daarom niet geschreven:"},
    {"Saving failed", "The data file could not be written:",
     "The data file was not read completely at start-up, so it is not overwritten:",
     "The data file was changed outside the program and must be reopened (restart the program), so it is not "
     "overwritten:",
     "The change is kept only until the program ends.",
     "Another program is storing the data file right now, so it was not written:"},
};

// The row of a code in a table in the order of the language codes; German for other codes.
template <class Row, std::size_t N>
const Row& rowFor(const Row (&table)[N], const QString& code)
{
    const int i = appframe::languageIndex(code);
    return table[i < 0 ? 0 : i];
}

using platform::u;

const QString kQuote = QStringLiteral("\"");
const QString kBreak = QStringLiteral("\n\n");

// A message of a kept file: the title, the first line, the data file's path, the lines before
// the kept files' paths, those paths and the closing line.
void otherKeptMessage(const OtherKeptTexts& k, const QString& path, const QString& kept, QString& text, QString& title)
{
    title = u(k.title);
    text = u(k.written) + kBreak + path + kBreak + u(k.other) + kBreak + kept + kBreak + u(k.last);
}

} // namespace

void dataFileMessage(const QString& code, const QString& path, QString& text, QString& title)
{
    const MessageTexts& m = rowFor(kDataFile, code);
    title = u(m.title);
    text = u(m.a) + kQuote + path + kQuote + u(m.b) + kBreak + u(m.c) + kBreak + kQuote + path + kQuote + u(m.d);
}

void notOrdinaryFileMessage(const QString& code, const QString& path, QString& text, QString& title)
{
    const MessageTexts& m = rowFor(kNotOrdinary, code);
    title = u(m.title);
    text = u(m.a) + kQuote + path + kQuote + u(m.b) + kBreak + u(m.c);
}

void cannotOpenMessage(const QString& code, const QString& path, int error, QString& text, QString& title)
{
    const MessageTexts& m = rowFor(kCannotOpen, code);
    title = u(m.title);
    text = u(m.a) + kQuote + path + kQuote + u(m.b) + kBreak + u(rowFor(kReason, code)).arg(appframe::failureReason(code, error))
           + kBreak + u(m.c);
}

bool pictureMessage(const QString& code, const QString& folder, QString& text, QString& title)
{
    if (appframe::languageIndex(code) < 0)
        return false;
    const MessageTexts& m = rowFor(kPicture, code);
    title = u(m.title);
    text = u(m.a) + kBreak + u(m.b) + kBreak + kQuote + folder + kQuote + u(m.c);
    return true;
}

void incompleteReadMessage(const QString& code, bool notRead, const QString& path,
                           const std::vector<qint64>& skippedLines, int readError, QString& text, QString& title)
{
    const MessageTexts& m = rowFor(kIncompleteRead, code);
    title = u(m.title);
    text = u(notRead ? m.a : m.b) + kBreak + path + kBreak;
    if (readError != 0) {
        text += u(rowFor(kReason, code)).arg(appframe::failureReason(code, readError)) + kBreak;
    }
    if (!skippedLines.empty()) {
        // The first line numbers name where to look; a long list would fill the screen.
        constexpr size_t kMostShown = 20;
        QStringList numbers;
        for (size_t i = 0; i < std::min(skippedLines.size(), kMostShown); ++i)
            numbers << QString::number(skippedLines[i]);
        if (skippedLines.size() > kMostShown)
            numbers << QStringLiteral("\u2026");
        text += u(m.d).arg(skippedLines.size()).arg(numbers.join(QStringLiteral(", "))) + kBreak;
    }
    text += u(m.c);
}

void writeFailureMessage(const QString& code, dbdata::WriteFailure why, const QString& path, QString& text, QString& title,
                         const QString& kept)
{
    if (why == dbdata::WriteFailure::OtherKept || why == dbdata::WriteFailure::OtherInCopy) {
        otherKeptMessage(rowFor(why == dbdata::WriteFailure::OtherKept ? kOtherKept : kOtherInCopy, code), path, kept,
                         text, title);
        return;
    }
    if (why == dbdata::WriteFailure::NotFlushed) {
        const SaveTextsNotFlushed& n = rowFor(kNotFlushed, code);
        title = u(n.title);
        text = u(n.first) + kBreak + path + kBreak + u(n.last);
        return;
    }
    const WriteTexts& t = rowFor(kWrite, code);
    const char* first = why == dbdata::WriteFailure::NotLoaded        ? t.notLoaded
                        : why == dbdata::WriteFailure::ChangedOutside ? t.changed
                        : why == dbdata::WriteFailure::Busy           ? t.busy
                                                                      : t.failed;
    title = u(t.title);
    text = u(first) + kBreak + path + kBreak + u(t.kept);
}

void reportWriteFailure(const QString& code, const dbdata::RecordFile& file, const QString& path)
{
    QString text, title;
    const dbdata::WriteFailure why = file.lastFailure();
    writeFailureMessage(code, why, QDir::toNativeSeparators(path), text, title, QDir::toNativeSeparators(file.keptCopy()));
    // A store that went through and kept another program's version beside the file is news
    // to act on, not a failure: the warning icon, as the start-up tells of kept files.
    const bool stored = why == dbdata::WriteFailure::OtherKept || why == dbdata::WriteFailure::OtherInCopy;
    platform::MsgBox(text, platform::vbOKOnly | (stored ? platform::vbExclamation : platform::vbCritical), title);
}

void keptCopiesMessage(const QString& code, const QString& path, const QStringList& kept, QString& text, QString& title)
{
    otherKeptMessage(rowFor(kKeptAtStart, code), path, kept.join(QLatin1Char('\n')), text, title);
}

void tellKeptCopies(const QString& code, const QString& path)
{
    const QString real = platform::resolveExisting(path);
    QStringList kept = platform::keptCopies(real);
    if (kept.isEmpty())
        return;
    for (QString& one : kept)
        one = QDir::toNativeSeparators(one);
    QString text, title;
    keptCopiesMessage(code, QDir::toNativeSeparators(path), kept, text, title);
    platform::MsgBox(text, platform::vbExclamation, title);
}

appframe::StepResult requireDataFile(const QString& code, const QString& path)
{
    if (platform::FileExist(path))
        return appframe::StepResult::next();
    QString text, title;
    // Followed through a link: what the program would read. A name that is there but leads
    // nowhere (a loop of links) is told for what it is, not as a missing file.
    const int error = platform::followError(path);
    const QFileInfo found(platform::resolveExisting(path));
    if (error != 0 && error != ENOENT && error != ENOTDIR)
        cannotOpenMessage(code, QDir::toNativeSeparators(path), error, text, title);
    else if (found.exists() && !found.isFile())
        notOrdinaryFileMessage(code, QDir::toNativeSeparators(path), text, title);
    else
        dataFileMessage(code, QDir::toNativeSeparators(path), text, title);
    return appframe::StepResult::fail(text, title);
}

void tellIncompleteRead(const QString& code, dbdata::ReadStatus read, const QString& path,
                        const dbdata::RecordFile& file)
{
    if (read == dbdata::ReadStatus::Ok)
        return;
    QString text, title;
    incompleteReadMessage(code, read == dbdata::ReadStatus::ReadError, QDir::toNativeSeparators(path),
                          file.skippedLines(), file.readError(), text, title);
    platform::MsgBox(text, platform::vbExclamation, title);
}

} // namespace dbcore
