<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BlankOption</name>
    <message>
        <source>Blank PDF</source>
        <translation>Pusty PDF</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Rozmiar strony</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Stały rozmiar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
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
        <source>Lock aspect ratio</source>
        <translation>Zablokuj proporcje</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Odblokuj proporcje</translation>
    </message>
</context>
<context>
    <name>DisplayOption</name>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Default Page View</source>
        <translation>Domyślny widok strony</translation>
    </message>
    <message>
        <source>Default Page Layout</source>
        <translation>Domyślny układ stron</translation>
    </message>
    <message>
        <source>Default Cursor</source>
        <translation>Domyślny kursor</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Dopasuj stronę</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Dopasuj szerokość</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Dopasuj wysokość</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Pojedyncza strona</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Pojedyncza strona, przewijanie</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Dwie strony</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Dwie strony, przewijanie</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznaczanie</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Rączka</translation>
    </message>
</context>
<context>
    <name>GeneralOption</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Set %1 as default PDF reader</source>
        <translation>Ustaw %1 jako domyślny czytnik PDF</translation>
    </message>
    <message>
        <source>Quit program when all windows are closed</source>
        <translation>Zamknij program po zamknięciu wszystkich okien</translation>
    </message>
    <message>
        <source>Restore last view settings when reopening documents</source>
        <translation>Przywracaj ostatni widok przy ponownym otwieraniu dokumentów</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Display Language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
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
</context>
<context>
    <name>SettingOption</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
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
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Blank PDF</source>
        <translation>Pusty PDF</translation>
    </message>
</context>
</TS>
