<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Za mało miejsca na dysku</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>To zadanie drukowania wymaga około %1 MB w %2, a wolne jest tam tylko %3 MB. Zwolnij trochę miejsca lub drukuj mniej stron i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>Nie można przygotować dokumentu ze zmianami do druku. Zapisz go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here. Do you want to replace its version with this document?</source>
        <translation>Inny program nadpisał plik „%1” od czasu jego otwarcia tutaj. Czy zastąpić jego wersję tym dokumentem?</translation>
    </message>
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
        <translation>Wprowadź numer lub zakres stron, na przykład 1,3,5,7-10</translation>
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
        <source>Delete the splitting line</source>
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
    <message>
        <source>Document Properties</source>
        <translation>Właściwości dokumentu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>PDF Producer</source>
        <translation>Producent PDF</translation>
    </message>
    <message>
        <source>PDF Version</source>
        <translation>Wersja PDF</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Number of Pages</source>
        <translation>Liczba stron</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Przejdź do strony</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Łącze</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Obramowanie</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Widoczne</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Niewidoczne</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Styl linii</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Ciągła</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Kropkowana</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Kolor niestandardowy</translation>
    </message>
    <message>
        <source>Go to a Page View</source>
        <translation>Przejdź do widoku strony</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>Wybierz stronę</translation>
    </message>
    <message>
        <source>Open a Web Page</source>
        <translation>Otwórz stronę internetową</translation>
    </message>
    <message>
        <source>Enter the URL</source>
        <translation>Wprowadź adres URL</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Ścieżka pliku</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Scroll to select the page view</source>
        <translation>Przewiń, aby wybrać widok strony</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Please enter the password to open</source>
        <translation>Wprowadź hasło, aby otworzyć</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Kopiuj tekst</translation>
    </message>
    <message>
        <source>Sticky Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Zamień obraz</translation>
    </message>
    <message>
        <source>Save Image as</source>
        <translation>Zapisz obraz jako</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Dodaj notatkę</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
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
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Załączniki</translation>
    </message>
    <message>
        <source>The attachment list is not available in this version.</source>
        <translation>Lista załączników nie jest dostępna w tej wersji.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Adding bookmarks is not available in this version.</source>
        <translation>Dodawanie zakładek nie jest dostępne w tej wersji.</translation>
    </message>
    <message>
        <source>This document has no bookmarks.</source>
        <translation>Ten dokument nie ma zakładek.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>The annotation list is not available in this version.</source>
        <translation>Lista adnotacji nie jest dostępna w tej wersji.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Organising pages is not available in this version.</source>
        <translation>Porządkowanie stron nie jest dostępne w tej wersji.</translation>
    </message>
    <message>
        <source>Select an image or a text block in content editing to see its properties here. Editing them is not available in this version.</source>
        <translation>Zaznacz obraz lub blok tekstu podczas edycji treści, aby zobaczyć tutaj jego właściwości. Ich edycja nie jest dostępna w tej wersji.</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniatury</translation>
    </message>
    <message>
        <source>Page thumbnails are not available in this version.</source>
        <translation>Miniatury stron nie są dostępne w tej wersji.</translation>
    </message>
    <message>
        <source>Search with Google</source>
        <translation>Szukaj w Google</translation>
    </message>
    <message>
        <source>Search with Baidu</source>
        <translation>Szukaj w Baidu</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Dodaj zakładkę</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>Zmień nazwę zakładki</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>Usuń zakładkę</translation>
    </message>
    <message>
        <source>Clear All Bookmarks</source>
        <translation>Wyczyść wszystkie zakładki</translation>
    </message>
    <message>
        <source>No bookmarks</source>
        <translation>Brak zakładek</translation>
    </message>
    <message>
        <source>Bookmarks on the file will be listed here</source>
        <translation>Zakładki pliku zostaną wyświetlone tutaj</translation>
    </message>
    <message>
        <source>Add Sub-bookmark</source>
        <translation>Dodaj zakładkę podrzędną</translation>
    </message>
    <message>
        <source>Set Destination</source>
        <translation>Ustaw miejsce docelowe</translation>
    </message>
    <message>
        <source>Expand All Bookmarks</source>
        <translation>Rozwiń wszystkie zakładki</translation>
    </message>
    <message>
        <source>Collapse All Bookmarks</source>
        <translation>Zwiń wszystkie zakładki</translation>
    </message>
    <message>
        <source>Are you sure to clear all bookmarks?</source>
        <translation>Czy na pewno wyczyścić wszystkie zakładki?</translation>
    </message>
    <message>
        <source>Are you sure to set the current position as the bookmark destination?</source>
        <translation>Czy na pewno ustawić bieżącą pozycję jako miejsce docelowe zakładki?</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Edytuj PDF</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Page Display</source>
        <translation>Wyświetlanie stron</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Widok jednej strony</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Przewijanie jednej strony</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Widok dwóch stron</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Przewijanie dwóch stron</translation>
    </message>
    <message>
        <source>Separate Cover Page</source>
        <translation>Oddzielna strona tytułowa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Dodaj tekst</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Dodaj łącze</translation>
    </message>
    <message>
        <source>Exit Editing</source>
        <translation>Zakończ edycję</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Wyróżnienie</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Zarządzaj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>Edytuj łącze</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Otwórz łącze</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <translation>Kopiuj adres łącza</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Przesuń na wierzch</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Przesuń do przodu</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Przesuń do tyłu</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Edytuj obraz</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Zakładka</translation>
    </message>
    <message>
        <source>Failed to open, unsupported file format.</source>
        <translation>Nie udało się otworzyć: nieobsługiwany format pliku.</translation>
    </message>
    <message>
        <source>The size of the attachment cannot exceed %1.</source>
        <translation>Rozmiar załącznika nie może przekraczać %1.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>Open Link:</source>
        <translation>Otwórz łącze:</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>Otwórz plik:</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot; before closing?</source>
        <translation>Czy zapisać zmiany w „%1” przed zamknięciem?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them</source>
        <translation>Jeśli nie zapiszesz zmian, zostaną utracone</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>The changes were saved, but the document could not be opened again. Close this tab and open the file again.</source>
        <translation>Zmiany zostały zapisane, ale nie udało się ponownie otworzyć dokumentu. Zamknij tę kartę i otwórz plik ponownie.</translation>
    </message>
    <message>
        <source>The file is read-only or in use by another application. Please save as a new copy to keep the changes.</source>
        <translation>Plik jest tylko do odczytu lub używany przez inną aplikację. Zapisz nową kopię, aby zachować zmiany.</translation>
    </message>
    <message>
        <source>Please save your changes before printing.</source>
        <translation>Przed drukowaniem zapisz zmiany.</translation>
    </message>
    <message>
        <source>Please save your changes first: this tool works on the saved file.</source>
        <translation>Najpierw zapisz zmiany: to narzędzie działa na zapisanym pliku.</translation>
    </message>
    <message>
        <source>Printing is not available in this version.</source>
        <translation>Drukowanie nie jest dostępne w tej wersji.</translation>
    </message>
    <message>
        <source>The document is trying to open &quot;%1&quot;. Do you allow this action?</source>
        <translation>Dokument próbuje otworzyć „%1”. Czy zezwolić na tę czynność?</translation>
    </message>
    <message>
        <source>Don&apos;t Open</source>
        <translation>Nie otwieraj</translation>
    </message>
    <message>
        <source>Only web and mail links can be opened from a document.</source>
        <translation>Z dokumentu można otwierać tylko łącza internetowe i pocztowe.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Nie udało się otworzyć łącza</translation>
    </message>
    <message>
        <source>Printing is not available: its library could not be loaded.</source>
        <translation>Drukowanie jest niedostępne: nie udało się wczytać jego biblioteki.</translation>
    </message>
    <message>
        <source>The file you are trying to open doesn&apos;t exist.</source>
        <translation>Plik, który próbujesz otworzyć, nie istnieje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or script and cannot be opened from a document.</source>
        <translation>„%1” to program lub skrypt i nie można go otworzyć z dokumentu.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; you&apos;re trying to open might contain programs, marcos, or viruses that could potentially harm your computer. Open the file only if you are sure it&apos;s safe.</source>
        <translation>Plik „%1”, który próbujesz otworzyć, może zawierać programy, makra lub wirusy mogące zaszkodzić komputerowi. Otwieraj go tylko wtedy, gdy masz pewność, że jest bezpieczny.</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Pliki obrazów (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Collaspe the left panel. To expand, move the mouse to the left and click the expansion button.</source>
        <translation>Zwiń lewy panel. Aby go rozwinąć, przesuń mysz w lewo i kliknij przycisk rozwijania.</translation>
    </message>
    <message>
        <source>Display the left panel</source>
        <translation>Pokaż lewy panel</translation>
    </message>
    <message>
        <source>Collaspe the right panel. To expand, move the mouse to the right and click the expansion button.</source>
        <translation>Zwiń prawy panel. Aby go rozwinąć, przesuń mysz w prawo i kliknij przycisk rozwijania.</translation>
    </message>
    <message>
        <source>Display the right panel</source>
        <translation>Pokaż prawy panel</translation>
    </message>
    <message>
        <source>Page View</source>
        <translation>Widok strony</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Dopasuj do strony</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Dopasuj do szerokości</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Dopasuj do wysokości</translation>
    </message>
    <message>
        <source>Please enter the permission password</source>
        <translation>Wprowadź hasło uprawnień</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by password</source>
        <translation>„%1” jest chroniony hasłem</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Owal</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Wielokąt</translation>
    </message>
    <message>
        <source>Connected Lines</source>
        <translation>Połączone linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Adnotuj</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Chroń</translation>
    </message>
    <message>
        <source>Rotate View</source>
        <translation>Obróć widok</translation>
    </message>
    <message>
        <source>Full-screen Read Mode</source>
        <translation>Tryb czytania na pełnym ekranie</translation>
    </message>
    <message>
        <source>Press %1 to exit Full-screen Read Mode</source>
        <translation>Naciśnij %1, aby wyjść z trybu czytania na pełnym ekranie</translation>
    </message>
    <message>
        <source>Area Highlight</source>
        <translation>Wyróżnienie obszaru</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>Linia falista</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Ołówek</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Maszyna do pisania</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Załącznik</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Pieczątka</translation>
    </message>
    <message>
        <source>Show or hide all annotations in the PDF</source>
        <translation>Pokaż lub ukryj wszystkie adnotacje w pliku PDF</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Rączka</translation>
    </message>
    <message>
        <source>Minimize Toolbar</source>
        <translation>Minimalizuj pasek narzędzi</translation>
    </message>
    <message>
        <source>Expand the bottom panel</source>
        <translation>Rozwiń dolny panel</translation>
    </message>
    <message>
        <source>Rotate View Right</source>
        <translation>Obróć widok w prawo</translation>
    </message>
    <message>
        <source>Rotate View Left</source>
        <translation>Obróć widok w lewo</translation>
    </message>
    <message>
        <source>This is a scanned PDF and cannot be searched or edited</source>
        <translation>To zeskanowany plik PDF, którego nie można przeszukiwać ani edytować</translation>
    </message>
    <message>
        <source>The document is protected by password, enter the permission password to enable editing.</source>
        <translation>Dokument jest chroniony hasłem. Wprowadź hasło uprawnień, aby włączyć edycję.</translation>
    </message>
    <message>
        <source>Enable Editing</source>
        <translation>Włącz edycję</translation>
    </message>
    <message>
        <source>Enter page number</source>
        <translation>Wprowadź numer strony</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the left</source>
        <translation>Obróć stronę PDF o 90 stopni w lewo</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the right</source>
        <translation>Obróć stronę PDF o 90 stopni w prawo</translation>
    </message>
    <message>
        <source>Remove pages from the PDF</source>
        <translation>Usuń strony z pliku PDF</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Insert a blank PDF page into the current document</source>
        <translation>Wstaw pustą stronę PDF do bieżącego dokumentu</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>Split a PDF file into multiple PDFs or divide a PDF page into several parts.</source>
        <translation>Podziel plik PDF na kilka plików PDF lub stronę PDF na kilka części.</translation>
    </message>
    <message>
        <source>Resize the page of your PDF</source>
        <translation>Zmień rozmiar strony pliku PDF</translation>
    </message>
    <message>
        <source>Reverse Pages</source>
        <translation>Odwróć strony</translation>
    </message>
    <message>
        <source>Reverse the order of the pages in your PDF</source>
        <translation>Odwróć kolejność stron w pliku PDF</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Combine multiple PDF files into a single PDF in your desired order.</source>
        <translation>Połącz kilka plików PDF w jeden plik PDF w wybranej kolejności.</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Podziel PDF</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Zaszyfruj</translation>
    </message>
    <message>
        <source>Set a password on your PDF to prevent unauthorized access</source>
        <translation>Ustaw hasło pliku PDF, aby zapobiec nieuprawnionemu dostępowi</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Odszyfruj</translation>
    </message>
    <message>
        <source>Remove the password from the current PDF</source>
        <translation>Usuń hasło z bieżącego pliku PDF</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF</source>
        <translation>Edytuj tekst, obrazy i łącza w pliku PDF</translation>
    </message>
    <message>
        <source>Insert a text box into your current PDF</source>
        <translation>Wstaw pole tekstowe do bieżącego pliku PDF</translation>
    </message>
    <message>
        <source>Insert an image into your current PDF</source>
        <translation>Wstaw obraz do bieżącego pliku PDF</translation>
    </message>
    <message>
        <source>Add or delete all links in your PDF</source>
        <translation>Dodaj łącza lub usuń wszystkie łącza w pliku PDF</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Kompresuj</translation>
    </message>
    <message>
        <source>Reduce the size of your PDF document without losing quality.</source>
        <translation>Zmniejsz rozmiar dokumentu PDF bez utraty jakości.</translation>
    </message>
    <message>
        <source>Delete All Links</source>
        <translation>Usuń wszystkie łącza</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>Edytuj wszystko</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Edytuj tekst</translation>
    </message>
    <message>
        <source>Edit Links</source>
        <translation>Edytuj łącza</translation>
    </message>
    <message>
        <source>Exit Editing Mode</source>
        <translation>Zakończ tryb edycji</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>Do Word</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>Do Excel</translation>
    </message>
    <message>
        <source>To Powerpoint</source>
        <translation>Do PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>Do obrazu</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office do PDF</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>Obraz do PDF</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Przetwarzanie wsadowe</translation>
    </message>
    <message>
        <source>Are you sure to delete all links in this PDF file?</source>
        <translation>Czy na pewno usunąć wszystkie łącza w tym pliku PDF?</translation>
    </message>
    <message>
        <source>Permission denied for text copy</source>
        <translation>Brak uprawnień do kopiowania tekstu</translation>
    </message>
    <!-- Rename, encrypt and remove-password dialogs and commands. -->
    <message>
        <source>Rename File</source>
        <translation>Zmień nazwę pliku</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nowa nazwa</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Nazwa pliku nie może być pusta</translation>
    </message>
    <message>
        <source>The file name already exists</source>
        <translation>Plik o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Nie udało się zmienić nazwy, plik może być otwarty, zajęty lub uszkodzony</translation>
    </message>
    <message>
        <source>Please enter the password of "%1" to decrypt</source>
        <translation>Wprowadź hasło pliku „%1”, aby go odszyfrować</translation>
    </message>
    <message>
        <source>Don't have the permission password?</source>
        <translation>Nie masz hasła uprawnień?</translation>
    </message>
    <message>
        <source>Are you sure to remove the password of "%1"?</source>
        <translation>Czy na pewno usunąć hasło pliku „%1”?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>After clicking the %1 button, a copy file will be create to remove the password</source>
        <translation>Po kliknięciu %1 zostanie utworzona kopia pliku bez hasła</translation>
    </message>
    <message>
        <source>I have the permission password</source>
        <translation>Mam hasło uprawnień</translation>
    </message>
    <message>
        <source>Printing is not allowed</source>
        <translation>Drukowanie niedozwolone</translation>
    </message>
    <message>
        <source>Allowed: Low-resolution printing</source>
        <translation>Dozwolone: drukowanie w niskiej rozdzielczości</translation>
    </message>
    <message>
        <source>Allowed: High-resolution printing</source>
        <translation>Dozwolone: drukowanie w wysokiej rozdzielczości</translation>
    </message>
    <message>
        <source>No changes allowed</source>
        <translation>Zmiany niedozwolone</translation>
    </message>
    <message>
        <source>Allowed: Insert, delete and rotate pages</source>
        <translation>Dozwolone: wstawianie, usuwanie i obracanie stron</translation>
    </message>
    <message>
        <source>Allowed: Fill forms and sign signatures</source>
        <translation>Dozwolone: wypełnianie formularzy i podpisywanie</translation>
    </message>
    <message>
        <source>Allowed: Annotate, fill forms, and sign signatures</source>
        <translation>Dozwolone: komentowanie, wypełnianie formularzy i podpisywanie</translation>
    </message>
    <message>
        <source>Not Allowed: Extract pages</source>
        <translation>Niedozwolone: wyodrębnianie stron</translation>
    </message>
    <message>
        <source>Changes are allowed</source>
        <translation>Zmiany dozwolone</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>Hasło otwarcia</translation>
    </message>
    <message>
        <source>Permission Password</source>
        <translation>Hasło uprawnień</translation>
    </message>
    <message>
        <source>Print Permissions</source>
        <translation>Uprawnienia drukowania</translation>
    </message>
    <message>
        <source>Changes Permission</source>
        <translation>Uprawnienia zmian</translation>
    </message>
    <message>
        <source>Allow copying text, images, and others</source>
        <translation>Zezwalaj na kopiowanie tekstu, obrazów i innych</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Zaszyfruj PDF</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>The password must be 1-127 characters long</source>
        <translation>Hasło musi mieć od 1 do 127 znaków</translation>
    </message>
    <message>
        <source>The permission password must differ from the open password</source>
        <translation>Hasło uprawnień musi różnić się od hasła otwarcia</translation>
    </message>
    <message>
        <source>The file may be open, occupied, or damaged</source>
        <translation>Plik może być otwarty, zajęty lub uszkodzony</translation>
    </message>
    <message>
        <source>The password of the file "%1" was removed!</source>
        <translation>Hasło pliku „%1” zostało usunięte!</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the encryption.</source>
        <translation>Zapisz zmiany w tym pliku przed szyfrowaniem.</translation>
    </message>
    <message>
        <source>Failed to Encrypt</source>
        <translation>Szyfrowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to Decrypt</source>
        <translation>Odszyfrowanie nie powiodło się</translation>
    </message>
    <message>
        <source>The copy needs a name of its own. Choose another file name.</source>
        <translation>Kopia potrzebuje własnej nazwy. Wybierz inną nazwę pliku.</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the decryption.</source>
        <translation>Zapisz zmiany w tym pliku przed odszyfrowaniem.</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Wstaw pustą stronę</translation>
    </message>
    <message>
        <source>Please select at least 1 page to delete.</source>
        <translation>Zaznacz co najmniej 1 stronę do usunięcia.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected pages from this file?</source>
        <translation>Czy na pewno usunąć zaznaczone strony z tego pliku?</translation>
    </message>
    <message>
        <source>Please select at least 1 page to continue.</source>
        <translation>Zaznacz co najmniej 1 stronę, aby kontynuować.</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Are you sure to reverse all pages of this file?</source>
        <translation>Czy na pewno odwrócić kolejność wszystkich stron tego pliku?</translation>
    </message>
    <message>
        <source>Are you sure to reverse the selected pages of this file?</source>
        <translation>Czy na pewno odwrócić kolejność zaznaczonych stron tego pliku?</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Pobierz kolor z ekranu</translation>
    </message>
    <message>
        <source>The colour cannot be picked from the screen on this desktop.</source>
        <translation>Na tym pulpicie nie można pobrać koloru z ekranu.</translation>
    </message>
    <message>
        <source>All Pages in Range</source>
        <translation>Wszystkie strony z zakresu</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>Automatyczne wyśrodkowanie</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Automatyczny obrót</translation>
    </message>
    <message>
        <source>Back Sides Only</source>
        <translation>Tylko strony tylne</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Oprawa</translation>
    </message>
    <message>
        <source>Booklet Subset</source>
        <translation>Strony broszury</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Broszura</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Obie strony</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>Centymetry (cm)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Corrupt or problematic PDF file. Unable to print.</source>
        <translation>Uszkodzony lub wadliwy plik PDF. Nie można drukować.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Bieżąca strona</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Bieżący widok</translation>
    </message>
    <message>
        <source>Custom Scale</source>
        <translation>Skala niestandardowa</translation>
    </message>
    <message>
        <source>Even Pages in Range</source>
        <translation>Strony parzyste z zakresu</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Flip on Long Edge</source>
        <translation>Obracaj wzdłuż dłuższej krawędzi</translation>
    </message>
    <message>
        <source>Flip on Short Edge</source>
        <translation>Obracaj wzdłuż krótszej krawędzi</translation>
    </message>
    <message>
        <source>Front Sides Only</source>
        <translation>Tylko strony przednie</translation>
    </message>
    <message>
        <source>Horizontal (Left-Right-Top-Bottom)</source>
        <translation>Poziomo (lewo-prawo-góra-dół)</translation>
    </message>
    <message>
        <source>Horizontal Reversed (Right-Left-Top-Bottom)</source>
        <translation>Poziomo odwrotnie (prawo-lewo-góra-dół)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Cale (in)</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetry (mm)</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wiele</translation>
    </message>
    <message>
        <source>No Printer Found</source>
        <translation>Nie znaleziono drukarki</translation>
    </message>
    <message>
        <source>Now printing:</source>
        <translation>Trwa drukowanie:</translation>
    </message>
    <message>
        <source>Odd Pages in Range</source>
        <translation>Strony nieparzyste z zakresu</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>Kolejność stron</translation>
    </message>
    <message>
        <source>Page Sizing &amp; Handling</source>
        <translation>Rozmiar i obsługa stron</translation>
    </message>
    <message>
        <source>Pages Per Sheet</source>
        <translation>Stron na arkusz</translation>
    </message>
    <message>
        <source>Pages to Print</source>
        <translation>Strony do wydrukowania</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Rozmiar papieru</translation>
    </message>
    <message>
        <source>Pixels (px)</source>
        <translation>Piksele (px)</translation>
    </message>
    <message>
        <source>Please connect a printer or check your system settings to continue printing.</source>
        <translation>Podłącz drukarkę lub sprawdź ustawienia systemu, aby kontynuować drukowanie.</translation>
    </message>
    <message>
        <source>Print Annotations</source>
        <translation>Drukuj adnotacje</translation>
    </message>
    <message>
        <source>Print Page Border</source>
        <translation>Drukuj obramowanie stron</translation>
    </message>
    <message>
        <source>Print as Image</source>
        <translation>Drukuj jako obraz</translation>
    </message>
    <message>
        <source>Print in Grayscale(B&amp;&amp;W)</source>
        <translation>Drukuj w skali szarości (cz.-b.)</translation>
    </message>
    <message>
        <source>Print on Both Sides of Paper</source>
        <translation>Drukuj po obu stronach papieru</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Drukuj do pliku PDF</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>Błąd drukowania</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Set Margins</source>
        <translation>Ustaw marginesy</translation>
    </message>
    <message>
        <source>Shrink Oversized Pages</source>
        <translation>Zmniejsz za duże strony</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Vertical (Top-Bottom-Left-Right)</source>
        <translation>Pionowo (góra-dół-lewo-prawo)</translation>
    </message>
    <message>
        <source>Vertical Reversed (Top-Bottom-Right-Left)</source>
        <translation>Pionowo odwrotnie (góra-dół-prawo-lewo)</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>Plik nie jest dokumentem PDF.</translation>
    </message>
    <message>
        <source>The file is damaged and could not be repaired.</source>
        <translation>Plik jest uszkodzony i nie udało się go naprawić.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that it still exists and that you may read it.</source>
        <translation>Nie można odczytać pliku. Sprawdź, czy nadal istnieje i czy masz prawo go odczytać.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Pliki PDF</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>JPG Image Files</source>
        <translation>Pliki obrazów JPG</translation>
    </message>
    <message>
        <source>PNG Image Files</source>
        <translation>Pliki obrazów PNG</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Zapisz obraz jako</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Nie można zapisać obrazu.</translation>
    </message>
    <message>
        <source>Choose a folder you may write to and try again.</source>
        <translation>Wybierz folder, do którego możesz zapisywać, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>To PPT</source>
        <translation>Do PPT</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; is not available in this version.</source>
        <translation>Narzędzie „%1” nie jest dostępne w tej wersji.</translation>
    </message>
    <message>
        <source>Enter the password again</source>
        <translation>Wprowadź hasło ponownie</translation>
    </message>
    <message>
        <source>The two passwords do not match. Type the same password twice.</source>
        <translation>Hasła nie są zgodne. Wpisz dwa razy to samo hasło.</translation>
    </message>
    <message>
        <source>The password protection was applied and the document saved.</source>
        <translation>Zastosowano ochronę hasłem i zapisano dokument.</translation>
    </message>
    <message>
        <source>The password protection was removed and the document saved.</source>
        <translation>Usunięto ochronę hasłem i zapisano dokument.</translation>
    </message>
    <message>
        <source>Zoom Out Thumbnails</source>
        <translation>Zmniejsz miniatury</translation>
    </message>
    <message>
        <source>Zoom In Thumbnails</source>
        <translation>Powiększ miniatury</translation>
    </message>
    <message>
        <source>No annotations</source>
        <translation>Brak adnotacji</translation>
    </message>
    <message>
        <source>Annotations on the file will be listed here</source>
        <translation>Adnotacje z pliku będą wyświetlane tutaj</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Dodaj załącznik</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>Otwórz załącznik</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Zapisz załącznik</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Usuń załącznik</translation>
    </message>
    <message>
        <source>Clear All Attachments</source>
        <translation>Usuń wszystkie załączniki</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Brak załączników</translation>
    </message>
    <message>
        <source>The attachments on the file will be listed here</source>
        <translation>Załączniki pliku będą wyświetlane tutaj</translation>
    </message>
    <message>
        <source>The attachment could not be saved to &quot;%1&quot;.</source>
        <translation>Nie można zapisać załącznika w „%1”.</translation>
    </message>
    <message>
        <source>The attachment list already contains a file named &quot;%1&quot;.</source>
        <translation>Lista załączników zawiera już plik o nazwie „%1”.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be attached.</source>
        <translation>Nie można dołączyć pliku „%1”.</translation>
    </message>
    <message>
        <source>Are you sure to clear all attachments on this file?</source>
        <translation>Czy na pewno usunąć wszystkie załączniki z tego pliku?</translation>
    </message>
    <message>
        <source>Please select an object first</source>
        <translation>Najpierw wybierz obiekt</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Indeks górny</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indeks dolny</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>Standardowe biznesowe</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>Podpisz tutaj</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamiczne</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Zwiększ rozmiar czcionki</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Zmniejsz rozmiar czcionki</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Wyjustuj</translation>
    </message>
    <message>
        <source>Decrease Indent</source>
        <translation>Zmniejsz wcięcie</translation>
    </message>
    <message>
        <source>Increase Indent</source>
        <translation>Zwiększ wcięcie</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Interlinia</translation>
    </message>
    <message>
        <source>Paragraph Spacing</source>
        <translation>Odstęp między akapitami</translation>
    </message>
    <message>
        <source>Character Scale</source>
        <translation>Skala znaków</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>Odstęp między znakami</translation>
    </message>
    <message>
        <source>The file turned out to be damaged after it was changed, and reading it again lost the changes. Nothing was saved; the file on disk is unchanged. Close the document without saving, open it again and make the changes once more.</source>
        <translation>Plik okazał się uszkodzony po wprowadzeniu zmian, a ponowne odczytanie go spowodowało utratę zmian. Nic nie zostało zapisane; plik na dysku pozostał bez zmian. Zamknij dokument bez zapisywania, otwórz go ponownie i wprowadź zmiany jeszcze raz.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here, so this document can no longer be read from it. Nothing was saved; the file on disk is as the other program left it. Close the document without saving and open it again.</source>
        <translation>Inny program nadpisał „%1” od czasu otwarcia go tutaj, więc tego dokumentu nie można już z niego odczytać. Nic nie zostało zapisane; plik na dysku jest taki, jakim zostawił go inny program. Zamknij dokument bez zapisywania i otwórz go ponownie.</translation>
    </message>
    <message>
        <source>Another program has replaced &quot;%1&quot; since it was opened here. Do you want to replace it with this document?</source>
        <translation>Inny program zastąpił „%1” od czasu otwarcia go tutaj. Czy chcesz zastąpić go tym dokumentem?</translation>
    </message>
    <message>
        <source>The other program's version of the file will be lost.</source>
        <translation>Wersja pliku z innego programu zostanie utracona.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save the file. Nothing was saved, and the file on disk is unchanged. Free some space and save again, or save a copy on another disk.</source>
        <translation>Na dysku brakuje wolnego miejsca, aby zapisać plik. Nic nie zostało zapisane, a plik na dysku pozostał bez zmian. Zwolnij miejsce i zapisz ponownie lub zapisz kopię na innym dysku.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close it there first, or choose another name.</source>
        <translation>Plik „%1” jest otwarty w innej karcie. Najpierw zamknij go tam lub wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>This field is read-only</source>
        <translation>To pole jest tylko do odczytu</translation>
    </message>
    <message>
        <source>This text is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Ten tekst jest rysowany wewnątrz obiektu formularza strony i nie można go edytować w miejscu</translation>
    </message>
    <message>
        <source>Backspace at the start of a text block does not join it to the text before it</source>
        <translation>Backspace na początku bloku tekstu nie łączy go z tekstem przed nim</translation>
    </message>
    <message>
        <source>Delete at the end of a text block does not join it to the text after it</source>
        <translation>Delete na końcu bloku tekstu nie łączy go z tekstem po nim</translation>
    </message>
    <message>
        <source>Not joined: no other paragraph stands next to this one in its column</source>
        <translation>Nie połączono: w tej kolumnie obok tego akapitu nie ma innego akapitu</translation>
    </message>
    <message>
        <source>Not joined: wide space, a rule or other content lies between this paragraph and its neighbour in the column</source>
        <translation>Nie połączono: między tym akapitem a sąsiednim w kolumnie jest duży odstęp, linia lub inna zawartość</translation>
    </message>
    <message>
        <source>Not joined: a code listing and a paragraph of prose stay apart</source>
        <translation>Nie połączono: listing kodu i akapit tekstu pozostają osobno</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Nie połączono: drugi akapit jest rysowany wewnątrz obiektu formularza strony i nie można go edytować w miejscu</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph runs right to left and cannot be edited in place</source>
        <translation>Nie połączono: drugi akapit biegnie od prawej do lewej i nie można go edytować w miejscu</translation>
    </message>
    <message>
        <source>Not joined: the joined paragraph would run onto other content of the page</source>
        <translation>Nie połączono: połączony akapit nachodziłby na inną zawartość strony</translation>
    </message>
    <message>
        <source>The text now covers other content of the page: shorten it or undo</source>
        <translation>Tekst zakrywa teraz inną zawartość strony: skróć go lub cofnij zmianę</translation>
    </message>
    <message>
        <source>This document has fields you can fill in</source>
        <translation>Ten dokument zawiera pola, które możesz wypełnić</translation>
    </message>
    <message>
        <source>This document has fields you can fill in. Its scripts are not run: values they would calculate stay as saved.</source>
        <translation>Ten dokument zawiera pola, które możesz wypełnić. Jego skrypty nie są uruchamiane: wartości, które by obliczały, pozostają takie, jak zapisano.</translation>
    </message>
    <message>
        <source>Highlight Fields</source>
        <translation>Wyróżnij pola</translation>
    </message>
    <message>
        <source>Shade the fields you can fill in</source>
        <translation>Zacieniuj pola, które możesz wypełnić</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot;, which this document is read from. Its changes can no longer be copied for recovery; the last recovery copy, from before, is kept and offered at the next start.</source>
        <translation>Inny program nadpisał plik „%1”, z którego odczytywany jest ten dokument. Jego zmian nie można już kopiować do odzyskania; ostatnia wcześniejsza kopia odzyskiwania zostaje zachowana i będzie zaproponowana przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>No recovery copy of &quot;%1&quot; could be written (the disk may be full, or its folder not writable). Until documents are saved, a crash loses their unsaved changes.</source>
        <translation>Nie można zapisać kopii odzyskiwania dokumentu „%1” (dysk może być pełny lub jego folder niezapisywalny). Dopóki dokumenty nie zostaną zapisane, awaria spowoduje utratę ich niezapisanych zmian.</translation>
    </message>
    <message>
        <source>No font on this computer can write %1, so it was left out. Install a font that has these characters, then type them again.</source>
        <translation>Żadna czcionka na tym komputerze nie może zapisać %1, więc zostało pominięte. Zainstaluj czcionkę z tymi znakami i wpisz je ponownie.</translation>
    </message>
    <message>
        <source>This text runs right to left: it cannot be edited in place.</source>
        <translation>Ten tekst biegnie od prawej do lewej: nie można go edytować w miejscu.</translation>
    </message>
</context>
</TS>
