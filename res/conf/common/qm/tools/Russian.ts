<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QObject</name>
    <message>
        <source>The plugin cannot be installed: its file %1 is missing. Build the program again (./run.sh builds it) or reinstall it.</source>
        <translation>Не удалось установить плагин: отсутствует его файл %1. Соберите программу заново (./run.sh собирает его) или переустановите её.</translation>
    </message>
    <message>
        <source>Failed to open the following files</source>
        <translation>Не удалось открыть следующие файлы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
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
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Drag &amp; drop files here or click to open</source>
        <translation>Перетащите файлы сюда или щёлкните, чтобы открыть</translation>
    </message>
    <message>
        <source>Supports converting Word, Excel, and PowerPoint to PDF.</source>
        <translation>Поддерживается преобразование Word, Excel и PowerPoint в PDF.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Size (Before | After)</source>
        <translation>Размер (до | после)</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Диапазон страниц</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Степень сжатия</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Less quality, high compression</source>
        <translation>Ниже качество, сильное сжатие</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Good quality, good compression</source>
        <translation>Хорошее качество, хорошее сжатие</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>High quality, less compression</source>
        <translation>Высокое качество, слабое сжатие</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Способ</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>All Pages as One Image</source>
        <translation>Все страницы одним изображением</translation>
    </message>
    <message>
        <source>Each Page as An Image</source>
        <translation>Каждая страница отдельным изображением</translation>
    </message>
    <message>
        <source>Compressed (72 DPI)</source>
        <translation>Сжатое (72 DPI)</translation>
    </message>
    <message>
        <source>Standard (96 DPI)</source>
        <translation>Стандартное (96 DPI)</translation>
    </message>
    <message>
        <source>High (200 DPI)</source>
        <translation>Высокое (200 DPI)</translation>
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
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Same as source file</source>
        <translation>Как у исходного файла</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Converting, please wait...</source>
        <translation>Идёт преобразование, подождите...</translation>
    </message>
    <message>
        <source>Are you sure to clear the selected files?</source>
        <translation>Удалить выбранные файлы из списка?</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Возможно, файл перемещён, повреждён или удалён.</translation>
    </message>
    <message>
        <source>Please select at least a file.</source>
        <translation>Выберите хотя бы один файл.</translation>
    </message>
    <message>
        <source>Please select at least 2 files to continue.</source>
        <translation>Выберите хотя бы 2 файла, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Task in Progress</source>
        <translation>Задача выполняется</translation>
    </message>
    <message>
        <source>Your task isn't complete yet. Are you sure you want to cancel the process?</source>
        <translation>Задача ещё не завершена. Отменить процесс?</translation>
    </message>
    <message>
        <source>Cancel Process</source>
        <translation>Отменить процесс</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Welcome to %1 Converter</source>
        <translation>Добро пожаловать в конвертер %1</translation>
    </message>
    <message>
        <source>Batch process your PDFs for helping you work better and faster.</source>
        <translation>Обрабатывайте PDF пакетами, чтобы работать лучше и быстрее.</translation>
    </message>
    <message>
        <source>Convert from PDF</source>
        <translation>Преобразовать из PDF</translation>
    </message>
    <message>
        <source>Convert to PDF</source>
        <translation>Преобразовать в PDF</translation>
    </message>
    <message>
        <source>PDF Tools</source>
        <translation>Инструменты PDF</translation>
    </message>
    <message>
        <source>PDF to Word</source>
        <translation>PDF в Word</translation>
    </message>
    <message>
        <source>PDF to Excel</source>
        <translation>PDF в Excel</translation>
    </message>
    <message>
        <source>PDF to Powerpoint</source>
        <translation>PDF в PowerPoint</translation>
    </message>
    <message>
        <source>PDF to Image</source>
        <translation>PDF в изображение</translation>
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
        <source>Compress PDF</source>
        <translation>Сжать PDF</translation>
    </message>
    <message>
        <source>Merge PDF</source>
        <translation>Объединить PDF</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Разделить PDF</translation>
    </message>
    <message>
        <source>%1 images added</source>
        <translation>Добавлено изображений: %1</translation>
    </message>
    <message>
        <source>Are you sure to clear all images?</source>
        <translation>Удалить все изображения из списка?</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>Не сохранять пропорции</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Each Image as A PDF</source>
        <translation>Каждое изображение отдельным PDF</translation>
    </message>
    <message>
        <source>All Images as One PDF</source>
        <translation>Все изображения одним PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Размер страницы</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>A4 Portrait</source>
        <translation>A4 книжная</translation>
    </message>
    <message>
        <source>A4 Landscape</source>
        <translation>A4 альбомная</translation>
    </message>
    <message>
        <source>The plugin is required for conversion. Please download and install it to ensure the converter works properly.</source>
        <translation>Для преобразования нужен модуль. Загрузите и установите его, чтобы конвертер работал правильно.</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>Установить модуль</translation>
    </message>
    <message>
        <source>The new version of the conversion plugin is available. Please update it to ensure the converter works properly.</source>
        <translation>Доступна новая версия модуля преобразования. Обновите его, чтобы конвертер работал правильно.</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>Обновить модуль</translation>
    </message>
    <message>
        <source>Downloading the plugin, please wait...</source>
        <translation>Загрузка модуля, подождите...</translation>
    </message>
    <message>
        <source>%1 Converter Plugin</source>
        <translation>Модуль конвертера %1</translation>
    </message>
    <message>
        <source>The downloaded plugin could not be verified or unpacked. Your installed plugin was left as it was. Please try again.</source>
        <translation>Не удалось проверить или распаковать загруженный модуль. Установленный модуль остался без изменений. Повторите попытку.</translation>
    </message>
    <message>
        <source>Failed to download, network error, please check your network connection.</source>
        <translation>Не удалось загрузить: ошибка сети. Проверьте подключение к сети.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Split by Pages Per File</source>
        <translation>Разделить по числу страниц в файле</translation>
    </message>
    <message>
        <source>Split by Number of Files</source>
        <translation>Разделить по числу файлов</translation>
    </message>
    <message>
        <source>pages per file</source>
        <translation>страниц в файле</translation>
    </message>
    <message>
        <source>files</source>
        <translation>файлов</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>Страниц: %1</translation>
    </message>
    <message>
        <source>eg. 1-2,3-6,21-110</source>
        <translation>напр. 1-2,3-6,21-110</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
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
        <source>To PowerPoint</source>
        <translation>В PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>В изображение</translation>
    </message>
    <message>
        <source>Your tasks are still in progress. Please wait for them to complete or cancel them before closing the window.</source>
        <translation>Задачи ещё выполняются. Дождитесь их завершения или отмените их, прежде чем закрыть окно.</translation>
    </message>
    <message>
        <source>Download Not Finished</source>
        <translation>Загрузка не завершена</translation>
    </message>
    <message>
        <source>The plugin isn't fully downloaded yet. Are you sure to cancel it?</source>
        <translation>Модуль ещё не загружен полностью. Отменить загрузку?</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Отменить и закрыть</translation>
    </message>
    <message>
        <source>Continue Download</source>
        <translation>Продолжить загрузку</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Имя файла не может быть пустым</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>First Added First</source>
        <translation>Сначала добавленные раньше</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Сначала старые</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>От А до Я</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>Сначала маленькие</translation>
    </message>
    <message>
        <source>Last Added First</source>
        <translation>Сначала добавленные позже</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>Z to A</source>
        <translation>От Я до А</translation>
    </message>
    <message>
        <source>Largest First</source>
        <translation>Сначала большие</translation>
    </message>
    <message>
        <source>No program on this system opened %1.</source>
        <translation>Ни одна программа в этой системе не открыла %1.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Choose a folder for the converted files.</source>
        <translation>Выберите папку для преобразованных файлов.</translation>
    </message>
    <message>
        <source>No pages were given to split by.</source>
        <translation>Не указаны страницы для разделения.</translation>
    </message>
    <message>
        <source>The converter could not be started.</source>
        <translation>Не удалось запустить конвертер.</translation>
    </message>
    <message>
        <source>The converter stopped without saying why.</source>
        <translation>Конвертер остановился, не сообщив причину.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to. Choose another folder.</source>
        <translation>В папку %1 нельзя записывать. Выберите другую папку.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Папка %1 не существует, и её нельзя создать.</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>Эти файлы не были преобразованы:</translation>
    </message>
    <message>
        <source>This tool cannot convert this file.</source>
        <translation>Этот инструмент не может преобразовать этот файл.</translation>
    </message>
</context>
</TS>
