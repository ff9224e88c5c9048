<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>MainView</name>
    <message>
        <source>These files could not be opened:</source>
        <translation>Nie można otworzyć tych plików:</translation>
    </message>
    <message>
        <source>Startup Page</source>
        <translation>Strona startowa</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Otwórz PDF</translation>
    </message>
    <message>
        <source>Open Tabs</source>
        <translation>Otwarte karty</translation>
    </message>
    <message>
        <source>Do you want to close all tabs or the current tab?</source>
        <translation>Czy zamknąć wszystkie karty, czy tylko bieżącą kartę?</translation>
    </message>
    <message>
        <source>Always close all tabs</source>
        <translation>Zawsze zamykaj wszystkie karty</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>Zamknij bieżącą kartę</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Zamknij wszystkie karty</translation>
    </message>
    <message>
        <source>Do you want to set %1 as your default PDF viewer?</source>
        <translation>Czy ustawić %1 jako domyślną przeglądarkę PDF?</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Shortcut already exists.</source>
        <translation>Skrót już istnieje.</translation>
    </message>
    <message>
        <source>Shortcut successfully created!</source>
        <translation>Skrót został utworzony!</translation>
    </message>
    <message>
        <source>Failed to create shortcuts.</source>
        <translation>Nie udało się utworzyć skrótu.</translation>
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
        <source>Unsupported file format.</source>
        <translation>Nieobsługiwany format pliku.</translation>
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
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist. It might have been moved or deleted.</source>
        <translation>Plik „%1” nie istnieje. Mógł zostać przeniesiony lub usunięty.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file on this computer. Only local files can be opened.</source>
        <translation>„%1” nie jest plikiem na tym komputerze. Można otwierać tylko pliki lokalne.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Two Steps to Set %1 as the Default PDF Viewer</source>
        <translation>Dwa kroki, aby ustawić %1 jako domyślną przeglądarkę PDF</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Ustaw jako domyślną</translation>
    </message>
    <message>
        <source>Click %1 below, and %2 becomes the program that opens PDF files.</source>
        <translation>Kliknij %1 poniżej, a %2 stanie się programem otwierającym pliki PDF.</translation>
    </message>
    <message>
        <source>If PDF files still open elsewhere, right-click one in your file manager, choose %1, select %2 and click %3.</source>
        <translation>Jeśli pliki PDF nadal otwierają się w innym programie, kliknij jeden z nich prawym przyciskiem myszy w menedżerze plików, wybierz %1, zaznacz %2 i kliknij %3.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Otwórz za pomocą</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open Recents</source>
        <translation>Otwórz ostatnie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Utwórz PDF</translation>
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
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Właściwości dokumentu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>Otwórz w nowym oknie</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Zamknij kartę</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>Zamknij pozostałe karty</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Zamknij wszystkie karty</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Create Desktop Shortcut</source>
        <translation>Utwórz skrót na pulpicie</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Często zadawane pytania</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Support Center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>%1 could not be set as the default PDF viewer</source>
        <translation>Nie udało się ustawić %1 jako domyślnej przeglądarki PDF</translation>
    </message>
    <message>
        <source>The desktop did not accept the change. In your file manager, right-click a PDF file, choose %1 and select %2.</source>
        <translation>Środowisko pulpitu nie przyjęło zmiany. W menedżerze plików kliknij prawym przyciskiem plik PDF, wybierz %1, a następnie %2.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Nie udało się otworzyć łącza</translation>
    </message>
    <message>
        <source>Reset Form</source>
        <translation>Resetuj formularz</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 (new document)</source>
        <translation>%1 (nowy dokument)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in %1 documents.</source>
        <translation>Korvan został zamknięty z niezapisanymi zmianami w dokumentach (%1).</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in one document.</source>
        <translation>Korvan został zamknięty z niezapisanymi zmianami w jednym dokumencie.</translation>
    </message>
    <message>
        <source>Choose Each</source>
        <translation>Wybierz dla każdego</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of this document?</source>
        <translation>Przywrócić niezapisane zmiany tego dokumentu?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved or deleted after Korvan was closed. Its unsaved changes are restored as a new document: saving it asks where to keep it.</source>
        <translation>„%1” został przeniesiony lub usunięty po zamknięciu programu Korvan. Jego niezapisane zmiany zostały przywrócone jako nowy dokument: przy zapisie pojawi się pytanie o miejsce.</translation>
    </message>
    <message>
        <source>The unsaved changes of &quot;%1&quot; could not be restored.</source>
        <translation>Nie można przywrócić niezapisanych zmian dokumentu „%1”.</translation>
    </message>
</context>
</TS>
