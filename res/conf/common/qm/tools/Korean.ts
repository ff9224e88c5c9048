<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ToolBox</name>
    <message>
        <source>PDF Converter</source>
        <translation>PDF 변환기</translation>
    </message>
    <message>
        <source>The converter tools are not available in this version. Your file was not changed.</source>
        <translation>이 버전에서는 변환 도구를 사용할 수 없습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
</context>
</TS>
