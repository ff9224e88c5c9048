<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ToolBox</name>
    <message>
        <source>PDF Converter</source>
        <translation>Convertitore PDF</translation>
    </message>
    <message>
        <source>The converter tools are not available in this version. Your file was not changed.</source>
        <translation>Gli strumenti di conversione non sono disponibili in questa versione. Il file non è stato modificato.</translation>
    </message>
</context>
</TS>
