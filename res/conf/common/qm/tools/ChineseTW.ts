<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ToolBox</name>
    <message>
        <source>PDF Converter</source>
        <translation>PDF 轉換器</translation>
    </message>
    <message>
        <source>The converter tools are not available in this version. Your file was not changed.</source>
        <translation>此版本未提供轉換工具。您的檔案未經變更。</translation>
    </message>
</context>
</TS>
