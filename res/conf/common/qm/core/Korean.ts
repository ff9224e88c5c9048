<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QObject</name>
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
</context>
</TS>
