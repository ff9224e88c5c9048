<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BlankOption</name>
    <message>
        <source>Blank PDF</source>
        <translation>Leeres PDF</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Feste Größe</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Seitenverhältnis entsperren</translation>
    </message>
</context>
<context>
    <name>DisplayOption</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Default Page View</source>
        <translation>Standard-Seitenansicht</translation>
    </message>
    <message>
        <source>Default Page Layout</source>
        <translation>Standard-Seitenlayout</translation>
    </message>
    <message>
        <source>Default Cursor</source>
        <translation>Standard-Zeiger</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Seitenhöhe</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Einzelseite</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Einzelseite fortlaufend</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Doppelseite</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Doppelseite fortlaufend</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
</context>
<context>
    <name>GeneralOption</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Set %1 as default PDF reader</source>
        <translation>%1 als Standard-PDF-Reader festlegen</translation>
    </message>
    <message>
        <source>Quit program when all windows are closed</source>
        <translation>Programm beenden, wenn alle Fenster geschlossen sind</translation>
    </message>
    <message>
        <source>Restore last view settings when reopening documents</source>
        <translation>Letzte Ansicht beim erneuten Öffnen von Dokumenten wiederherstellen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Display Language</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Systemeinstellung</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>SettingOption</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Blank PDF</source>
        <translation>Leeres PDF</translation>
    </message>
</context>
</TS>
