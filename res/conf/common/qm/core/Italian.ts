<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to open the folder</source>
        <translation>Impossibile aprire la cartella</translation>
    </message>
    <message>
        <source>The file is in %1</source>
        <translation>Il file si trova in %1</translation>
    </message>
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
        <source>Not Interested</source>
        <translation>Non mi interessa</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>* Enter your email address</source>
        <translation>* Inserisca il suo indirizzo e-mail</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Write down your comments, suggestions, and questions here...</source>
        <translation>Scriva qui commenti, suggerimenti e domande...</translation>
    </message>
    <message>
        <source>Attach Log Files</source>
        <translation>Allega file di log</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>Invio in corso</translation>
    </message>
    <message>
        <source>Submission successful!</source>
        <translation>Invio riuscito!</translation>
    </message>
    <message>
        <source>We'll be in touch soon. %1</source>
        <translation>La contatteremo presto. %1</translation>
    </message>
    <message>
        <source>Submit another?</source>
        <translation>Inviarne un altro?</translation>
    </message>
    <message>
        <source>Submission failed!</source>
        <translation>Invio non riuscito!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>riprovi</translation>
    </message>
    <message>
        <source>Network error, %1 later</source>
        <translation>Errore di rete, %1 più tardi</translation>
    </message>
    <message>
        <source>Something went wrong, please %1</source>
        <translation>Qualcosa è andato storto, %1</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build: it has no mail account configured.</source>
        <translation>Questa versione non può inviare feedback: non è configurato alcun account di posta.</translation>
    </message>
    <message>
        <source>Please detail any issues you may have encountered. This will assist in accelerating the problem-solving process.</source>
        <translation>Descriva nel dettaglio i problemi riscontrati. Ci aiuterà a risolverli più rapidamente.</translation>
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
    <message>
        <source>The update was downloaded and verified, but its folder could not be opened. The package is in %1: install it, then start %2 again.</source>
        <translation>L&apos;aggiornamento è stato scaricato e verificato, ma non è stato possibile aprirne la cartella. Il pacchetto si trova in %1: installalo, quindi riavvia %2.</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch soon, but the log files could not be attached. %1</source>
        <translation>La contatteremo presto, ma non è stato possibile allegare i file di log. %1</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Impossibile aprire la pagina di download.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Impossibile aprire il collegamento</translation>
    </message>
</context>
</TS>
