<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>MainView</name>
    <message>
        <source>These files could not be opened:</source>
        <translation>Impossibile aprire questi file:</translation>
    </message>
    <message>
        <source>Startup Page</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Apri PDF</translation>
    </message>
    <message>
        <source>Open Tabs</source>
        <translation>Schede aperte</translation>
    </message>
    <message>
        <source>Do you want to close all tabs or the current tab?</source>
        <translation>Vuoi chiudere tutte le schede o solo la scheda corrente?</translation>
    </message>
    <message>
        <source>Always close all tabs</source>
        <translation>Chiudi sempre tutte le schede</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>Chiudi scheda corrente</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Chiudi tutte le schede</translation>
    </message>
    <message>
        <source>Do you want to set %1 as your default PDF viewer?</source>
        <translation>Vuoi impostare %1 come visualizzatore PDF predefinito?</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Shortcut already exists.</source>
        <translation>Il collegamento esiste già.</translation>
    </message>
    <message>
        <source>Shortcut successfully created!</source>
        <translation>Collegamento creato correttamente!</translation>
    </message>
    <message>
        <source>Failed to create shortcuts.</source>
        <translation>Impossibile creare il collegamento.</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Il file potrebbe essere stato spostato, danneggiato o eliminato.</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Formato file non supportato.</translation>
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
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist. It might have been moved or deleted.</source>
        <translation>Il file «%1» non esiste. Potrebbe essere stato spostato o eliminato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file on this computer. Only local files can be opened.</source>
        <translation>«%1» non è un file di questo computer. È possibile aprire solo file locali.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Two Steps to Set %1 as the Default PDF Viewer</source>
        <translation>Due passaggi per impostare %1 come visualizzatore PDF predefinito</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Passaggio 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Passaggio 2</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Imposta come predefinito</translation>
    </message>
    <message>
        <source>Click %1 below, and %2 becomes the program that opens PDF files.</source>
        <translation>Fai clic su %1 qui sotto e %2 diventerà il programma che apre i file PDF.</translation>
    </message>
    <message>
        <source>If PDF files still open elsewhere, right-click one in your file manager, choose %1, select %2 and click %3.</source>
        <translation>Se i file PDF si aprono ancora con un altro programma, fai clic con il pulsante destro su uno di essi nel gestore file, scegli %1, seleziona %2 e fai clic su %3.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Apri con</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open Recents</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crea PDF</translation>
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
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Proprietà documento</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>Apri in una nuova finestra</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>Chiudi le altre schede</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Chiudi tutte le schede</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Come il sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Create Desktop Shortcut</source>
        <translation>Crea collegamento sul desktop</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Support Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>%1 could not be set as the default PDF viewer</source>
        <translation>Non è stato possibile impostare %1 come visualizzatore PDF predefinito</translation>
    </message>
    <message>
        <source>The desktop did not accept the change. In your file manager, right-click a PDF file, choose %1 and select %2.</source>
        <translation>L&apos;ambiente desktop non ha accettato la modifica. Nel file manager, fai clic con il pulsante destro su un file PDF, scegli %1 e seleziona %2.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Impossibile aprire il collegamento</translation>
    </message>
    <message>
        <source>Reset Form</source>
        <translation>Reimposta modulo</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 (new document)</source>
        <translation>%1 (nuovo documento)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in %1 documents.</source>
        <translation>Korvan è stato chiuso con modifiche non salvate in %1 documenti.</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in one document.</source>
        <translation>Korvan è stato chiuso con modifiche non salvate in un documento.</translation>
    </message>
    <message>
        <source>Choose Each</source>
        <translation>Scegli uno per uno</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of this document?</source>
        <translation>Ripristinare le modifiche non salvate di questo documento?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved or deleted after Korvan was closed. Its unsaved changes are restored as a new document: saving it asks where to keep it.</source>
        <translation>«%1» è stato spostato o eliminato dopo la chiusura di Korvan. Le modifiche non salvate sono ripristinate come nuovo documento: al salvataggio verrà chiesto dove conservarlo.</translation>
    </message>
    <message>
        <source>The unsaved changes of &quot;%1&quot; could not be restored.</source>
        <translation>Impossibile ripristinare le modifiche non salvate di «%1».</translation>
    </message>
</context>
</TS>
