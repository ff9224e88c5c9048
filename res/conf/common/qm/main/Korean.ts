<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>MainView</name>
    <message>
        <source>These files could not be opened:</source>
        <translation>다음 파일을 열 수 없습니다:</translation>
    </message>
    <message>
        <source>Startup Page</source>
        <translation>시작 페이지</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF 열기</translation>
    </message>
    <message>
        <source>Open Tabs</source>
        <translation>열린 탭</translation>
    </message>
    <message>
        <source>Do you want to close all tabs or the current tab?</source>
        <translation>모든 탭을 닫을까요, 아니면 현재 탭만 닫을까요?</translation>
    </message>
    <message>
        <source>Always close all tabs</source>
        <translation>항상 모든 탭 닫기</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>현재 탭 닫기</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>모든 탭 닫기</translation>
    </message>
    <message>
        <source>Do you want to set %1 as your default PDF viewer?</source>
        <translation>%1을(를) 기본 PDF 뷰어로 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Shortcut already exists.</source>
        <translation>바로 가기가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Shortcut successfully created!</source>
        <translation>바로 가기를 만들었습니다!</translation>
    </message>
    <message>
        <source>Failed to create shortcuts.</source>
        <translation>바로 가기를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>열지 못했습니다</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>파일이 이동되었거나 손상되었거나 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>지원되지 않는 파일 형식입니다.</translation>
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
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist. It might have been moved or deleted.</source>
        <translation>파일 &quot;%1&quot;이(가) 없습니다. 이동되었거나 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file on this computer. Only local files can be opened.</source>
        <translation>&quot;%1&quot;은(는) 이 컴퓨터의 파일이 아닙니다. 로컬 파일만 열 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Two Steps to Set %1 as the Default PDF Viewer</source>
        <translation>두 단계로 %1을(를) 기본 PDF 뷰어로 설정</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1단계</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>기본값으로 설정</translation>
    </message>
    <message>
        <source>Click %1 below, and %2 becomes the program that opens PDF files.</source>
        <translation>아래의 %1을(를) 클릭하면 %2이(가) PDF 파일을 여는 프로그램이 됩니다.</translation>
    </message>
    <message>
        <source>If PDF files still open elsewhere, right-click one in your file manager, choose %1, select %2 and click %3.</source>
        <translation>PDF 파일이 여전히 다른 프로그램에서 열리면 파일 관리자에서 파일을 마우스 오른쪽 버튼으로 클릭하고 %1을(를) 선택한 다음 %2을(를) 고르고 %3을(를) 클릭하세요.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>다른 프로그램으로 열기</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Open Recents</source>
        <translation>최근 파일 열기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF 만들기</translation>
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
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>문서 속성</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>새 창에서 열기</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>탭 닫기</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>다른 탭 닫기</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>모든 탭 닫기</translation>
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
    <message>
        <source>Create Desktop Shortcut</source>
        <translation>바탕 화면 바로 가기 만들기</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>사용자 가이드</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Support Center</source>
        <translation>지원 센터</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>%1 could not be set as the default PDF viewer</source>
        <translation>%1을(를) 기본 PDF 뷰어로 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>The desktop did not accept the change. In your file manager, right-click a PDF file, choose %1 and select %2.</source>
        <translation>데스크톱에서 변경 사항을 받아들이지 않았습니다. 파일 관리자에서 PDF 파일을 마우스 오른쪽 버튼으로 클릭하고 %1을(를) 선택한 다음 %2을(를) 선택하세요.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>링크를 열 수 없습니다</translation>
    </message>
    <message>
        <source>Reset Form</source>
        <translation>양식 재설정</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 (new document)</source>
        <translation>%1 (새 문서)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>폐기</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in %1 documents.</source>
        <translation>Korvan이 문서 %1개에 저장하지 않은 변경 내용이 있는 상태로 종료되었습니다.</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in one document.</source>
        <translation>Korvan이 문서 1개에 저장하지 않은 변경 내용이 있는 상태로 종료되었습니다.</translation>
    </message>
    <message>
        <source>Choose Each</source>
        <translation>개별 선택</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of this document?</source>
        <translation>이 문서의 저장되지 않은 변경 내용을 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved or deleted after Korvan was closed. Its unsaved changes are restored as a new document: saving it asks where to keep it.</source>
        <translation>&quot;%1&quot;이(가) Korvan이 종료된 후 이동되거나 삭제되었습니다. 저장되지 않은 변경 내용은 새 문서로 복원되며, 저장할 때 저장 위치를 묻습니다.</translation>
    </message>
    <message>
        <source>The unsaved changes of &quot;%1&quot; could not be restored.</source>
        <translation>&quot;%1&quot;의 저장되지 않은 변경 내용을 복원할 수 없습니다.</translation>
    </message>
</context>
</TS>
