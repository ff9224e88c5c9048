<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BlankOption</name>
    <message>
        <source>Blank PDF</source>
        <translation>空白 PDF</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>頁數</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>頁面大小</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>固定大小</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縱向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>鎖定長寬比</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>解除鎖定長寬比</translation>
    </message>
</context>
<context>
    <name>DisplayOption</name>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Default Page View</source>
        <translation>預設頁面檢視</translation>
    </message>
    <message>
        <source>Default Page Layout</source>
        <translation>預設頁面配置</translation>
    </message>
    <message>
        <source>Default Cursor</source>
        <translation>預設游標</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>符合頁面</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>符合寬度</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>符合高度</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>單頁檢視</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>單頁捲動</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>雙頁檢視</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>雙頁捲動</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手形</translation>
    </message>
</context>
<context>
    <name>GeneralOption</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Set %1 as default PDF reader</source>
        <translation>將 %1 設為預設 PDF 閱讀器</translation>
    </message>
    <message>
        <source>Quit program when all windows are closed</source>
        <translation>關閉所有視窗時結束程式</translation>
    </message>
    <message>
        <source>Restore last view settings when reopening documents</source>
        <translation>重新開啟文件時還原上次的檢視設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Display Language</source>
        <translation>顯示語言</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>SettingOption</name>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Blank PDF</source>
        <translation>空白 PDF</translation>
    </message>
</context>
</TS>
