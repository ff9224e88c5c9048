<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>이 인쇄 작업에는 %2에 약 %1MB가 필요하지만 사용 가능한 공간은 %3MB뿐입니다. 공간을 확보하거나 인쇄할 페이지를 줄인 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>변경 내용이 포함된 문서를 인쇄용으로 준비할 수 없습니다. 저장한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here. Do you want to replace its version with this document?</source>
        <translation>여기에서 연 후 다른 프로그램이 &quot;%1&quot;을(를) 덮어썼습니다. 해당 버전을 이 문서로 바꾸시겠습니까?</translation>
    </message>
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
        <translation>페이지 번호나 페이지 범위를 입력하세요(예: 1,3,5,7-10)</translation>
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
        <source>Delete the splitting line</source>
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
    <message>
        <source>Document Properties</source>
        <translation>문서 속성</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>응용 프로그램</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>PDF Producer</source>
        <translation>PDF 생성기</translation>
    </message>
    <message>
        <source>PDF Version</source>
        <translation>PDF 버전</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Number of Pages</source>
        <translation>페이지 수</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>페이지로 이동</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>선 스타일</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>선 두께</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>사용자 지정 색</translation>
    </message>
    <message>
        <source>Go to a Page View</source>
        <translation>페이지 보기로 이동</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>페이지 선택</translation>
    </message>
    <message>
        <source>Open a Web Page</source>
        <translation>웹 페이지 열기</translation>
    </message>
    <message>
        <source>Enter the URL</source>
        <translation>URL 입력</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>파일 경로</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Scroll to select the page view</source>
        <translation>스크롤하여 페이지 보기를 선택하세요</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Please enter the password to open</source>
        <translation>열기 암호를 입력하세요</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>암호 입력</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>암호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Sticky Note</source>
        <translation>스티커 메모</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>가로로 뒤집기</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>세로로 뒤집기</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>이미지 바꾸기</translation>
    </message>
    <message>
        <source>Save Image as</source>
        <translation>다른 이름으로 이미지 저장</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>첨부 파일</translation>
    </message>
    <message>
        <source>The attachment list is not available in this version.</source>
        <translation>이 버전에서는 첨부 파일 목록을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>책갈피</translation>
    </message>
    <message>
        <source>Adding bookmarks is not available in this version.</source>
        <translation>이 버전에서는 책갈피를 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>This document has no bookmarks.</source>
        <translation>이 문서에는 책갈피가 없습니다.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>The annotation list is not available in this version.</source>
        <translation>이 버전에서는 주석 목록을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Organising pages is not available in this version.</source>
        <translation>이 버전에서는 페이지를 정리할 수 없습니다.</translation>
    </message>
    <message>
        <source>Select an image or a text block in content editing to see its properties here. Editing them is not available in this version.</source>
        <translation>콘텐츠 편집에서 이미지나 텍스트 블록을 선택하면 여기에 속성이 표시됩니다. 이 버전에서는 속성을 편집할 수 없습니다.</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Page thumbnails are not available in this version.</source>
        <translation>이 버전에서는 페이지 미리 보기를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Search with Google</source>
        <translation>Google로 검색</translation>
    </message>
    <message>
        <source>Search with Baidu</source>
        <translation>Baidu로 검색</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>책갈피 추가</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>책갈피 이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>책갈피 삭제</translation>
    </message>
    <message>
        <source>Clear All Bookmarks</source>
        <translation>모든 책갈피 지우기</translation>
    </message>
    <message>
        <source>No bookmarks</source>
        <translation>책갈피 없음</translation>
    </message>
    <message>
        <source>Bookmarks on the file will be listed here</source>
        <translation>파일의 책갈피가 여기에 표시됩니다</translation>
    </message>
    <message>
        <source>Add Sub-bookmark</source>
        <translation>하위 책갈피 추가</translation>
    </message>
    <message>
        <source>Set Destination</source>
        <translation>대상 설정</translation>
    </message>
    <message>
        <source>Expand All Bookmarks</source>
        <translation>모든 책갈피 펼치기</translation>
    </message>
    <message>
        <source>Collapse All Bookmarks</source>
        <translation>모든 책갈피 접기</translation>
    </message>
    <message>
        <source>Are you sure to clear all bookmarks?</source>
        <translation>모든 책갈피를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure to set the current position as the bookmark destination?</source>
        <translation>현재 위치를 책갈피 대상으로 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>PDF 편집</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Page Display</source>
        <translation>페이지 표시</translation>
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
        <source>Separate Cover Page</source>
        <translation>표지 분리</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>이미지 추가</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>링크 추가</translation>
    </message>
    <message>
        <source>Exit Editing</source>
        <translation>편집 종료</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>강조 표시</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>링크 편집</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <translation>링크 주소 복사</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>맨 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>맨 뒤로 보내기</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>앞으로 가져오기</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>뒤로 보내기</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>이미지 삭제</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>책갈피</translation>
    </message>
    <message>
        <source>Failed to open, unsupported file format.</source>
        <translation>열지 못했습니다. 지원되지 않는 파일 형식입니다.</translation>
    </message>
    <message>
        <source>The size of the attachment cannot exceed %1.</source>
        <translation>첨부 파일 크기는 %1을(를) 초과할 수 없습니다.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1페이지</translation>
    </message>
    <message>
        <source>Open Link:</source>
        <translation>링크 열기:</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>파일 열기:</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot; before closing?</source>
        <translation>닫기 전에 &quot;%1&quot;의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them</source>
        <translation>저장하지 않으면 변경 내용이 손실됩니다</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>The changes were saved, but the document could not be opened again. Close this tab and open the file again.</source>
        <translation>변경 내용은 저장되었지만 문서를 다시 열 수 없습니다. 이 탭을 닫고 파일을 다시 여세요.</translation>
    </message>
    <message>
        <source>The file is read-only or in use by another application. Please save as a new copy to keep the changes.</source>
        <translation>파일이 읽기 전용이거나 다른 응용 프로그램에서 사용 중입니다. 변경 내용을 유지하려면 새 사본으로 저장하세요.</translation>
    </message>
    <message>
        <source>Please save your changes before printing.</source>
        <translation>인쇄하기 전에 변경 내용을 저장하세요.</translation>
    </message>
    <message>
        <source>Please save your changes first: this tool works on the saved file.</source>
        <translation>먼저 변경 내용을 저장하세요. 이 도구는 저장된 파일로 작업합니다.</translation>
    </message>
    <message>
        <source>Printing is not available in this version.</source>
        <translation>이 버전에서는 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>The document is trying to open &quot;%1&quot;. Do you allow this action?</source>
        <translation>문서가 &quot;%1&quot;을(를) 열려고 합니다. 허용하시겠습니까?</translation>
    </message>
    <message>
        <source>Don&apos;t Open</source>
        <translation>열지 않음</translation>
    </message>
    <message>
        <source>Only web and mail links can be opened from a document.</source>
        <translation>문서에서는 웹 및 메일 링크만 열 수 있습니다.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>링크를 열 수 없습니다</translation>
    </message>
    <message>
        <source>Printing is not available: its library could not be loaded.</source>
        <translation>인쇄할 수 없습니다: 인쇄 라이브러리를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>The file you are trying to open doesn&apos;t exist.</source>
        <translation>열려는 파일이 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or script and cannot be opened from a document.</source>
        <translation>&quot;%1&quot;은(는) 프로그램 또는 스크립트이므로 문서에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; you&apos;re trying to open might contain programs, marcos, or viruses that could potentially harm your computer. Open the file only if you are sure it&apos;s safe.</source>
        <translation>열려는 파일 &quot;%1&quot;에 컴퓨터에 해를 끼칠 수 있는 프로그램, 매크로 또는 바이러스가 포함되어 있을 수 있습니다. 안전하다고 확신하는 경우에만 여세요.</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>이미지 파일 (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Collaspe the left panel. To expand, move the mouse to the left and click the expansion button.</source>
        <translation>왼쪽 패널을 접습니다. 펼치려면 마우스를 왼쪽으로 옮기고 펼치기 단추를 클릭하세요.</translation>
    </message>
    <message>
        <source>Display the left panel</source>
        <translation>왼쪽 패널 표시</translation>
    </message>
    <message>
        <source>Collaspe the right panel. To expand, move the mouse to the right and click the expansion button.</source>
        <translation>오른쪽 패널을 접습니다. 펼치려면 마우스를 오른쪽으로 옮기고 펼치기 단추를 클릭하세요.</translation>
    </message>
    <message>
        <source>Display the right panel</source>
        <translation>오른쪽 패널 표시</translation>
    </message>
    <message>
        <source>Page View</source>
        <translation>페이지 보기</translation>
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
        <source>Please enter the permission password</source>
        <translation>권한 암호를 입력하세요</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by password</source>
        <translation>&quot;%1&quot;은(는) 암호로 보호되어 있습니다</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>도형</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>다각형</translation>
    </message>
    <message>
        <source>Connected Lines</source>
        <translation>연결선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>보호</translation>
    </message>
    <message>
        <source>Rotate View</source>
        <translation>보기 회전</translation>
    </message>
    <message>
        <source>Full-screen Read Mode</source>
        <translation>전체 화면 읽기 모드</translation>
    </message>
    <message>
        <source>Press %1 to exit Full-screen Read Mode</source>
        <translation>%1 키를 눌러 전체 화면 읽기 모드를 종료합니다</translation>
    </message>
    <message>
        <source>Area Highlight</source>
        <translation>영역 강조 표시</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>물결선</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>연필</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>타자기</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>첨부 파일</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>스탬프</translation>
    </message>
    <message>
        <source>Show or hide all annotations in the PDF</source>
        <translation>PDF의 모든 주석 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>손</translation>
    </message>
    <message>
        <source>Minimize Toolbar</source>
        <translation>도구 모음 최소화</translation>
    </message>
    <message>
        <source>Expand the bottom panel</source>
        <translation>아래쪽 패널 펼치기</translation>
    </message>
    <message>
        <source>Rotate View Right</source>
        <translation>보기를 오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate View Left</source>
        <translation>보기를 왼쪽으로 회전</translation>
    </message>
    <message>
        <source>This is a scanned PDF and cannot be searched or edited</source>
        <translation>스캔한 PDF이므로 검색하거나 편집할 수 없습니다</translation>
    </message>
    <message>
        <source>The document is protected by password, enter the permission password to enable editing.</source>
        <translation>문서가 암호로 보호되어 있습니다. 편집하려면 권한 암호를 입력하세요.</translation>
    </message>
    <message>
        <source>Enable Editing</source>
        <translation>편집 사용</translation>
    </message>
    <message>
        <source>Enter page number</source>
        <translation>페이지 번호 입력</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the left</source>
        <translation>PDF 페이지를 왼쪽으로 90도 회전</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the right</source>
        <translation>PDF 페이지를 오른쪽으로 90도 회전</translation>
    </message>
    <message>
        <source>Remove pages from the PDF</source>
        <translation>PDF에서 페이지 제거</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Insert a blank PDF page into the current document</source>
        <translation>현재 문서에 빈 PDF 페이지 삽입</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Split a PDF file into multiple PDFs or divide a PDF page into several parts.</source>
        <translation>PDF 파일을 여러 PDF로 나누거나 PDF 페이지를 여러 부분으로 나눕니다.</translation>
    </message>
    <message>
        <source>Resize the page of your PDF</source>
        <translation>PDF 페이지 크기 조정</translation>
    </message>
    <message>
        <source>Reverse Pages</source>
        <translation>페이지 역순</translation>
    </message>
    <message>
        <source>Reverse the order of the pages in your PDF</source>
        <translation>PDF의 페이지 순서를 거꾸로 바꿉니다</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Combine multiple PDF files into a single PDF in your desired order.</source>
        <translation>여러 PDF 파일을 원하는 순서대로 하나의 PDF로 결합합니다.</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>PDF 분할</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Set a password on your PDF to prevent unauthorized access</source>
        <translation>PDF에 암호를 설정하여 무단 액세스를 방지합니다</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>암호 해독</translation>
    </message>
    <message>
        <source>Remove the password from the current PDF</source>
        <translation>현재 PDF에서 암호 제거</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF</source>
        <translation>PDF의 텍스트, 이미지 및 링크 편집</translation>
    </message>
    <message>
        <source>Insert a text box into your current PDF</source>
        <translation>현재 PDF에 텍스트 상자 삽입</translation>
    </message>
    <message>
        <source>Insert an image into your current PDF</source>
        <translation>현재 PDF에 이미지 삽입</translation>
    </message>
    <message>
        <source>Add or delete all links in your PDF</source>
        <translation>PDF의 링크 추가 또는 모두 삭제</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Reduce the size of your PDF document without losing quality.</source>
        <translation>품질 저하 없이 PDF 문서 크기를 줄입니다.</translation>
    </message>
    <message>
        <source>Delete All Links</source>
        <translation>모든 링크 삭제</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>모두 편집</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Edit Links</source>
        <translation>링크 편집</translation>
    </message>
    <message>
        <source>Exit Editing Mode</source>
        <translation>편집 모드 종료</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>Word로</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>Excel로</translation>
    </message>
    <message>
        <source>To Powerpoint</source>
        <translation>PowerPoint로</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>이미지로</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office를 PDF로</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>이미지를 PDF로</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>일괄 처리</translation>
    </message>
    <message>
        <source>Are you sure to delete all links in this PDF file?</source>
        <translation>이 PDF 파일의 모든 링크를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Permission denied for text copy</source>
        <translation>텍스트 복사 권한이 없습니다</translation>
    </message>
    <!-- Rename, encrypt and remove-password dialogs and commands. -->
    <message>
        <source>Rename File</source>
        <translation>파일 이름 바꾸기</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>새 이름</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>파일 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>The file name already exists</source>
        <translation>파일 이름이 이미 있습니다</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>잘못된 파일 이름입니다</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>이름을 바꾸지 못했습니다. 파일이 열려 있거나 사용 중이거나 손상되었을 수 있습니다</translation>
    </message>
    <message>
        <source>Please enter the password of "%1" to decrypt</source>
        <translation>암호를 해제하려면 "%1"의 암호를 입력하세요</translation>
    </message>
    <message>
        <source>Don't have the permission password?</source>
        <translation>권한 암호가 없으신가요?</translation>
    </message>
    <message>
        <source>Are you sure to remove the password of "%1"?</source>
        <translation>"%1"의 암호를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>After clicking the %1 button, a copy file will be create to remove the password</source>
        <translation>%1 버튼을 클릭하면 암호가 없는 파일 사본이 만들어집니다</translation>
    </message>
    <message>
        <source>I have the permission password</source>
        <translation>권한 암호가 있습니다</translation>
    </message>
    <message>
        <source>Printing is not allowed</source>
        <translation>인쇄가 허용되지 않음</translation>
    </message>
    <message>
        <source>Allowed: Low-resolution printing</source>
        <translation>허용: 저해상도 인쇄</translation>
    </message>
    <message>
        <source>Allowed: High-resolution printing</source>
        <translation>허용: 고해상도 인쇄</translation>
    </message>
    <message>
        <source>No changes allowed</source>
        <translation>변경이 허용되지 않음</translation>
    </message>
    <message>
        <source>Allowed: Insert, delete and rotate pages</source>
        <translation>허용: 페이지 삽입, 삭제 및 회전</translation>
    </message>
    <message>
        <source>Allowed: Fill forms and sign signatures</source>
        <translation>허용: 양식 작성 및 서명</translation>
    </message>
    <message>
        <source>Allowed: Annotate, fill forms, and sign signatures</source>
        <translation>허용: 주석, 양식 작성 및 서명</translation>
    </message>
    <message>
        <source>Not Allowed: Extract pages</source>
        <translation>허용되지 않음: 페이지 추출</translation>
    </message>
    <message>
        <source>Changes are allowed</source>
        <translation>변경 허용</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>열기 암호</translation>
    </message>
    <message>
        <source>Permission Password</source>
        <translation>권한 암호</translation>
    </message>
    <message>
        <source>Print Permissions</source>
        <translation>인쇄 권한</translation>
    </message>
    <message>
        <source>Changes Permission</source>
        <translation>변경 권한</translation>
    </message>
    <message>
        <source>Allow copying text, images, and others</source>
        <translation>텍스트, 이미지 등의 복사 허용</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>PDF 암호화</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>암호를 입력하세요</translation>
    </message>
    <message>
        <source>The password must be 1-127 characters long</source>
        <translation>암호는 1~127자여야 합니다</translation>
    </message>
    <message>
        <source>The permission password must differ from the open password</source>
        <translation>권한 암호는 열기 암호와 달라야 합니다</translation>
    </message>
    <message>
        <source>The file may be open, occupied, or damaged</source>
        <translation>파일이 열려 있거나 사용 중이거나 손상되었을 수 있습니다</translation>
    </message>
    <message>
        <source>The password of the file "%1" was removed!</source>
        <translation>파일 "%1"의 암호가 제거되었습니다!</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the encryption.</source>
        <translation>암호화하기 전에 이 파일의 변경 내용을 저장하세요.</translation>
    </message>
    <message>
        <source>Failed to Encrypt</source>
        <translation>암호화하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to Decrypt</source>
        <translation>암호를 해제하지 못했습니다</translation>
    </message>
    <message>
        <source>The copy needs a name of its own. Choose another file name.</source>
        <translation>사본에는 고유한 이름이 필요합니다. 다른 파일 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the decryption.</source>
        <translation>암호를 해제하기 전에 이 파일의 변경 내용을 저장하세요.</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>빈 페이지 삽입</translation>
    </message>
    <message>
        <source>Please select at least 1 page to delete.</source>
        <translation>삭제할 페이지를 1개 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected pages from this file?</source>
        <translation>선택한 페이지를 이 파일에서 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Please select at least 1 page to continue.</source>
        <translation>계속하려면 페이지를 1개 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>역순</translation>
    </message>
    <message>
        <source>Are you sure to reverse all pages of this file?</source>
        <translation>이 파일의 모든 페이지 순서를 뒤집으시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure to reverse the selected pages of this file?</source>
        <translation>이 파일에서 선택한 페이지 순서를 뒤집으시겠습니까?</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>화면에서 색 선택</translation>
    </message>
    <message>
        <source>The colour cannot be picked from the screen on this desktop.</source>
        <translation>이 데스크톱에서는 화면에서 색을 선택할 수 없습니다.</translation>
    </message>
    <message>
        <source>All Pages in Range</source>
        <translation>범위 내 모든 페이지</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>자동 가운데 맞춤</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>자동 회전</translation>
    </message>
    <message>
        <source>Back Sides Only</source>
        <translation>뒷면만</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>제본</translation>
    </message>
    <message>
        <source>Booklet Subset</source>
        <translation>소책자 면</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>소책자</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>양면</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>센티미터 (cm)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>한 부씩 인쇄</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>매수</translation>
    </message>
    <message>
        <source>Corrupt or problematic PDF file. Unable to print.</source>
        <translation>PDF 파일이 손상되었거나 문제가 있습니다. 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>현재 페이지</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>현재 보기</translation>
    </message>
    <message>
        <source>Custom Scale</source>
        <translation>사용자 지정 배율</translation>
    </message>
    <message>
        <source>Even Pages in Range</source>
        <translation>범위 내 짝수 페이지</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>Flip on Long Edge</source>
        <translation>긴 가장자리로 넘기기</translation>
    </message>
    <message>
        <source>Flip on Short Edge</source>
        <translation>짧은 가장자리로 넘기기</translation>
    </message>
    <message>
        <source>Front Sides Only</source>
        <translation>앞면만</translation>
    </message>
    <message>
        <source>Horizontal (Left-Right-Top-Bottom)</source>
        <translation>가로 (왼쪽-오른쪽-위-아래)</translation>
    </message>
    <message>
        <source>Horizontal Reversed (Right-Left-Top-Bottom)</source>
        <translation>가로 반대 (오른쪽-왼쪽-위-아래)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>인치 (in)</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>밀리미터 (mm)</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>여러 페이지</translation>
    </message>
    <message>
        <source>No Printer Found</source>
        <translation>프린터를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Now printing:</source>
        <translation>인쇄 중:</translation>
    </message>
    <message>
        <source>Odd Pages in Range</source>
        <translation>범위 내 홀수 페이지</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>페이지 순서</translation>
    </message>
    <message>
        <source>Page Sizing &amp; Handling</source>
        <translation>페이지 크기 및 처리</translation>
    </message>
    <message>
        <source>Pages Per Sheet</source>
        <translation>시트당 페이지 수</translation>
    </message>
    <message>
        <source>Pages to Print</source>
        <translation>인쇄할 페이지</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>용지 크기</translation>
    </message>
    <message>
        <source>Pixels (px)</source>
        <translation>픽셀 (px)</translation>
    </message>
    <message>
        <source>Please connect a printer or check your system settings to continue printing.</source>
        <translation>인쇄를 계속하려면 프린터를 연결하거나 시스템 설정을 확인하십시오.</translation>
    </message>
    <message>
        <source>Print Annotations</source>
        <translation>주석 인쇄</translation>
    </message>
    <message>
        <source>Print Page Border</source>
        <translation>페이지 테두리 인쇄</translation>
    </message>
    <message>
        <source>Print as Image</source>
        <translation>이미지로 인쇄</translation>
    </message>
    <message>
        <source>Print in Grayscale(B&amp;&amp;W)</source>
        <translation>회색조로 인쇄 (흑백)</translation>
    </message>
    <message>
        <source>Print on Both Sides of Paper</source>
        <translation>용지 양면에 인쇄</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>PDF 파일로 인쇄</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>인쇄 오류</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Set Margins</source>
        <translation>여백 설정</translation>
    </message>
    <message>
        <source>Shrink Oversized Pages</source>
        <translation>큰 페이지 축소</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Vertical (Top-Bottom-Left-Right)</source>
        <translation>세로 (위-아래-왼쪽-오른쪽)</translation>
    </message>
    <message>
        <source>Vertical Reversed (Top-Bottom-Right-Left)</source>
        <translation>세로 반대 (위-아래-오른쪽-왼쪽)</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>이 파일은 PDF 문서가 아닙니다.</translation>
    </message>
    <message>
        <source>The file is damaged and could not be repaired.</source>
        <translation>파일이 손상되어 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that it still exists and that you may read it.</source>
        <translation>파일을 읽을 수 없습니다. 파일이 아직 있는지, 읽을 권한이 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF 파일</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>JPG Image Files</source>
        <translation>JPG 이미지 파일</translation>
    </message>
    <message>
        <source>PNG Image Files</source>
        <translation>PNG 이미지 파일</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>다른 이름으로 이미지 저장</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>이미지를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose a folder you may write to and try again.</source>
        <translation>쓰기 권한이 있는 폴더를 선택한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>To PPT</source>
        <translation>PPT로</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; is not available in this version.</source>
        <translation>이 버전에서는 &quot;%1&quot; 도구를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Enter the password again</source>
        <translation>비밀번호 다시 입력</translation>
    </message>
    <message>
        <source>The two passwords do not match. Type the same password twice.</source>
        <translation>두 비밀번호가 일치하지 않습니다. 같은 비밀번호를 두 번 입력하세요.</translation>
    </message>
    <message>
        <source>The password protection was applied and the document saved.</source>
        <translation>비밀번호 보호가 적용되었고 문서가 저장되었습니다.</translation>
    </message>
    <message>
        <source>The password protection was removed and the document saved.</source>
        <translation>비밀번호 보호가 제거되었고 문서가 저장되었습니다.</translation>
    </message>
    <message>
        <source>Zoom Out Thumbnails</source>
        <translation>썸네일 축소</translation>
    </message>
    <message>
        <source>Zoom In Thumbnails</source>
        <translation>썸네일 확대</translation>
    </message>
    <message>
        <source>No annotations</source>
        <translation>주석 없음</translation>
    </message>
    <message>
        <source>Annotations on the file will be listed here</source>
        <translation>파일의 주석이 여기에 표시됩니다</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>첨부 파일 추가</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>첨부 파일 열기</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>첨부 파일 저장</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>첨부 파일 삭제</translation>
    </message>
    <message>
        <source>Clear All Attachments</source>
        <translation>모든 첨부 파일 지우기</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>첨부 파일 없음</translation>
    </message>
    <message>
        <source>The attachments on the file will be listed here</source>
        <translation>파일의 첨부 파일이 여기에 표시됩니다</translation>
    </message>
    <message>
        <source>The attachment could not be saved to &quot;%1&quot;.</source>
        <translation>첨부 파일을 &quot;%1&quot;에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The attachment list already contains a file named &quot;%1&quot;.</source>
        <translation>첨부 파일 목록에 &quot;%1&quot;(이)라는 파일이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be attached.</source>
        <translation>&quot;%1&quot; 파일을 첨부할 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure to clear all attachments on this file?</source>
        <translation>이 파일의 모든 첨부 파일을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Please select an object first</source>
        <translation>먼저 개체를 선택하세요</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>위 첨자</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>아래 첨자</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>표준 비즈니스</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>여기에 서명</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>글꼴 크기 크게</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>글꼴 크기 작게</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>가운데 맞춤</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>양쪽 맞춤</translation>
    </message>
    <message>
        <source>Decrease Indent</source>
        <translation>내어쓰기</translation>
    </message>
    <message>
        <source>Increase Indent</source>
        <translation>들여쓰기</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>줄 간격</translation>
    </message>
    <message>
        <source>Paragraph Spacing</source>
        <translation>단락 간격</translation>
    </message>
    <message>
        <source>Character Scale</source>
        <translation>문자 배율</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>문자 간격</translation>
    </message>
    <message>
        <source>The file turned out to be damaged after it was changed, and reading it again lost the changes. Nothing was saved; the file on disk is unchanged. Close the document without saving, open it again and make the changes once more.</source>
        <translation>파일이 변경된 후 손상된 것으로 확인되었으며, 다시 읽는 과정에서 변경 내용이 사라졌습니다. 아무것도 저장되지 않았으며 디스크의 파일은 그대로입니다. 저장하지 않고 문서를 닫은 다음 다시 열어 변경 작업을 다시 하십시오.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here, so this document can no longer be read from it. Nothing was saved; the file on disk is as the other program left it. Close the document without saving and open it again.</source>
        <translation>&quot;%1&quot;이(가) 여기에서 열린 후 다른 프로그램이 덮어썼기 때문에 이 문서를 더 이상 해당 파일에서 읽을 수 없습니다. 아무것도 저장되지 않았으며 디스크의 파일은 다른 프로그램이 남긴 그대로입니다. 문서를 저장하지 않고 닫은 후 다시 여십시오.</translation>
    </message>
    <message>
        <source>Another program has replaced &quot;%1&quot; since it was opened here. Do you want to replace it with this document?</source>
        <translation>&quot;%1&quot;이(가) 여기에서 열린 후 다른 프로그램에 의해 바뀌었습니다. 이 문서로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The other program's version of the file will be lost.</source>
        <translation>다른 프로그램이 만든 파일 버전은 사라집니다.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save the file. Nothing was saved, and the file on disk is unchanged. Free some space and save again, or save a copy on another disk.</source>
        <translation>파일을 저장할 디스크 여유 공간이 부족합니다. 아무것도 저장되지 않았으며 디스크의 파일은 변경되지 않았습니다. 공간을 확보한 후 다시 저장하거나 다른 디스크에 사본을 저장하십시오.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close it there first, or choose another name.</source>
        <translation>&quot;%1&quot;이(가) 다른 탭에 열려 있습니다. 먼저 해당 탭에서 닫거나 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>This field is read-only</source>
        <translation>이 필드는 읽기 전용입니다</translation>
    </message>
    <message>
        <source>This text is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>이 텍스트는 페이지의 폼 개체 안에 그려져 있어 제자리에서 편집할 수 없습니다</translation>
    </message>
    <message>
        <source>Backspace at the start of a text block does not join it to the text before it</source>
        <translation>텍스트 블록의 시작에서 Backspace를 눌러도 앞의 텍스트와 합쳐지지 않습니다</translation>
    </message>
    <message>
        <source>Delete at the end of a text block does not join it to the text after it</source>
        <translation>텍스트 블록의 끝에서 Delete를 눌러도 뒤의 텍스트와 합쳐지지 않습니다</translation>
    </message>
    <message>
        <source>Not joined: no other paragraph stands next to this one in its column</source>
        <translation>결합되지 않음: 이 단락의 열에 인접한 다른 단락이 없습니다</translation>
    </message>
    <message>
        <source>Not joined: wide space, a rule or other content lies between this paragraph and its neighbour in the column</source>
        <translation>결합되지 않음: 이 단락과 열의 이웃 단락 사이에 넓은 공백, 선 또는 다른 내용이 있습니다</translation>
    </message>
    <message>
        <source>Not joined: a code listing and a paragraph of prose stay apart</source>
        <translation>결합되지 않음: 코드 목록과 본문 단락은 따로 유지됩니다</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>결합되지 않음: 다른 단락은 페이지의 양식 개체 안에 그려져 있어 제자리에서 편집할 수 없습니다</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph runs right to left and cannot be edited in place</source>
        <translation>결합되지 않음: 다른 단락은 오른쪽에서 왼쪽으로 쓰여 있어 제자리에서 편집할 수 없습니다</translation>
    </message>
    <message>
        <source>Not joined: the joined paragraph would run onto other content of the page</source>
        <translation>결합되지 않음: 결합된 단락이 페이지의 다른 내용 위에 놓이게 됩니다</translation>
    </message>
    <message>
        <source>The text now covers other content of the page: shorten it or undo</source>
        <translation>텍스트가 이제 페이지의 다른 내용을 덮고 있습니다. 줄이거나 실행 취소하세요</translation>
    </message>
    <message>
        <source>This document has fields you can fill in</source>
        <translation>이 문서에는 입력할 수 있는 필드가 있습니다</translation>
    </message>
    <message>
        <source>This document has fields you can fill in. Its scripts are not run: values they would calculate stay as saved.</source>
        <translation>이 문서에는 입력할 수 있는 필드가 있습니다. 문서의 스크립트는 실행되지 않으므로 스크립트가 계산할 값은 저장된 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Highlight Fields</source>
        <translation>필드 강조 표시</translation>
    </message>
    <message>
        <source>Shade the fields you can fill in</source>
        <translation>입력할 수 있는 필드에 음영 표시</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot;, which this document is read from. Its changes can no longer be copied for recovery; the last recovery copy, from before, is kept and offered at the next start.</source>
        <translation>이 문서를 읽어 오는 &quot;%1&quot;을(를) 다른 프로그램이 덮어썼습니다. 변경 내용을 더 이상 복구용으로 복사할 수 없습니다. 이전의 마지막 복구 사본은 보관되며 다음 시작 시 제공됩니다.</translation>
    </message>
    <message>
        <source>No recovery copy of &quot;%1&quot; could be written (the disk may be full, or its folder not writable). Until documents are saved, a crash loses their unsaved changes.</source>
        <translation>&quot;%1&quot;의 복구 사본을 쓸 수 없습니다(디스크가 가득 찼거나 폴더에 쓸 수 없을 수 있습니다). 문서를 저장할 때까지는 프로그램이 비정상 종료되면 저장되지 않은 변경 내용이 손실됩니다.</translation>
    </message>
    <message>
        <source>No font on this computer can write %1, so it was left out. Install a font that has these characters, then type them again.</source>
        <translation>이 컴퓨터에는 %1을(를) 쓸 수 있는 글꼴이 없어 입력에서 뺐습니다. 이 문자가 있는 글꼴을 설치한 뒤 다시 입력하세요.</translation>
    </message>
    <message>
        <source>This text runs right to left: it cannot be edited in place.</source>
        <translation>이 텍스트는 오른쪽에서 왼쪽으로 쓰여 있어 그 자리에서 편집할 수 없습니다.</translation>
    </message>
</context>
</TS>
