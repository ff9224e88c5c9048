<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to open the folder</source>
        <translation>Nie udało się otworzyć folderu</translation>
    </message>
    <message>
        <source>The file is in %1</source>
        <translation>Plik znajduje się w %1</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Centrum wiadomości</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>Opcje języka</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Not Interested</source>
        <translation>Nie jestem zainteresowany</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>* Enter your email address</source>
        <translation>* Wpisz swój adres e-mail</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Write down your comments, suggestions, and questions here...</source>
        <translation>Wpisz tutaj swoje uwagi, sugestie i pytania...</translation>
    </message>
    <message>
        <source>Attach Log Files</source>
        <translation>Dołącz pliki dziennika</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Submission successful!</source>
        <translation>Wysłano pomyślnie!</translation>
    </message>
    <message>
        <source>We'll be in touch soon. %1</source>
        <translation>Wkrótce się odezwiemy. %1</translation>
    </message>
    <message>
        <source>Submit another?</source>
        <translation>Wysłać kolejne?</translation>
    </message>
    <message>
        <source>Submission failed!</source>
        <translation>Wysyłanie nie powiodło się!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>spróbuj ponownie</translation>
    </message>
    <message>
        <source>Network error, %1 later</source>
        <translation>Błąd sieci, %1 później</translation>
    </message>
    <message>
        <source>Something went wrong, please %1</source>
        <translation>Coś poszło nie tak, %1</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build: it has no mail account configured.</source>
        <translation>Ta wersja nie może wysyłać opinii: nie skonfigurowano konta pocztowego.</translation>
    </message>
    <message>
        <source>Please detail any issues you may have encountered. This will assist in accelerating the problem-solving process.</source>
        <translation>Opisz szczegółowo napotkane problemy. Pomoże nam to szybciej je rozwiązać.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Brak wiadomości</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>Z tej wersji nie można wysłać opinii.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Oceń</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>Dziękujemy za korzystanie z %1.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>Trwa sprawdzanie aktualizacji, proszę czekać...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>Używasz już najnowszej wersji</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>Sprawdzanie nie powiodło się, sprawdź połączenie sieciowe</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>Uwaga: najnowszą wersję możesz też pobrać %1</translation>
    </message>
    <message>
        <source>here</source>
        <translation>tutaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>Aktualizacja nie powiodła się, spróbuj ponownie</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>W tej wersji nie skonfigurowano usługi aktualizacji, więc nie można tu sprawdzić aktualizacji.</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>Aktualizacja została pobrana i zweryfikowana. Jej folder jest teraz otwarty: zainstaluj pakiet, a następnie uruchom ponownie %1.</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>Tej aktualizacji nie można zweryfikować, więc nie została pobrana. Pobierz ją ze strony internetowej.</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>Pobrana aktualizacja nie zgadzała się z opublikowanym pakietem i została usunięta. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>Nie udało się wczytać</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Oznacz wszystkie jako przeczytane</translation>
    </message>
    <message>
        <source>The update was downloaded and verified, but its folder could not be opened. The package is in %1: install it, then start %2 again.</source>
        <translation>Aktualizacja została pobrana i zweryfikowana, ale nie udało się otworzyć jej folderu. Pakiet znajduje się w %1: zainstaluj go, a następnie uruchom ponownie %2.</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch soon, but the log files could not be attached. %1</source>
        <translation>Wkrótce się odezwiemy, ale nie udało się dołączyć plików dziennika. %1</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Nie udało się otworzyć strony pobierania.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Nie udało się otworzyć łącza</translation>
    </message>
</context>
</TS>
