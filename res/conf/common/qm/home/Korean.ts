<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CFileListDelegate</name>
    <message>
        <source>Missing</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>CFileListView</name>
    <message>
        <source>Failed to Open</source>
        <translation>열지 못했습니다</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>파일이 이동되었거나 손상되었거나 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>The file is open</source>
        <translation>파일이 열려 있습니다</translation>
    </message>
    <message>
        <source>Close the document before renaming it.</source>
        <translation>이름을 바꾸기 전에 문서를 닫으세요.</translation>
    </message>
    <message>
        <source>Rename is not available yet</source>
        <translation>이름 바꾸기는 아직 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>This version cannot rename files from the recent list.</source>
        <translation>이 버전에서는 최근 목록에서 파일 이름을 바꿀 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Popular Tools</source>
        <translation>인기 도구</translation>
    </message>
    <message>
        <source>You've gone Incognito</source>
        <translation>시크릿 모드입니다</translation>
    </message>
    <message>
        <source>The history of the files you have viewed will not be saved.</source>
        <translation>본 파일의 기록이 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF 열기</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF 만들기</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>PDF 편집</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF effortlessly</source>
        <translation>PDF의 텍스트, 이미지, 링크를 손쉽게 편집</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>일괄 처리</translation>
    </message>
    <message>
        <source>Batch convert PDFs to Word, Excel, PowerPoint, images, etc.</source>
        <translation>PDF를 Word, Excel, PowerPoint, 이미지 등으로 일괄 변환</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>PDF 압축</translation>
    </message>
    <message>
        <source>Reduce your PDF file size without losing quality.</source>
        <translation>품질 손실 없이 PDF 파일 크기를 줄입니다.</translation>
    </message>
    <message>
        <source>Create a Blank Page PDF in a second</source>
        <translation>빈 페이지 PDF를 바로 만들기</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>PDF 인쇄</translation>
    </message>
    <message>
        <source>Print your PDF document quickly and easily</source>
        <translation>PDF 문서를 빠르고 쉽게 인쇄</translation>
    </message>
    <message>
        <source>Organize PDFs</source>
        <translation>PDF 정리</translation>
    </message>
    <message>
        <source>Simply sort, add, delete PDF pages and etc.</source>
        <translation>PDF 페이지를 간단히 정렬, 추가, 삭제 등</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>PDF 암호화</translation>
    </message>
    <message>
        <source>Password protect your PDF from unauthorized access</source>
        <translation>비밀번호로 PDF를 무단 액세스로부터 보호</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>RecentPage</name>
    <message>
        <source>Recents</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Files you have recently viewed or worked with will be listed here</source>
        <translation>최근에 보거나 작업한 파일이 여기에 표시됩니다</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF 열기</translation>
    </message>
    <message>
        <source>Incognito Mode</source>
        <translation>시크릿 모드</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>목록 보기</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>격자 보기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Are you sure to clear all the records?</source>
        <translation>모든 기록을 지우시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CToolItem</name>
    <message>
        <source>NEW</source>
        <translation>신규</translation>
    </message>
</context>
</TS>
