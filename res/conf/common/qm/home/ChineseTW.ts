<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CFileListDelegate</name>
    <message>
        <source>Missing</source>
        <translation>遺失</translation>
    </message>
</context>
<context>
    <name>CFileListView</name>
    <message>
        <source>Failed to Open</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>檔案可能已被移動、損壞或刪除。</translation>
    </message>
    <message>
        <source>The file is open</source>
        <translation>檔案已開啟</translation>
    </message>
    <message>
        <source>Close the document before renaming it.</source>
        <translation>請先關閉文件再重新命名。</translation>
    </message>
    <message>
        <source>Rename is not available yet</source>
        <translation>尚無法重新命名</translation>
    </message>
    <message>
        <source>This version cannot rename files from the recent list.</source>
        <translation>此版本無法從最近清單重新命名檔案。</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Popular Tools</source>
        <translation>熱門工具</translation>
    </message>
    <message>
        <source>You've gone Incognito</source>
        <translation>您已進入無痕模式</translation>
    </message>
    <message>
        <source>The history of the files you have viewed will not be saved.</source>
        <translation>不會儲存您檢視過的檔案記錄。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>開啟 PDF</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>建立 PDF</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>編輯 PDF</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF effortlessly</source>
        <translation>輕鬆編輯 PDF 中的文字、圖片和連結</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>批次處理</translation>
    </message>
    <message>
        <source>Batch convert PDFs to Word, Excel, PowerPoint, images, etc.</source>
        <translation>批次將 PDF 轉換為 Word、Excel、PowerPoint、圖片等</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>壓縮 PDF</translation>
    </message>
    <message>
        <source>Reduce your PDF file size without losing quality.</source>
        <translation>在不降低品質的情況下縮小 PDF 檔案。</translation>
    </message>
    <message>
        <source>Create a Blank Page PDF in a second</source>
        <translation>一秒建立空白 PDF</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>列印 PDF</translation>
    </message>
    <message>
        <source>Print your PDF document quickly and easily</source>
        <translation>快速輕鬆地列印 PDF 文件</translation>
    </message>
    <message>
        <source>Organize PDFs</source>
        <translation>整理 PDF</translation>
    </message>
    <message>
        <source>Simply sort, add, delete PDF pages and etc.</source>
        <translation>輕鬆排序、新增、刪除 PDF 頁面等</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>加密 PDF</translation>
    </message>
    <message>
        <source>Password protect your PDF from unauthorized access</source>
        <translation>以密碼保護 PDF，防止未經授權的存取</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>釘選</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消釘選</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>從清單移除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>RecentPage</name>
    <message>
        <source>Recents</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Files you have recently viewed or worked with will be listed here</source>
        <translation>您最近檢視或處理過的檔案會列在這裡</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>開啟 PDF</translation>
    </message>
    <message>
        <source>Incognito Mode</source>
        <translation>無痕模式</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>清單檢視</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>格狀檢視</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Are you sure to clear all the records?</source>
        <translation>確定要清除所有記錄嗎？</translation>
    </message>
</context>
<context>
    <name>CToolItem</name>
    <message>
        <source>NEW</source>
        <translation>新</translation>
    </message>
</context>
</TS>
