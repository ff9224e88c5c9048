<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CFileListDelegate</name>
    <message>
        <source>Missing</source>
        <translation>Mancante</translation>
    </message>
</context>
<context>
    <name>CFileListView</name>
    <message>
        <source>Failed to Open</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Il file potrebbe essere stato spostato, danneggiato o eliminato.</translation>
    </message>
    <message>
        <source>The file is open</source>
        <translation>Il file è aperto</translation>
    </message>
    <message>
        <source>Close the document before renaming it.</source>
        <translation>Chiudi il documento prima di rinominarlo.</translation>
    </message>
    <message>
        <source>Rename is not available yet</source>
        <translation>La rinomina non è ancora disponibile</translation>
    </message>
    <message>
        <source>This version cannot rename files from the recent list.</source>
        <translation>Questa versione non può rinominare i file dall'elenco dei recenti.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Popular Tools</source>
        <translation>Strumenti più usati</translation>
    </message>
    <message>
        <source>You've gone Incognito</source>
        <translation>Sei in modalità in incognito</translation>
    </message>
    <message>
        <source>The history of the files you have viewed will not be saved.</source>
        <translation>La cronologia dei file visualizzati non verrà salvata.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Apri PDF</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crea PDF</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Modifica PDF</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF effortlessly</source>
        <translation>Modifica testo, immagini e link del tuo PDF senza fatica</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Elaborazione in blocco</translation>
    </message>
    <message>
        <source>Batch convert PDFs to Word, Excel, PowerPoint, images, etc.</source>
        <translation>Converti più PDF in Word, Excel, PowerPoint, immagini, ecc.</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>Comprimi PDF</translation>
    </message>
    <message>
        <source>Reduce your PDF file size without losing quality.</source>
        <translation>Riduci le dimensioni del PDF senza perdere qualità.</translation>
    </message>
    <message>
        <source>Create a Blank Page PDF in a second</source>
        <translation>Crea un PDF vuoto in un attimo</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Stampa PDF</translation>
    </message>
    <message>
        <source>Print your PDF document quickly and easily</source>
        <translation>Stampa il tuo documento PDF in modo semplice e veloce</translation>
    </message>
    <message>
        <source>Organize PDFs</source>
        <translation>Organizza PDF</translation>
    </message>
    <message>
        <source>Simply sort, add, delete PDF pages and etc.</source>
        <translation>Ordina, aggiungi, elimina pagine PDF e altro ancora</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Crittografa PDF</translation>
    </message>
    <message>
        <source>Password protect your PDF from unauthorized access</source>
        <translation>Proteggi il PDF con una password dagli accessi non autorizzati</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Rimuovi fissaggio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Rimuovi dall'elenco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>RecentPage</name>
    <message>
        <source>Recents</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Files you have recently viewed or worked with will be listed here</source>
        <translation>Qui verranno elencati i file visualizzati o modificati di recente</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Apri PDF</translation>
    </message>
    <message>
        <source>Incognito Mode</source>
        <translation>Modalità in incognito</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vista griglia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Are you sure to clear all the records?</source>
        <translation>Vuoi davvero cancellare tutti i record?</translation>
    </message>
</context>
<context>
    <name>CToolItem</name>
    <message>
        <source>NEW</source>
        <translation>NUOVO</translation>
    </message>
</context>
</TS>
