<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>此列印工作在 %2 中需要約 %1 MB，但該處只有 %3 MB 可用。請釋放一些空間或減少列印頁數，然後再試一次。</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>無法準備含有變更的文件進行列印。請儲存後再試一次。</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here. Do you want to replace its version with this document?</source>
        <translation>自在此處開啟以來,另一個程式已覆寫「%1」。是否以此文件取代該程式的版本?</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>尋找目標...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>所有頁面</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>奇數頁</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>偶數頁</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>輸入頁碼或頁面範圍，例如 1,3,5,7-10</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>請輸入有效的頁碼或頁碼範圍。</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>頁面大小</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>第一頁</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最後一頁</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>原始頁面大小</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>調整頁面</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>固定尺寸</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>頁面範圍</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>預覽：</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>鎖定長寬比</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>解除鎖定長寬比</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>請輸入 1 到 %1 公釐之間的寬度和高度。</translation>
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
        <source>Split Page</source>
        <translation>分割頁面</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly horizontally</source>
        <translation>平均分佈水平分割線</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>平均分佈垂直分割線</translation>
    </message>
    <message>
        <source>Delete the splitting line</source>
        <translation>刪除分割線</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>分割線</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>新增水平線</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>新增垂直線</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>分割後保留原始頁面</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>水平或垂直方向最多只能新增 10 條線</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>文件內容</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>PDF Producer</source>
        <translation>PDF 產生器</translation>
    </message>
    <message>
        <source>PDF Version</source>
        <translation>PDF 版本</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Number of Pages</source>
        <translation>頁數</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>移至頁面</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>框線</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可見</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>不可見</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>實線</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>點線</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>線條粗細</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>自訂色彩</translation>
    </message>
    <message>
        <source>Go to a Page View</source>
        <translation>移至頁面檢視</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>選取頁面</translation>
    </message>
    <message>
        <source>Open a Web Page</source>
        <translation>開啟網頁</translation>
    </message>
    <message>
        <source>Enter the URL</source>
        <translation>輸入網址</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>檔案路徑</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Scroll to select the page view</source>
        <translation>捲動以選取頁面檢視</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Please enter the password to open</source>
        <translation>請輸入開啟密碼</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>複製文字</translation>
    </message>
    <message>
        <source>Sticky Note</source>
        <translation>便箋</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>取代圖片</translation>
    </message>
    <message>
        <source>Save Image as</source>
        <translation>圖片另存為</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>新增註解</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字型色彩</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>靠左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>靠右</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>The attachment list is not available in this version.</source>
        <translation>此版本不提供附件清單。</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>書籤</translation>
    </message>
    <message>
        <source>Adding bookmarks is not available in this version.</source>
        <translation>此版本無法新增書籤。</translation>
    </message>
    <message>
        <source>This document has no bookmarks.</source>
        <translation>此文件沒有書籤。</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>The annotation list is not available in this version.</source>
        <translation>此版本不提供註解清單。</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>頁面</translation>
    </message>
    <message>
        <source>Organising pages is not available in this version.</source>
        <translation>此版本無法整理頁面。</translation>
    </message>
    <message>
        <source>Select an image or a text block in content editing to see its properties here. Editing them is not available in this version.</source>
        <translation>在內容編輯中選取圖片或文字區塊，即可在此查看其內容。此版本無法編輯這些內容。</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>縮圖</translation>
    </message>
    <message>
        <source>Page thumbnails are not available in this version.</source>
        <translation>此版本不提供頁面縮圖。</translation>
    </message>
    <message>
        <source>Search with Google</source>
        <translation>使用 Google 搜尋</translation>
    </message>
    <message>
        <source>Search with Baidu</source>
        <translation>使用百度搜尋</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>新增書籤</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>重新命名書籤</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>刪除書籤</translation>
    </message>
    <message>
        <source>Clear All Bookmarks</source>
        <translation>清除所有書籤</translation>
    </message>
    <message>
        <source>No bookmarks</source>
        <translation>沒有書籤</translation>
    </message>
    <message>
        <source>Bookmarks on the file will be listed here</source>
        <translation>檔案中的書籤將在此處列出</translation>
    </message>
    <message>
        <source>Add Sub-bookmark</source>
        <translation>新增子書籤</translation>
    </message>
    <message>
        <source>Set Destination</source>
        <translation>設定目標位置</translation>
    </message>
    <message>
        <source>Expand All Bookmarks</source>
        <translation>展開所有書籤</translation>
    </message>
    <message>
        <source>Collapse All Bookmarks</source>
        <translation>摺疊所有書籤</translation>
    </message>
    <message>
        <source>Are you sure to clear all bookmarks?</source>
        <translation>確定要清除所有書籤嗎？</translation>
    </message>
    <message>
        <source>Are you sure to set the current position as the bookmark destination?</source>
        <translation>確定要將目前位置設為書籤的目標位置嗎？</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>編輯 PDF</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Page Display</source>
        <translation>頁面顯示</translation>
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
        <source>Separate Cover Page</source>
        <translation>單獨封面頁</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>新增文字</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>新增圖片</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>新增連結</translation>
    </message>
    <message>
        <source>Exit Editing</source>
        <translation>結束編輯</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>醒目提示</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>編輯連結</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>開啟連結</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <translation>複製連結位址</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>複製圖片</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>移到最上層</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>移到最下層</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>刪除圖片</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>編輯圖片</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>書籤</translation>
    </message>
    <message>
        <source>Failed to open, unsupported file format.</source>
        <translation>無法開啟，不支援的檔案格式。</translation>
    </message>
    <message>
        <source>The size of the attachment cannot exceed %1.</source>
        <translation>附件大小不能超過 %1。</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 頁</translation>
    </message>
    <message>
        <source>Open Link:</source>
        <translation>開啟連結：</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>開啟檔案：</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot; before closing?</source>
        <translation>關閉前是否要儲存對「%1」的變更？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them</source>
        <translation>如果不儲存，您的變更將會遺失</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不儲存</translation>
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
        <source>The changes were saved, but the document could not be opened again. Close this tab and open the file again.</source>
        <translation>變更已儲存，但無法再次開啟文件。請關閉此分頁並重新開啟檔案。</translation>
    </message>
    <message>
        <source>The file is read-only or in use by another application. Please save as a new copy to keep the changes.</source>
        <translation>檔案為唯讀或正由其他應用程式使用。請另存新複本以保留變更。</translation>
    </message>
    <message>
        <source>Please save your changes before printing.</source>
        <translation>列印前請先儲存您的變更。</translation>
    </message>
    <message>
        <source>Please save your changes first: this tool works on the saved file.</source>
        <translation>請先儲存您的變更：此工具處理的是已儲存的檔案。</translation>
    </message>
    <message>
        <source>Printing is not available in this version.</source>
        <translation>此版本無法列印。</translation>
    </message>
    <message>
        <source>The document is trying to open &quot;%1&quot;. Do you allow this action?</source>
        <translation>文件正嘗試開啟「%1」。是否允許此動作？</translation>
    </message>
    <message>
        <source>Don&apos;t Open</source>
        <translation>不開啟</translation>
    </message>
    <message>
        <source>Only web and mail links can be opened from a document.</source>
        <translation>文件中只能開啟網頁與郵件連結。</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>無法開啟該連結</translation>
    </message>
    <message>
        <source>Printing is not available: its library could not be loaded.</source>
        <translation>無法列印：未能載入列印程式庫。</translation>
    </message>
    <message>
        <source>The file you are trying to open doesn&apos;t exist.</source>
        <translation>您嘗試開啟的檔案不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or script and cannot be opened from a document.</source>
        <translation>「%1」是程式或指令碼，無法從文件中開啟。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; you&apos;re trying to open might contain programs, marcos, or viruses that could potentially harm your computer. Open the file only if you are sure it&apos;s safe.</source>
        <translation>您嘗試開啟的檔案「%1」可能包含會危害電腦的程式、巨集或病毒。請僅在確定檔案安全時開啟。</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>圖片檔案 (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Collaspe the left panel. To expand, move the mouse to the left and click the expansion button.</source>
        <translation>摺疊左側面板。若要展開，請將滑鼠移到左側並按一下展開按鈕。</translation>
    </message>
    <message>
        <source>Display the left panel</source>
        <translation>顯示左側面板</translation>
    </message>
    <message>
        <source>Collaspe the right panel. To expand, move the mouse to the right and click the expansion button.</source>
        <translation>摺疊右側面板。若要展開，請將滑鼠移到右側並按一下展開按鈕。</translation>
    </message>
    <message>
        <source>Display the right panel</source>
        <translation>顯示右側面板</translation>
    </message>
    <message>
        <source>Page View</source>
        <translation>頁面檢視</translation>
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
        <source>Please enter the permission password</source>
        <translation>請輸入權限密碼</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by password</source>
        <translation>「%1」受密碼保護</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>圖形</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多邊形</translation>
    </message>
    <message>
        <source>Connected Lines</source>
        <translation>連接線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>取消復原</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>頁面</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Rotate View</source>
        <translation>旋轉檢視</translation>
    </message>
    <message>
        <source>Full-screen Read Mode</source>
        <translation>全螢幕閱讀模式</translation>
    </message>
    <message>
        <source>Press %1 to exit Full-screen Read Mode</source>
        <translation>按 %1 退出全螢幕閱讀模式</translation>
    </message>
    <message>
        <source>Area Highlight</source>
        <translation>區域醒目提示</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>波浪線</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>鉛筆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>打字機</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>印章</translation>
    </message>
    <message>
        <source>Show or hide all annotations in the PDF</source>
        <translation>顯示或隱藏 PDF 中的所有註解</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手形</translation>
    </message>
    <message>
        <source>Minimize Toolbar</source>
        <translation>最小化工具列</translation>
    </message>
    <message>
        <source>Expand the bottom panel</source>
        <translation>展開底部面板</translation>
    </message>
    <message>
        <source>Rotate View Right</source>
        <translation>向右旋轉檢視</translation>
    </message>
    <message>
        <source>Rotate View Left</source>
        <translation>向左旋轉檢視</translation>
    </message>
    <message>
        <source>This is a scanned PDF and cannot be searched or edited</source>
        <translation>這是掃描的 PDF，無法搜尋或編輯</translation>
    </message>
    <message>
        <source>The document is protected by password, enter the permission password to enable editing.</source>
        <translation>文件受密碼保護，請輸入權限密碼以啟用編輯。</translation>
    </message>
    <message>
        <source>Enable Editing</source>
        <translation>啟用編輯</translation>
    </message>
    <message>
        <source>Enter page number</source>
        <translation>輸入頁碼</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the left</source>
        <translation>將 PDF 頁面向左旋轉 90 度</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the right</source>
        <translation>將 PDF 頁面向右旋轉 90 度</translation>
    </message>
    <message>
        <source>Remove pages from the PDF</source>
        <translation>從 PDF 移除頁面</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Insert a blank PDF page into the current document</source>
        <translation>在目前文件中插入空白 PDF 頁面</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Split a PDF file into multiple PDFs or divide a PDF page into several parts.</source>
        <translation>將 PDF 檔案分割為多個 PDF，或將 PDF 頁面分成數個部分。</translation>
    </message>
    <message>
        <source>Resize the page of your PDF</source>
        <translation>調整 PDF 頁面大小</translation>
    </message>
    <message>
        <source>Reverse Pages</source>
        <translation>反轉頁面</translation>
    </message>
    <message>
        <source>Reverse the order of the pages in your PDF</source>
        <translation>反轉 PDF 中的頁面順序</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Combine multiple PDF files into a single PDF in your desired order.</source>
        <translation>依您想要的順序將多個 PDF 檔案合併為一個 PDF。</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>分割 PDF</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Set a password on your PDF to prevent unauthorized access</source>
        <translation>為 PDF 設定密碼以防止未經授權的存取</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>解密</translation>
    </message>
    <message>
        <source>Remove the password from the current PDF</source>
        <translation>移除目前 PDF 的密碼</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF</source>
        <translation>編輯 PDF 中的文字、圖片與連結</translation>
    </message>
    <message>
        <source>Insert a text box into your current PDF</source>
        <translation>在目前的 PDF 中插入文字方塊</translation>
    </message>
    <message>
        <source>Insert an image into your current PDF</source>
        <translation>在目前的 PDF 中插入圖片</translation>
    </message>
    <message>
        <source>Add or delete all links in your PDF</source>
        <translation>新增或刪除 PDF 中的所有連結</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>壓縮</translation>
    </message>
    <message>
        <source>Reduce the size of your PDF document without losing quality.</source>
        <translation>在不降低品質的情況下縮小 PDF 文件的大小。</translation>
    </message>
    <message>
        <source>Delete All Links</source>
        <translation>刪除所有連結</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>全部編輯</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Edit Links</source>
        <translation>編輯連結</translation>
    </message>
    <message>
        <source>Exit Editing Mode</source>
        <translation>結束編輯模式</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>轉為 Word</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>轉為 Excel</translation>
    </message>
    <message>
        <source>To Powerpoint</source>
        <translation>轉為 PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>轉為圖片</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office 轉 PDF</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>圖片轉 PDF</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>批次處理</translation>
    </message>
    <message>
        <source>Are you sure to delete all links in this PDF file?</source>
        <translation>確定要刪除此 PDF 檔案中的所有連結嗎？</translation>
    </message>
    <message>
        <source>Permission denied for text copy</source>
        <translation>沒有複製文字的權限</translation>
    </message>
    <!-- Rename, encrypt and remove-password dialogs and commands. -->
    <message>
        <source>Rename File</source>
        <translation>重新命名檔案</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新名稱</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>檔案名稱不能為空</translation>
    </message>
    <message>
        <source>The file name already exists</source>
        <translation>檔案名稱已存在</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>檔案名稱無效</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>重新命名失敗，檔案可能已開啟、被佔用或已損毀</translation>
    </message>
    <message>
        <source>Please enter the password of "%1" to decrypt</source>
        <translation>請輸入「%1」的密碼以解密</translation>
    </message>
    <message>
        <source>Don't have the permission password?</source>
        <translation>沒有權限密碼？</translation>
    </message>
    <message>
        <source>Are you sure to remove the password of "%1"?</source>
        <translation>確定要移除「%1」的密碼嗎？</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>After clicking the %1 button, a copy file will be create to remove the password</source>
        <translation>按下%1按鈕後，將建立一個無密碼的檔案副本</translation>
    </message>
    <message>
        <source>I have the permission password</source>
        <translation>我有權限密碼</translation>
    </message>
    <message>
        <source>Printing is not allowed</source>
        <translation>不允許列印</translation>
    </message>
    <message>
        <source>Allowed: Low-resolution printing</source>
        <translation>允許：低解析度列印</translation>
    </message>
    <message>
        <source>Allowed: High-resolution printing</source>
        <translation>允許：高解析度列印</translation>
    </message>
    <message>
        <source>No changes allowed</source>
        <translation>不允許變更</translation>
    </message>
    <message>
        <source>Allowed: Insert, delete and rotate pages</source>
        <translation>允許：插入、刪除和旋轉頁面</translation>
    </message>
    <message>
        <source>Allowed: Fill forms and sign signatures</source>
        <translation>允許：填寫表單和簽名</translation>
    </message>
    <message>
        <source>Allowed: Annotate, fill forms, and sign signatures</source>
        <translation>允許：註解、填寫表單和簽名</translation>
    </message>
    <message>
        <source>Not Allowed: Extract pages</source>
        <translation>不允許：擷取頁面</translation>
    </message>
    <message>
        <source>Changes are allowed</source>
        <translation>允許變更</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>開啟密碼</translation>
    </message>
    <message>
        <source>Permission Password</source>
        <translation>權限密碼</translation>
    </message>
    <message>
        <source>Print Permissions</source>
        <translation>列印權限</translation>
    </message>
    <message>
        <source>Changes Permission</source>
        <translation>變更權限</translation>
    </message>
    <message>
        <source>Allow copying text, images, and others</source>
        <translation>允許複製文字、影像和其他內容</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>加密PDF</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>The password must be 1-127 characters long</source>
        <translation>密碼長度必須為1-127個字元</translation>
    </message>
    <message>
        <source>The permission password must differ from the open password</source>
        <translation>權限密碼必須與開啟密碼不同</translation>
    </message>
    <message>
        <source>The file may be open, occupied, or damaged</source>
        <translation>檔案可能已開啟、被佔用或已損毀</translation>
    </message>
    <message>
        <source>The password of the file "%1" was removed!</source>
        <translation>檔案「%1」的密碼已移除！</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the encryption.</source>
        <translation>加密前請先儲存對此檔案的變更。</translation>
    </message>
    <message>
        <source>Failed to Encrypt</source>
        <translation>加密失敗</translation>
    </message>
    <message>
        <source>Failed to Decrypt</source>
        <translation>解密失敗</translation>
    </message>
    <message>
        <source>The copy needs a name of its own. Choose another file name.</source>
        <translation>副本需要自己的名稱，請選擇其他檔案名稱。</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the decryption.</source>
        <translation>解密前請先儲存對此檔案的變更。</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>插入空白頁</translation>
    </message>
    <message>
        <source>Please select at least 1 page to delete.</source>
        <translation>請至少選擇 1 頁進行刪除。</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected pages from this file?</source>
        <translation>確定要從此檔案中刪除所選頁面嗎？</translation>
    </message>
    <message>
        <source>Please select at least 1 page to continue.</source>
        <translation>請至少選擇 1 頁以繼續。</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>Are you sure to reverse all pages of this file?</source>
        <translation>確定要反轉此檔案的所有頁面嗎？</translation>
    </message>
    <message>
        <source>Are you sure to reverse the selected pages of this file?</source>
        <translation>確定要反轉此檔案中選取的頁面嗎？</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>從螢幕取色</translation>
    </message>
    <message>
        <source>The colour cannot be picked from the screen on this desktop.</source>
        <translation>在此桌面上無法從螢幕取色。</translation>
    </message>
    <message>
        <source>All Pages in Range</source>
        <translation>範圍內所有頁面</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>自動置中</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>自動旋轉</translation>
    </message>
    <message>
        <source>Back Sides Only</source>
        <translation>僅背面</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>裝訂</translation>
    </message>
    <message>
        <source>Booklet Subset</source>
        <translation>小冊子面</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>小冊子</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>雙面</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>公分 (cm)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>自動分頁</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>份數</translation>
    </message>
    <message>
        <source>Corrupt or problematic PDF file. Unable to print.</source>
        <translation>PDF 檔案已損毀或有問題，無法列印。</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>目前頁面</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>目前檢視</translation>
    </message>
    <message>
        <source>Custom Scale</source>
        <translation>自訂縮放</translation>
    </message>
    <message>
        <source>Even Pages in Range</source>
        <translation>範圍內偶數頁</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合</translation>
    </message>
    <message>
        <source>Flip on Long Edge</source>
        <translation>長邊翻轉</translation>
    </message>
    <message>
        <source>Flip on Short Edge</source>
        <translation>短邊翻轉</translation>
    </message>
    <message>
        <source>Front Sides Only</source>
        <translation>僅正面</translation>
    </message>
    <message>
        <source>Horizontal (Left-Right-Top-Bottom)</source>
        <translation>水平 (由左至右，由上至下)</translation>
    </message>
    <message>
        <source>Horizontal Reversed (Right-Left-Top-Bottom)</source>
        <translation>水平反向 (由右至左，由上至下)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>英吋 (in)</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>公釐 (mm)</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多頁</translation>
    </message>
    <message>
        <source>No Printer Found</source>
        <translation>找不到印表機</translation>
    </message>
    <message>
        <source>Now printing:</source>
        <translation>正在列印：</translation>
    </message>
    <message>
        <source>Odd Pages in Range</source>
        <translation>範圍內奇數頁</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>頁面順序</translation>
    </message>
    <message>
        <source>Page Sizing &amp; Handling</source>
        <translation>頁面大小與處理</translation>
    </message>
    <message>
        <source>Pages Per Sheet</source>
        <translation>每張頁數</translation>
    </message>
    <message>
        <source>Pages to Print</source>
        <translation>要列印的頁面</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>紙張大小</translation>
    </message>
    <message>
        <source>Pixels (px)</source>
        <translation>像素 (px)</translation>
    </message>
    <message>
        <source>Please connect a printer or check your system settings to continue printing.</source>
        <translation>請連接印表機或檢查系統設定以繼續列印。</translation>
    </message>
    <message>
        <source>Print Annotations</source>
        <translation>列印註解</translation>
    </message>
    <message>
        <source>Print Page Border</source>
        <translation>列印頁面框線</translation>
    </message>
    <message>
        <source>Print as Image</source>
        <translation>以影像列印</translation>
    </message>
    <message>
        <source>Print in Grayscale(B&amp;&amp;W)</source>
        <translation>灰階列印 (黑白)</translation>
    </message>
    <message>
        <source>Print on Both Sides of Paper</source>
        <translation>雙面列印</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>列印至 PDF 檔案</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>列印錯誤</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Set Margins</source>
        <translation>設定邊界</translation>
    </message>
    <message>
        <source>Shrink Oversized Pages</source>
        <translation>縮小過大的頁面</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Vertical (Top-Bottom-Left-Right)</source>
        <translation>垂直 (由上至下，由左至右)</translation>
    </message>
    <message>
        <source>Vertical Reversed (Top-Bottom-Right-Left)</source>
        <translation>垂直反向 (由上至下，由右至左)</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>該檔案不是 PDF 文件。</translation>
    </message>
    <message>
        <source>The file is damaged and could not be repaired.</source>
        <translation>該檔案已損毀，無法修復。</translation>
    </message>
    <message>
        <source>The file could not be read. Check that it still exists and that you may read it.</source>
        <translation>無法讀取該檔案。請確認檔案仍然存在，且您有讀取權限。</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>無法開啟該檔案。</translation>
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
        <source>JPG Image Files</source>
        <translation>JPG 影像檔案</translation>
    </message>
    <message>
        <source>PNG Image Files</source>
        <translation>PNG 影像檔案</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>影像另存為</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>無法儲存該影像。</translation>
    </message>
    <message>
        <source>Choose a folder you may write to and try again.</source>
        <translation>請選擇您有寫入權限的資料夾後再試一次。</translation>
    </message>
    <message>
        <source>To PPT</source>
        <translation>轉 PPT</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; is not available in this version.</source>
        <translation>此版本尚未提供「%1」工具。</translation>
    </message>
    <message>
        <source>Enter the password again</source>
        <translation>再次輸入密碼</translation>
    </message>
    <message>
        <source>The two passwords do not match. Type the same password twice.</source>
        <translation>兩次輸入的密碼不一致，請輸入相同的密碼。</translation>
    </message>
    <message>
        <source>The password protection was applied and the document saved.</source>
        <translation>已套用密碼保護，文件已儲存。</translation>
    </message>
    <message>
        <source>The password protection was removed and the document saved.</source>
        <translation>已移除密碼保護，文件已儲存。</translation>
    </message>
    <message>
        <source>Zoom Out Thumbnails</source>
        <translation>縮小縮圖</translation>
    </message>
    <message>
        <source>Zoom In Thumbnails</source>
        <translation>放大縮圖</translation>
    </message>
    <message>
        <source>No annotations</source>
        <translation>沒有註解</translation>
    </message>
    <message>
        <source>Annotations on the file will be listed here</source>
        <translation>檔案中的註解將在此處列出</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>新增附件</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>開啟附件</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>儲存附件</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>刪除附件</translation>
    </message>
    <message>
        <source>Clear All Attachments</source>
        <translation>清除所有附件</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>沒有附件</translation>
    </message>
    <message>
        <source>The attachments on the file will be listed here</source>
        <translation>檔案中的附件將在此處列出</translation>
    </message>
    <message>
        <source>The attachment could not be saved to &quot;%1&quot;.</source>
        <translation>無法將附件儲存到「%1」。</translation>
    </message>
    <message>
        <source>The attachment list already contains a file named &quot;%1&quot;.</source>
        <translation>附件清單中已有名為「%1」的檔案。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be attached.</source>
        <translation>無法附加檔案「%1」。</translation>
    </message>
    <message>
        <source>Are you sure to clear all attachments on this file?</source>
        <translation>確定要清除此檔案中的所有附件嗎？</translation>
    </message>
    <message>
        <source>Please select an object first</source>
        <translation>請先選擇一個物件</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>上標</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>下標</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>標準商務</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>在此簽名</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>粗細</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填滿</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>放大字型</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>縮小字型</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>置中對齊</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>左右對齊</translation>
    </message>
    <message>
        <source>Decrease Indent</source>
        <translation>減少縮排</translation>
    </message>
    <message>
        <source>Increase Indent</source>
        <translation>增加縮排</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>行距</translation>
    </message>
    <message>
        <source>Paragraph Spacing</source>
        <translation>段落間距</translation>
    </message>
    <message>
        <source>Character Scale</source>
        <translation>字元縮放</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>字元間距</translation>
    </message>
    <message>
        <source>The file turned out to be damaged after it was changed, and reading it again lost the changes. Nothing was saved; the file on disk is unchanged. Close the document without saving, open it again and make the changes once more.</source>
        <translation>檔案在修改後被發現已損壞，重新讀取時遺失了所做的變更。沒有儲存任何內容；磁碟上的檔案保持不變。請關閉文件且不儲存，重新開啟後再次進行變更。</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here, so this document can no longer be read from it. Nothing was saved; the file on disk is as the other program left it. Close the document without saving and open it again.</source>
        <translation>自從在此處開啟「%1」後，另一個程式已覆寫了該檔案，因此無法再從中讀取此文件。未儲存任何內容；磁碟上的檔案保持為另一個程式寫入的狀態。請不儲存而關閉文件，然後重新開啟。</translation>
    </message>
    <message>
        <source>Another program has replaced &quot;%1&quot; since it was opened here. Do you want to replace it with this document?</source>
        <translation>自從在此處開啟「%1」後，另一個程式已取代了該檔案。是否要以此文件取代它？</translation>
    </message>
    <message>
        <source>The other program's version of the file will be lost.</source>
        <translation>另一個程式寫入的檔案版本將會遺失。</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save the file. Nothing was saved, and the file on disk is unchanged. Free some space and save again, or save a copy on another disk.</source>
        <translation>磁碟上沒有足夠的可用空間來儲存檔案。未儲存任何內容，磁碟上的檔案未被變更。請釋放一些空間後再次儲存，或將副本儲存到其他磁碟。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close it there first, or choose another name.</source>
        <translation>「%1」已在另一個分頁中開啟。請先在該處關閉它，或選擇其他名稱。</translation>
    </message>
    <message>
        <source>This field is read-only</source>
        <translation>此欄位為唯讀</translation>
    </message>
    <message>
        <source>This text is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>此文字繪製在頁面的表單物件內，無法就地編輯</translation>
    </message>
    <message>
        <source>Backspace at the start of a text block does not join it to the text before it</source>
        <translation>在文字區塊開頭按退格鍵不會將其與前面的文字合併</translation>
    </message>
    <message>
        <source>Delete at the end of a text block does not join it to the text after it</source>
        <translation>在文字區塊末尾按 Delete 鍵不會將其與後面的文字合併</translation>
    </message>
    <message>
        <source>Not joined: no other paragraph stands next to this one in its column</source>
        <translation>未合併：此段落所在欄中沒有與其相鄰的其他段落</translation>
    </message>
    <message>
        <source>Not joined: wide space, a rule or other content lies between this paragraph and its neighbour in the column</source>
        <translation>未合併：此段落與欄中相鄰段落之間隔有較大空白、線條或其他內容</translation>
    </message>
    <message>
        <source>Not joined: a code listing and a paragraph of prose stay apart</source>
        <translation>未合併：程式碼清單與內文段落保持分開</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>未合併：另一個段落繪製在頁面的表單物件內，無法就地編輯</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph runs right to left and cannot be edited in place</source>
        <translation>未合併：另一個段落為從右到左的文字，無法就地編輯</translation>
    </message>
    <message>
        <source>Not joined: the joined paragraph would run onto other content of the page</source>
        <translation>未合併：合併後的段落會覆蓋頁面上的其他內容</translation>
    </message>
    <message>
        <source>The text now covers other content of the page: shorten it or undo</source>
        <translation>文字現在覆蓋了頁面上的其他內容：請縮短文字或復原</translation>
    </message>
    <message>
        <source>This document has fields you can fill in</source>
        <translation>此文件包含可填寫的欄位</translation>
    </message>
    <message>
        <source>This document has fields you can fill in. Its scripts are not run: values they would calculate stay as saved.</source>
        <translation>此文件包含可填寫的欄位。其中的指令碼不會執行：指令碼原本要計算的值會保持儲存時的狀態。</translation>
    </message>
    <message>
        <source>Highlight Fields</source>
        <translation>醒目提示欄位</translation>
    </message>
    <message>
        <source>Shade the fields you can fill in</source>
        <translation>為可填寫的欄位加上底色</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot;, which this document is read from. Its changes can no longer be copied for recovery; the last recovery copy, from before, is kept and offered at the next start.</source>
        <translation>另一個程式覆寫了此文件讀取的「%1」。其變更已無法再複製以供還原;先前的最後一份還原副本將被保留,並在下次啟動時提供。</translation>
    </message>
    <message>
        <source>No recovery copy of &quot;%1&quot; could be written (the disk may be full, or its folder not writable). Until documents are saved, a crash loses their unsaved changes.</source>
        <translation>無法寫入「%1」的還原副本(磁碟可能已滿,或其資料夾無法寫入)。在文件儲存之前,程式當機將遺失其未儲存的變更。</translation>
    </message>
    <message>
        <source>No font on this computer can write %1, so it was left out. Install a font that has these characters, then type them again.</source>
        <translation>此電腦上沒有字型可以書寫 %1，因此已將其略去。請安裝包含這些字元的字型，然後重新輸入。</translation>
    </message>
    <message>
        <source>This text runs right to left: it cannot be edited in place.</source>
        <translation>此文字由右至左書寫：無法就地編輯。</translation>
    </message>
</context>
</TS>
