<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to open the folder</source>
        <translation>폴더를 열 수 없습니다</translation>
    </message>
    <message>
        <source>The file is in %1</source>
        <translation>파일 위치: %1</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>메시지 센터</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>언어 옵션</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Not Interested</source>
        <translation>관심 없음</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>* Enter your email address</source>
        <translation>* 이메일 주소를 입력하세요</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Write down your comments, suggestions, and questions here...</source>
        <translation>의견, 제안, 질문을 여기에 적어 주세요...</translation>
    </message>
    <message>
        <source>Attach Log Files</source>
        <translation>로그 파일 첨부</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>제출 중</translation>
    </message>
    <message>
        <source>Submission successful!</source>
        <translation>제출했습니다!</translation>
    </message>
    <message>
        <source>We'll be in touch soon. %1</source>
        <translation>곧 연락드리겠습니다. %1</translation>
    </message>
    <message>
        <source>Submit another?</source>
        <translation>다른 의견을 제출하시겠습니까?</translation>
    </message>
    <message>
        <source>Submission failed!</source>
        <translation>제출하지 못했습니다!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Network error, %1 later</source>
        <translation>네트워크 오류입니다. 나중에 %1하세요</translation>
    </message>
    <message>
        <source>Something went wrong, please %1</source>
        <translation>문제가 발생했습니다. %1하세요</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build: it has no mail account configured.</source>
        <translation>이 빌드에서는 피드백을 보낼 수 없습니다. 메일 계정이 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Please detail any issues you may have encountered. This will assist in accelerating the problem-solving process.</source>
        <translation>겪으신 문제를 자세히 적어 주세요. 문제를 더 빨리 해결하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>메시지가 없습니다</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>이 빌드에서는 피드백을 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>평가</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>%1을(를) 사용해 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>업데이트를 확인하는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>현재 최신 버전을 사용하고 있습니다</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>확인에 실패했습니다. 네트워크를 확인해 주세요</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>참고: %1에서 최신 버전을 다운로드할 수도 있습니다</translation>
    </message>
    <message>
        <source>here</source>
        <translation>여기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>프로그램 종료</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>업데이트에 실패했습니다. 다시 시도해 주세요</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>이 빌드에는 업데이트 서비스가 설정되어 있지 않아 여기서 업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>업데이트를 다운로드하고 검증했습니다. 해당 폴더가 열렸습니다. 패키지를 설치한 다음 %1을(를) 다시 시작하세요.</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>이 업데이트는 검증할 수 없어 다운로드하지 않았습니다. 웹사이트에서 다운로드하세요.</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>다운로드한 업데이트가 게시된 패키지와 일치하지 않아 삭제했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>불러오기 실패</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>모두 읽음으로 표시</translation>
    </message>
    <message>
        <source>The update was downloaded and verified, but its folder could not be opened. The package is in %1: install it, then start %2 again.</source>
        <translation>업데이트를 다운로드하고 확인했지만 해당 폴더를 열 수 없습니다. 패키지는 %1에 있습니다. 설치한 후 %2을(를) 다시 시작하세요.</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch soon, but the log files could not be attached. %1</source>
        <translation>곧 연락드리겠습니다. 다만 로그 파일을 첨부하지 못했습니다. %1</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>다운로드 페이지를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>링크를 열 수 없습니다</translation>
    </message>
</context>
</TS>
