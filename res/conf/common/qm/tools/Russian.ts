<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ToolBox</name>
    <message>
        <source>PDF Converter</source>
        <translation>Конвертер PDF</translation>
    </message>
    <message>
        <source>The converter tools are not available in this version. Your file was not changed.</source>
        <translation>Инструменты конвертации недоступны в этой версии. Файл не был изменён.</translation>
    </message>
</context>
</TS>
