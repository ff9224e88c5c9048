<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BlankOption</name>
    <message>
        <source>Blank PDF</source>
        <translation>Пустой PDF</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Размер страницы</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Фиксированный размер</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Не сохранять пропорции</translation>
    </message>
</context>
<context>
    <name>DisplayOption</name>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Default Page View</source>
        <translation>Масштаб по умолчанию</translation>
    </message>
    <message>
        <source>Default Page Layout</source>
        <translation>Макет страниц по умолчанию</translation>
    </message>
    <message>
        <source>Default Cursor</source>
        <translation>Курсор по умолчанию</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>По размеру страницы</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>По высоте</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Одна страница</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Одна страница, прокрутка</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Две страницы</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Две страницы, прокрутка</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Рука</translation>
    </message>
</context>
<context>
    <name>GeneralOption</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Set %1 as default PDF reader</source>
        <translation>Сделать %1 программой для PDF по умолчанию</translation>
    </message>
    <message>
        <source>Quit program when all windows are closed</source>
        <translation>Выходить из программы при закрытии всех окон</translation>
    </message>
    <message>
        <source>Restore last view settings when reopening documents</source>
        <translation>Восстанавливать последний вид при повторном открытии документов</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Display Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлое</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмное</translation>
    </message>
</context>
<context>
    <name>SettingOption</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Blank PDF</source>
        <translation>Пустой PDF</translation>
    </message>
</context>
</TS>
