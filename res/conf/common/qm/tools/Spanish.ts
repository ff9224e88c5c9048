<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ToolBox</name>
    <message>
        <source>PDF Converter</source>
        <translation>Conversor de PDF</translation>
    </message>
    <message>
        <source>The converter tools are not available in this version. Your file was not changed.</source>
        <translation>Las herramientas de conversión no están disponibles en esta versión. Su archivo no se ha modificado.</translation>
    </message>
</context>
</TS>
