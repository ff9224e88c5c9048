<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CFileListDelegate</name>
    <message>
        <source>Missing</source>
        <translation>Отсутствует</translation>
    </message>
</context>
<context>
    <name>CFileListView</name>
    <message>
        <source>Failed to Open</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Возможно, файл был перемещён, повреждён или удалён.</translation>
    </message>
    <message>
        <source>The file is open</source>
        <translation>Файл открыт</translation>
    </message>
    <message>
        <source>Close the document before renaming it.</source>
        <translation>Закройте документ перед переименованием.</translation>
    </message>
    <message>
        <source>Rename is not available yet</source>
        <translation>Переименование пока недоступно</translation>
    </message>
    <message>
        <source>This version cannot rename files from the recent list.</source>
        <translation>Эта версия не может переименовывать файлы из списка недавних.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Popular Tools</source>
        <translation>Популярные инструменты</translation>
    </message>
    <message>
        <source>You've gone Incognito</source>
        <translation>Вы в режиме инкогнито</translation>
    </message>
    <message>
        <source>The history of the files you have viewed will not be saved.</source>
        <translation>История просмотренных файлов не будет сохраняться.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Открыть PDF</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Создать PDF</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Редактировать PDF</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF effortlessly</source>
        <translation>Легко редактируйте текст, изображения и ссылки в PDF</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>Batch convert PDFs to Word, Excel, PowerPoint, images, etc.</source>
        <translation>Пакетное преобразование PDF в Word, Excel, PowerPoint, изображения и т. д.</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>Сжать PDF</translation>
    </message>
    <message>
        <source>Reduce your PDF file size without losing quality.</source>
        <translation>Уменьшите размер PDF без потери качества.</translation>
    </message>
    <message>
        <source>Create a Blank Page PDF in a second</source>
        <translation>Создайте пустой PDF за секунду</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Печать PDF</translation>
    </message>
    <message>
        <source>Print your PDF document quickly and easily</source>
        <translation>Быстро и просто печатайте PDF-документы</translation>
    </message>
    <message>
        <source>Organize PDFs</source>
        <translation>Упорядочить PDF</translation>
    </message>
    <message>
        <source>Simply sort, add, delete PDF pages and etc.</source>
        <translation>Сортируйте, добавляйте, удаляйте страницы PDF и т. д.</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Зашифровать PDF</translation>
    </message>
    <message>
        <source>Password protect your PDF from unauthorized access</source>
        <translation>Защитите PDF паролем от несанкционированного доступа</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Открыть расположение файла</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Удалить из списка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>RecentPage</name>
    <message>
        <source>Recents</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Files you have recently viewed or worked with will be listed here</source>
        <translation>Здесь появятся файлы, которые вы недавно просматривали или редактировали</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Открыть PDF</translation>
    </message>
    <message>
        <source>Incognito Mode</source>
        <translation>Режим инкогнито</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Are you sure to clear all the records?</source>
        <translation>Очистить весь список?</translation>
    </message>
</context>
<context>
    <name>CToolItem</name>
    <message>
        <source>NEW</source>
        <translation>НОВОЕ</translation>
    </message>
</context>
</TS>
