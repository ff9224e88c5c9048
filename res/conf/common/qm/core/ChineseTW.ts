<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to open the folder</source>
        <translation>無法開啟資料夾</translation>
    </message>
    <message>
        <source>The file is in %1</source>
        <translation>該檔案位於 %1</translation>
    </message>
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
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>正在檢查更新，請稍候...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>您目前執行的已是最新版本</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>偵測失敗，請檢查您的網路</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>提示：您也可以造訪%1下載最新版本</translation>
    </message>
    <message>
        <source>here</source>
        <translation>這裡</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>結束程式</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>更新失敗，請重試</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>此版本未設定更新服務，因此無法在此檢查更新。</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>更新已下載並通過驗證。其所在資料夾現已開啟：請安裝該套件，然後重新啟動 %1。</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>無法驗證此更新，因此未下載。請從官網下載。</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>下載的更新與發佈的套件不一致，已被刪除。請重試。</translation>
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
    <message>
        <source>The update was downloaded and verified, but its folder could not be opened. The package is in %1: install it, then start %2 again.</source>
        <translation>更新已下載並通過驗證，但無法開啟其所在資料夾。安裝套件位於 %1：請安裝後重新啟動 %2。</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch soon, but the log files could not be attached. %1</source>
        <translation>我們會盡快與您聯絡，但記錄檔未能附上。%1</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>無法開啟下載頁面。</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>無法開啟該連結</translation>
    </message>
</context>
</TS>
