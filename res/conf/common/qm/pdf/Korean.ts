<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QObject</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>찾을 내용...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <!-- Page size and page split dialogs. -->
    <message>
        <source>All Pages</source>
        <translation>모든 페이지</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>홀수 페이지</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>짝수 페이지</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>페이지 번호 또는 페이지 범위를 입력하세요(예: 1,3,5,7-10)</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>올바른 페이지 번호 또는 페이지 범위를 입력하세요.</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>페이지 크기</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>마지막 페이지</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>원래 페이지 크기</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>페이지 조정</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>고정 크기</translation>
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
        <source>Page Range</source>
        <translation>페이지 범위</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>미리 보기:</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>가로세로 비율 잠금</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>가로세로 비율 잠금 해제</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>너비와 높이를 1~%1mm 범위로 입력하세요.</translation>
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
        <source>Split Page</source>
        <translation>페이지 분할</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly horizontally</source>
        <translation>가로 분할선을 균등하게 배치</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>세로 분할선을 균등하게 배치</translation>
    </message>
    <message>
        <source>Delete the spliting line</source>
        <translation>분할선 삭제</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>분할선</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>가로선 추가</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>세로선 추가</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>분할 후 원본 페이지 유지</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>가로 또는 세로로 최대 10개의 선만 추가할 수 있습니다</translation>
    </message>
</context>
</TS>
