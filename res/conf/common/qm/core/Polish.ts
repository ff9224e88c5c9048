<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QObject</name>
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
</context>
</TS>
