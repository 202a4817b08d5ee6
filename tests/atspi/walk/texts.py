"""The programs' own texts the walk looks for, by language: menus and items it leaves alone, the
buttons and menu items its steps use, the roles a command that edits puts the focus into.
"""




# What the menu walk leaves alone: items that end the program (the last step ends it by its
# keys), that the steps run (New, Modify, Delete), that open the system's file dialog or a
# document in another program, or that change the main window in place; and the submenus
# of skins, languages, printouts (the system's print dialog) and the formula a calculator
# shows.
MENU_ITEMS_LEFT = {
    "DE": {"Beenden", "Neu", "Ändern", "Löschen", "Datenblatt speichern", "Hilfe", "verwendete Abkürzungen",
           "Info Verzeichnis öffnen", "Bauteilliste", "Zurücksetzen", "nur vorhandene Typen anzeigen"},
    "UK": {"Exit", "New", "Modify", "Delete", "Store datasheet", "Help", "Abbreviations",
           "Open information directory", "Component list", "Reset", "nur vorhandene Typen anzeigen"},
}
MENUS_LEFT = {"DE": {"Skin", "Skins", "Sprache", "Drucken", "Formel"},
              "UK": {"Skin", "Skins", "Language", "Print", "Formula"}}
EXIT = {"DE": "Beenden", "UK": "Exit"}
# The language menu, and its item for each language (compared regardless of case).
LANGUAGE_MENUS = {"Sprache", "Language"}
LANGUAGE_ITEMS = {"DE": "deutsch", "UK": "english"}


# The roles of the controls a command that edits a record puts the focus into.
FIELD_ROLES = {"text", "entry", "combo box", "spin button", "password text", "radio button", "check box"}


# Menu and button texts by language.
MODIFY = {"DE": "Ändern", "UK": "Modify"}
DELETE = {"DE": "Löschen", "UK": "Delete"}
NEW = {"DE": "Neu", "UK": "New"}
NEXT_TYPE = {"DE": "Nächster Typ", "UK": "Next type"}
# The menu item that shows and hides a database's list of all its types.
COMPONENT_LIST = {"DE": "Bauteilliste", "UK": "Component list"}
CANCEL = {"DE": "Abbrechen", "UK": "Cancel"}
YES = {"DE": "Ja", "UK": "Yes"}
NO = {"DE": "Nein", "UK": "No"}
# The uninstaller's button that goes on to its question.
PURGEL_GO = {"DE": "Weiter", "UK": "Next"}
# The buttons that close a window when Escape does not: the walk goes on after a failure.
CLOSERS = {"OK", "Abbrechen", "Cancel", "Schließen", "Close", "Nein", "No"}


# The regulator tool's calculate buttons; the Ohm's-law tool's formula menu.
CALCULATE = {"DE": ("R Berechnen", "Uout Berechnen"), "UK": ("R Calculation", "Uout Calculation")}
FORMULA_MENU = {"DE": "Formel", "UK": "Formula"}
# What the walk types into a calculator's empty box.
TYPED_VALUE = "10"


HIT_LIST_FRAME = {"DE": "Parametersuche - Optionen", "UK": "Parameter search - Options"}
PARAMETER_SEARCH = {"DE": "Parametersuche", "UK": "Parameter search"}
