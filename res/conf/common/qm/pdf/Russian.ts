<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Недостаточно места на диске</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>Этому заданию печати нужно около %1 МБ в %2, но там свободно только %3 МБ. Освободите место или напечатайте меньше страниц и повторите попытку.</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>Не удалось подготовить документ с изменениями к печати. Сохраните его и повторите попытку.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here. Do you want to replace its version with this document?</source>
        <translation>Другая программа перезаписала «%1» после того, как файл был открыт здесь. Заменить её версию этим документом?</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>Найти...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Все страницы</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Нечётные страницы</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Чётные страницы</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>Введите номер или диапазон страниц, например 1,3,5,7-10</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>Введите допустимый номер страницы или диапазон страниц.</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Размер страницы</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>Исходный размер страницы</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>Настройка страницы</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Фиксированный размер</translation>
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
        <source>Page Range</source>
        <translation>Диапазон страниц</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>Предпросмотр:</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Зафиксировать пропорции</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>Снять фиксацию пропорций</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>Введите ширину и высоту от 1 до %1 мм.</translation>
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
        <source>Split Page</source>
        <translation>Разделить страницу</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly horizontally</source>
        <translation>Равномерно распределить горизонтальные линии разделения</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>Равномерно распределить вертикальные линии разделения</translation>
    </message>
    <message>
        <source>Delete the splitting line</source>
        <translation>Удалить линию разделения</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>Линия разделения</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Горизонтальная линия</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Вертикальная линия</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>Сохранить исходную страницу после разделения</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>Можно добавить не более 10 горизонтальных или вертикальных линий</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Свойства документа</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>PDF Producer</source>
        <translation>Производитель PDF</translation>
    </message>
    <message>
        <source>PDF Version</source>
        <translation>Версия PDF</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Number of Pages</source>
        <translation>Количество страниц</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Перейти к странице</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимая</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Невидимая</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Стиль линии</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Пунктирная</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркивание</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Другой цвет</translation>
    </message>
    <message>
        <source>Go to a Page View</source>
        <translation>Перейти к виду страницы</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>Выбрать страницу</translation>
    </message>
    <message>
        <source>Open a Web Page</source>
        <translation>Открыть веб-страницу</translation>
    </message>
    <message>
        <source>Enter the URL</source>
        <translation>Введите URL-адрес</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Путь к файлу</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Scroll to select the page view</source>
        <translation>Прокрутите, чтобы выбрать вид страницы</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Please enter the password to open</source>
        <translation>Введите пароль для открытия</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Копировать текст</translation>
    </message>
    <message>
        <source>Sticky Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Заменить изображение</translation>
    </message>
    <message>
        <source>Save Image as</source>
        <translation>Сохранить изображение как</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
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
        <translation>Зачёркивание</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Вложения</translation>
    </message>
    <message>
        <source>The attachment list is not available in this version.</source>
        <translation>Список вложений недоступен в этой версии.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Adding bookmarks is not available in this version.</source>
        <translation>Добавление закладок недоступно в этой версии.</translation>
    </message>
    <message>
        <source>This document has no bookmarks.</source>
        <translation>В этом документе нет закладок.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>The annotation list is not available in this version.</source>
        <translation>Список аннотаций недоступен в этой версии.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Organising pages is not available in this version.</source>
        <translation>Упорядочивание страниц недоступно в этой версии.</translation>
    </message>
    <message>
        <source>Select an image or a text block in content editing to see its properties here. Editing them is not available in this version.</source>
        <translation>Выберите изображение или текстовый блок при редактировании содержимого, чтобы увидеть здесь его свойства. Их изменение недоступно в этой версии.</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <source>Page thumbnails are not available in this version.</source>
        <translation>Миниатюры страниц недоступны в этой версии.</translation>
    </message>
    <message>
        <source>Search with Google</source>
        <translation>Искать в Google</translation>
    </message>
    <message>
        <source>Search with Baidu</source>
        <translation>Искать в Baidu</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Добавить закладку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>Переименовать закладку</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>Удалить закладку</translation>
    </message>
    <message>
        <source>Clear All Bookmarks</source>
        <translation>Очистить все закладки</translation>
    </message>
    <message>
        <source>No bookmarks</source>
        <translation>Нет закладок</translation>
    </message>
    <message>
        <source>Bookmarks on the file will be listed here</source>
        <translation>Здесь будут перечислены закладки файла</translation>
    </message>
    <message>
        <source>Add Sub-bookmark</source>
        <translation>Добавить вложенную закладку</translation>
    </message>
    <message>
        <source>Set Destination</source>
        <translation>Задать назначение</translation>
    </message>
    <message>
        <source>Expand All Bookmarks</source>
        <translation>Развернуть все закладки</translation>
    </message>
    <message>
        <source>Collapse All Bookmarks</source>
        <translation>Свернуть все закладки</translation>
    </message>
    <message>
        <source>Are you sure to clear all bookmarks?</source>
        <translation>Вы действительно хотите очистить все закладки?</translation>
    </message>
    <message>
        <source>Are you sure to set the current position as the bookmark destination?</source>
        <translation>Вы действительно хотите сделать текущее положение назначением закладки?</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Редактировать PDF</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Page Display</source>
        <translation>Отображение страниц</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Одна страница</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Одна страница с прокруткой</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Две страницы</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Две страницы с прокруткой</translation>
    </message>
    <message>
        <source>Separate Cover Page</source>
        <translation>Отдельная обложка</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Добавить ссылку</translation>
    </message>
    <message>
        <source>Exit Editing</source>
        <translation>Завершить редактирование</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Выделение цветом</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>Изменить ссылку</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Открыть ссылку</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <translation>Копировать адрес ссылки</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Переместить вперёд</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Переместить назад</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Изменить изображение</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Закладка</translation>
    </message>
    <message>
        <source>Failed to open, unsupported file format.</source>
        <translation>Не удалось открыть: неподдерживаемый формат файла.</translation>
    </message>
    <message>
        <source>The size of the attachment cannot exceed %1.</source>
        <translation>Размер вложения не может превышать %1.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>Open Link:</source>
        <translation>Открыть ссылку:</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>Открыть файл:</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot; before closing?</source>
        <translation>Сохранить изменения в «%1» перед закрытием?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them</source>
        <translation>Если не сохранить изменения, они будут потеряны</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The changes were saved, but the document could not be opened again. Close this tab and open the file again.</source>
        <translation>Изменения сохранены, но документ не удалось открыть снова. Закройте эту вкладку и откройте файл заново.</translation>
    </message>
    <message>
        <source>The file is read-only or in use by another application. Please save as a new copy to keep the changes.</source>
        <translation>Файл доступен только для чтения или используется другим приложением. Сохраните новую копию, чтобы не потерять изменения.</translation>
    </message>
    <message>
        <source>Please save your changes before printing.</source>
        <translation>Сохраните изменения перед печатью.</translation>
    </message>
    <message>
        <source>Please save your changes first: this tool works on the saved file.</source>
        <translation>Сначала сохраните изменения: этот инструмент работает с сохранённым файлом.</translation>
    </message>
    <message>
        <source>Printing is not available in this version.</source>
        <translation>Печать недоступна в этой версии.</translation>
    </message>
    <message>
        <source>The document is trying to open &quot;%1&quot;. Do you allow this action?</source>
        <translation>Документ пытается открыть «%1». Разрешить это действие?</translation>
    </message>
    <message>
        <source>Don&apos;t Open</source>
        <translation>Не открывать</translation>
    </message>
    <message>
        <source>Only web and mail links can be opened from a document.</source>
        <translation>Из документа можно открывать только веб-ссылки и ссылки на почту.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Не удалось открыть ссылку</translation>
    </message>
    <message>
        <source>Printing is not available: its library could not be loaded.</source>
        <translation>Печать недоступна: не удалось загрузить её библиотеку.</translation>
    </message>
    <message>
        <source>The file you are trying to open doesn&apos;t exist.</source>
        <translation>Файл, который вы пытаетесь открыть, не существует.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or script and cannot be opened from a document.</source>
        <translation>«%1» — программа или сценарий, его нельзя открыть из документа.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; you&apos;re trying to open might contain programs, marcos, or viruses that could potentially harm your computer. Open the file only if you are sure it&apos;s safe.</source>
        <translation>Файл «%1», который вы пытаетесь открыть, может содержать программы, макросы или вирусы, способные навредить компьютеру. Открывайте его, только если уверены в его безопасности.</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Файлы изображений (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Collaspe the left panel. To expand, move the mouse to the left and click the expansion button.</source>
        <translation>Свернуть левую панель. Чтобы развернуть, переместите указатель влево и нажмите кнопку развёртывания.</translation>
    </message>
    <message>
        <source>Display the left panel</source>
        <translation>Показать левую панель</translation>
    </message>
    <message>
        <source>Collaspe the right panel. To expand, move the mouse to the right and click the expansion button.</source>
        <translation>Свернуть правую панель. Чтобы развернуть, переместите указатель вправо и нажмите кнопку развёртывания.</translation>
    </message>
    <message>
        <source>Display the right panel</source>
        <translation>Показать правую панель</translation>
    </message>
    <message>
        <source>Page View</source>
        <translation>Вид страницы</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Фактический размер</translation>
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
        <source>Please enter the permission password</source>
        <translation>Введите пароль разрешений</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by password</source>
        <translation>«%1» защищён паролем</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Овал</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Connected Lines</source>
        <translation>Ломаная линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Конвертировать</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Аннотировать</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Rotate View</source>
        <translation>Повернуть вид</translation>
    </message>
    <message>
        <source>Full-screen Read Mode</source>
        <translation>Полноэкранный режим чтения</translation>
    </message>
    <message>
        <source>Press %1 to exit Full-screen Read Mode</source>
        <translation>Нажмите %1, чтобы выйти из полноэкранного режима чтения</translation>
    </message>
    <message>
        <source>Area Highlight</source>
        <translation>Выделение области</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>Волнистая линия</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Печатная машинка</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Вложение</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Штамп</translation>
    </message>
    <message>
        <source>Show or hide all annotations in the PDF</source>
        <translation>Показать или скрыть все аннотации в PDF</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Рука</translation>
    </message>
    <message>
        <source>Minimize Toolbar</source>
        <translation>Свернуть панель инструментов</translation>
    </message>
    <message>
        <source>Expand the bottom panel</source>
        <translation>Развернуть нижнюю панель</translation>
    </message>
    <message>
        <source>Rotate View Right</source>
        <translation>Повернуть вид вправо</translation>
    </message>
    <message>
        <source>Rotate View Left</source>
        <translation>Повернуть вид влево</translation>
    </message>
    <message>
        <source>This is a scanned PDF and cannot be searched or edited</source>
        <translation>Это отсканированный PDF, его нельзя искать или редактировать</translation>
    </message>
    <message>
        <source>The document is protected by password, enter the permission password to enable editing.</source>
        <translation>Документ защищён паролем. Введите пароль разрешений, чтобы включить редактирование.</translation>
    </message>
    <message>
        <source>Enable Editing</source>
        <translation>Разрешить редактирование</translation>
    </message>
    <message>
        <source>Enter page number</source>
        <translation>Введите номер страницы</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the left</source>
        <translation>Повернуть страницу PDF на 90 градусов влево</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the right</source>
        <translation>Повернуть страницу PDF на 90 градусов вправо</translation>
    </message>
    <message>
        <source>Remove pages from the PDF</source>
        <translation>Удалить страницы из PDF</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Insert a blank PDF page into the current document</source>
        <translation>Вставить пустую страницу PDF в текущий документ</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Split a PDF file into multiple PDFs or divide a PDF page into several parts.</source>
        <translation>Разделить файл PDF на несколько PDF или страницу PDF на несколько частей.</translation>
    </message>
    <message>
        <source>Resize the page of your PDF</source>
        <translation>Изменить размер страницы PDF</translation>
    </message>
    <message>
        <source>Reverse Pages</source>
        <translation>Обратный порядок страниц</translation>
    </message>
    <message>
        <source>Reverse the order of the pages in your PDF</source>
        <translation>Изменить порядок страниц PDF на обратный</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Combine multiple PDF files into a single PDF in your desired order.</source>
        <translation>Объединить несколько файлов PDF в один PDF в нужном порядке.</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Разделить PDF</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Зашифровать</translation>
    </message>
    <message>
        <source>Set a password on your PDF to prevent unauthorized access</source>
        <translation>Установить пароль на PDF, чтобы предотвратить несанкционированный доступ</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>Remove the password from the current PDF</source>
        <translation>Удалить пароль из текущего PDF</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF</source>
        <translation>Редактировать текст, изображения и ссылки в PDF</translation>
    </message>
    <message>
        <source>Insert a text box into your current PDF</source>
        <translation>Вставить текстовое поле в текущий PDF</translation>
    </message>
    <message>
        <source>Insert an image into your current PDF</source>
        <translation>Вставить изображение в текущий PDF</translation>
    </message>
    <message>
        <source>Add or delete all links in your PDF</source>
        <translation>Добавить или удалить все ссылки в PDF</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Сжать</translation>
    </message>
    <message>
        <source>Reduce the size of your PDF document without losing quality.</source>
        <translation>Уменьшить размер документа PDF без потери качества.</translation>
    </message>
    <message>
        <source>Delete All Links</source>
        <translation>Удалить все ссылки</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>Редактировать всё</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Редактировать текст</translation>
    </message>
    <message>
        <source>Edit Links</source>
        <translation>Редактировать ссылки</translation>
    </message>
    <message>
        <source>Exit Editing Mode</source>
        <translation>Выйти из режима редактирования</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>В Word</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>В Excel</translation>
    </message>
    <message>
        <source>To Powerpoint</source>
        <translation>В PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>В изображение</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office в PDF</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>Изображение в PDF</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>Are you sure to delete all links in this PDF file?</source>
        <translation>Удалить все ссылки в этом файле PDF?</translation>
    </message>
    <message>
        <source>Permission denied for text copy</source>
        <translation>Нет разрешения на копирование текста</translation>
    </message>
    <!-- Rename, encrypt and remove-password dialogs and commands. -->
    <message>
        <source>Rename File</source>
        <translation>Переименовать файл</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Новое имя</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Имя файла не может быть пустым</translation>
    </message>
    <message>
        <source>The file name already exists</source>
        <translation>Файл с таким именем уже существует</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Не удалось переименовать: файл может быть открыт, занят или повреждён</translation>
    </message>
    <message>
        <source>Please enter the password of "%1" to decrypt</source>
        <translation>Введите пароль файла «%1» для расшифровки</translation>
    </message>
    <message>
        <source>Don't have the permission password?</source>
        <translation>Нет пароля разрешений?</translation>
    </message>
    <message>
        <source>Are you sure to remove the password of "%1"?</source>
        <translation>Удалить пароль файла «%1»?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>After clicking the %1 button, a copy file will be create to remove the password</source>
        <translation>После нажатия %1 будет создана копия файла без пароля</translation>
    </message>
    <message>
        <source>I have the permission password</source>
        <translation>У меня есть пароль разрешений</translation>
    </message>
    <message>
        <source>Printing is not allowed</source>
        <translation>Печать запрещена</translation>
    </message>
    <message>
        <source>Allowed: Low-resolution printing</source>
        <translation>Разрешено: печать с низким разрешением</translation>
    </message>
    <message>
        <source>Allowed: High-resolution printing</source>
        <translation>Разрешено: печать с высоким разрешением</translation>
    </message>
    <message>
        <source>No changes allowed</source>
        <translation>Изменения запрещены</translation>
    </message>
    <message>
        <source>Allowed: Insert, delete and rotate pages</source>
        <translation>Разрешено: вставка, удаление и поворот страниц</translation>
    </message>
    <message>
        <source>Allowed: Fill forms and sign signatures</source>
        <translation>Разрешено: заполнение форм и подпись</translation>
    </message>
    <message>
        <source>Allowed: Annotate, fill forms, and sign signatures</source>
        <translation>Разрешено: комментарии, заполнение форм и подпись</translation>
    </message>
    <message>
        <source>Not Allowed: Extract pages</source>
        <translation>Запрещено: извлечение страниц</translation>
    </message>
    <message>
        <source>Changes are allowed</source>
        <translation>Изменения разрешены</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>Пароль на открытие</translation>
    </message>
    <message>
        <source>Permission Password</source>
        <translation>Пароль разрешений</translation>
    </message>
    <message>
        <source>Print Permissions</source>
        <translation>Разрешения на печать</translation>
    </message>
    <message>
        <source>Changes Permission</source>
        <translation>Разрешения на изменения</translation>
    </message>
    <message>
        <source>Allow copying text, images, and others</source>
        <translation>Разрешить копирование текста, изображений и прочего</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Зашифровать PDF</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>The password must be 1-127 characters long</source>
        <translation>Пароль должен содержать от 1 до 127 символов</translation>
    </message>
    <message>
        <source>The permission password must differ from the open password</source>
        <translation>Пароль разрешений должен отличаться от пароля на открытие</translation>
    </message>
    <message>
        <source>The file may be open, occupied, or damaged</source>
        <translation>Файл может быть открыт, занят или повреждён</translation>
    </message>
    <message>
        <source>The password of the file "%1" was removed!</source>
        <translation>Пароль файла «%1» удалён!</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the encryption.</source>
        <translation>Сохраните изменения в этом файле перед шифрованием.</translation>
    </message>
    <message>
        <source>Failed to Encrypt</source>
        <translation>Не удалось зашифровать</translation>
    </message>
    <message>
        <source>Failed to Decrypt</source>
        <translation>Не удалось расшифровать</translation>
    </message>
    <message>
        <source>The copy needs a name of its own. Choose another file name.</source>
        <translation>Копии нужно собственное имя. Выберите другое имя файла.</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the decryption.</source>
        <translation>Сохраните изменения в этом файле перед расшифровкой.</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Вставить пустую страницу</translation>
    </message>
    <message>
        <source>Please select at least 1 page to delete.</source>
        <translation>Выберите хотя бы 1 страницу для удаления.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected pages from this file?</source>
        <translation>Удалить выбранные страницы из этого файла?</translation>
    </message>
    <message>
        <source>Please select at least 1 page to continue.</source>
        <translation>Выберите хотя бы 1 страницу, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обратить</translation>
    </message>
    <message>
        <source>Are you sure to reverse all pages of this file?</source>
        <translation>Обратить порядок всех страниц этого файла?</translation>
    </message>
    <message>
        <source>Are you sure to reverse the selected pages of this file?</source>
        <translation>Обратить порядок выбранных страниц этого файла?</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Взять цвет с экрана</translation>
    </message>
    <message>
        <source>The colour cannot be picked from the screen on this desktop.</source>
        <translation>На этом рабочем столе нельзя взять цвет с экрана.</translation>
    </message>
    <message>
        <source>All Pages in Range</source>
        <translation>Все страницы диапазона</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>Автоцентрирование</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Автоповорот</translation>
    </message>
    <message>
        <source>Back Sides Only</source>
        <translation>Только оборотные стороны</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Переплёт</translation>
    </message>
    <message>
        <source>Booklet Subset</source>
        <translation>Стороны брошюры</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Брошюра</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Обе стороны</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>Сантиметры (см)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Разобрать по копиям</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>Corrupt or problematic PDF file. Unable to print.</source>
        <translation>Повреждённый или проблемный PDF-файл. Печать невозможна.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Текущая страница</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Текущий вид</translation>
    </message>
    <message>
        <source>Custom Scale</source>
        <translation>Пользовательский масштаб</translation>
    </message>
    <message>
        <source>Even Pages in Range</source>
        <translation>Чётные страницы диапазона</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>Flip on Long Edge</source>
        <translation>Переворот по длинному краю</translation>
    </message>
    <message>
        <source>Flip on Short Edge</source>
        <translation>Переворот по короткому краю</translation>
    </message>
    <message>
        <source>Front Sides Only</source>
        <translation>Только лицевые стороны</translation>
    </message>
    <message>
        <source>Horizontal (Left-Right-Top-Bottom)</source>
        <translation>По горизонтали (слева направо, сверху вниз)</translation>
    </message>
    <message>
        <source>Horizontal Reversed (Right-Left-Top-Bottom)</source>
        <translation>По горизонтали обратно (справа налево, сверху вниз)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Дюймы (in)</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Миллиметры (мм)</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Несколько</translation>
    </message>
    <message>
        <source>No Printer Found</source>
        <translation>Принтер не найден</translation>
    </message>
    <message>
        <source>Now printing:</source>
        <translation>Идёт печать:</translation>
    </message>
    <message>
        <source>Odd Pages in Range</source>
        <translation>Нечётные страницы диапазона</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>Порядок страниц</translation>
    </message>
    <message>
        <source>Page Sizing &amp; Handling</source>
        <translation>Размер и обработка страниц</translation>
    </message>
    <message>
        <source>Pages Per Sheet</source>
        <translation>Страниц на листе</translation>
    </message>
    <message>
        <source>Pages to Print</source>
        <translation>Страницы для печати</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Размер бумаги</translation>
    </message>
    <message>
        <source>Pixels (px)</source>
        <translation>Пиксели (px)</translation>
    </message>
    <message>
        <source>Please connect a printer or check your system settings to continue printing.</source>
        <translation>Подключите принтер или проверьте настройки системы, чтобы продолжить печать.</translation>
    </message>
    <message>
        <source>Print Annotations</source>
        <translation>Печатать примечания</translation>
    </message>
    <message>
        <source>Print Page Border</source>
        <translation>Печатать рамку страницы</translation>
    </message>
    <message>
        <source>Print as Image</source>
        <translation>Печатать как изображение</translation>
    </message>
    <message>
        <source>Print in Grayscale(B&amp;&amp;W)</source>
        <translation>Печать в оттенках серого (ч/б)</translation>
    </message>
    <message>
        <source>Print on Both Sides of Paper</source>
        <translation>Печать на обеих сторонах бумаги</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Печать в PDF-файл</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Set Margins</source>
        <translation>Задать поля</translation>
    </message>
    <message>
        <source>Shrink Oversized Pages</source>
        <translation>Уменьшать слишком большие страницы</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Vertical (Top-Bottom-Left-Right)</source>
        <translation>По вертикали (сверху вниз, слева направо)</translation>
    </message>
    <message>
        <source>Vertical Reversed (Top-Bottom-Right-Left)</source>
        <translation>По вертикали обратно (сверху вниз, справа налево)</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>Файл не является документом PDF.</translation>
    </message>
    <message>
        <source>The file is damaged and could not be repaired.</source>
        <translation>Файл повреждён, и восстановить его не удалось.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that it still exists and that you may read it.</source>
        <translation>Не удалось прочитать файл. Проверьте, что он существует и что у вас есть право на чтение.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-файлы</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>JPG Image Files</source>
        <translation>Изображения JPG</translation>
    </message>
    <message>
        <source>PNG Image Files</source>
        <translation>Изображения PNG</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Сохранить изображение как</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Не удалось сохранить изображение.</translation>
    </message>
    <message>
        <source>Choose a folder you may write to and try again.</source>
        <translation>Выберите папку, в которую у вас есть право записи, и повторите попытку.</translation>
    </message>
    <message>
        <source>To PPT</source>
        <translation>В PPT</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; is not available in this version.</source>
        <translation>Инструмент «%1» недоступен в этой версии.</translation>
    </message>
    <message>
        <source>Enter the password again</source>
        <translation>Введите пароль ещё раз</translation>
    </message>
    <message>
        <source>The two passwords do not match. Type the same password twice.</source>
        <translation>Пароли не совпадают. Введите один и тот же пароль дважды.</translation>
    </message>
    <message>
        <source>The password protection was applied and the document saved.</source>
        <translation>Защита паролем применена, документ сохранён.</translation>
    </message>
    <message>
        <source>The password protection was removed and the document saved.</source>
        <translation>Защита паролем снята, документ сохранён.</translation>
    </message>
    <message>
        <source>Zoom Out Thumbnails</source>
        <translation>Уменьшить миниатюры</translation>
    </message>
    <message>
        <source>Zoom In Thumbnails</source>
        <translation>Увеличить миниатюры</translation>
    </message>
    <message>
        <source>No annotations</source>
        <translation>Нет аннотаций</translation>
    </message>
    <message>
        <source>Annotations on the file will be listed here</source>
        <translation>Здесь будут перечислены аннотации файла</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Добавить вложение</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>Открыть вложение</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Сохранить вложение</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Удалить вложение</translation>
    </message>
    <message>
        <source>Clear All Attachments</source>
        <translation>Удалить все вложения</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Нет вложений</translation>
    </message>
    <message>
        <source>The attachments on the file will be listed here</source>
        <translation>Здесь будут перечислены вложения файла</translation>
    </message>
    <message>
        <source>The attachment could not be saved to &quot;%1&quot;.</source>
        <translation>Не удалось сохранить вложение в «%1».</translation>
    </message>
    <message>
        <source>The attachment list already contains a file named &quot;%1&quot;.</source>
        <translation>В списке вложений уже есть файл с именем «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be attached.</source>
        <translation>Не удалось прикрепить файл «%1».</translation>
    </message>
    <message>
        <source>Are you sure to clear all attachments on this file?</source>
        <translation>Удалить все вложения из этого файла?</translation>
    </message>
    <message>
        <source>Please select an object first</source>
        <translation>Сначала выберите объект</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Надстрочный</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Подстрочный</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>Стандартные деловые</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>Подпишите здесь</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамические</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Увеличить размер шрифта</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Уменьшить размер шрифта</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Decrease Indent</source>
        <translation>Уменьшить отступ</translation>
    </message>
    <message>
        <source>Increase Indent</source>
        <translation>Увеличить отступ</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Межстрочный интервал</translation>
    </message>
    <message>
        <source>Paragraph Spacing</source>
        <translation>Интервал между абзацами</translation>
    </message>
    <message>
        <source>Character Scale</source>
        <translation>Масштаб символов</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>Межзнаковый интервал</translation>
    </message>
    <message>
        <source>The file turned out to be damaged after it was changed, and reading it again lost the changes. Nothing was saved; the file on disk is unchanged. Close the document without saving, open it again and make the changes once more.</source>
        <translation>После изменения файл оказался повреждённым, и при повторном чтении изменения были потеряны. Ничего не сохранено; файл на диске не изменён. Закройте документ без сохранения, откройте его снова и внесите изменения ещё раз.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here, so this document can no longer be read from it. Nothing was saved; the file on disk is as the other program left it. Close the document without saving and open it again.</source>
        <translation>Другая программа перезаписала «%1» после того, как он был открыт здесь, поэтому этот документ больше нельзя прочитать из него. Ничего не сохранено; файл на диске остался таким, каким его оставила другая программа. Закройте документ без сохранения и откройте его снова.</translation>
    </message>
    <message>
        <source>Another program has replaced &quot;%1&quot; since it was opened here. Do you want to replace it with this document?</source>
        <translation>Другая программа заменила «%1» после того, как он был открыт здесь. Заменить его этим документом?</translation>
    </message>
    <message>
        <source>The other program's version of the file will be lost.</source>
        <translation>Версия файла из другой программы будет потеряна.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save the file. Nothing was saved, and the file on disk is unchanged. Free some space and save again, or save a copy on another disk.</source>
        <translation>На диске недостаточно свободного места для сохранения файла. Ничего не сохранено, файл на диске не изменён. Освободите место и сохраните снова или сохраните копию на другом диске.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close it there first, or choose another name.</source>
        <translation>«%1» открыт в другой вкладке. Сначала закройте его там или выберите другое имя.</translation>
    </message>
    <message>
        <source>This field is read-only</source>
        <translation>Это поле доступно только для чтения</translation>
    </message>
    <message>
        <source>This text is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Этот текст нарисован внутри объекта формы страницы, и его нельзя редактировать на месте</translation>
    </message>
    <message>
        <source>Backspace at the start of a text block does not join it to the text before it</source>
        <translation>Backspace в начале текстового блока не соединяет его с текстом перед ним</translation>
    </message>
    <message>
        <source>Delete at the end of a text block does not join it to the text after it</source>
        <translation>Delete в конце текстового блока не соединяет его с текстом после него</translation>
    </message>
    <message>
        <source>Not joined: no other paragraph stands next to this one in its column</source>
        <translation>Не объединено: рядом с этим абзацем в его колонке нет другого абзаца</translation>
    </message>
    <message>
        <source>Not joined: wide space, a rule or other content lies between this paragraph and its neighbour in the column</source>
        <translation>Не объединено: между этим абзацем и соседним в колонке большой отступ, линия или другое содержимое</translation>
    </message>
    <message>
        <source>Not joined: a code listing and a paragraph of prose stay apart</source>
        <translation>Не объединено: листинг кода и абзац текста остаются раздельными</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Не объединено: другой абзац нарисован внутри объекта формы страницы и не может быть изменён на месте</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph runs right to left and cannot be edited in place</source>
        <translation>Не объединено: другой абзац идёт справа налево и не может быть изменён на месте</translation>
    </message>
    <message>
        <source>Not joined: the joined paragraph would run onto other content of the page</source>
        <translation>Не объединено: объединённый абзац заходил бы на другое содержимое страницы</translation>
    </message>
    <message>
        <source>The text now covers other content of the page: shorten it or undo</source>
        <translation>Текст теперь закрывает другое содержимое страницы: сократите его или отмените изменение</translation>
    </message>
    <message>
        <source>This document has fields you can fill in</source>
        <translation>В этом документе есть поля, которые можно заполнить</translation>
    </message>
    <message>
        <source>This document has fields you can fill in. Its scripts are not run: values they would calculate stay as saved.</source>
        <translation>В этом документе есть поля, которые можно заполнить. Его сценарии не выполняются: значения, которые они вычислили бы, остаются такими, как сохранены.</translation>
    </message>
    <message>
        <source>Highlight Fields</source>
        <translation>Выделить поля</translation>
    </message>
    <message>
        <source>Shade the fields you can fill in</source>
        <translation>Закрасить поля, которые можно заполнить</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot;, which this document is read from. Its changes can no longer be copied for recovery; the last recovery copy, from before, is kept and offered at the next start.</source>
        <translation>Другая программа перезаписала «%1», из которого читается этот документ. Его изменения больше нельзя копировать для восстановления; последняя прежняя копия для восстановления сохраняется и будет предложена при следующем запуске.</translation>
    </message>
    <message>
        <source>No recovery copy of &quot;%1&quot; could be written (the disk may be full, or its folder not writable). Until documents are saved, a crash loses their unsaved changes.</source>
        <translation>Не удалось записать копию для восстановления «%1» (возможно, диск заполнен или папка недоступна для записи). Пока документы не сохранены, при сбое их несохранённые изменения будут потеряны.</translation>
    </message>
    <message>
        <source>No font on this computer can write %1, so it was left out. Install a font that has these characters, then type them again.</source>
        <translation>Ни один шрифт на этом компьютере не может записать %1, поэтому символы пропущены. Установите шрифт с этими символами и введите их снова.</translation>
    </message>
    <message>
        <source>This text runs right to left: it cannot be edited in place.</source>
        <translation>Этот текст пишется справа налево: его нельзя редактировать на месте.</translation>
    </message>
</context>
</TS>
