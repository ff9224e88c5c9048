<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ToolBox</name>
    <message>
        <source>PDF Converter</source>
        <translation>Conversor de PDF</translation>
    </message>
    <message>
        <source>The converter tools are not available in this version. Your file was not changed.</source>
        <translation>As ferramentas de conversão não estão disponíveis nesta versão. Seu arquivo não foi alterado.</translation>
    </message>
</context>
</TS>
