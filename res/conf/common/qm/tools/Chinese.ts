<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ToolBox</name>
    <message>
        <source>PDF Converter</source>
        <translation>PDF 转换器</translation>
    </message>
    <message>
        <source>The converter tools are not available in this version. Your file was not changed.</source>
        <translation>此版本不提供转换工具。您的文件未被更改。</translation>
    </message>
</context>
</TS>
