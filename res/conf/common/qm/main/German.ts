<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainView</name>
    <message>
        <source>These files could not be opened:</source>
        <translation>Diese Dateien konnten nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Startup Page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF öffnen</translation>
    </message>
    <message>
        <source>Open Tabs</source>
        <translation>Geöffnete Tabs</translation>
    </message>
    <message>
        <source>Do you want to close all tabs or the current tab?</source>
        <translation>Möchten Sie alle Tabs oder nur den aktuellen Tab schließen?</translation>
    </message>
    <message>
        <source>Always close all tabs</source>
        <translation>Immer alle Tabs schließen</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>Aktuellen Tab schließen</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Alle Tabs schließen</translation>
    </message>
    <message>
        <source>Do you want to set %1 as your default PDF viewer?</source>
        <translation>Möchten Sie %1 als Standard-PDF-Betrachter festlegen?</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Shortcut already exists.</source>
        <translation>Die Verknüpfung ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Shortcut successfully created!</source>
        <translation>Die Verknüpfung wurde erstellt!</translation>
    </message>
    <message>
        <source>Failed to create shortcuts.</source>
        <translation>Die Verknüpfung konnte nicht erstellt werden.</translation>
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
        <source>Unsupported file format.</source>
        <translation>Nicht unterstütztes Dateiformat.</translation>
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
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist. It might have been moved or deleted.</source>
        <translation>Die Datei „%1“ existiert nicht. Sie wurde möglicherweise verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file on this computer. Only local files can be opened.</source>
        <translation>„%1“ ist keine Datei auf diesem Computer. Es können nur lokale Dateien geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Two Steps to Set %1 as the Default PDF Viewer</source>
        <translation>In zwei Schritten %1 als Standard-PDF-Betrachter festlegen</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Schritt 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Schritt 2</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>Click %1 below, and %2 becomes the program that opens PDF files.</source>
        <translation>Klicken Sie unten auf %1, dann öffnet %2 Ihre PDF-Dateien.</translation>
    </message>
    <message>
        <source>If PDF files still open elsewhere, right-click one in your file manager, choose %1, select %2 and click %3.</source>
        <translation>Öffnen sich PDF-Dateien weiterhin in einem anderen Programm, klicken Sie im Dateimanager mit der rechten Maustaste auf eine davon, wählen Sie %1, dann %2 und klicken Sie auf %3.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Recents</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF erstellen</translation>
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
        <source>Open File Location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Dokumenteigenschaften</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>In neuem Fenster öffnen</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>Andere Tabs schließen</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Alle Tabs schließen</translation>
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
    <message>
        <source>Create Desktop Shortcut</source>
        <translation>Desktop-Verknüpfung erstellen</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Support Center</source>
        <translation>Support-Center</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>%1 could not be set as the default PDF viewer</source>
        <translation>%1 konnte nicht als Standard-PDF-Viewer festgelegt werden</translation>
    </message>
    <message>
        <source>The desktop did not accept the change. In your file manager, right-click a PDF file, choose %1 and select %2.</source>
        <translation>Die Arbeitsumgebung hat die Änderung nicht übernommen. Klicken Sie im Dateimanager mit der rechten Maustaste auf eine PDF-Datei, wählen Sie %1 und dann %2.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Der Link konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Reset Form</source>
        <translation>Formular zurücksetzen</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 (new document)</source>
        <translation>%1 (neues Dokument)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in %1 documents.</source>
        <translation>Korvan wurde mit ungespeicherten Änderungen in %1 Dokumenten beendet.</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in one document.</source>
        <translation>Korvan wurde mit ungespeicherten Änderungen in einem Dokument beendet.</translation>
    </message>
    <message>
        <source>Choose Each</source>
        <translation>Einzeln wählen</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of this document?</source>
        <translation>Die nicht gespeicherten Änderungen dieses Dokuments wiederherstellen?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved or deleted after Korvan was closed. Its unsaved changes are restored as a new document: saving it asks where to keep it.</source>
        <translation>„%1“ wurde verschoben oder gelöscht, nachdem Korvan beendet wurde. Die nicht gespeicherten Änderungen werden als neues Dokument wiederhergestellt: Beim Speichern wird gefragt, wo es abgelegt werden soll.</translation>
    </message>
    <message>
        <source>The unsaved changes of &quot;%1&quot; could not be restored.</source>
        <translation>Die nicht gespeicherten Änderungen von „%1“ konnten nicht wiederhergestellt werden.</translation>
    </message>
</context>
</TS>
