<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>MainView</name>
    <message>
        <source>These files could not be opened:</source>
        <translation>Не удалось открыть эти файлы:</translation>
    </message>
    <message>
        <source>Startup Page</source>
        <translation>Начальная страница</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Открыть PDF</translation>
    </message>
    <message>
        <source>Open Tabs</source>
        <translation>Открытые вкладки</translation>
    </message>
    <message>
        <source>Do you want to close all tabs or the current tab?</source>
        <translation>Закрыть все вкладки или только текущую?</translation>
    </message>
    <message>
        <source>Always close all tabs</source>
        <translation>Всегда закрывать все вкладки</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>Закрыть текущую вкладку</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Закрыть все вкладки</translation>
    </message>
    <message>
        <source>Do you want to set %1 as your default PDF viewer?</source>
        <translation>Сделать %1 программой просмотра PDF по умолчанию?</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Shortcut already exists.</source>
        <translation>Ярлык уже существует.</translation>
    </message>
    <message>
        <source>Shortcut successfully created!</source>
        <translation>Ярлык создан!</translation>
    </message>
    <message>
        <source>Failed to create shortcuts.</source>
        <translation>Не удалось создать ярлык.</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Возможно, файл был перемещён, повреждён или удалён.</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Неподдерживаемый формат файла.</translation>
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
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist. It might have been moved or deleted.</source>
        <translation>Файл «%1» не существует. Возможно, он был перемещён или удалён.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file on this computer. Only local files can be opened.</source>
        <translation>«%1» не является файлом на этом компьютере. Открывать можно только локальные файлы.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Two Steps to Set %1 as the Default PDF Viewer</source>
        <translation>Два шага, чтобы сделать %1 программой просмотра PDF по умолчанию</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Шаг 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Шаг 2</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Сделать по умолчанию</translation>
    </message>
    <message>
        <source>Click %1 below, and %2 becomes the program that opens PDF files.</source>
        <translation>Нажмите %1 ниже, и %2 станет программой, открывающей PDF-файлы.</translation>
    </message>
    <message>
        <source>If PDF files still open elsewhere, right-click one in your file manager, choose %1, select %2 and click %3.</source>
        <translation>Если PDF-файлы по-прежнему открываются в другой программе, щёлкните один из них правой кнопкой мыши в файловом менеджере, выберите %1, затем %2 и нажмите %3.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Открыть с помощью</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open Recents</source>
        <translation>Открыть недавние</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Создать PDF</translation>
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
        <source>Open File Location</source>
        <translation>Открыть расположение файла</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Свойства документа</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>Открыть в новом окне</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>Закрыть другие вкладки</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Закрыть все вкладки</translation>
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
    <message>
        <source>Create Desktop Shortcut</source>
        <translation>Создать ярлык на рабочем столе</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
    <message>
        <source>Support Center</source>
        <translation>Центр поддержки</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>%1 could not be set as the default PDF viewer</source>
        <translation>Не удалось сделать %1 программой по умолчанию для просмотра PDF</translation>
    </message>
    <message>
        <source>The desktop did not accept the change. In your file manager, right-click a PDF file, choose %1 and select %2.</source>
        <translation>Рабочая среда не приняла изменение. В файловом менеджере щёлкните правой кнопкой мыши по PDF-файлу, выберите «%1» и затем %2.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Не удалось открыть ссылку</translation>
    </message>
    <message>
        <source>Reset Form</source>
        <translation>Сбросить форму</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 (new document)</source>
        <translation>%1 (новый документ)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in %1 documents.</source>
        <translation>Korvan был закрыт с несохранёнными изменениями в документах (%1).</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in one document.</source>
        <translation>Korvan был закрыт с несохранёнными изменениями в одном документе.</translation>
    </message>
    <message>
        <source>Choose Each</source>
        <translation>Выбрать для каждого</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of this document?</source>
        <translation>Восстановить несохранённые изменения этого документа?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved or deleted after Korvan was closed. Its unsaved changes are restored as a new document: saving it asks where to keep it.</source>
        <translation>«%1» был перемещён или удалён после закрытия Korvan. Несохранённые изменения восстановлены как новый документ: при сохранении будет предложено выбрать место.</translation>
    </message>
    <message>
        <source>The unsaved changes of &quot;%1&quot; could not be restored.</source>
        <translation>Не удалось восстановить несохранённые изменения «%1».</translation>
    </message>
</context>
</TS>
