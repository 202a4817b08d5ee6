/*
 * Supplies the wording of the setup wizard and of Purgel in German, French, Dutch and English, and
 * puts together the messages that depend on a result. The Language value is the index into each
 * table here, so names, codes and both text tables must keep one order: DE, FR, NL, UK. A caller
 * finds the Language by name or code, fetches that language's set by reference, and passes the set
 * on to purgelQuestionText, purgelResultText or failureReason. Texts with %1 or %2 are templates
 * to be filled by arg. The tables are built at their first use and do not change afterwards.
 */
#include "install/core/texts.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cerrno>

namespace install {

namespace {

// The languages' names by the index of Language. languageOfName searches this table and
// languageName reads it, so the two are each other's inverse as long as no name occurs twice.
const std::array<QString, 4>& names()
{
    // "Français" holds a character outside ASCII, so the file must be compiled in the encoding it
    // is saved in. The comparison goes by code units: a "c" followed by a separate combining
    // cedilla would not match.
    static const std::array<QString, 4> n{QStringLiteral("Deutsch"), QStringLiteral("Français"),
                                          QStringLiteral("Dutch"), QStringLiteral("English")};
    return n;
}

// The short codes in the same order as names(). English has the code "UK", not "EN", and the same
// four codes name the EULA files below.
const std::array<QString, 4>& codes()
{
    static const std::array<QString, 4> c{QStringLiteral("DE"), QStringLiteral("FR"), QStringLiteral("NL"),
                                          QStringLiteral("UK")};
    return c;
}

// Each part becomes a line of its own, and an empty QString() between two parts becomes an empty
// line. No break follows the last part.
QString lines(std::initializer_list<QString> parts) { return QStringList(parts).join(kCrLf); }

// First line, an empty line and the last line, separated by single line feeds.
QString lfText(const QString& first, const QString& last) { return first + QStringLiteral("\n\n") + last; }

// First line, twelve empty lines and the last line.
QString locationText(const QString& first, const QString& last)
{
    // Thirteen breaks make twelve empty lines, because the first of them only ends the first line.
    return first + kCrLf.repeated(13) + last;
}

// Fills the German set member by member. A member that is not assigned stays an empty text without
// any complaint from the compiler, so a new member of WizardTexts needs a line in all four
// functions.
WizardTexts german()
{
    WizardTexts t;
    t.ok = QStringLiteral("Weiter");
    t.cancel = QStringLiteral("Abbrechen");
    t.welcomeTitle = QStringLiteral("Herzlich willkommen zu Lumora-Setup.");
    // Only the commas between the parts make line breaks. Neighbouring literals inside one
    // QStringLiteral are joined by the compiler with nothing between them, so the space at a
    // literal's end must stay.
    t.welcomeText = lines({QStringLiteral("Der Setup-Assistent installiert \"Brevik´s Lumora, Version 4\""),
                           QStringLiteral(" auf Ihrem System."), QString(),
                           QStringLiteral("Schließen Sie vorerst alle geöffneten Anwendungen von Windows."), QString(),
                           QStringLiteral("Drücken Sie Weiter um mit der Installation zu beginnen, drücken Sie "
                                          "Abbrechen um die Installation zu einem späteren Zeitpunkt "
                                          "durchzuführen.")});
    t.locationTitle = QStringLiteral("Installationsort");
    t.pathCaption = QStringLiteral("Installationspfad:");
    t.locationText = locationText(QStringLiteral("Wählen Sie bitte den Installationspfad aus:"),
                                  QStringLiteral("Drücken Sie anschließend auf Weiter, um mit der Installation "
                                                 "zu beginnen."));
    t.existsTitle = QStringLiteral("Ungültiger Installationspfad");
    // This text uses plain line feeds, unlike those built by lines() and locationText(), which use
    // kCrLf. The name stands between doubled single quotes, which need no escape in the literal.
    t.existsText = lfText(QStringLiteral("Am angegebenen Installationsort existiert bereits ein Verzeichnis mit "
                                         "dem Namen ''Lumora''."),
                          QStringLiteral("Wählen Sie bitte einen anderen Installationspfad !"));
    // A relative path written with a backslash, as on Windows; it has to be mapped before this
    // system can open it. The file's name is the language's code from codes().
    t.eulaFile = QStringLiteral("EULA\\DE.txt");
    t.eulaTitle = QStringLiteral("Nutzungsbestimmungen");
    t.agree = QStringLiteral("Ich stimme den Nutzungsbestimmungen zu");
    t.disagree = QStringLiteral("Ich stimme den Nutzungsbestimmungen nicht zu");
    t.eulaFrame = QStringLiteral("Nutzungsbestimmungen akzeptieren");
    t.shortcutsTitle = QStringLiteral("Verknüpfungen");
    t.desktopShortcut = QStringLiteral("Verknüpfung am Desktop erstellen");
    t.programsShortcut = QStringLiteral("Verknüpfung im Startmenü erstellen");
    t.copyText = lines({QStringLiteral("Installation wird durchgeführt !"), QString(), QStringLiteral("Bitte warten")});
    t.finishButton = QStringLiteral("Fertigstellen");
    t.finishText = lines({QStringLiteral("Die Installation wurde erfolgreich beendet."), QString(),
                          QStringLiteral("Drücken Sie Fertigstellen um die Installation abzuschließen.")});
    // A template: %1 takes what could not be done. lines() leaves the marker alone, so it can be
    // filled after the joining. The last line says that everything the installation had created is
    // gone again.
    t.failedText = lines({QStringLiteral("Die Installation ist fehlgeschlagen."), QString(),
                          QStringLiteral("Nicht möglich war: %1"), QString(),
                          QStringLiteral("Alles, was diese Installation angelegt hatte, wurde wieder entfernt.")});
    // Says that some of the created files could not be removed, which the last line of failedText
    // would contradict; the two must not be shown as one statement.
    t.leftBehindText = QStringLiteral("Einige der angelegten Dateien konnten nicht wieder entfernt werden.");
    // Says that this installation has not created anything, for a failure before the first file or
    // folder was made.
    t.nothingMadeText = QStringLiteral("Diese Installation hat nichts angelegt.");
    // Says that the file named is not from the interrupted installation in that folder, and that
    // it and Purgel have stayed. It speaks of "this file", so it needs the file's name beside it.
    t.othersKeptReason = QStringLiteral("Diese Datei stammt nicht von der abgebrochenen Installation in diesem Ordner; sie und Purgel sind geblieben.");
    // Tells the user to move the files out and to start the setup again, which first removes the
    // rest of the interrupted installation. Keep this in step with what the setup does on a second
    // run.
    t.othersKeptText = QStringLiteral("Verschieben Sie Ihre Dateien aus dem Ordner und starten Sie Setup erneut: Es entfernt zuerst den Rest der abgebrochenen Installation.");
    t.shortcutFailedTitle = QStringLiteral("Verknüpfung");
    // %1 stands in a paragraph of its own, so it can take a whole sentence such as noDesktopFolder
    // or one of the reasons below.
    t.shortcutFailedText = QStringLiteral("Die Verknüpfung konnte nicht erstellt werden:\n\n%1");
    // Unlike shortcutFailedText this reports no error: a shortcut of the user's own was kept, and
    // no new one was made.
    t.shortcutKeptText = QStringLiteral("Eine eigene Verknüpfung dieses Namens wurde beibehalten; es wurde keine neue erstellt:\n\n%1");
    t.noDesktopFolder = QStringLiteral("Es ist kein Desktop-Ordner eingestellt.");
    t.noProgramsFolder = QStringLiteral("Es ist kein Ordner für das Startmenü eingestellt.");
    // This and the next four are the reasons that failureReason chooses from by the system's error
    // number.
    t.diskFull = QStringLiteral("Der Datenträger ist voll.");
    t.readOnly = QStringLiteral("Der Datenträger ist schreibgeschützt.");
    t.accessDenied = QStringLiteral("Der Zugriff wurde verweigert.");
    t.nameTaken = QStringLiteral("Eine Datei oder ein Ordner dieses Namens ist bereits vorhanden.");
    // The wording covers two cases, a missing file or folder and one that is no ordinary file.
    // failureReason gives it for ENOENT; the second case has no error number of its own there.
    t.missing = QStringLiteral("Diese Datei oder dieser Ordner fehlt oder ist keine gewöhnliche Datei.");
    // %1 takes the number of the line in the list. The text names both grounds for turning a line
    // down: a place outside the medium's Lumora folder and a name that is not allowed.
    t.badListLine = QStringLiteral("Zeile %1 der Liste nennt keine Datei, die installiert werden darf (einen Ort außerhalb des Ordners Lumora des Datenträgers oder einen unzulässigen Namen).");
    return t;
}

// The same members as in german(). The markers must match those of the other languages, because
// the caller fills them without knowing the language.
WizardTexts french()
{
    WizardTexts t;
    t.ok = QStringLiteral("Continuer");
    t.cancel = QStringLiteral("Annuler");
    t.welcomeTitle = QStringLiteral("Bienvenue dans l'installation de Lumora.");
    // Here the first sentence is one part although it is split over two literals, so no break
    // falls inside it. The number of lines may differ between the languages.
    t.welcomeText = lines({QStringLiteral("L'assistant va installer la version 4 de la Lumora d'Brevik dans votre "
                                          "système."),
                           QString(), QStringLiteral("Fermez au préalable toutes autres les applications sous Windows."),
                           QString(), QStringLiteral("Continuer pour lancer l'installation, Annuler pour recommencer "
                                                     "plus tard.")});
    t.locationTitle = QStringLiteral("Endroit d'installation");
    t.pathCaption = QStringLiteral("Chemin d'installation:");
    t.locationText = locationText(QStringLiteral("Veuillez choisir un chemin d'installation:"),
                                  QStringLiteral("Continuer pour lancer l'installation."));
    t.existsTitle = QStringLiteral("Chemin d'installation non valide");
    t.existsText = lfText(QStringLiteral("Un fichier nommé ''Lumora'' existe déjà à l'endroit indiqué."),
                          QStringLiteral("Veuillez choisir un autre chemin pour l'installation !"));
    t.eulaFile = QStringLiteral("EULA\\FR.txt");
    t.eulaTitle = QStringLiteral("Conditions d'utilisation");
    t.agree = QStringLiteral("J'accepte les conditions d'utilisation");
    t.disagree = QStringLiteral("Je n'accepte pas les conditions d'utilisation");
    t.eulaFrame = QStringLiteral("Il faut accepter les conditions d'utilisation");
    t.shortcutsTitle = QStringLiteral("Raccourcis");
    t.desktopShortcut = QStringLiteral("Placer un raccourci sur le bureau");
    t.programsShortcut = QStringLiteral("Placer un raccourci dans le menu Démarrage");
    // The two empty parts keep the request to wait on the third line, where the other languages
    // have it below their notice and an empty line.
    t.copyText = lines({QString(), QString(), QStringLiteral("Un instant SVP")});
    t.finishButton = QStringLiteral("Terminer");
    t.finishText = lines({QStringLiteral("L'installation s'est terminée avec succès."), QString(),
                          QStringLiteral("Pour fermer l'installation : Terminer.")});
    // The reason follows "Impossible : " in the same line, so %1 should be a phrase or sentence
    // that can stand after a colon. The same holds for the other languages.
    t.failedText = lines({QStringLiteral("L'installation a échoué."), QString(),
                          QStringLiteral("Impossible : %1"), QString(),
                          QStringLiteral("Tout ce que cette installation avait créé a été supprimé.")});
    t.leftBehindText = QStringLiteral("Certains des fichiers créés n'ont pas pu être supprimés.");
    t.nothingMadeText = QStringLiteral("Cette installation n'a rien créé.");
    t.othersKeptReason = QStringLiteral("Ce fichier ne provient pas de l'installation interrompue dans ce dossier ; lui et Purgel ont été conservés.");
    t.othersKeptText = QStringLiteral("Déplacez vos fichiers hors du dossier et relancez l'installation : elle supprime d'abord le reste de l'installation interrompue.");
    t.shortcutFailedTitle = QStringLiteral("Raccourci");
    t.shortcutFailedText = QStringLiteral("Le raccourci n'a pas pu être créé :\n\n%1");
    t.shortcutKeptText = QStringLiteral("Un raccourci personnel de ce nom a été conservé ; aucun nouveau n'a été créé :\n\n%1");
    t.noDesktopFolder = QStringLiteral("Aucun dossier n'est défini pour le bureau.");
    t.noProgramsFolder = QStringLiteral("Aucun dossier n'est défini pour le menu Démarrer.");
    t.diskFull = QStringLiteral("Le disque est plein.");
    t.readOnly = QStringLiteral("Le disque est protégé en écriture.");
    t.accessDenied = QStringLiteral("L'accès a été refusé.");
    t.nameTaken = QStringLiteral("Un fichier ou un dossier de ce nom existe déjà.");
    t.missing = QStringLiteral("Ce fichier ou ce dossier manque ou n'est pas un fichier ordinaire.");
    t.badListLine = QStringLiteral("La ligne %1 de la liste ne nomme aucun fichier à installer (un endroit hors du dossier Lumora du support ou un nom non admis).");
    return t;
}

// The Dutch set, with the same members and markers as the others. languageName gives "Dutch" for
// it, the English word, and not a Dutch one.
WizardTexts dutch()
{
    WizardTexts t;
    t.ok = QStringLiteral("Verder");
    t.cancel = QStringLiteral("Annuleren");
    t.welcomeTitle = QStringLiteral("Welkom bij Lumora-Setup.");
    t.welcomeText = lines({QStringLiteral("De Setup-wizard installeert versie 4 van Brevik's Lumora op uw systeem."),
                           QString(), QStringLiteral("Sluit eerst alle geopende Windows-toepassingen af."), QString(),
                           QStringLiteral("Druk op Volgende om met de installatie te beginnen, of druk op Annuleren "
                                          "om de installatie op een later tijdstip uit te voeren.")});
    t.locationTitle = QStringLiteral("Locatie voor de installatie");
    t.pathCaption = QStringLiteral("Installatiepad:");
    t.locationText = locationText(QStringLiteral("Selecteer s.v.p. een installatiepad:"),
                                  QStringLiteral("Druk nu op Volgende om met de installatie te beginnen."));
    t.existsTitle = QStringLiteral("Ongeldig installatiepad");
    t.existsText = lfText(QStringLiteral("Op de opgegeven locatie is al een map met de naam ''Lumora'' aanwezig."),
                          QStringLiteral("Kies s.v.p. een ander installatiepad !"));
    // The code is spelled out here and not taken from codes(), so a changed code must be changed
    // in this path too.
    t.eulaFile = QStringLiteral("EULA\\NL.txt");
    t.eulaTitle = QStringLiteral("Gebruiksvoorwaarden");
    t.agree = QStringLiteral("Ik ga akkoord met de gebruiksvoorwaarden");
    t.disagree = QStringLiteral("Ik ga niet akkoord met de gebruiksvoorwaarden");
    t.eulaFrame = QStringLiteral("Gebruiksvoorwaarden accepteren");
    t.shortcutsTitle = QStringLiteral("Snelkoppelingen");
    t.desktopShortcut = QStringLiteral("Snelkoppeling op het bureaublad maken");
    t.programsShortcut = QStringLiteral("Snelkoppeling in het menu Start maken");
    // Three parts give the notice, an empty line and the request to wait, as in German and
    // English.
    t.copyText = lines({QStringLiteral("De installatie wordt uitgevoerd !"), QString(),
                        QStringLiteral("Even geduld a.u.b.")});
    t.finishButton = QStringLiteral("Voltooien");
    t.finishText = lines({QStringLiteral("De installatie is geslaagd."), QString(),
                          QStringLiteral("Druk op Voltooien om de installatie af te sluiten.")});
    t.failedText = lines({QStringLiteral("De installatie is mislukt."), QString(),
                          QStringLiteral("Niet gelukt: %1"), QString(),
                          QStringLiteral("Alles wat deze installatie had aangemaakt, is weer verwijderd.")});
    t.leftBehindText = QStringLiteral("Enkele aangemaakte bestanden konden niet worden verwijderd.");
    t.nothingMadeText = QStringLiteral("Deze installatie heeft niets aangemaakt.");
    t.othersKeptReason = QStringLiteral("Dit bestand is niet van de onderbroken installatie in deze map; het en Purgel zijn gebleven.");
    t.othersKeptText = QStringLiteral("Verplaats uw bestanden uit de map en start Setup opnieuw: het verwijdert eerst de rest van de onderbroken installatie.");
    t.shortcutFailedTitle = QStringLiteral("Snelkoppeling");
    t.shortcutFailedText = QStringLiteral("De snelkoppeling kon niet worden gemaakt:\n\n%1");
    t.shortcutKeptText = QStringLiteral("Een eigen snelkoppeling met deze naam is behouden; er is geen nieuwe gemaakt:\n\n%1");
    t.noDesktopFolder = QStringLiteral("Er is geen bureaubladmap ingesteld.");
    t.noProgramsFolder = QStringLiteral("Er is geen map voor het menu Start ingesteld.");
    t.diskFull = QStringLiteral("De schijf is vol.");
    t.readOnly = QStringLiteral("De schijf is tegen schrijven beveiligd.");
    t.accessDenied = QStringLiteral("De toegang is geweigerd.");
    t.nameTaken = QStringLiteral("Er bestaat al een bestand of map met deze naam.");
    t.missing = QStringLiteral("Dit bestand of deze map ontbreekt of is geen gewoon bestand.");
    t.badListLine = QStringLiteral("Regel %1 van de lijst noemt geen bestand dat geïnstalleerd mag worden (een plaats buiten de map Lumora van de schijf of een ongeldige naam).");
    return t;
}

// The English set, reached through Language::UK. As it comes last in the list in wizardTexts, its
// index is 3.
WizardTexts english()
{
    WizardTexts t;
    t.ok = QStringLiteral("Next");
    t.cancel = QStringLiteral("Cancel");
    t.welcomeTitle = QStringLiteral("Welcome to the Lumora setup program.");
    t.welcomeText = lines({QStringLiteral("The Setup Assistant will install the Brevik Electronics Lumora"), QString(),
                           QStringLiteral("Please close all open Windows applications before proceeding."), QString(),
                           QStringLiteral("Click on Next to start the installation, or click on Cancel if you want "
                                          "to wait until later to perform the installation.")});
    t.locationTitle = QStringLiteral("Installation location");
    t.pathCaption = QStringLiteral("Installation path:");
    // Like its counterparts this gets its twelve empty lines from locationText(), so the gap
    // between the two sentences is the same in each language.
    t.locationText = locationText(QStringLiteral("Please select an installation path:"),
                                  QStringLiteral("Then click on Next to start the installation."));
    t.existsTitle = QStringLiteral("Invalid installation path");
    t.existsText = lfText(QStringLiteral("A directory named ''Lumora'' is already present at the specified "
                                         "installation location."),
                          QStringLiteral("Please, choose another installation location !"));
    t.eulaFile = QStringLiteral("EULA\\UK.txt");
    t.eulaTitle = QStringLiteral("Conditions of use");
    t.agree = QStringLiteral("I agree to the conditions of use");
    t.disagree = QStringLiteral("I do not agree to the conditions of use");
    t.eulaFrame = QStringLiteral("Accept conditions of use");
    t.shortcutsTitle = QStringLiteral("Shortcuts");
    t.desktopShortcut = QStringLiteral("Generate shortcuts on the desktop");
    t.programsShortcut = QStringLiteral("Generate shortcuts in the Start menu");
    t.copyText = lines({QStringLiteral("Installation in progress !"), QString(), QStringLiteral("Please wait")});
    t.finishButton = QStringLiteral("Finish");
    t.finishText = lines({QStringLiteral("Installation completed successfully."), QString(),
                          QStringLiteral("Click on Finish to complete the installation.")});
    t.failedText = lines({QStringLiteral("The installation failed."), QString(),
                          QStringLiteral("Could not be done: %1"), QString(),
                          QStringLiteral("Everything this installation had created has been removed again.")});
    t.leftBehindText = QStringLiteral("Some of the files it had created could not be removed.");
    t.nothingMadeText = QStringLiteral("This installation has not created anything.");
    // This text and the next belong together: the first says why the file and Purgel have stayed,
    // the second what the user can do about it.
    t.othersKeptReason = QStringLiteral("This file is not from the interrupted installation in that folder; it and Purgel have stayed.");
    t.othersKeptText = QStringLiteral("Move your files out of the folder and start the setup again: it first removes the rest of the interrupted installation.");
    t.shortcutFailedTitle = QStringLiteral("Shortcut");
    t.shortcutFailedText = QStringLiteral("The shortcut could not be created:\n\n%1");
    t.shortcutKeptText = QStringLiteral("A shortcut of your own with this name was kept; no new one was made:\n\n%1");
    t.noDesktopFolder = QStringLiteral("No desktop folder is set.");
    t.noProgramsFolder = QStringLiteral("No Start menu folder is set.");
    t.diskFull = QStringLiteral("The disk is full.");
    t.readOnly = QStringLiteral("The disk is write-protected.");
    t.accessDenied = QStringLiteral("Access was denied.");
    t.nameTaken = QStringLiteral("A file or folder of that name already exists.");
    t.missing = QStringLiteral("This file or folder is missing or is no ordinary file.");
    t.badListLine = QStringLiteral("Line %1 of the list names no file that may be installed (a place outside the medium's Lumora folder or a name that is not allowed).");
    return t;
}

// Builds the uninstaller's set for one language. Each case lists fourteen strings that go to the
// members by position. They all have the same type, so two swapped strings still compile and only
// show as wrong text on the screen; a new member must go in at the same place in all four cases.
PurgelTexts purgel(Language language)
{
    PurgelTexts t;
    // There is no default, so a compiler that checks switches over enums can warn when a new
    // language has no case. A value outside the four would leave every text empty.
    switch (language) {
    case Language::DE:
        // From the sixth string on the order is: question, incomplete, complete, leftIn, more,
        // moreOne, questionFolder, otherFolder, resultFolder. In otherFolder %1 is the folder to
        // be removed and %2 the one Purgel was started from; %2 occurs twice, and arg fills both
        // places.
        t = {QStringLiteral("Weiter"), QStringLiteral("Abbrechen"), QStringLiteral("Deinstallation"),
             QStringLiteral("Mit dieser Anwendung kann Brevik´s Lumora v4 von Ihrem System entfernt werden.\n\n"
                            "Wenn Sie Lumora wirklich entfernen möchten drücken Sie Weiter, andernfalls drücken "
                            "Sie Abbrechen."),
             QStringLiteral("Entfernen bestätigen"),
             QStringLiteral("Soll ''Brevik´s Lumora v4'' wirklich entfernt werden ?"),
             QStringLiteral("Lumora konnte nicht vollständig von Ihrem System entfernt werden."),
             QStringLiteral("Lumora konnte vollständig von Ihrem System entfernt werden."),
             QStringLiteral("In %1 ist geblieben:"), QStringLiteral("… und %1 weitere"), QStringLiteral("… und 1 weitere"),
             QStringLiteral("Entfernt wird die Installation in:\n%1"),
             QStringLiteral("Achtung: Das ist nicht der Ordner, aus dem Purgel gestartet wurde (%2). Entfernt wird "
                            "die zuletzt installierte Lumora in %1; was in %2 liegt, bleibt."),
             QStringLiteral("Installationsordner: %1")};
        break;
    case Language::FR:
        // French shows why one remaining entry has its own text: "… et 1 autre" against "… et 6
        // autres". No single template with a number gives both.
        t = {QStringLiteral("Continuer"), QStringLiteral("Annuler"), QStringLiteral("Désinstallation"),
             QStringLiteral("Ce programme peut désinstaller Lumora de votre système.\n\n"
                            "Si vous voulez désinstaller Lumora, choisissez Continuer, sinon choisissez Annuler."),
             QStringLiteral("Confirmez la désinstallation"),
             QStringLiteral("Voulez-vous désinstaller la Lumora d'Brevik v4 ?"),
             QStringLiteral("Lumora n'a pas pu être totalement désinstallée."),
             QStringLiteral("Lumora a été totalement désinstallée de votre système."),
             QStringLiteral("Reste dans %1 :"), QStringLiteral("… et %1 autres"), QStringLiteral("… et 1 autre"),
             QStringLiteral("L'installation désinstallée est celle de :\n%1"),
             QStringLiteral("Attention : ce n'est pas le dossier d'où Purgel a été lancé (%2). C'est la dernière "
                            "Lumora installée, dans %1, qui sera désinstallée ; ce qui se trouve dans %2 reste."),
             QStringLiteral("Dossier d'installation : %1")};
        break;
    case Language::NL:
        // In Dutch the wording is the same for one and for several, yet both strings must be
        // there, or the ones after them would move up by one member.
        t = {QStringLiteral("Verder"), QStringLiteral("Annuleren"), QStringLiteral("De-installeren"),
             QStringLiteral("Met deze toepassing kan Brevik's Lumora, v4 van uw systeem worden verwijderd.\n\n"
                            "Druk op Volgende om Brevik's Lumora, v4 daadwerkelijk te verwijderen, druk anders op "
                            "Annuleren."),
             QStringLiteral("Bevestig verwijderen"),
             QStringLiteral("Moet Brevik's Lumora v4 werkelijk worden verwijderd ?"),
             QStringLiteral("Lumora is niet volledig van uw systeem verwijderd."),
             QStringLiteral("Lumora is voledig van uw systeem verwijderd."),
             QStringLiteral("Achtergebleven in %1:"), QStringLiteral("… en nog %1"), QStringLiteral("… en nog 1"),
             QStringLiteral("Verwijderd wordt de installatie in:\n%1"),
             QStringLiteral("Let op: dit is niet de map van waaruit Purgel is gestart (%2). Verwijderd wordt de "
                            "laatst geïnstalleerde Lumora in %1; wat in %2 staat, blijft."),
             QStringLiteral("Installatiemap: %1")};
        break;
    case Language::UK:
        // The markers may come in any order within a sentence. In otherFolder %2 stands before %1,
        // since arg goes by the number and not by the place.
        t = {QStringLiteral("Next"), QStringLiteral("Cancel"), QStringLiteral("De-installation"),
             QStringLiteral("You can use this program to remove the Brevik Electronics Lumora, v4 from your "
                            "system.\n\nIf you are sure you want to remove the Brevik Electronics Lumora, v4 from "
                            "your system, click on Next; otherwise click on Cancel."),
             QStringLiteral("Confirm removal"),
             QStringLiteral("Are you sure you want to remove the Brevik Electronics Lumora v4 ?"),
             QStringLiteral("The Lumora could not be completely removed from your system."),
             QStringLiteral("The Lumora has been completely removed from your system."),
             QStringLiteral("Left in %1:"), QStringLiteral("… and %1 more"), QStringLiteral("… and 1 more"),
             QStringLiteral("The installation removed is the one in:\n%1"),
             QStringLiteral("Note: this is not the folder Purgel was started from (%2). The Lumora installed last, "
                            "in %1, is removed; what is in %2 stays."),
             QStringLiteral("Installation folder: %1")};
        break;
    }
    return t;
}

} // namespace

std::optional<Language> languageOfName(const QString& name)
{
    // The position found is the Language: "Dutch" is found at 2, which is NL. The comparison is
    // exact, so "dutch" or a name with a space at its end gives nullopt. The 4 must grow with the
    // tables.
    for (int i = 0; i < 4; ++i) {
        if (names()[i] == name)
            return static_cast<Language>(i);
    }
    return std::nullopt;
}

std::optional<Language> languageOfCode(const QString& code)
{
    // The same search over the codes. "UK" is found at 3, while "uk", "EN" and an empty text give
    // nullopt, so the caller has to choose a language of its own for them.
    for (int i = 0; i < 4; ++i) {
        if (codes()[i] == code)
            return static_cast<Language>(i);
    }
    return std::nullopt;
}

// The index is not checked: a Language made by a cast from a number outside 0 to 3 would read past
// the array.
QString languageName(Language language) { return names()[static_cast<int>(language)]; }
QString languageCode(Language language) { return codes()[static_cast<int>(language)]; }

const WizardTexts& wizardTexts(Language language)
{
    // All four sets are built at the first call, whichever language is asked for, and stay until
    // the program ends. The returned reference therefore remains valid and can be kept. The order
    // of the calls in this list must be that of Language.
    static const std::array<WizardTexts, 4> all{german(), french(), dutch(), english()};
    return all[static_cast<int>(language)];
}

const PurgelTexts& purgelTexts(Language language)
{
    // Built once like the wizard's table. Each set is made from its own Language value, but it is
    // still found by its place in this list, so a swap here would hand out the wrong language.
    static const std::array<PurgelTexts, 4> all{purgel(Language::DE), purgel(Language::FR), purgel(Language::NL),
                                                purgel(Language::UK)};
    return all[static_cast<int>(language)];
}

QString purgelQuestionText(const PurgelTexts& texts, const QString& folder, const QString& startedFrom)
{
    // Question and folder are separate paragraphs, so the user sees which installation is meant
    // before agreeing.
    QString text = texts.question + QStringLiteral("\n\n") + texts.questionFolder.arg(folder);
    // The note is added only when Purgel was started from another folder. The comparison ignores
    // letter case, as Windows paths do: "C:\Lumora" and "c:\lumora" are the same folder here. An
    // empty startedFrom means there is no folder to compare with, and the note is left out. The
    // two values go in with one arg call, so a "%2" inside the first path is not replaced.
    if (!startedFrom.isEmpty() && startedFrom.compare(folder, Qt::CaseInsensitive) != 0)
        text += QStringLiteral("\n\n") + texts.otherFolder.arg(folder, startedFrom);
    return text;
}

QString purgelResultText(const PurgelTexts& texts, bool complete, const QString& folder, const QStringList& left)
{
    // The folder is named: by its own line, or by the line over what stayed in it.
    const QString named = QStringLiteral("\n\n") + texts.resultFolder.arg(folder);
    // After a complete removal `left` is not looked at, even if it holds names.
    if (complete)
        return texts.complete + named;
    QString text = texts.incomplete;
    // An incomplete removal can come with an empty list, because RemovalResult does not name the
    // manifest, the running uninstaller and the language file. The folder's own line then takes
    // the place of the list.
    if (left.isEmpty())
        return text + named;
    // Limits the message to five names however many files stayed, so that it does not grow without
    // end.
    constexpr qsizetype kMostNamed = 5;
    text += QStringLiteral("\n\n") + texts.leftIn.arg(folder);
    // The names are appended as they are and do not pass through arg, so a percent sign in a file
    // name does no harm.
    for (qsizetype i = 0; i < std::min(left.size(), kMostNamed); ++i)
        text += QLatin1Char('\n') + left[i];
    // Five entries or fewer are all named and get no closing line. With six, five are named and
    // moreOne follows. With eight, `more` gets 8 - 5 = 3, in English "… and 3 more".
    if (left.size() == kMostNamed + 1)
        text += QLatin1Char('\n') + texts.moreOne;
    else if (left.size() > kMostNamed)
        text += QLatin1Char('\n') + texts.more.arg(left.size() - kMostNamed);
    return text;
}

const QString& purgelNotFoundText()
{
    // This text exists in German only and takes no Language. The uninstaller's language is read
    // from an installation, and here none was found; German is also what installationLanguage
    // falls back on.
    static const QString text = QStringLiteral("Lumora ist auf Ihrem System nicht, oder nicht richtig installiert.\n\n"
                                               "Purgel kann nicht ausgeführt werden.");
    return text;
}

// Turns a system error number into a sentence of the given language. The reference to the set is
// needed only during the call, as the result is a QString of its own.
QString failureReason(const WizardTexts& texts, int error)
{
    switch (error) {
    case ENOSPC:
    // A used-up quota counts as a full disk: in both cases the user has to make room.
    case EDQUOT:
        return texts.diskFull;
    // A read-only file system has its own text here, apart from missing rights, whereas
    // markerFailureText puts the two together.
    case EROFS:
        return texts.readOnly;
    case EACCES:
    case EPERM:
        return texts.accessDenied;
    case EEXIST:
        return texts.nameTaken;
    case ENOENT:
        return texts.missing;
    // Any other number, also 0, gives an empty text. The caller must be ready for that and show
    // its message without a reason.
    default:
        return QString();
    }
}

} // namespace install
