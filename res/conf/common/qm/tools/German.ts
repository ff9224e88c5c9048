<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ToolBox</name>
    <message>
        <source>PDF Converter</source>
        <translation>PDF-Konverter</translation>
    </message>
    <message>
        <source>The converter tools are not available in this version. Your file was not changed.</source>
        <translation>Die Konvertierungswerkzeuge sind in dieser Version nicht verfügbar. Ihre Datei wurde nicht geändert.</translation>
    </message>
</context>
</TS>
