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
        <source>Not Interested</source>
        <translation>不感興趣</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>* Enter your email address</source>
        <translation>* 請輸入您的電子郵件地址</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Write down your comments, suggestions, and questions here...</source>
        <translation>請在此寫下您的意見、建議和問題...</translation>
    </message>
    <message>
        <source>Attach Log Files</source>
        <translation>附加記錄檔</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>正在提交</translation>
    </message>
    <message>
        <source>Submission successful!</source>
        <translation>提交成功！</translation>
    </message>
    <message>
        <source>We'll be in touch soon. %1</source>
        <translation>我們會盡快與您聯絡。%1</translation>
    </message>
    <message>
        <source>Submit another?</source>
        <translation>再提交一則？</translation>
    </message>
    <message>
        <source>Submission failed!</source>
        <translation>提交失敗！</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Network error, %1 later</source>
        <translation>網路錯誤，請稍後%1</translation>
    </message>
    <message>
        <source>Something went wrong, please %1</source>
        <translation>發生問題，請%1</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build: it has no mail account configured.</source>
        <translation>此版本無法傳送意見回饋：未設定郵件帳戶。</translation>
    </message>
    <message>
        <source>Please detail any issues you may have encountered. This will assist in accelerating the problem-solving process.</source>
        <translation>請詳細描述您遇到的問題，這將有助於我們更快解決問題。</translation>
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
