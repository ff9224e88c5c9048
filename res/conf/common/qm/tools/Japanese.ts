<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ToolBox</name>
    <message>
        <source>PDF Converter</source>
        <translation>PDF コンバーター</translation>
    </message>
    <message>
        <source>The converter tools are not available in this version. Your file was not changed.</source>
        <translation>このバージョンでは変換ツールを利用できません。ファイルは変更されていません。</translation>
    </message>
</context>
</TS>
