<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Spazio su disco insufficiente</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>Questa stampa richiede circa %1 MB in %2, ma lì sono liberi solo %3 MB. Libera spazio o stampa meno pagine e riprova.</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>Impossibile preparare per la stampa il documento con le modifiche. Salvalo e riprova.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here. Do you want to replace its version with this document?</source>
        <translation>Un altro programma ha sovrascritto «%1» da quando è stato aperto qui. Sostituire la sua versione con questo documento?</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>Trova...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Tutte le pagine</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Pagine dispari</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Pagine pari</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>Inserisci il numero o l&apos;intervallo di pagine, ad esempio 1,3,5,7-10</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>Inserisci un numero o un intervallo di pagine valido.</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Dimensione pagina</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>Dimensioni pagina originali</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>Regola pagina</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Dimensione fissa</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Intervallo di pagine</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>Anteprima:</translation>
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
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>Inserisci una larghezza e un&apos;altezza da 1 a %1 mm.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Split Page</source>
        <translation>Dividi pagina</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly horizontally</source>
        <translation>Distribuisci uniformemente le linee di divisione orizzontali</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>Distribuisci uniformemente le linee di divisione verticali</translation>
    </message>
    <message>
        <source>Delete the splitting line</source>
        <translation>Elimina la linea di divisione</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>Linea di divisione</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Aggiungi linea orizzontale</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Aggiungi linea verticale</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>Mantieni la pagina originale dopo la divisione</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>Puoi aggiungere al massimo 10 linee orizzontali o verticali</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Proprietà documento</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>PDF Producer</source>
        <translation>Produttore PDF</translation>
    </message>
    <message>
        <source>PDF Version</source>
        <translation>Versione PDF</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Number of Pages</source>
        <translation>Numero di pagine</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Vai alla pagina</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Invisibile</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Stile linea</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Punteggiata</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <source>Go to a Page View</source>
        <translation>Vai a una vista di pagina</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>Seleziona pagina</translation>
    </message>
    <message>
        <source>Open a Web Page</source>
        <translation>Apri una pagina web</translation>
    </message>
    <message>
        <source>Enter the URL</source>
        <translation>Inserisci l&apos;URL</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Apri un file</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Percorso file</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Scroll to select the page view</source>
        <translation>Scorri per selezionare la vista della pagina</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Please enter the password to open</source>
        <translation>Inserisci la password per aprire</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Sticky Note</source>
        <translation>Nota adesiva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sostituisci immagine</translation>
    </message>
    <message>
        <source>Save Image as</source>
        <translation>Salva immagine come</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Aggiungi una nota</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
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
        <translation>Barrato</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Colore carattere</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>The attachment list is not available in this version.</source>
        <translation>L&apos;elenco degli allegati non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Adding bookmarks is not available in this version.</source>
        <translation>L&apos;aggiunta di segnalibri non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>This document has no bookmarks.</source>
        <translation>Questo documento non ha segnalibri.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>The annotation list is not available in this version.</source>
        <translation>L&apos;elenco delle annotazioni non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Organising pages is not available in this version.</source>
        <translation>L&apos;organizzazione delle pagine non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Select an image or a text block in content editing to see its properties here. Editing them is not available in this version.</source>
        <translation>Seleziona un&apos;immagine o un blocco di testo durante la modifica del contenuto per vederne qui le proprietà. La loro modifica non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Page thumbnails are not available in this version.</source>
        <translation>Le miniature delle pagine non sono disponibili in questa versione.</translation>
    </message>
    <message>
        <source>Search with Google</source>
        <translation>Cerca con Google</translation>
    </message>
    <message>
        <source>Search with Baidu</source>
        <translation>Cerca con Baidu</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Aggiungi segnalibro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>Rinomina segnalibro</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>Elimina segnalibro</translation>
    </message>
    <message>
        <source>Clear All Bookmarks</source>
        <translation>Cancella tutti i segnalibri</translation>
    </message>
    <message>
        <source>No bookmarks</source>
        <translation>Nessun segnalibro</translation>
    </message>
    <message>
        <source>Bookmarks on the file will be listed here</source>
        <translation>I segnalibri del file verranno elencati qui</translation>
    </message>
    <message>
        <source>Add Sub-bookmark</source>
        <translation>Aggiungi sottosegnalibro</translation>
    </message>
    <message>
        <source>Set Destination</source>
        <translation>Imposta destinazione</translation>
    </message>
    <message>
        <source>Expand All Bookmarks</source>
        <translation>Espandi tutti i segnalibri</translation>
    </message>
    <message>
        <source>Collapse All Bookmarks</source>
        <translation>Comprimi tutti i segnalibri</translation>
    </message>
    <message>
        <source>Are you sure to clear all bookmarks?</source>
        <translation>Cancellare davvero tutti i segnalibri?</translation>
    </message>
    <message>
        <source>Are you sure to set the current position as the bookmark destination?</source>
        <translation>Impostare davvero la posizione corrente come destinazione del segnalibro?</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Modifica PDF</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Page Display</source>
        <translation>Visualizzazione pagina</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Pagina singola</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Scorrimento pagina singola</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Due pagine</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Scorrimento due pagine</translation>
    </message>
    <message>
        <source>Separate Cover Page</source>
        <translation>Copertina separata</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Aggiungi collegamento</translation>
    </message>
    <message>
        <source>Exit Editing</source>
        <translation>Esci dalla modifica</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Evidenzia</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>Modifica collegamento</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Apri collegamento</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <translation>Copia indirizzo collegamento</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Porta in secondo piano</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Elimina immagine</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Segnalibro</translation>
    </message>
    <message>
        <source>Failed to open, unsupported file format.</source>
        <translation>Apertura non riuscita: formato di file non supportato.</translation>
    </message>
    <message>
        <source>The size of the attachment cannot exceed %1.</source>
        <translation>La dimensione dell&apos;allegato non può superare %1.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Open Link:</source>
        <translation>Apri collegamento:</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>Apri file:</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot; before closing?</source>
        <translation>Salvare le modifiche a &quot;%1&quot; prima di chiudere?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them</source>
        <translation>Le modifiche andranno perse se non le salvi</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The changes were saved, but the document could not be opened again. Close this tab and open the file again.</source>
        <translation>Le modifiche sono state salvate, ma non è stato possibile riaprire il documento. Chiudi questa scheda e apri di nuovo il file.</translation>
    </message>
    <message>
        <source>The file is read-only or in use by another application. Please save as a new copy to keep the changes.</source>
        <translation>Il file è di sola lettura o in uso da un&apos;altra applicazione. Salva una nuova copia per mantenere le modifiche.</translation>
    </message>
    <message>
        <source>Please save your changes before printing.</source>
        <translation>Salva le modifiche prima di stampare.</translation>
    </message>
    <message>
        <source>Please save your changes first: this tool works on the saved file.</source>
        <translation>Salva prima le modifiche: questo strumento lavora sul file salvato.</translation>
    </message>
    <message>
        <source>Printing is not available in this version.</source>
        <translation>La stampa non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>The document is trying to open &quot;%1&quot;. Do you allow this action?</source>
        <translation>Il documento sta cercando di aprire &quot;%1&quot;. Consentire questa azione?</translation>
    </message>
    <message>
        <source>Don&apos;t Open</source>
        <translation>Non aprire</translation>
    </message>
    <message>
        <source>Only web and mail links can be opened from a document.</source>
        <translation>Da un documento si possono aprire solo collegamenti web e di posta.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Impossibile aprire il collegamento</translation>
    </message>
    <message>
        <source>Printing is not available: its library could not be loaded.</source>
        <translation>La stampa non è disponibile: non è stato possibile caricare la sua libreria.</translation>
    </message>
    <message>
        <source>The file you are trying to open doesn&apos;t exist.</source>
        <translation>Il file che stai cercando di aprire non esiste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or script and cannot be opened from a document.</source>
        <translation>&quot;%1&quot; è un programma o uno script e non può essere aperto da un documento.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; you&apos;re trying to open might contain programs, marcos, or viruses that could potentially harm your computer. Open the file only if you are sure it&apos;s safe.</source>
        <translation>Il file &quot;%1&quot; che stai cercando di aprire potrebbe contenere programmi, macro o virus dannosi per il computer. Aprilo solo se sei sicuro che sia sicuro.</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>File immagine (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Collaspe the left panel. To expand, move the mouse to the left and click the expansion button.</source>
        <translation>Comprimi il pannello sinistro. Per espanderlo, sposta il mouse a sinistra e fai clic sul pulsante di espansione.</translation>
    </message>
    <message>
        <source>Display the left panel</source>
        <translation>Mostra il pannello sinistro</translation>
    </message>
    <message>
        <source>Collaspe the right panel. To expand, move the mouse to the right and click the expansion button.</source>
        <translation>Comprimi il pannello destro. Per espanderlo, sposta il mouse a destra e fai clic sul pulsante di espansione.</translation>
    </message>
    <message>
        <source>Display the right panel</source>
        <translation>Mostra il pannello destro</translation>
    </message>
    <message>
        <source>Page View</source>
        <translation>Vista pagina</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensioni effettive</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Adatta alla pagina</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Adatta alla larghezza</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Adatta all&apos;altezza</translation>
    </message>
    <message>
        <source>Please enter the permission password</source>
        <translation>Inserisci la password delle autorizzazioni</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by password</source>
        <translation>&quot;%1&quot; è protetto da password</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>Connected Lines</source>
        <translation>Linee collegate</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annota</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Proteggi</translation>
    </message>
    <message>
        <source>Rotate View</source>
        <translation>Ruota vista</translation>
    </message>
    <message>
        <source>Full-screen Read Mode</source>
        <translation>Modalità lettura a schermo intero</translation>
    </message>
    <message>
        <source>Press %1 to exit Full-screen Read Mode</source>
        <translation>Premi %1 per uscire dalla modalità lettura a schermo intero</translation>
    </message>
    <message>
        <source>Area Highlight</source>
        <translation>Evidenzia area</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>Linea ondulata</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Matita</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Macchina da scrivere</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Allegato</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Timbro</translation>
    </message>
    <message>
        <source>Show or hide all annotations in the PDF</source>
        <translation>Mostra o nascondi tutte le annotazioni del PDF</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Minimize Toolbar</source>
        <translation>Riduci barra degli strumenti</translation>
    </message>
    <message>
        <source>Expand the bottom panel</source>
        <translation>Espandi il pannello inferiore</translation>
    </message>
    <message>
        <source>Rotate View Right</source>
        <translation>Ruota vista a destra</translation>
    </message>
    <message>
        <source>Rotate View Left</source>
        <translation>Ruota vista a sinistra</translation>
    </message>
    <message>
        <source>This is a scanned PDF and cannot be searched or edited</source>
        <translation>Questo è un PDF scansionato e non può essere cercato né modificato</translation>
    </message>
    <message>
        <source>The document is protected by password, enter the permission password to enable editing.</source>
        <translation>Il documento è protetto da password. Inserisci la password delle autorizzazioni per abilitare la modifica.</translation>
    </message>
    <message>
        <source>Enable Editing</source>
        <translation>Abilita modifica</translation>
    </message>
    <message>
        <source>Enter page number</source>
        <translation>Inserisci il numero di pagina</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the left</source>
        <translation>Ruota la pagina PDF di 90 gradi a sinistra</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the right</source>
        <translation>Ruota la pagina PDF di 90 gradi a destra</translation>
    </message>
    <message>
        <source>Remove pages from the PDF</source>
        <translation>Rimuovi pagine dal PDF</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Insert a blank PDF page into the current document</source>
        <translation>Inserisci una pagina PDF vuota nel documento corrente</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Split a PDF file into multiple PDFs or divide a PDF page into several parts.</source>
        <translation>Dividi un file PDF in più PDF o una pagina PDF in più parti.</translation>
    </message>
    <message>
        <source>Resize the page of your PDF</source>
        <translation>Ridimensiona la pagina del PDF</translation>
    </message>
    <message>
        <source>Reverse Pages</source>
        <translation>Inverti pagine</translation>
    </message>
    <message>
        <source>Reverse the order of the pages in your PDF</source>
        <translation>Inverti l&apos;ordine delle pagine del PDF</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Combine multiple PDF files into a single PDF in your desired order.</source>
        <translation>Combina più file PDF in un unico PDF nell&apos;ordine desiderato.</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Dividi PDF</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Crittografa</translation>
    </message>
    <message>
        <source>Set a password on your PDF to prevent unauthorized access</source>
        <translation>Imposta una password sul PDF per impedire accessi non autorizzati</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Decrittografa</translation>
    </message>
    <message>
        <source>Remove the password from the current PDF</source>
        <translation>Rimuovi la password dal PDF corrente</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF</source>
        <translation>Modifica testo, immagini e collegamenti nel PDF</translation>
    </message>
    <message>
        <source>Insert a text box into your current PDF</source>
        <translation>Inserisci una casella di testo nel PDF corrente</translation>
    </message>
    <message>
        <source>Insert an image into your current PDF</source>
        <translation>Inserisci un&apos;immagine nel PDF corrente</translation>
    </message>
    <message>
        <source>Add or delete all links in your PDF</source>
        <translation>Aggiungi o elimina tutti i collegamenti nel PDF</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Reduce the size of your PDF document without losing quality.</source>
        <translation>Riduci le dimensioni del documento PDF senza perdere qualità.</translation>
    </message>
    <message>
        <source>Delete All Links</source>
        <translation>Elimina tutti i collegamenti</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>Modifica tutto</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Edit Links</source>
        <translation>Modifica collegamenti</translation>
    </message>
    <message>
        <source>Exit Editing Mode</source>
        <translation>Esci dalla modalità modifica</translation>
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
        <translation>In immagine</translation>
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
        <source>Batch Process</source>
        <translation>Elaborazione in batch</translation>
    </message>
    <message>
        <source>Are you sure to delete all links in this PDF file?</source>
        <translation>Eliminare tutti i collegamenti in questo file PDF?</translation>
    </message>
    <message>
        <source>Permission denied for text copy</source>
        <translation>Autorizzazione negata per la copia del testo</translation>
    </message>
    <!-- Rename, encrypt and remove-password dialogs and commands. -->
    <message>
        <source>Rename File</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Il nome del file non può essere vuoto</translation>
    </message>
    <message>
        <source>The file name already exists</source>
        <translation>Il nome del file esiste già</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Ridenominazione non riuscita, il file potrebbe essere aperto, occupato o danneggiato</translation>
    </message>
    <message>
        <source>Please enter the password of "%1" to decrypt</source>
        <translation>Inserisci la password di "%1" per decrittografarlo</translation>
    </message>
    <message>
        <source>Don't have the permission password?</source>
        <translation>Non hai la password delle autorizzazioni?</translation>
    </message>
    <message>
        <source>Are you sure to remove the password of "%1"?</source>
        <translation>Vuoi davvero rimuovere la password di "%1"?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>After clicking the %1 button, a copy file will be create to remove the password</source>
        <translation>Facendo clic su %1 verrà creata una copia del file senza password</translation>
    </message>
    <message>
        <source>I have the permission password</source>
        <translation>Ho la password delle autorizzazioni</translation>
    </message>
    <message>
        <source>Printing is not allowed</source>
        <translation>Stampa non consentita</translation>
    </message>
    <message>
        <source>Allowed: Low-resolution printing</source>
        <translation>Consentito: stampa a bassa risoluzione</translation>
    </message>
    <message>
        <source>Allowed: High-resolution printing</source>
        <translation>Consentito: stampa ad alta risoluzione</translation>
    </message>
    <message>
        <source>No changes allowed</source>
        <translation>Nessuna modifica consentita</translation>
    </message>
    <message>
        <source>Allowed: Insert, delete and rotate pages</source>
        <translation>Consentito: inserire, eliminare e ruotare pagine</translation>
    </message>
    <message>
        <source>Allowed: Fill forms and sign signatures</source>
        <translation>Consentito: compilare moduli e firmare</translation>
    </message>
    <message>
        <source>Allowed: Annotate, fill forms, and sign signatures</source>
        <translation>Consentito: annotare, compilare moduli e firmare</translation>
    </message>
    <message>
        <source>Not Allowed: Extract pages</source>
        <translation>Non consentito: estrarre pagine</translation>
    </message>
    <message>
        <source>Changes are allowed</source>
        <translation>Modifiche consentite</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>Password di apertura</translation>
    </message>
    <message>
        <source>Permission Password</source>
        <translation>Password delle autorizzazioni</translation>
    </message>
    <message>
        <source>Print Permissions</source>
        <translation>Autorizzazioni di stampa</translation>
    </message>
    <message>
        <source>Changes Permission</source>
        <translation>Autorizzazione alle modifiche</translation>
    </message>
    <message>
        <source>Allow copying text, images, and others</source>
        <translation>Consenti la copia di testo, immagini e altro</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Crittografa PDF</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>The password must be 1-127 characters long</source>
        <translation>La password deve contenere da 1 a 127 caratteri</translation>
    </message>
    <message>
        <source>The permission password must differ from the open password</source>
        <translation>La password delle autorizzazioni deve essere diversa dalla password di apertura</translation>
    </message>
    <message>
        <source>The file may be open, occupied, or damaged</source>
        <translation>Il file potrebbe essere aperto, occupato o danneggiato</translation>
    </message>
    <message>
        <source>The password of the file "%1" was removed!</source>
        <translation>La password del file "%1" è stata rimossa!</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the encryption.</source>
        <translation>Salva le modifiche a questo file prima della crittografia.</translation>
    </message>
    <message>
        <source>Failed to Encrypt</source>
        <translation>Crittografia non riuscita</translation>
    </message>
    <message>
        <source>Failed to Decrypt</source>
        <translation>Decrittografia non riuscita</translation>
    </message>
    <message>
        <source>The copy needs a name of its own. Choose another file name.</source>
        <translation>La copia ha bisogno di un nome proprio. Scegli un altro nome file.</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the decryption.</source>
        <translation>Salva le modifiche a questo file prima della decrittografia.</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Inserisci pagina vuota</translation>
    </message>
    <message>
        <source>Please select at least 1 page to delete.</source>
        <translation>Seleziona almeno 1 pagina da eliminare.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected pages from this file?</source>
        <translation>Eliminare le pagine selezionate da questo file?</translation>
    </message>
    <message>
        <source>Please select at least 1 page to continue.</source>
        <translation>Seleziona almeno 1 pagina per continuare.</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Are you sure to reverse all pages of this file?</source>
        <translation>Invertire davvero tutte le pagine di questo file?</translation>
    </message>
    <message>
        <source>Are you sure to reverse the selected pages of this file?</source>
        <translation>Invertire davvero le pagine selezionate di questo file?</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Preleva un colore dallo schermo</translation>
    </message>
    <message>
        <source>The colour cannot be picked from the screen on this desktop.</source>
        <translation>Su questo desktop non è possibile prelevare il colore dallo schermo.</translation>
    </message>
    <message>
        <source>All Pages in Range</source>
        <translation>Tutte le pagine dell'intervallo</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>Centratura automatica</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Rotazione automatica</translation>
    </message>
    <message>
        <source>Back Sides Only</source>
        <translation>Solo retro</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Rilegatura</translation>
    </message>
    <message>
        <source>Booklet Subset</source>
        <translation>Facciate dell'opuscolo</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Opuscolo</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Entrambi i lati</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>Centimetri (cm)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Fascicola</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Corrupt or problematic PDF file. Unable to print.</source>
        <translation>File PDF danneggiato o difettoso. Impossibile stampare.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Pagina corrente</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Vista corrente</translation>
    </message>
    <message>
        <source>Custom Scale</source>
        <translation>Scala personalizzata</translation>
    </message>
    <message>
        <source>Even Pages in Range</source>
        <translation>Pagine pari dell'intervallo</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Flip on Long Edge</source>
        <translation>Capovolgi sul lato lungo</translation>
    </message>
    <message>
        <source>Flip on Short Edge</source>
        <translation>Capovolgi sul lato corto</translation>
    </message>
    <message>
        <source>Front Sides Only</source>
        <translation>Solo fronte</translation>
    </message>
    <message>
        <source>Horizontal (Left-Right-Top-Bottom)</source>
        <translation>Orizzontale (sinistra-destra-alto-basso)</translation>
    </message>
    <message>
        <source>Horizontal Reversed (Right-Left-Top-Bottom)</source>
        <translation>Orizzontale invertito (destra-sinistra-alto-basso)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Pollici (in)</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimetri (mm)</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>No Printer Found</source>
        <translation>Nessuna stampante trovata</translation>
    </message>
    <message>
        <source>Now printing:</source>
        <translation>Stampa in corso:</translation>
    </message>
    <message>
        <source>Odd Pages in Range</source>
        <translation>Pagine dispari dell'intervallo</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>Ordine delle pagine</translation>
    </message>
    <message>
        <source>Page Sizing &amp; Handling</source>
        <translation>Dimensioni e gestione delle pagine</translation>
    </message>
    <message>
        <source>Pages Per Sheet</source>
        <translation>Pagine per foglio</translation>
    </message>
    <message>
        <source>Pages to Print</source>
        <translation>Pagine da stampare</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>Pixels (px)</source>
        <translation>Pixel (px)</translation>
    </message>
    <message>
        <source>Please connect a printer or check your system settings to continue printing.</source>
        <translation>Collega una stampante o controlla le impostazioni di sistema per continuare a stampare.</translation>
    </message>
    <message>
        <source>Print Annotations</source>
        <translation>Stampa annotazioni</translation>
    </message>
    <message>
        <source>Print Page Border</source>
        <translation>Stampa bordo pagina</translation>
    </message>
    <message>
        <source>Print as Image</source>
        <translation>Stampa come immagine</translation>
    </message>
    <message>
        <source>Print in Grayscale(B&amp;&amp;W)</source>
        <translation>Stampa in scala di grigi (B&amp;&amp;N)</translation>
    </message>
    <message>
        <source>Print on Both Sides of Paper</source>
        <translation>Stampa su entrambi i lati del foglio</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Stampa su file PDF</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>Errore di stampa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Set Margins</source>
        <translation>Imposta margini</translation>
    </message>
    <message>
        <source>Shrink Oversized Pages</source>
        <translation>Riduci le pagine troppo grandi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Vertical (Top-Bottom-Left-Right)</source>
        <translation>Verticale (alto-basso-sinistra-destra)</translation>
    </message>
    <message>
        <source>Vertical Reversed (Top-Bottom-Right-Left)</source>
        <translation>Verticale invertito (alto-basso-destra-sinistra)</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>Il file non è un documento PDF.</translation>
    </message>
    <message>
        <source>The file is damaged and could not be repaired.</source>
        <translation>Il file è danneggiato e non è stato possibile ripararlo.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that it still exists and that you may read it.</source>
        <translation>Impossibile leggere il file. Verificare che esista ancora e di avere il permesso di leggerlo.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>JPG Image Files</source>
        <translation>File immagine JPG</translation>
    </message>
    <message>
        <source>PNG Image Files</source>
        <translation>File immagine PNG</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Salva immagine con nome</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Impossibile salvare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Choose a folder you may write to and try again.</source>
        <translation>Scegliere una cartella in cui si può scrivere e riprovare.</translation>
    </message>
    <message>
        <source>To PPT</source>
        <translation>In PPT</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; is not available in this version.</source>
        <translation>Lo strumento &quot;%1&quot; non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Enter the password again</source>
        <translation>Inserire di nuovo la password</translation>
    </message>
    <message>
        <source>The two passwords do not match. Type the same password twice.</source>
        <translation>Le due password non corrispondono. Inserire due volte la stessa password.</translation>
    </message>
    <message>
        <source>The password protection was applied and the document saved.</source>
        <translation>La protezione con password è stata applicata e il documento salvato.</translation>
    </message>
    <message>
        <source>The password protection was removed and the document saved.</source>
        <translation>La protezione con password è stata rimossa e il documento salvato.</translation>
    </message>
    <message>
        <source>Zoom Out Thumbnails</source>
        <translation>Riduci le miniature</translation>
    </message>
    <message>
        <source>Zoom In Thumbnails</source>
        <translation>Ingrandisci le miniature</translation>
    </message>
    <message>
        <source>No annotations</source>
        <translation>Nessuna annotazione</translation>
    </message>
    <message>
        <source>Annotations on the file will be listed here</source>
        <translation>Le annotazioni del file verranno elencate qui</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Aggiungi allegato</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>Apri allegato</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Salva allegato</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Elimina allegato</translation>
    </message>
    <message>
        <source>Clear All Attachments</source>
        <translation>Rimuovi tutti gli allegati</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Nessun allegato</translation>
    </message>
    <message>
        <source>The attachments on the file will be listed here</source>
        <translation>Gli allegati del file verranno elencati qui</translation>
    </message>
    <message>
        <source>The attachment could not be saved to &quot;%1&quot;.</source>
        <translation>Impossibile salvare l'allegato in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The attachment list already contains a file named &quot;%1&quot;.</source>
        <translation>L'elenco degli allegati contiene già un file denominato &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be attached.</source>
        <translation>Impossibile allegare il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Are you sure to clear all attachments on this file?</source>
        <translation>Rimuovere tutti gli allegati da questo file?</translation>
    </message>
    <message>
        <source>Please select an object first</source>
        <translation>Seleziona prima un oggetto</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Apice</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Pedice</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>Aziendali standard</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>Firmare qui</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamici</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumenta dimensione carattere</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Riduci dimensione carattere</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Allinea al centro</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Giustifica</translation>
    </message>
    <message>
        <source>Decrease Indent</source>
        <translation>Riduci rientro</translation>
    </message>
    <message>
        <source>Increase Indent</source>
        <translation>Aumenta rientro</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Interlinea</translation>
    </message>
    <message>
        <source>Paragraph Spacing</source>
        <translation>Spaziatura paragrafo</translation>
    </message>
    <message>
        <source>Character Scale</source>
        <translation>Scala caratteri</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>Spaziatura caratteri</translation>
    </message>
    <message>
        <source>The file turned out to be damaged after it was changed, and reading it again lost the changes. Nothing was saved; the file on disk is unchanged. Close the document without saving, open it again and make the changes once more.</source>
        <translation>Il file si è rivelato danneggiato dopo la modifica e rileggendolo le modifiche sono andate perse. Non è stato salvato nulla; il file sul disco è invariato. Chiudi il documento senza salvare, riaprilo e ripeti le modifiche.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here, so this document can no longer be read from it. Nothing was saved; the file on disk is as the other program left it. Close the document without saving and open it again.</source>
        <translation>Un altro programma ha sovrascritto &quot;%1&quot; da quando è stato aperto qui, quindi questo documento non può più essere letto dal file. Non è stato salvato nulla; il file sul disco è come lo ha lasciato l'altro programma. Chiudere il documento senza salvare e riaprirlo.</translation>
    </message>
    <message>
        <source>Another program has replaced &quot;%1&quot; since it was opened here. Do you want to replace it with this document?</source>
        <translation>Un altro programma ha sostituito &quot;%1&quot; da quando è stato aperto qui. Sostituirlo con questo documento?</translation>
    </message>
    <message>
        <source>The other program's version of the file will be lost.</source>
        <translation>La versione del file dell'altro programma andrà persa.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save the file. Nothing was saved, and the file on disk is unchanged. Free some space and save again, or save a copy on another disk.</source>
        <translation>Spazio libero su disco insufficiente per salvare il file. Non è stato salvato nulla e il file sul disco è invariato. Liberare spazio e salvare di nuovo, oppure salvare una copia su un altro disco.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close it there first, or choose another name.</source>
        <translation>&quot;%1&quot; è aperto in un'altra scheda. Chiuderlo prima lì o scegliere un altro nome.</translation>
    </message>
    <message>
        <source>This field is read-only</source>
        <translation>Questo campo è di sola lettura</translation>
    </message>
    <message>
        <source>This text is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Questo testo è disegnato all’interno di un oggetto modulo della pagina e non può essere modificato sul posto</translation>
    </message>
    <message>
        <source>Backspace at the start of a text block does not join it to the text before it</source>
        <translation>Backspace all’inizio di un blocco di testo non lo unisce al testo precedente</translation>
    </message>
    <message>
        <source>Delete at the end of a text block does not join it to the text after it</source>
        <translation>Canc alla fine di un blocco di testo non lo unisce al testo successivo</translation>
    </message>
    <message>
        <source>Not joined: no other paragraph stands next to this one in its column</source>
        <translation>Non unito: nessun altro paragrafo si trova accanto a questo nella sua colonna</translation>
    </message>
    <message>
        <source>Not joined: wide space, a rule or other content lies between this paragraph and its neighbour in the column</source>
        <translation>Non unito: uno spazio ampio, una linea o altro contenuto separa questo paragrafo dal suo vicino nella colonna</translation>
    </message>
    <message>
        <source>Not joined: a code listing and a paragraph of prose stay apart</source>
        <translation>Non unito: un listato di codice e un paragrafo di testo restano separati</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Non unito: l’altro paragrafo è disegnato all’interno di un oggetto modulo della pagina e non può essere modificato sul posto</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph runs right to left and cannot be edited in place</source>
        <translation>Non unito: l’altro paragrafo va da destra a sinistra e non può essere modificato sul posto</translation>
    </message>
    <message>
        <source>Not joined: the joined paragraph would run onto other content of the page</source>
        <translation>Non unito: il paragrafo unito finirebbe sopra altro contenuto della pagina</translation>
    </message>
    <message>
        <source>The text now covers other content of the page: shorten it or undo</source>
        <translation>Il testo ora copre altri contenuti della pagina: accorcialo o annulla</translation>
    </message>
    <message>
        <source>This document has fields you can fill in</source>
        <translation>Questo documento contiene campi che è possibile compilare</translation>
    </message>
    <message>
        <source>This document has fields you can fill in. Its scripts are not run: values they would calculate stay as saved.</source>
        <translation>Questo documento contiene campi che è possibile compilare. I suoi script non vengono eseguiti: i valori che calcolerebbero restano come salvati.</translation>
    </message>
    <message>
        <source>Highlight Fields</source>
        <translation>Evidenzia campi</translation>
    </message>
    <message>
        <source>Shade the fields you can fill in</source>
        <translation>Ombreggia i campi che è possibile compilare</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot;, which this document is read from. Its changes can no longer be copied for recovery; the last recovery copy, from before, is kept and offered at the next start.</source>
        <translation>Un altro programma ha sovrascritto «%1», da cui viene letto questo documento. Le sue modifiche non possono più essere copiate per il ripristino; l’ultima copia di ripristino, precedente, viene conservata e proposta al prossimo avvio.</translation>
    </message>
    <message>
        <source>No recovery copy of &quot;%1&quot; could be written (the disk may be full, or its folder not writable). Until documents are saved, a crash loses their unsaved changes.</source>
        <translation>Non è stato possibile scrivere alcuna copia di ripristino di «%1» (il disco potrebbe essere pieno o la sua cartella non scrivibile). Finché i documenti non vengono salvati, un arresto anomalo ne fa perdere le modifiche non salvate.</translation>
    </message>
    <message>
        <source>No font on this computer can write %1, so it was left out. Install a font that has these characters, then type them again.</source>
        <translation>Nessun carattere di questo computer può scrivere %1, quindi è stato omesso. Installa un carattere che contenga questi simboli, poi digitali di nuovo.</translation>
    </message>
    <message>
        <source>This text runs right to left: it cannot be edited in place.</source>
        <translation>Questo testo va da destra a sinistra: non può essere modificato sul posto.</translation>
    </message>
</context>
</TS>
