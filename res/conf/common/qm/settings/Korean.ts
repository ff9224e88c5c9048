<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>BlankOption</name>
    <message>
        <source>Blank PDF</source>
        <translation>빈 PDF</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>페이지 크기</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>고정 크기</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>가로세로 비율 고정</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>가로세로 비율 고정 해제</translation>
    </message>
</context>
<context>
    <name>DisplayOption</name>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Default Page View</source>
        <translation>기본 페이지 보기</translation>
    </message>
    <message>
        <source>Default Page Layout</source>
        <translation>기본 페이지 레이아웃</translation>
    </message>
    <message>
        <source>Default Cursor</source>
        <translation>기본 커서</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>페이지에 맞춤</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>너비에 맞춤</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>높이에 맞춤</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>한 페이지 보기</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>한 페이지 스크롤</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>두 페이지 보기</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>두 페이지 스크롤</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>손 도구</translation>
    </message>
</context>
<context>
    <name>GeneralOption</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Set %1 as default PDF reader</source>
        <translation>%1을(를) 기본 PDF 리더로 설정</translation>
    </message>
    <message>
        <source>Quit program when all windows are closed</source>
        <translation>모든 창을 닫으면 프로그램 종료</translation>
    </message>
    <message>
        <source>Restore last view settings when reopening documents</source>
        <translation>문서를 다시 열 때 마지막 보기 설정 복원</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Display Language</source>
        <translation>표시 언어</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
</context>
<context>
    <name>SettingOption</name>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Blank PDF</source>
        <translation>빈 PDF</translation>
    </message>
</context>
</TS>
