<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ToolBox</name>
    <message>
        <source>PDF Converter</source>
        <translation>Konwerter PDF</translation>
    </message>
    <message>
        <source>The converter tools are not available in this version. Your file was not changed.</source>
        <translation>Narzędzia konwersji nie są dostępne w tej wersji. Plik nie został zmieniony.</translation>
    </message>
</context>
</TS>
