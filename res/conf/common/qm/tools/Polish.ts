<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QObject</name>
    <message>
        <source>The plugin cannot be installed: its file %1 is missing. Build the program again (./run.sh builds it) or reinstall it.</source>
        <translation>Nie można zainstalować wtyczki: brak jej pliku %1. Zbuduj program ponownie (./run.sh go buduje) lub zainstaluj go ponownie.</translation>
    </message>
    <message>
        <source>Failed to open the following files</source>
        <translation>Nie udało się otworzyć następujących plików</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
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
        <source>Move Up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Drag &amp; drop files here or click to open</source>
        <translation>Przeciągnij i upuść pliki tutaj lub kliknij, aby otworzyć</translation>
    </message>
    <message>
        <source>Supports converting Word, Excel, and PowerPoint to PDF.</source>
        <translation>Obsługuje konwersję plików Word, Excel i PowerPoint do PDF.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortuj według</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślnie</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Ostatnia modyfikacja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Size (Before | After)</source>
        <translation>Rozmiar (przed | po)</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Zakres stron</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Poziom kompresji</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Less quality, high compression</source>
        <translation>Niższa jakość, wysoka kompresja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Good quality, good compression</source>
        <translation>Dobra jakość, dobra kompresja</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>High quality, less compression</source>
        <translation>Wysoka jakość, niższa kompresja</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>All Pages as One Image</source>
        <translation>Wszystkie strony jako jeden obraz</translation>
    </message>
    <message>
        <source>Each Page as An Image</source>
        <translation>Każda strona jako obraz</translation>
    </message>
    <message>
        <source>Compressed (72 DPI)</source>
        <translation>Skompresowana (72 DPI)</translation>
    </message>
    <message>
        <source>Standard (96 DPI)</source>
        <translation>Standardowa (96 DPI)</translation>
    </message>
    <message>
        <source>High (200 DPI)</source>
        <translation>Wysoka (200 DPI)</translation>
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
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Same as source file</source>
        <translation>Jak plik źródłowy</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Converting, please wait...</source>
        <translation>Trwa konwersja, proszę czekać...</translation>
    </message>
    <message>
        <source>Are you sure to clear the selected files?</source>
        <translation>Czy na pewno usunąć zaznaczone pliki?</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Nie udało się otworzyć</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Plik mógł zostać przeniesiony, uszkodzony lub usunięty.</translation>
    </message>
    <message>
        <source>Please select at least a file.</source>
        <translation>Zaznacz co najmniej jeden plik.</translation>
    </message>
    <message>
        <source>Please select at least 2 files to continue.</source>
        <translation>Zaznacz co najmniej 2 pliki, aby kontynuować.</translation>
    </message>
    <message>
        <source>Task in Progress</source>
        <translation>Zadanie w toku</translation>
    </message>
    <message>
        <source>Your task isn't complete yet. Are you sure you want to cancel the process?</source>
        <translation>Zadanie nie zostało jeszcze ukończone. Czy na pewno anulować proces?</translation>
    </message>
    <message>
        <source>Cancel Process</source>
        <translation>Anuluj proces</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Welcome to %1 Converter</source>
        <translation>Witamy w konwerterze %1</translation>
    </message>
    <message>
        <source>Batch process your PDFs for helping you work better and faster.</source>
        <translation>Przetwarzaj pliki PDF wsadowo, aby pracować lepiej i szybciej.</translation>
    </message>
    <message>
        <source>Convert from PDF</source>
        <translation>Konwertuj z PDF</translation>
    </message>
    <message>
        <source>Convert to PDF</source>
        <translation>Konwertuj do PDF</translation>
    </message>
    <message>
        <source>PDF Tools</source>
        <translation>Narzędzia PDF</translation>
    </message>
    <message>
        <source>PDF to Word</source>
        <translation>PDF do Word</translation>
    </message>
    <message>
        <source>PDF to Excel</source>
        <translation>PDF do Excel</translation>
    </message>
    <message>
        <source>PDF to Powerpoint</source>
        <translation>PDF do PowerPoint</translation>
    </message>
    <message>
        <source>PDF to Image</source>
        <translation>PDF do obrazu</translation>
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
        <source>Compress PDF</source>
        <translation>Kompresuj PDF</translation>
    </message>
    <message>
        <source>Merge PDF</source>
        <translation>Scal PDF</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Podziel PDF</translation>
    </message>
    <message>
        <source>%1 images added</source>
        <translation>Dodane obrazy: %1</translation>
    </message>
    <message>
        <source>Are you sure to clear all images?</source>
        <translation>Czy na pewno usunąć wszystkie obrazy?</translation>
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
        <source>Clear All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Each Image as A PDF</source>
        <translation>Każdy obraz jako PDF</translation>
    </message>
    <message>
        <source>All Images as One PDF</source>
        <translation>Wszystkie obrazy jako jeden PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Rozmiar strony</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginalny</translation>
    </message>
    <message>
        <source>A4 Portrait</source>
        <translation>A4 pionowo</translation>
    </message>
    <message>
        <source>A4 Landscape</source>
        <translation>A4 poziomo</translation>
    </message>
    <message>
        <source>The plugin is required for conversion. Please download and install it to ensure the converter works properly.</source>
        <translation>Do konwersji potrzebna jest wtyczka. Pobierz ją i zainstaluj, aby konwerter działał prawidłowo.</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>Zainstaluj wtyczkę</translation>
    </message>
    <message>
        <source>The new version of the conversion plugin is available. Please update it to ensure the converter works properly.</source>
        <translation>Dostępna jest nowa wersja wtyczki konwersji. Zaktualizuj ją, aby konwerter działał prawidłowo.</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>Zaktualizuj wtyczkę</translation>
    </message>
    <message>
        <source>Downloading the plugin, please wait...</source>
        <translation>Pobieranie wtyczki, proszę czekać...</translation>
    </message>
    <message>
        <source>%1 Converter Plugin</source>
        <translation>Wtyczka konwertera %1</translation>
    </message>
    <message>
        <source>The downloaded plugin could not be verified or unpacked. Your installed plugin was left as it was. Please try again.</source>
        <translation>Nie udało się sprawdzić ani rozpakować pobranej wtyczki. Zainstalowana wtyczka pozostała bez zmian. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Failed to download, network error, please check your network connection.</source>
        <translation>Nie udało się pobrać, błąd sieci. Sprawdź połączenie sieciowe.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Split by Pages Per File</source>
        <translation>Podziel według liczby stron na plik</translation>
    </message>
    <message>
        <source>Split by Number of Files</source>
        <translation>Podziel według liczby plików</translation>
    </message>
    <message>
        <source>pages per file</source>
        <translation>stron na plik</translation>
    </message>
    <message>
        <source>files</source>
        <translation>plików</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>Stron: %1</translation>
    </message>
    <message>
        <source>eg. 1-2,3-6,21-110</source>
        <translation>np. 1-2,3-6,21-110</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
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
        <source>To PowerPoint</source>
        <translation>Do PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>Do obrazu</translation>
    </message>
    <message>
        <source>Your tasks are still in progress. Please wait for them to complete or cancel them before closing the window.</source>
        <translation>Zadania są nadal w toku. Poczekaj na ich ukończenie lub anuluj je przed zamknięciem okna.</translation>
    </message>
    <message>
        <source>Download Not Finished</source>
        <translation>Pobieranie nie zostało ukończone</translation>
    </message>
    <message>
        <source>The plugin isn't fully downloaded yet. Are you sure to cancel it?</source>
        <translation>Wtyczka nie została jeszcze w pełni pobrana. Czy na pewno anulować?</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Anuluj i zamknij</translation>
    </message>
    <message>
        <source>Continue Download</source>
        <translation>Kontynuuj pobieranie</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Nazwa pliku nie może być pusta</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>First Added First</source>
        <translation>Najpierw dodane najwcześniej</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Najpierw najstarsze</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>Od A do Z</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>Najpierw najmniejsze</translation>
    </message>
    <message>
        <source>Last Added First</source>
        <translation>Najpierw dodane najpóźniej</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Najpierw najnowsze</translation>
    </message>
    <message>
        <source>Z to A</source>
        <translation>Od Z do A</translation>
    </message>
    <message>
        <source>Largest First</source>
        <translation>Najpierw największe</translation>
    </message>
    <message>
        <source>No program on this system opened %1.</source>
        <translation>Żaden program w tym systemie nie otworzył %1.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Choose a folder for the converted files.</source>
        <translation>Wybierz folder na przekonwertowane pliki.</translation>
    </message>
    <message>
        <source>No pages were given to split by.</source>
        <translation>Nie podano stron do podziału.</translation>
    </message>
    <message>
        <source>The converter could not be started.</source>
        <translation>Nie można uruchomić konwertera.</translation>
    </message>
    <message>
        <source>The converter stopped without saying why.</source>
        <translation>Konwerter zatrzymał się bez podania przyczyny.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to. Choose another folder.</source>
        <translation>Nie można zapisywać w folderze %1. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Folder %1 nie istnieje i nie można go utworzyć.</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>Te pliki nie zostały przekonwertowane:</translation>
    </message>
    <message>
        <source>This tool cannot convert this file.</source>
        <translation>To narzędzie nie może przekonwertować tego pliku.</translation>
    </message>
</context>
</TS>
