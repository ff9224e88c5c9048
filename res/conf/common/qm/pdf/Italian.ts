<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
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
</context>
<context>
    <name>QObject</name>
    <!-- Page size and page split dialogs. -->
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
        <translation>Inserisci un numero o un intervallo di pagine, ad esempio 1,3,5,7-10</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>Inserisci un numero o un intervallo di pagine valido.</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Dimensioni pagina</translation>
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
        <translation>Inserisci una larghezza e un'altezza da 1 a %1 mm.</translation>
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
        <source>Delete the spliting line</source>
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
</context>
</TS>
