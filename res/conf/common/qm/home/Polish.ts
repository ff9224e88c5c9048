<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CFileListDelegate</name>
    <message>
        <source>Missing</source>
        <translation>Brak pliku</translation>
    </message>
</context>
<context>
    <name>CFileListView</name>
    <message>
        <source>Failed to Open</source>
        <translation>Nie udało się otworzyć</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Plik mógł zostać przeniesiony, uszkodzony lub usunięty.</translation>
    </message>
    <message>
        <source>The file is open</source>
        <translation>Plik jest otwarty</translation>
    </message>
    <message>
        <source>Close the document before renaming it.</source>
        <translation>Zamknij dokument przed zmianą jego nazwy.</translation>
    </message>
    <message>
        <source>Rename is not available yet</source>
        <translation>Zmiana nazwy nie jest jeszcze dostępna</translation>
    </message>
    <message>
        <source>This version cannot rename files from the recent list.</source>
        <translation>Ta wersja nie może zmieniać nazw plików z listy ostatnich.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Popular Tools</source>
        <translation>Popularne narzędzia</translation>
    </message>
    <message>
        <source>You've gone Incognito</source>
        <translation>Jesteś w trybie incognito</translation>
    </message>
    <message>
        <source>The history of the files you have viewed will not be saved.</source>
        <translation>Historia przeglądanych plików nie będzie zapisywana.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Otwórz PDF</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Utwórz PDF</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Edytuj PDF</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF effortlessly</source>
        <translation>Łatwo edytuj tekst, obrazy i linki w pliku PDF</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Przetwarzanie wsadowe</translation>
    </message>
    <message>
        <source>Batch convert PDFs to Word, Excel, PowerPoint, images, etc.</source>
        <translation>Konwertuj wiele plików PDF do Word, Excel, PowerPoint, obrazów itp.</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>Kompresuj PDF</translation>
    </message>
    <message>
        <source>Reduce your PDF file size without losing quality.</source>
        <translation>Zmniejsz rozmiar pliku PDF bez utraty jakości.</translation>
    </message>
    <message>
        <source>Create a Blank Page PDF in a second</source>
        <translation>Utwórz pusty PDF w sekundę</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Drukuj PDF</translation>
    </message>
    <message>
        <source>Print your PDF document quickly and easily</source>
        <translation>Drukuj dokumenty PDF szybko i łatwo</translation>
    </message>
    <message>
        <source>Organize PDFs</source>
        <translation>Porządkuj PDF</translation>
    </message>
    <message>
        <source>Simply sort, add, delete PDF pages and etc.</source>
        <translation>Łatwo sortuj, dodawaj i usuwaj strony PDF itp.</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Zaszyfruj PDF</translation>
    </message>
    <message>
        <source>Password protect your PDF from unauthorized access</source>
        <translation>Chroń plik PDF hasłem przed nieuprawnionym dostępem</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Przypnij</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Odepnij</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Usuń z listy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>RecentPage</name>
    <message>
        <source>Recents</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Files you have recently viewed or worked with will be listed here</source>
        <translation>Tutaj pojawią się ostatnio przeglądane lub edytowane pliki</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Otwórz PDF</translation>
    </message>
    <message>
        <source>Incognito Mode</source>
        <translation>Tryb incognito</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Widok listy</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Widok siatki</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Are you sure to clear all the records?</source>
        <translation>Czy na pewno wyczyścić wszystkie wpisy?</translation>
    </message>
</context>
<context>
    <name>CToolItem</name>
    <message>
        <source>NEW</source>
        <translation>NOWOŚĆ</translation>
    </message>
</context>
</TS>
