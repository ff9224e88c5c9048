<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QObject</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <!-- Page size and page split dialogs. -->
    <message>
        <source>All Pages</source>
        <translation>Wszystkie strony</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Strony nieparzyste</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Strony parzyste</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>Wpisz numer strony lub zakres stron, na przykład 1,3,5,7-10</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>Wpisz prawidłowy numer strony lub zakres stron.</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Rozmiar strony</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>Oryginalny rozmiar strony</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>Dopasuj stronę</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Stały rozmiar</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Zakres stron</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>Podgląd:</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Zablokuj proporcje</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>Odblokuj proporcje</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>Wpisz szerokość i wysokość od 1 do %1 mm.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Split Page</source>
        <translation>Podziel stronę</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly horizontally</source>
        <translation>Rozmieść równomiernie poziome linie podziału</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>Rozmieść równomiernie pionowe linie podziału</translation>
    </message>
    <message>
        <source>Delete the spliting line</source>
        <translation>Usuń linię podziału</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>Linia podziału</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Dodaj linię poziomą</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Dodaj linię pionową</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>Zachowaj oryginalną stronę po podziale</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>Możesz dodać maksymalnie 10 linii poziomych lub pionowych</translation>
    </message>
</context>
</TS>
