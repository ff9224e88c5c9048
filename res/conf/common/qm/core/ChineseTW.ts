<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>訊息中心</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>語言選項</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>沒有訊息</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>此版本無法傳送意見回饋。</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>評分</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>感謝您使用 %1。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>載入失敗</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>全部標為已讀</translation>
    </message>
</context>
</TS>
