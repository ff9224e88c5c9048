<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>Dieser Druckauftrag benötigt etwa %1 MB in %2, dort sind aber nur %3 MB frei. Geben Sie Speicherplatz frei oder drucken Sie weniger Seiten und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>Das Dokument mit seinen Änderungen konnte nicht für den Druck vorbereitet werden. Speichern Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here. Do you want to replace its version with this document?</source>
        <translation>Ein anderes Programm hat „%1“ überschrieben, seit die Datei hier geöffnet wurde. Möchten Sie dessen Fassung durch dieses Dokument ersetzen?</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>Suchen nach...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Ungerade Seiten</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Gerade Seiten</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>Seitenzahl oder Seitenbereich eingeben, zum Beispiel 1,3,5,7-10</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>Bitte geben Sie eine gültige Seitenzahl oder einen gültigen Seitenbereich ein.</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>Ursprüngliche Seitengröße</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>Seite anpassen</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Feste Größe</translation>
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
        <source>Page Range</source>
        <translation>Seitenbereich</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>Vorschau:</translation>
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
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>Bitte geben Sie eine Breite und eine Höhe von 1 bis %1 mm ein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Split Page</source>
        <translation>Seite teilen</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly horizontally</source>
        <translation>Horizontale Teilungslinien gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>Vertikale Teilungslinien gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Delete the splitting line</source>
        <translation>Teilungslinie löschen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>Teilungslinie</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Horizontale Linie hinzufügen</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Vertikale Linie hinzufügen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>Originalseite nach dem Teilen behalten</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>Sie können höchstens 10 horizontale oder vertikale Linien hinzufügen</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Dokumenteigenschaften</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>PDF Producer</source>
        <translation>PDF-Produzent</translation>
    </message>
    <message>
        <source>PDF Version</source>
        <translation>PDF-Version</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Number of Pages</source>
        <translation>Seitenanzahl</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Gehe zu Seite</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Unsichtbar</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienart</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstreichen</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Benutzerdefinierte Farbe</translation>
    </message>
    <message>
        <source>Go to a Page View</source>
        <translation>Zu einer Seitenansicht springen</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>Seite auswählen</translation>
    </message>
    <message>
        <source>Open a Web Page</source>
        <translation>Webseite öffnen</translation>
    </message>
    <message>
        <source>Enter the URL</source>
        <translation>URL eingeben</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Scroll to select the page view</source>
        <translation>Blättern Sie, um die Seitenansicht auszuwählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Please enter the password to open</source>
        <translation>Bitte geben Sie das Kennwort zum Öffnen ein</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Kennwort eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Kennwort</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Sticky Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Bild ersetzen</translation>
    </message>
    <message>
        <source>Save Image as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchstreichen</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>The attachment list is not available in this version.</source>
        <translation>Die Anhangsliste ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Adding bookmarks is not available in this version.</source>
        <translation>Das Hinzufügen von Lesezeichen ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>This document has no bookmarks.</source>
        <translation>Dieses Dokument hat keine Lesezeichen.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>The annotation list is not available in this version.</source>
        <translation>Die Kommentarliste ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Organising pages is not available in this version.</source>
        <translation>Das Organisieren von Seiten ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Select an image or a text block in content editing to see its properties here. Editing them is not available in this version.</source>
        <translation>Wählen Sie beim Bearbeiten von Inhalten ein Bild oder einen Textblock aus, um hier seine Eigenschaften zu sehen. Das Bearbeiten der Eigenschaften ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>Page thumbnails are not available in this version.</source>
        <translation>Seitenminiaturen sind in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Search with Google</source>
        <translation>Mit Google suchen</translation>
    </message>
    <message>
        <source>Search with Baidu</source>
        <translation>Mit Baidu suchen</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>Lesezeichen umbenennen</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>Lesezeichen löschen</translation>
    </message>
    <message>
        <source>Clear All Bookmarks</source>
        <translation>Alle Lesezeichen löschen</translation>
    </message>
    <message>
        <source>No bookmarks</source>
        <translation>Keine Lesezeichen</translation>
    </message>
    <message>
        <source>Bookmarks on the file will be listed here</source>
        <translation>Die Lesezeichen der Datei werden hier aufgelistet</translation>
    </message>
    <message>
        <source>Add Sub-bookmark</source>
        <translation>Unterlesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Set Destination</source>
        <translation>Ziel festlegen</translation>
    </message>
    <message>
        <source>Expand All Bookmarks</source>
        <translation>Alle Lesezeichen erweitern</translation>
    </message>
    <message>
        <source>Collapse All Bookmarks</source>
        <translation>Alle Lesezeichen reduzieren</translation>
    </message>
    <message>
        <source>Are you sure to clear all bookmarks?</source>
        <translation>Möchten Sie wirklich alle Lesezeichen löschen?</translation>
    </message>
    <message>
        <source>Are you sure to set the current position as the bookmark destination?</source>
        <translation>Möchten Sie wirklich die aktuelle Position als Ziel des Lesezeichens festlegen?</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>PDF bearbeiten</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Page Display</source>
        <translation>Seitenanzeige</translation>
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
        <translation>Zwei Seiten</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Zwei Seiten fortlaufend</translation>
    </message>
    <message>
        <source>Separate Cover Page</source>
        <translation>Deckblatt separat</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Link hinzufügen</translation>
    </message>
    <message>
        <source>Exit Editing</source>
        <translation>Bearbeitung beenden</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>Link bearbeiten</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <translation>Linkadresse kopieren</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Failed to open, unsupported file format.</source>
        <translation>Öffnen fehlgeschlagen, nicht unterstütztes Dateiformat.</translation>
    </message>
    <message>
        <source>The size of the attachment cannot exceed %1.</source>
        <translation>Der Anhang darf nicht größer als %1 sein.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Open Link:</source>
        <translation>Link öffnen:</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>Datei öffnen:</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot; before closing?</source>
        <translation>Möchten Sie die Änderungen an „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The changes were saved, but the document could not be opened again. Close this tab and open the file again.</source>
        <translation>Die Änderungen wurden gespeichert, aber das Dokument konnte nicht erneut geöffnet werden. Schließen Sie diesen Tab und öffnen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>The file is read-only or in use by another application. Please save as a new copy to keep the changes.</source>
        <translation>Die Datei ist schreibgeschützt oder wird von einer anderen Anwendung verwendet. Speichern Sie eine neue Kopie, um die Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>Please save your changes before printing.</source>
        <translation>Bitte speichern Sie Ihre Änderungen vor dem Drucken.</translation>
    </message>
    <message>
        <source>Please save your changes first: this tool works on the saved file.</source>
        <translation>Bitte speichern Sie zuerst Ihre Änderungen: Dieses Werkzeug arbeitet mit der gespeicherten Datei.</translation>
    </message>
    <message>
        <source>Printing is not available in this version.</source>
        <translation>Drucken ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>The document is trying to open &quot;%1&quot;. Do you allow this action?</source>
        <translation>Das Dokument versucht, „%1“ zu öffnen. Möchten Sie dies zulassen?</translation>
    </message>
    <message>
        <source>Don&apos;t Open</source>
        <translation>Nicht öffnen</translation>
    </message>
    <message>
        <source>Only web and mail links can be opened from a document.</source>
        <translation>Aus einem Dokument können nur Web- und E-Mail-Links geöffnet werden.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Der Link konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Printing is not available: its library could not be loaded.</source>
        <translation>Drucken ist nicht verfügbar: Die Druckbibliothek konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The file you are trying to open doesn&apos;t exist.</source>
        <translation>Die Datei, die Sie öffnen möchten, existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or script and cannot be opened from a document.</source>
        <translation>„%1“ ist ein Programm oder Skript und kann nicht aus einem Dokument geöffnet werden.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; you&apos;re trying to open might contain programs, marcos, or viruses that could potentially harm your computer. Open the file only if you are sure it&apos;s safe.</source>
        <translation>Die Datei „%1“, die Sie öffnen möchten, könnte Programme, Makros oder Viren enthalten, die Ihrem Computer schaden können. Öffnen Sie die Datei nur, wenn Sie sicher sind, dass sie unbedenklich ist.</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Bilddateien (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Collaspe the left panel. To expand, move the mouse to the left and click the expansion button.</source>
        <translation>Linken Bereich ausblenden. Zum Einblenden die Maus nach links bewegen und auf die Schaltfläche zum Erweitern klicken.</translation>
    </message>
    <message>
        <source>Display the left panel</source>
        <translation>Linken Bereich anzeigen</translation>
    </message>
    <message>
        <source>Collaspe the right panel. To expand, move the mouse to the right and click the expansion button.</source>
        <translation>Rechten Bereich ausblenden. Zum Einblenden die Maus nach rechts bewegen und auf die Schaltfläche zum Erweitern klicken.</translation>
    </message>
    <message>
        <source>Display the right panel</source>
        <translation>Rechten Bereich anzeigen</translation>
    </message>
    <message>
        <source>Page View</source>
        <translation>Seitenansicht</translation>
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
        <source>Please enter the permission password</source>
        <translation>Bitte geben Sie das Berechtigungskennwort ein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by password</source>
        <translation>„%1“ ist durch ein Kennwort geschützt</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Connected Lines</source>
        <translation>Verbundene Linien</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Kommentieren</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Schützen</translation>
    </message>
    <message>
        <source>Rotate View</source>
        <translation>Ansicht drehen</translation>
    </message>
    <message>
        <source>Full-screen Read Mode</source>
        <translation>Vollbild-Lesemodus</translation>
    </message>
    <message>
        <source>Press %1 to exit Full-screen Read Mode</source>
        <translation>Drücken Sie %1, um den Vollbild-Lesemodus zu beenden</translation>
    </message>
    <message>
        <source>Area Highlight</source>
        <translation>Bereich hervorheben</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>Wellenlinie</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Schreibmaschine</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Show or hide all annotations in the PDF</source>
        <translation>Alle Kommentare im PDF ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Minimize Toolbar</source>
        <translation>Symbolleiste minimieren</translation>
    </message>
    <message>
        <source>Expand the bottom panel</source>
        <translation>Unteren Bereich einblenden</translation>
    </message>
    <message>
        <source>Rotate View Right</source>
        <translation>Ansicht nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate View Left</source>
        <translation>Ansicht nach links drehen</translation>
    </message>
    <message>
        <source>This is a scanned PDF and cannot be searched or edited</source>
        <translation>Dies ist ein gescanntes PDF, das nicht durchsucht oder bearbeitet werden kann</translation>
    </message>
    <message>
        <source>The document is protected by password, enter the permission password to enable editing.</source>
        <translation>Das Dokument ist durch ein Kennwort geschützt. Geben Sie das Berechtigungskennwort ein, um die Bearbeitung zu aktivieren.</translation>
    </message>
    <message>
        <source>Enable Editing</source>
        <translation>Bearbeitung aktivieren</translation>
    </message>
    <message>
        <source>Enter page number</source>
        <translation>Seitenzahl eingeben</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the left</source>
        <translation>PDF-Seite um 90 Grad nach links drehen</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the right</source>
        <translation>PDF-Seite um 90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>Remove pages from the PDF</source>
        <translation>Seiten aus dem PDF entfernen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert a blank PDF page into the current document</source>
        <translation>Eine leere PDF-Seite in das aktuelle Dokument einfügen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Split a PDF file into multiple PDFs or divide a PDF page into several parts.</source>
        <translation>Eine PDF-Datei in mehrere PDFs aufteilen oder eine PDF-Seite in mehrere Teile teilen.</translation>
    </message>
    <message>
        <source>Resize the page of your PDF</source>
        <translation>Seitengröße Ihres PDFs ändern</translation>
    </message>
    <message>
        <source>Reverse Pages</source>
        <translation>Seiten umkehren</translation>
    </message>
    <message>
        <source>Reverse the order of the pages in your PDF</source>
        <translation>Reihenfolge der Seiten im PDF umkehren</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Combine multiple PDF files into a single PDF in your desired order.</source>
        <translation>Mehrere PDF-Dateien in gewünschter Reihenfolge zu einem PDF zusammenführen.</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>PDF teilen</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Set a password on your PDF to prevent unauthorized access</source>
        <translation>Ein Kennwort für Ihr PDF festlegen, um unbefugten Zugriff zu verhindern</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>Remove the password from the current PDF</source>
        <translation>Kennwort aus dem aktuellen PDF entfernen</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF</source>
        <translation>Text, Bilder und Links in Ihrem PDF bearbeiten</translation>
    </message>
    <message>
        <source>Insert a text box into your current PDF</source>
        <translation>Ein Textfeld in Ihr aktuelles PDF einfügen</translation>
    </message>
    <message>
        <source>Insert an image into your current PDF</source>
        <translation>Ein Bild in Ihr aktuelles PDF einfügen</translation>
    </message>
    <message>
        <source>Add or delete all links in your PDF</source>
        <translation>Links in Ihrem PDF hinzufügen oder alle löschen</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Reduce the size of your PDF document without losing quality.</source>
        <translation>Die Größe Ihres PDF-Dokuments ohne Qualitätsverlust verringern.</translation>
    </message>
    <message>
        <source>Delete All Links</source>
        <translation>Alle Links löschen</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>Alles bearbeiten</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Edit Links</source>
        <translation>Links bearbeiten</translation>
    </message>
    <message>
        <source>Exit Editing Mode</source>
        <translation>Bearbeitungsmodus beenden</translation>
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
        <source>To Powerpoint</source>
        <translation>In PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>In Bild</translation>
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
        <source>Batch Process</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Are you sure to delete all links in this PDF file?</source>
        <translation>Möchten Sie wirklich alle Links in dieser PDF-Datei löschen?</translation>
    </message>
    <message>
        <source>Permission denied for text copy</source>
        <translation>Kopieren von Text nicht erlaubt</translation>
    </message>
    <!-- Rename, encrypt and remove-password dialogs and commands. -->
    <message>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Der Dateiname darf nicht leer sein</translation>
    </message>
    <message>
        <source>The file name already exists</source>
        <translation>Der Dateiname existiert bereits</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Umbenennen fehlgeschlagen, die Datei ist möglicherweise geöffnet, belegt oder beschädigt</translation>
    </message>
    <message>
        <source>Please enter the password of "%1" to decrypt</source>
        <translation>Bitte geben Sie das Passwort von „%1“ zum Entschlüsseln ein</translation>
    </message>
    <message>
        <source>Don't have the permission password?</source>
        <translation>Kein Berechtigungspasswort?</translation>
    </message>
    <message>
        <source>Are you sure to remove the password of "%1"?</source>
        <translation>Möchten Sie das Passwort von „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>After clicking the %1 button, a copy file will be create to remove the password</source>
        <translation>Nach einem Klick auf %1 wird eine Kopie der Datei ohne Passwort erstellt</translation>
    </message>
    <message>
        <source>I have the permission password</source>
        <translation>Ich habe das Berechtigungspasswort</translation>
    </message>
    <message>
        <source>Printing is not allowed</source>
        <translation>Drucken nicht erlaubt</translation>
    </message>
    <message>
        <source>Allowed: Low-resolution printing</source>
        <translation>Erlaubt: Drucken in niedriger Auflösung</translation>
    </message>
    <message>
        <source>Allowed: High-resolution printing</source>
        <translation>Erlaubt: Drucken in hoher Auflösung</translation>
    </message>
    <message>
        <source>No changes allowed</source>
        <translation>Keine Änderungen erlaubt</translation>
    </message>
    <message>
        <source>Allowed: Insert, delete and rotate pages</source>
        <translation>Erlaubt: Seiten einfügen, löschen und drehen</translation>
    </message>
    <message>
        <source>Allowed: Fill forms and sign signatures</source>
        <translation>Erlaubt: Formulare ausfüllen und unterschreiben</translation>
    </message>
    <message>
        <source>Allowed: Annotate, fill forms, and sign signatures</source>
        <translation>Erlaubt: Kommentieren, Formulare ausfüllen und unterschreiben</translation>
    </message>
    <message>
        <source>Not Allowed: Extract pages</source>
        <translation>Nicht erlaubt: Seiten extrahieren</translation>
    </message>
    <message>
        <source>Changes are allowed</source>
        <translation>Änderungen erlaubt</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>Öffnungspasswort</translation>
    </message>
    <message>
        <source>Permission Password</source>
        <translation>Berechtigungspasswort</translation>
    </message>
    <message>
        <source>Print Permissions</source>
        <translation>Druckberechtigungen</translation>
    </message>
    <message>
        <source>Changes Permission</source>
        <translation>Änderungsberechtigung</translation>
    </message>
    <message>
        <source>Allow copying text, images, and others</source>
        <translation>Kopieren von Text, Bildern und anderem erlauben</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>PDF verschlüsseln</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Bitte geben Sie Ihr Passwort ein</translation>
    </message>
    <message>
        <source>The password must be 1-127 characters long</source>
        <translation>Das Passwort muss 1-127 Zeichen lang sein</translation>
    </message>
    <message>
        <source>The permission password must differ from the open password</source>
        <translation>Das Berechtigungspasswort muss sich vom Öffnungspasswort unterscheiden</translation>
    </message>
    <message>
        <source>The file may be open, occupied, or damaged</source>
        <translation>Die Datei ist möglicherweise geöffnet, belegt oder beschädigt</translation>
    </message>
    <message>
        <source>The password of the file "%1" was removed!</source>
        <translation>Das Passwort der Datei „%1“ wurde entfernt!</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the encryption.</source>
        <translation>Bitte speichern Sie Ihre Änderungen an dieser Datei vor dem Verschlüsseln.</translation>
    </message>
    <message>
        <source>Failed to Encrypt</source>
        <translation>Verschlüsseln fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to Decrypt</source>
        <translation>Entschlüsseln fehlgeschlagen</translation>
    </message>
    <message>
        <source>The copy needs a name of its own. Choose another file name.</source>
        <translation>Die Kopie braucht einen eigenen Namen. Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the decryption.</source>
        <translation>Bitte speichern Sie Ihre Änderungen an dieser Datei vor dem Entschlüsseln.</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Leere Seite einfügen</translation>
    </message>
    <message>
        <source>Please select at least 1 page to delete.</source>
        <translation>Bitte wählen Sie mindestens 1 Seite zum Löschen aus.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected pages from this file?</source>
        <translation>Möchten Sie die ausgewählten Seiten wirklich aus dieser Datei löschen?</translation>
    </message>
    <message>
        <source>Please select at least 1 page to continue.</source>
        <translation>Bitte wählen Sie mindestens 1 Seite aus, um fortzufahren.</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Are you sure to reverse all pages of this file?</source>
        <translation>Möchten Sie wirklich alle Seiten dieser Datei umkehren?</translation>
    </message>
    <message>
        <source>Are you sure to reverse the selected pages of this file?</source>
        <translation>Möchten Sie die ausgewählten Seiten dieser Datei wirklich umkehren?</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>The colour cannot be picked from the screen on this desktop.</source>
        <translation>Auf diesem Desktop kann die Farbe nicht vom Bildschirm aufgenommen werden.</translation>
    </message>
    <message>
        <source>All Pages in Range</source>
        <translation>Alle Seiten im Bereich</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>Automatisch zentrieren</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Automatisch drehen</translation>
    </message>
    <message>
        <source>Back Sides Only</source>
        <translation>Nur Rückseiten</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Bindung</translation>
    </message>
    <message>
        <source>Booklet Subset</source>
        <translation>Broschürenseiten</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Broschüre</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Beide Seiten</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>Zentimeter (cm)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>Corrupt or problematic PDF file. Unable to print.</source>
        <translation>Beschädigte oder fehlerhafte PDF-Datei. Drucken nicht möglich.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Aktuelle Seite</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Aktuelle Ansicht</translation>
    </message>
    <message>
        <source>Custom Scale</source>
        <translation>Benutzerdefinierte Skalierung</translation>
    </message>
    <message>
        <source>Even Pages in Range</source>
        <translation>Gerade Seiten im Bereich</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Flip on Long Edge</source>
        <translation>An langer Kante wenden</translation>
    </message>
    <message>
        <source>Flip on Short Edge</source>
        <translation>An kurzer Kante wenden</translation>
    </message>
    <message>
        <source>Front Sides Only</source>
        <translation>Nur Vorderseiten</translation>
    </message>
    <message>
        <source>Horizontal (Left-Right-Top-Bottom)</source>
        <translation>Horizontal (links-rechts-oben-unten)</translation>
    </message>
    <message>
        <source>Horizontal Reversed (Right-Left-Top-Bottom)</source>
        <translation>Horizontal umgekehrt (rechts-links-oben-unten)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Zoll (in)</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>No Printer Found</source>
        <translation>Kein Drucker gefunden</translation>
    </message>
    <message>
        <source>Now printing:</source>
        <translation>Wird gedruckt:</translation>
    </message>
    <message>
        <source>Odd Pages in Range</source>
        <translation>Ungerade Seiten im Bereich</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>Seitenreihenfolge</translation>
    </message>
    <message>
        <source>Page Sizing &amp; Handling</source>
        <translation>Seitengröße und -verarbeitung</translation>
    </message>
    <message>
        <source>Pages Per Sheet</source>
        <translation>Seiten pro Blatt</translation>
    </message>
    <message>
        <source>Pages to Print</source>
        <translation>Zu druckende Seiten</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Pixels (px)</source>
        <translation>Pixel (px)</translation>
    </message>
    <message>
        <source>Please connect a printer or check your system settings to continue printing.</source>
        <translation>Bitte schließen Sie einen Drucker an oder prüfen Sie Ihre Systemeinstellungen, um weiter zu drucken.</translation>
    </message>
    <message>
        <source>Print Annotations</source>
        <translation>Kommentare drucken</translation>
    </message>
    <message>
        <source>Print Page Border</source>
        <translation>Seitenrahmen drucken</translation>
    </message>
    <message>
        <source>Print as Image</source>
        <translation>Als Bild drucken</translation>
    </message>
    <message>
        <source>Print in Grayscale(B&amp;&amp;W)</source>
        <translation>In Graustufen drucken (S&amp;&amp;W)</translation>
    </message>
    <message>
        <source>Print on Both Sides of Paper</source>
        <translation>Beidseitig drucken</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>Druckfehler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Set Margins</source>
        <translation>Ränder festlegen</translation>
    </message>
    <message>
        <source>Shrink Oversized Pages</source>
        <translation>Übergroße Seiten verkleinern</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Vertical (Top-Bottom-Left-Right)</source>
        <translation>Vertikal (oben-unten-links-rechts)</translation>
    </message>
    <message>
        <source>Vertical Reversed (Top-Bottom-Right-Left)</source>
        <translation>Vertikal umgekehrt (oben-unten-rechts-links)</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>Die Datei ist kein PDF-Dokument.</translation>
    </message>
    <message>
        <source>The file is damaged and could not be repaired.</source>
        <translation>Die Datei ist beschädigt und konnte nicht repariert werden.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that it still exists and that you may read it.</source>
        <translation>Die Datei konnte nicht gelesen werden. Prüfen Sie, ob sie noch vorhanden ist und ob Sie sie lesen dürfen.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>JPG Image Files</source>
        <translation>JPG-Bilddateien</translation>
    </message>
    <message>
        <source>PNG Image Files</source>
        <translation>PNG-Bilddateien</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Choose a folder you may write to and try again.</source>
        <translation>Wählen Sie einen Ordner, in den Sie schreiben dürfen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>To PPT</source>
        <translation>In PPT</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; is not available in this version.</source>
        <translation>Das Werkzeug „%1“ ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Enter the password again</source>
        <translation>Kennwort erneut eingeben</translation>
    </message>
    <message>
        <source>The two passwords do not match. Type the same password twice.</source>
        <translation>Die beiden Kennwörter stimmen nicht überein. Geben Sie zweimal dasselbe Kennwort ein.</translation>
    </message>
    <message>
        <source>The password protection was applied and the document saved.</source>
        <translation>Der Kennwortschutz wurde angewendet und das Dokument gespeichert.</translation>
    </message>
    <message>
        <source>The password protection was removed and the document saved.</source>
        <translation>Der Kennwortschutz wurde entfernt und das Dokument gespeichert.</translation>
    </message>
    <message>
        <source>Zoom Out Thumbnails</source>
        <translation>Miniaturen verkleinern</translation>
    </message>
    <message>
        <source>Zoom In Thumbnails</source>
        <translation>Miniaturen vergrößern</translation>
    </message>
    <message>
        <source>No annotations</source>
        <translation>Keine Anmerkungen</translation>
    </message>
    <message>
        <source>Annotations on the file will be listed here</source>
        <translation>Die Anmerkungen der Datei werden hier aufgeführt</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>Anhang öffnen</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Anhang speichern</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Anhang löschen</translation>
    </message>
    <message>
        <source>Clear All Attachments</source>
        <translation>Alle Anhänge entfernen</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Keine Anhänge</translation>
    </message>
    <message>
        <source>The attachments on the file will be listed here</source>
        <translation>Die Anhänge der Datei werden hier aufgeführt</translation>
    </message>
    <message>
        <source>The attachment could not be saved to &quot;%1&quot;.</source>
        <translation>Der Anhang konnte nicht unter „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>The attachment list already contains a file named &quot;%1&quot;.</source>
        <translation>Die Anhangsliste enthält bereits eine Datei namens „%1“.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be attached.</source>
        <translation>Die Datei „%1“ konnte nicht angehängt werden.</translation>
    </message>
    <message>
        <source>Are you sure to clear all attachments on this file?</source>
        <translation>Möchten Sie wirklich alle Anhänge dieser Datei entfernen?</translation>
    </message>
    <message>
        <source>Please select an object first</source>
        <translation>Bitte wählen Sie zuerst ein Objekt aus</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>Standardgeschäft</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>Hier unterschreiben</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Schrift verkleinern</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Decrease Indent</source>
        <translation>Einzug verkleinern</translation>
    </message>
    <message>
        <source>Increase Indent</source>
        <translation>Einzug vergrößern</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Paragraph Spacing</source>
        <translation>Absatzabstand</translation>
    </message>
    <message>
        <source>Character Scale</source>
        <translation>Zeichenskalierung</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>The file turned out to be damaged after it was changed, and reading it again lost the changes. Nothing was saved; the file on disk is unchanged. Close the document without saving, open it again and make the changes once more.</source>
        <translation>Die Datei hat sich nach der Änderung als beschädigt erwiesen, und beim erneuten Lesen gingen die Änderungen verloren. Es wurde nichts gespeichert; die Datei auf dem Datenträger ist unverändert. Schließen Sie das Dokument ohne zu speichern, öffnen Sie es erneut und nehmen Sie die Änderungen noch einmal vor.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here, so this document can no longer be read from it. Nothing was saved; the file on disk is as the other program left it. Close the document without saving and open it again.</source>
        <translation>Ein anderes Programm hat „%1“ überschrieben, seit die Datei hier geöffnet wurde; dieses Dokument kann daher nicht mehr aus ihr gelesen werden. Es wurde nichts gespeichert; die Datei auf dem Datenträger ist so, wie das andere Programm sie hinterlassen hat. Schließen Sie das Dokument ohne zu speichern und öffnen Sie es erneut.</translation>
    </message>
    <message>
        <source>Another program has replaced &quot;%1&quot; since it was opened here. Do you want to replace it with this document?</source>
        <translation>Ein anderes Programm hat „%1“ ersetzt, seit die Datei hier geöffnet wurde. Möchten Sie sie durch dieses Dokument ersetzen?</translation>
    </message>
    <message>
        <source>The other program's version of the file will be lost.</source>
        <translation>Die Fassung der Datei aus dem anderen Programm geht dabei verloren.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save the file. Nothing was saved, and the file on disk is unchanged. Free some space and save again, or save a copy on another disk.</source>
        <translation>Auf dem Datenträger ist nicht genug freier Speicherplatz, um die Datei zu speichern. Es wurde nichts gespeichert, und die Datei auf dem Datenträger ist unverändert. Geben Sie Speicherplatz frei und speichern Sie erneut, oder speichern Sie eine Kopie auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close it there first, or choose another name.</source>
        <translation>„%1“ ist in einem anderen Tab geöffnet. Schließen Sie die Datei dort zuerst oder wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>This field is read-only</source>
        <translation>Dieses Feld ist schreibgeschützt</translation>
    </message>
    <message>
        <source>This text is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Dieser Text wird innerhalb eines Formularobjekts der Seite gezeichnet und kann nicht direkt bearbeitet werden</translation>
    </message>
    <message>
        <source>Backspace at the start of a text block does not join it to the text before it</source>
        <translation>Die Rücktaste am Anfang eines Textblocks verbindet ihn nicht mit dem Text davor</translation>
    </message>
    <message>
        <source>Delete at the end of a text block does not join it to the text after it</source>
        <translation>Entf am Ende eines Textblocks verbindet ihn nicht mit dem Text danach</translation>
    </message>
    <message>
        <source>Not joined: no other paragraph stands next to this one in its column</source>
        <translation>Nicht verbunden: In seiner Spalte steht kein anderer Absatz neben diesem</translation>
    </message>
    <message>
        <source>Not joined: wide space, a rule or other content lies between this paragraph and its neighbour in the column</source>
        <translation>Nicht verbunden: Zwischen diesem Absatz und seinem Nachbarn in der Spalte liegen ein großer Abstand, eine Linie oder anderer Inhalt</translation>
    </message>
    <message>
        <source>Not joined: a code listing and a paragraph of prose stay apart</source>
        <translation>Nicht verbunden: Ein Codeblock und ein Absatz Fließtext bleiben getrennt</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Nicht verbunden: Der andere Absatz wird innerhalb eines Formularobjekts der Seite gezeichnet und kann nicht direkt bearbeitet werden</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph runs right to left and cannot be edited in place</source>
        <translation>Nicht verbunden: Der andere Absatz läuft von rechts nach links und kann nicht direkt bearbeitet werden</translation>
    </message>
    <message>
        <source>Not joined: the joined paragraph would run onto other content of the page</source>
        <translation>Nicht verbunden: Der verbundene Absatz würde über anderen Inhalt der Seite laufen</translation>
    </message>
    <message>
        <source>The text now covers other content of the page: shorten it or undo</source>
        <translation>Der Text verdeckt jetzt anderen Inhalt der Seite: kürzen Sie ihn oder machen Sie die Änderung rückgängig</translation>
    </message>
    <message>
        <source>This document has fields you can fill in</source>
        <translation>Dieses Dokument enthält Felder, die Sie ausfüllen können</translation>
    </message>
    <message>
        <source>This document has fields you can fill in. Its scripts are not run: values they would calculate stay as saved.</source>
        <translation>Dieses Dokument enthält Felder, die Sie ausfüllen können. Seine Skripte werden nicht ausgeführt: Werte, die sie berechnen würden, bleiben wie gespeichert.</translation>
    </message>
    <message>
        <source>Highlight Fields</source>
        <translation>Felder hervorheben</translation>
    </message>
    <message>
        <source>Shade the fields you can fill in</source>
        <translation>Die ausfüllbaren Felder farbig hinterlegen</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot;, which this document is read from. Its changes can no longer be copied for recovery; the last recovery copy, from before, is kept and offered at the next start.</source>
        <translation>Ein anderes Programm hat „%1“ überschrieben, aus dem dieses Dokument gelesen wird. Seine Änderungen können nicht mehr für die Wiederherstellung kopiert werden; die letzte Wiederherstellungskopie von vorher bleibt erhalten und wird beim nächsten Start angeboten.</translation>
    </message>
    <message>
        <source>No recovery copy of &quot;%1&quot; could be written (the disk may be full, or its folder not writable). Until documents are saved, a crash loses their unsaved changes.</source>
        <translation>Es konnte keine Wiederherstellungskopie von „%1“ geschrieben werden (der Datenträger ist möglicherweise voll oder sein Ordner nicht beschreibbar). Bis die Dokumente gespeichert sind, gehen ihre nicht gespeicherten Änderungen bei einem Absturz verloren.</translation>
    </message>
    <message>
        <source>No font on this computer can write %1, so it was left out. Install a font that has these characters, then type them again.</source>
        <translation>Keine Schrift auf diesem Computer kann %1 darstellen, deshalb wurde es weggelassen. Installieren Sie eine Schrift mit diesen Zeichen und geben Sie sie erneut ein.</translation>
    </message>
    <message>
        <source>This text runs right to left: it cannot be edited in place.</source>
        <translation>Dieser Text läuft von rechts nach links: Er kann nicht direkt bearbeitet werden.</translation>
    </message>
</context>
</TS>
