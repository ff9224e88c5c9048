<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>Centro messaggi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>Opzioni lingua</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Nessun messaggio</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>Questa versione non può inviare feedback.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>Grazie per aver scelto %1.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>Verifica degli aggiornamenti in corso, attendere...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>Stai già utilizzando la versione più recente</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>Verifica non riuscita, controlla la connessione di rete</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>Nota: puoi anche visitare %1 per scaricare la versione più recente</translation>
    </message>
    <message>
        <source>here</source>
        <translation>questa pagina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>Aggiornamento non riuscito, riprova</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>In questa versione non è configurato alcun servizio di aggiornamento, quindi qui non è possibile verificare gli aggiornamenti.</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>L&apos;aggiornamento è stato scaricato e verificato. La sua cartella è ora aperta: installa il pacchetto, quindi riavvia %1.</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>Questo aggiornamento non può essere verificato, quindi non è stato scaricato. Scaricalo dal sito web.</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>L&apos;aggiornamento scaricato non corrisponde al pacchetto pubblicato ed è stato eliminato. Riprova.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Segna tutti come letti</translation>
    </message>
</context>
</TS>
