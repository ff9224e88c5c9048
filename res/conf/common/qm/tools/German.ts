<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>The plugin cannot be installed: its file %1 is missing. Build the program again (./run.sh builds it) or reinstall it.</source>
        <translation>Das Plugin kann nicht installiert werden: Seine Datei %1 fehlt. Erstellen Sie das Programm neu (./run.sh erstellt sie) oder installieren Sie es neu.</translation>
    </message>
    <message>
        <source>Failed to open the following files</source>
        <translation>Die folgenden Dateien konnten nicht geöffnet werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Drag &amp; drop files here or click to open</source>
        <translation>Dateien hierher ziehen oder zum Öffnen klicken</translation>
    </message>
    <message>
        <source>Supports converting Word, Excel, and PowerPoint to PDF.</source>
        <translation>Unterstützt die Konvertierung von Word, Excel und PowerPoint in PDF.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Size (Before | After)</source>
        <translation>Größe (vorher | nachher)</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Seitenbereich</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Komprimierungsstufe</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Less quality, high compression</source>
        <translation>Geringere Qualität, starke Komprimierung</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Good quality, good compression</source>
        <translation>Gute Qualität, gute Komprimierung</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High quality, less compression</source>
        <translation>Hohe Qualität, geringe Komprimierung</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>All Pages as One Image</source>
        <translation>Alle Seiten als ein Bild</translation>
    </message>
    <message>
        <source>Each Page as An Image</source>
        <translation>Jede Seite als Bild</translation>
    </message>
    <message>
        <source>Compressed (72 DPI)</source>
        <translation>Komprimiert (72 DPI)</translation>
    </message>
    <message>
        <source>Standard (96 DPI)</source>
        <translation>Standard (96 DPI)</translation>
    </message>
    <message>
        <source>High (200 DPI)</source>
        <translation>Hoch (200 DPI)</translation>
    </message>
    <message>
        <source>HD (300 DPI)</source>
        <translation>HD (300 DPI)</translation>
    </message>
    <message>
        <source>Ultra HD (600 DPI)</source>
        <translation>Ultra HD (600 DPI)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Same as source file</source>
        <translation>Wie Quelldatei</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Converting, please wait...</source>
        <translation>Wird konvertiert, bitte warten...</translation>
    </message>
    <message>
        <source>Are you sure to clear the selected files?</source>
        <translation>Möchten Sie die ausgewählten Dateien wirklich entfernen?</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Die Datei wurde möglicherweise verschoben, beschädigt oder gelöscht.</translation>
    </message>
    <message>
        <source>Please select at least a file.</source>
        <translation>Bitte wählen Sie mindestens eine Datei aus.</translation>
    </message>
    <message>
        <source>Please select at least 2 files to continue.</source>
        <translation>Bitte wählen Sie mindestens 2 Dateien aus, um fortzufahren.</translation>
    </message>
    <message>
        <source>Task in Progress</source>
        <translation>Aufgabe läuft</translation>
    </message>
    <message>
        <source>Your task isn't complete yet. Are you sure you want to cancel the process?</source>
        <translation>Ihre Aufgabe ist noch nicht abgeschlossen. Möchten Sie den Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Cancel Process</source>
        <translation>Vorgang abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Welcome to %1 Converter</source>
        <translation>Willkommen beim %1 Konverter</translation>
    </message>
    <message>
        <source>Batch process your PDFs for helping you work better and faster.</source>
        <translation>Bearbeiten Sie Ihre PDFs stapelweise und arbeiten Sie besser und schneller.</translation>
    </message>
    <message>
        <source>Convert from PDF</source>
        <translation>Aus PDF konvertieren</translation>
    </message>
    <message>
        <source>Convert to PDF</source>
        <translation>In PDF konvertieren</translation>
    </message>
    <message>
        <source>PDF Tools</source>
        <translation>PDF-Werkzeuge</translation>
    </message>
    <message>
        <source>PDF to Word</source>
        <translation>PDF in Word</translation>
    </message>
    <message>
        <source>PDF to Excel</source>
        <translation>PDF in Excel</translation>
    </message>
    <message>
        <source>PDF to Powerpoint</source>
        <translation>PDF in PowerPoint</translation>
    </message>
    <message>
        <source>PDF to Image</source>
        <translation>PDF in Bild</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office in PDF</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>Bild in PDF</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>PDF komprimieren</translation>
    </message>
    <message>
        <source>Merge PDF</source>
        <translation>PDF zusammenführen</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>PDF teilen</translation>
    </message>
    <message>
        <source>%1 images added</source>
        <translation>%1 Bilder hinzugefügt</translation>
    </message>
    <message>
        <source>Are you sure to clear all images?</source>
        <translation>Möchten Sie wirklich alle Bilder entfernen?</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>Seitenverhältnis entsperren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Each Image as A PDF</source>
        <translation>Jedes Bild als PDF</translation>
    </message>
    <message>
        <source>All Images as One PDF</source>
        <translation>Alle Bilder als ein PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>A4 Portrait</source>
        <translation>A4 Hochformat</translation>
    </message>
    <message>
        <source>A4 Landscape</source>
        <translation>A4 Querformat</translation>
    </message>
    <message>
        <source>The plugin is required for conversion. Please download and install it to ensure the converter works properly.</source>
        <translation>Für die Konvertierung wird das Plug-in benötigt. Bitte laden Sie es herunter und installieren Sie es, damit der Konverter richtig funktioniert.</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>Plug-in installieren</translation>
    </message>
    <message>
        <source>The new version of the conversion plugin is available. Please update it to ensure the converter works properly.</source>
        <translation>Eine neue Version des Konvertierungs-Plug-ins ist verfügbar. Bitte aktualisieren Sie es, damit der Konverter richtig funktioniert.</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>Plug-in aktualisieren</translation>
    </message>
    <message>
        <source>Downloading the plugin, please wait...</source>
        <translation>Das Plug-in wird heruntergeladen, bitte warten...</translation>
    </message>
    <message>
        <source>%1 Converter Plugin</source>
        <translation>%1 Konverter-Plug-in</translation>
    </message>
    <message>
        <source>The downloaded plugin could not be verified or unpacked. Your installed plugin was left as it was. Please try again.</source>
        <translation>Das heruntergeladene Plug-in konnte nicht geprüft oder entpackt werden. Ihr installiertes Plug-in bleibt unverändert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to download, network error, please check your network connection.</source>
        <translation>Download fehlgeschlagen, Netzwerkfehler. Bitte prüfen Sie Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Split by Pages Per File</source>
        <translation>Nach Seiten pro Datei teilen</translation>
    </message>
    <message>
        <source>Split by Number of Files</source>
        <translation>Nach Anzahl der Dateien teilen</translation>
    </message>
    <message>
        <source>pages per file</source>
        <translation>Seiten pro Datei</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>eg. 1-2,3-6,21-110</source>
        <translation>z. B. 1-2,3-6,21-110</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>In Word</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>In Excel</translation>
    </message>
    <message>
        <source>To PowerPoint</source>
        <translation>In PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>In Bild</translation>
    </message>
    <message>
        <source>Your tasks are still in progress. Please wait for them to complete or cancel them before closing the window.</source>
        <translation>Ihre Aufgaben laufen noch. Bitte warten Sie, bis sie abgeschlossen sind, oder brechen Sie sie ab, bevor Sie das Fenster schließen.</translation>
    </message>
    <message>
        <source>Download Not Finished</source>
        <translation>Download nicht abgeschlossen</translation>
    </message>
    <message>
        <source>The plugin isn't fully downloaded yet. Are you sure to cancel it?</source>
        <translation>Das Plug-in ist noch nicht vollständig heruntergeladen. Möchten Sie den Download wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Abbrechen und schließen</translation>
    </message>
    <message>
        <source>Continue Download</source>
        <translation>Download fortsetzen</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Der Dateiname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>First Added First</source>
        <translation>Zuerst hinzugefügte zuerst</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A bis Z</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>Kleinste zuerst</translation>
    </message>
    <message>
        <source>Last Added First</source>
        <translation>Zuletzt hinzugefügte zuerst</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Z to A</source>
        <translation>Z bis A</translation>
    </message>
    <message>
        <source>Largest First</source>
        <translation>Größte zuerst</translation>
    </message>
    <message>
        <source>No program on this system opened %1.</source>
        <translation>Kein Programm auf diesem System hat %1 geöffnet.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Choose a folder for the converted files.</source>
        <translation>Wählen Sie einen Ordner für die umgewandelten Dateien.</translation>
    </message>
    <message>
        <source>No pages were given to split by.</source>
        <translation>Es wurden keine Seiten zum Teilen angegeben.</translation>
    </message>
    <message>
        <source>The converter could not be started.</source>
        <translation>Der Konverter konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The converter stopped without saying why.</source>
        <translation>Der Konverter wurde ohne Angabe eines Grundes beendet.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to. Choose another folder.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Der Ordner %1 existiert nicht und kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>Diese Dateien wurden nicht umgewandelt:</translation>
    </message>
    <message>
        <source>This tool cannot convert this file.</source>
        <translation>Dieses Werkzeug kann diese Datei nicht umwandeln.</translation>
    </message>
</context>
</TS>
