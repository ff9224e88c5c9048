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
</context>
</TS>
