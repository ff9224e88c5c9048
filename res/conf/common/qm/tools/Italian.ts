<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>The plugin cannot be installed: its file %1 is missing. Build the program again (./run.sh builds it) or reinstall it.</source>
        <translation>Impossibile installare il plugin: manca il file %1. Ricompila il programma (./run.sh lo compila) o reinstallalo.</translation>
    </message>
    <message>
        <source>Failed to open the following files</source>
        <translation>Impossibile aprire i file seguenti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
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
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Drag &amp; drop files here or click to open</source>
        <translation>Trascina qui i file o fai clic per aprire</translation>
    </message>
    <message>
        <source>Supports converting Word, Excel, and PowerPoint to PDF.</source>
        <translation>Supporta la conversione di Word, Excel e PowerPoint in PDF.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Rimuovi selezionati</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Size (Before | After)</source>
        <translation>Dimensione (prima | dopo)</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Intervallo di pagine</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Livello di compressione</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Less quality, high compression</source>
        <translation>Qualità inferiore, compressione elevata</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Good quality, good compression</source>
        <translation>Buona qualità, buona compressione</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>High quality, less compression</source>
        <translation>Alta qualità, compressione ridotta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>All Pages as One Image</source>
        <translation>Tutte le pagine in un'immagine</translation>
    </message>
    <message>
        <source>Each Page as An Image</source>
        <translation>Ogni pagina come immagine</translation>
    </message>
    <message>
        <source>Compressed (72 DPI)</source>
        <translation>Compressa (72 DPI)</translation>
    </message>
    <message>
        <source>Standard (96 DPI)</source>
        <translation>Standard (96 DPI)</translation>
    </message>
    <message>
        <source>High (200 DPI)</source>
        <translation>Alta (200 DPI)</translation>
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
        <translation>Output</translation>
    </message>
    <message>
        <source>Same as source file</source>
        <translation>Come il file di origine</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Converting, please wait...</source>
        <translation>Conversione in corso, attendere...</translation>
    </message>
    <message>
        <source>Are you sure to clear the selected files?</source>
        <translation>Rimuovere davvero i file selezionati?</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Apertura non riuscita</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Il file potrebbe essere stato spostato, danneggiato o eliminato.</translation>
    </message>
    <message>
        <source>Please select at least a file.</source>
        <translation>Seleziona almeno un file.</translation>
    </message>
    <message>
        <source>Please select at least 2 files to continue.</source>
        <translation>Seleziona almeno 2 file per continuare.</translation>
    </message>
    <message>
        <source>Task in Progress</source>
        <translation>Attività in corso</translation>
    </message>
    <message>
        <source>Your task isn't complete yet. Are you sure you want to cancel the process?</source>
        <translation>L'attività non è ancora completata. Annullare davvero l'operazione?</translation>
    </message>
    <message>
        <source>Cancel Process</source>
        <translation>Annulla operazione</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Welcome to %1 Converter</source>
        <translation>Benvenuto nel convertitore di %1</translation>
    </message>
    <message>
        <source>Batch process your PDFs for helping you work better and faster.</source>
        <translation>Elabora i tuoi PDF in blocco per lavorare meglio e più velocemente.</translation>
    </message>
    <message>
        <source>Convert from PDF</source>
        <translation>Converti da PDF</translation>
    </message>
    <message>
        <source>Convert to PDF</source>
        <translation>Converti in PDF</translation>
    </message>
    <message>
        <source>PDF Tools</source>
        <translation>Strumenti PDF</translation>
    </message>
    <message>
        <source>PDF to Word</source>
        <translation>Da PDF a Word</translation>
    </message>
    <message>
        <source>PDF to Excel</source>
        <translation>Da PDF a Excel</translation>
    </message>
    <message>
        <source>PDF to Powerpoint</source>
        <translation>Da PDF a PowerPoint</translation>
    </message>
    <message>
        <source>PDF to Image</source>
        <translation>Da PDF a immagine</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Da Office a PDF</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>Da immagine a PDF</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>Comprimi PDF</translation>
    </message>
    <message>
        <source>Merge PDF</source>
        <translation>Unisci PDF</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Dividi PDF</translation>
    </message>
    <message>
        <source>%1 images added</source>
        <translation>%1 immagini aggiunte</translation>
    </message>
    <message>
        <source>Are you sure to clear all images?</source>
        <translation>Rimuovere davvero tutte le immagini?</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>Sblocca proporzioni</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Each Image as A PDF</source>
        <translation>Ogni immagine come PDF</translation>
    </message>
    <message>
        <source>All Images as One PDF</source>
        <translation>Tutte le immagini in un PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Dimensione pagina</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>A4 Portrait</source>
        <translation>A4 verticale</translation>
    </message>
    <message>
        <source>A4 Landscape</source>
        <translation>A4 orizzontale</translation>
    </message>
    <message>
        <source>The plugin is required for conversion. Please download and install it to ensure the converter works properly.</source>
        <translation>Il plug-in è necessario per la conversione. Scaricalo e installalo perché il convertitore funzioni correttamente.</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>Installa plug-in</translation>
    </message>
    <message>
        <source>The new version of the conversion plugin is available. Please update it to ensure the converter works properly.</source>
        <translation>È disponibile una nuova versione del plug-in di conversione. Aggiornalo perché il convertitore funzioni correttamente.</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>Aggiorna plug-in</translation>
    </message>
    <message>
        <source>Downloading the plugin, please wait...</source>
        <translation>Download del plug-in in corso, attendere...</translation>
    </message>
    <message>
        <source>%1 Converter Plugin</source>
        <translation>Plug-in convertitore di %1</translation>
    </message>
    <message>
        <source>The downloaded plugin could not be verified or unpacked. Your installed plugin was left as it was. Please try again.</source>
        <translation>Impossibile verificare o estrarre il plug-in scaricato. Il plug-in installato non è stato modificato. Riprova.</translation>
    </message>
    <message>
        <source>Failed to download, network error, please check your network connection.</source>
        <translation>Download non riuscito, errore di rete. Controlla la connessione di rete.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Split by Pages Per File</source>
        <translation>Dividi per pagine per file</translation>
    </message>
    <message>
        <source>Split by Number of Files</source>
        <translation>Dividi per numero di file</translation>
    </message>
    <message>
        <source>pages per file</source>
        <translation>pagine per file</translation>
    </message>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pagine</translation>
    </message>
    <message>
        <source>eg. 1-2,3-6,21-110</source>
        <translation>es. 1-2,3-6,21-110</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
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
        <translation>In immagine</translation>
    </message>
    <message>
        <source>Your tasks are still in progress. Please wait for them to complete or cancel them before closing the window.</source>
        <translation>Le attività sono ancora in corso. Attendi che terminino o annullale prima di chiudere la finestra.</translation>
    </message>
    <message>
        <source>Download Not Finished</source>
        <translation>Download non completato</translation>
    </message>
    <message>
        <source>The plugin isn't fully downloaded yet. Are you sure to cancel it?</source>
        <translation>Il plug-in non è ancora stato scaricato completamente. Annullare davvero?</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Annulla e chiudi</translation>
    </message>
    <message>
        <source>Continue Download</source>
        <translation>Continua download</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Il nome del file non può essere vuoto</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>First Added First</source>
        <translation>Prima i primi aggiunti</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Prima i meno recenti</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>Dalla A alla Z</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>Prima i più piccoli</translation>
    </message>
    <message>
        <source>Last Added First</source>
        <translation>Prima gli ultimi aggiunti</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Prima i più recenti</translation>
    </message>
    <message>
        <source>Z to A</source>
        <translation>Dalla Z alla A</translation>
    </message>
    <message>
        <source>Largest First</source>
        <translation>Prima i più grandi</translation>
    </message>
    <message>
        <source>No program on this system opened %1.</source>
        <translation>Nessun programma di questo sistema ha aperto %1.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Choose a folder for the converted files.</source>
        <translation>Scegli una cartella per i file convertiti.</translation>
    </message>
    <message>
        <source>No pages were given to split by.</source>
        <translation>Non sono state indicate pagine per la divisione.</translation>
    </message>
    <message>
        <source>The converter could not be started.</source>
        <translation>Impossibile avviare il convertitore.</translation>
    </message>
    <message>
        <source>The converter stopped without saying why.</source>
        <translation>Il convertitore si è fermato senza indicarne il motivo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to. Choose another folder.</source>
        <translation>Impossibile scrivere nella cartella %1. Scegli un'altra cartella.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>La cartella %1 non esiste e non può essere creata.</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>Questi file non sono stati convertiti:</translation>
    </message>
    <message>
        <source>This tool cannot convert this file.</source>
        <translation>Questo strumento non può convertire questo file.</translation>
    </message>
</context>
</TS>
