<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BlankOption</name>
    <message>
        <source>Blank PDF</source>
        <translation>PDF vuoto</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Dimensione pagina</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Dimensione fissa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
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
        <source>Lock aspect ratio</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Sblocca proporzioni</translation>
    </message>
</context>
<context>
    <name>DisplayOption</name>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Default Page View</source>
        <translation>Vista pagina predefinita</translation>
    </message>
    <message>
        <source>Default Page Layout</source>
        <translation>Layout pagina predefinito</translation>
    </message>
    <message>
        <source>Default Cursor</source>
        <translation>Cursore predefinito</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensioni reali</translation>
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
        <translation>Adatta all'altezza</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Pagina singola</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Pagina singola continua</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Due pagine</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Due pagine continue</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
</context>
<context>
    <name>GeneralOption</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Set %1 as default PDF reader</source>
        <translation>Imposta %1 come lettore PDF predefinito</translation>
    </message>
    <message>
        <source>Quit program when all windows are closed</source>
        <translation>Esci dal programma quando tutte le finestre sono chiuse</translation>
    </message>
    <message>
        <source>Restore last view settings when reopening documents</source>
        <translation>Ripristina l'ultima vista alla riapertura dei documenti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Display Language</source>
        <translation>Lingua dell'interfaccia</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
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
</context>
<context>
    <name>SettingOption</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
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
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Blank PDF</source>
        <translation>PDF vuoto</translation>
    </message>
</context>
</TS>
