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
