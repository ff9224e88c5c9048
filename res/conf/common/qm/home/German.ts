<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CFileListDelegate</name>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
</context>
<context>
    <name>CFileListView</name>
    <message>
        <source>Failed to Open</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Die Datei wurde möglicherweise verschoben, beschädigt oder gelöscht.</translation>
    </message>
    <message>
        <source>The file is open</source>
        <translation>Die Datei ist geöffnet</translation>
    </message>
    <message>
        <source>Close the document before renaming it.</source>
        <translation>Schließen Sie das Dokument, bevor Sie es umbenennen.</translation>
    </message>
    <message>
        <source>Rename is not available yet</source>
        <translation>Umbenennen ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>This version cannot rename files from the recent list.</source>
        <translation>Diese Version kann Dateien aus der Liste der letzten Dateien nicht umbenennen.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Popular Tools</source>
        <translation>Beliebte Werkzeuge</translation>
    </message>
    <message>
        <source>You've gone Incognito</source>
        <translation>Sie sind im Inkognito-Modus</translation>
    </message>
    <message>
        <source>The history of the files you have viewed will not be saved.</source>
        <translation>Der Verlauf der angesehenen Dateien wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF öffnen</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>PDF bearbeiten</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF effortlessly</source>
        <translation>Text, Bilder und Links in Ihrem PDF mühelos bearbeiten</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Batch convert PDFs to Word, Excel, PowerPoint, images, etc.</source>
        <translation>PDFs stapelweise in Word, Excel, PowerPoint, Bilder usw. umwandeln</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>PDF komprimieren</translation>
    </message>
    <message>
        <source>Reduce your PDF file size without losing quality.</source>
        <translation>Verkleinern Sie Ihre PDF-Datei ohne Qualitätsverlust.</translation>
    </message>
    <message>
        <source>Create a Blank Page PDF in a second</source>
        <translation>Ein leeres PDF in Sekunden erstellen</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>PDF drucken</translation>
    </message>
    <message>
        <source>Print your PDF document quickly and easily</source>
        <translation>Drucken Sie Ihr PDF-Dokument schnell und einfach</translation>
    </message>
    <message>
        <source>Organize PDFs</source>
        <translation>PDFs organisieren</translation>
    </message>
    <message>
        <source>Simply sort, add, delete PDF pages and etc.</source>
        <translation>PDF-Seiten einfach sortieren, hinzufügen, löschen usw.</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>PDF verschlüsseln</translation>
    </message>
    <message>
        <source>Password protect your PDF from unauthorized access</source>
        <translation>Schützen Sie Ihr PDF mit einem Kennwort vor unbefugtem Zugriff</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Aus Liste entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>RecentPage</name>
    <message>
        <source>Recents</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Files you have recently viewed or worked with will be listed here</source>
        <translation>Hier werden Dateien angezeigt, die Sie kürzlich angesehen oder bearbeitet haben</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF öffnen</translation>
    </message>
    <message>
        <source>Incognito Mode</source>
        <translation>Inkognito-Modus</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Are you sure to clear all the records?</source>
        <translation>Möchten Sie wirklich alle Einträge löschen?</translation>
    </message>
</context>
<context>
    <name>CToolItem</name>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
</context>
</TS>
