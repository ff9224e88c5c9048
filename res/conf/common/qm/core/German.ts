<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to open the folder</source>
        <translation>Der Ordner konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file is in %1</source>
        <translation>Die Datei liegt in %1</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Nachrichtencenter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>Sprachoptionen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Not Interested</source>
        <translation>Kein Interesse</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>* Enter your email address</source>
        <translation>* Geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Write down your comments, suggestions, and questions here...</source>
        <translation>Schreiben Sie hier Ihre Kommentare, Vorschläge und Fragen...</translation>
    </message>
    <message>
        <source>Attach Log Files</source>
        <translation>Protokolldateien anhängen</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>Wird gesendet</translation>
    </message>
    <message>
        <source>Submission successful!</source>
        <translation>Erfolgreich gesendet!</translation>
    </message>
    <message>
        <source>We'll be in touch soon. %1</source>
        <translation>Wir melden uns bald bei Ihnen. %1</translation>
    </message>
    <message>
        <source>Submit another?</source>
        <translation>Weiteres senden?</translation>
    </message>
    <message>
        <source>Submission failed!</source>
        <translation>Senden fehlgeschlagen!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Network error, %1 later</source>
        <translation>Netzwerkfehler, %1 später</translation>
    </message>
    <message>
        <source>Something went wrong, please %1</source>
        <translation>Etwas ist schiefgelaufen, bitte %1</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build: it has no mail account configured.</source>
        <translation>Aus dieser Version kann kein Feedback gesendet werden: Es ist kein E-Mail-Konto eingerichtet.</translation>
    </message>
    <message>
        <source>Please detail any issues you may have encountered. This will assist in accelerating the problem-solving process.</source>
        <translation>Bitte beschreiben Sie die aufgetretenen Probleme möglichst genau. Das hilft uns, sie schneller zu lösen.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Keine Nachrichten</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>Aus dieser Version kann kein Feedback gesendet werden.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>Danke, dass Sie %1 verwenden.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>Es wird nach Updates gesucht, bitte warten...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>Sie verwenden bereits die neueste Version</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>Prüfung fehlgeschlagen, bitte überprüfen Sie Ihre Netzwerkverbindung</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>Hinweis: Sie können die neueste Version auch %1 herunterladen</translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>Update fehlgeschlagen, bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>In dieser Version ist kein Update-Dienst eingerichtet, daher kann hier nicht nach Updates gesucht werden.</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>Das Update wurde heruntergeladen und geprüft. Sein Ordner ist jetzt geöffnet: Installieren Sie das Paket und starten Sie %1 dann neu.</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>Dieses Update kann nicht geprüft werden und wurde daher nicht heruntergeladen. Bitte laden Sie es von der Website herunter.</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>Das heruntergeladene Update stimmt nicht mit dem veröffentlichten Paket überein und wurde gelöscht. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>The update was downloaded and verified, but its folder could not be opened. The package is in %1: install it, then start %2 again.</source>
        <translation>Das Update wurde heruntergeladen und geprüft, aber sein Ordner konnte nicht geöffnet werden. Das Paket liegt in %1: Installieren Sie es und starten Sie %2 dann neu.</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch soon, but the log files could not be attached. %1</source>
        <translation>Wir melden uns bald bei Ihnen, aber die Protokolldateien konnten nicht angehängt werden. %1</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Die Download-Seite konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Der Link konnte nicht geöffnet werden</translation>
    </message>
</context>
</TS>
