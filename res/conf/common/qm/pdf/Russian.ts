<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QObject</name>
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
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <!-- Page size and page split dialogs. -->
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
        <translation>Введите номер страницы или диапазон страниц, например 1,3,5,7-10</translation>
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
        <source>Delete the spliting line</source>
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
</context>
</TS>
