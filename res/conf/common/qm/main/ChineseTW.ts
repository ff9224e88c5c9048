<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>MainView</name>
    <message>
        <source>These files could not be opened:</source>
        <translation>以下檔案無法開啟：</translation>
    </message>
    <message>
        <source>Startup Page</source>
        <translation>起始頁</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>開啟 PDF</translation>
    </message>
    <message>
        <source>Open Tabs</source>
        <translation>已開啟的索引標籤</translation>
    </message>
    <message>
        <source>Do you want to close all tabs or the current tab?</source>
        <translation>要關閉所有索引標籤，還是只關閉目前的索引標籤？</translation>
    </message>
    <message>
        <source>Always close all tabs</source>
        <translation>一律關閉所有索引標籤</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>關閉目前的索引標籤</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>關閉所有索引標籤</translation>
    </message>
    <message>
        <source>Do you want to set %1 as your default PDF viewer?</source>
        <translation>要將 %1 設為預設的 PDF 檢視器嗎？</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Shortcut already exists.</source>
        <translation>捷徑已存在。</translation>
    </message>
    <message>
        <source>Shortcut successfully created!</source>
        <translation>已成功建立捷徑！</translation>
    </message>
    <message>
        <source>Failed to create shortcuts.</source>
        <translation>無法建立捷徑。</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>檔案可能已被移動、損壞或刪除。</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>不支援的檔案格式。</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF 檔案</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist. It might have been moved or deleted.</source>
        <translation>檔案「%1」不存在，可能已被移動或刪除。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file on this computer. Only local files can be opened.</source>
        <translation>「%1」不是此電腦上的檔案。只能開啟本機檔案。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Two Steps to Set %1 as the Default PDF Viewer</source>
        <translation>兩個步驟將 %1 設為預設 PDF 檢視器</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>步驟 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>步驟 2</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>設為預設</translation>
    </message>
    <message>
        <source>Click %1 below, and %2 becomes the program that opens PDF files.</source>
        <translation>按一下下方的 %1，%2 就會成為開啟 PDF 檔案的程式。</translation>
    </message>
    <message>
        <source>If PDF files still open elsewhere, right-click one in your file manager, choose %1, select %2 and click %3.</source>
        <translation>如果 PDF 檔案仍以其他程式開啟，請在檔案管理員中以滑鼠右鍵按一下其中一個檔案，選擇 %1，選取 %2，然後按一下 %3。</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>開啟方式</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Open Recents</source>
        <translation>開啟最近的檔案</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>建立 PDF</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>文件內容</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>在新視窗中開啟</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>關閉索引標籤</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>關閉其他索引標籤</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>關閉所有索引標籤</translation>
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
    <message>
        <source>Create Desktop Shortcut</source>
        <translation>建立桌面捷徑</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>使用者指南</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Support Center</source>
        <translation>支援中心</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>%1 could not be set as the default PDF viewer</source>
        <translation>無法將 %1 設為預設 PDF 檢視器</translation>
    </message>
    <message>
        <source>The desktop did not accept the change. In your file manager, right-click a PDF file, choose %1 and select %2.</source>
        <translation>桌面環境未接受此變更。請在檔案管理員中以右鍵按一下 PDF 檔案，選擇「%1」，然後選取 %2。</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>無法開啟該連結</translation>
    </message>
    <message>
        <source>Reset Form</source>
        <translation>重設表單</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 (new document)</source>
        <translation>%1（新文件）</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in %1 documents.</source>
        <translation>Korvan 關閉時有 %1 份文件的變更未儲存。</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in one document.</source>
        <translation>Korvan 關閉時有 1 份文件的變更未儲存。</translation>
    </message>
    <message>
        <source>Choose Each</source>
        <translation>逐一選擇</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of this document?</source>
        <translation>要還原此文件未儲存的變更嗎?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved or deleted after Korvan was closed. Its unsaved changes are restored as a new document: saving it asks where to keep it.</source>
        <translation>「%1」在 Korvan 關閉後被移動或刪除。其未儲存的變更已還原為新文件:儲存時會詢問存放位置。</translation>
    </message>
    <message>
        <source>The unsaved changes of &quot;%1&quot; could not be restored.</source>
        <translation>無法還原「%1」未儲存的變更。</translation>
    </message>
</context>
</TS>
