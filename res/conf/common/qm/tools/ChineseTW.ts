<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QObject</name>
    <message>
        <source>The plugin cannot be installed: its file %1 is missing. Build the program again (./run.sh builds it) or reinstall it.</source>
        <translation>無法安裝外掛程式：缺少其檔案 %1。請重新建置程式（./run.sh 會建置它）或重新安裝程式。</translation>
    </message>
    <message>
        <source>Failed to open the following files</source>
        <translation>無法開啟下列檔案</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>從清單中移除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Drag &amp; drop files here or click to open</source>
        <translation>將檔案拖放到此處或按一下開啟</translation>
    </message>
    <message>
        <source>Supports converting Word, Excel, and PowerPoint to PDF.</source>
        <translation>支援將 Word、Excel 和 PowerPoint 轉換為 PDF。</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除所選</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>上次修改時間</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Size (Before | After)</source>
        <translation>大小（之前 | 之後）</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>頁面範圍</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>壓縮等級</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Less quality, high compression</source>
        <translation>品質較低，壓縮率高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Good quality, good compression</source>
        <translation>品質良好，壓縮良好</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High quality, less compression</source>
        <translation>品質高，壓縮率較低</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>All Pages as One Image</source>
        <translation>所有頁面合為一張圖片</translation>
    </message>
    <message>
        <source>Each Page as An Image</source>
        <translation>每頁一張圖片</translation>
    </message>
    <message>
        <source>Compressed (72 DPI)</source>
        <translation>壓縮 (72 DPI)</translation>
    </message>
    <message>
        <source>Standard (96 DPI)</source>
        <translation>標準 (96 DPI)</translation>
    </message>
    <message>
        <source>High (200 DPI)</source>
        <translation>高 (200 DPI)</translation>
    </message>
    <message>
        <source>HD (300 DPI)</source>
        <translation>高畫質 (300 DPI)</translation>
    </message>
    <message>
        <source>Ultra HD (600 DPI)</source>
        <translation>超高畫質 (600 DPI)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Same as source file</source>
        <translation>與來源檔案相同</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Converting, please wait...</source>
        <translation>正在轉換，請稍候...</translation>
    </message>
    <message>
        <source>Are you sure to clear the selected files?</source>
        <translation>確定要清除所選檔案嗎？</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>開啟失敗</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>檔案可能已被移動、損壞或刪除。</translation>
    </message>
    <message>
        <source>Please select at least a file.</source>
        <translation>請至少選擇一個檔案。</translation>
    </message>
    <message>
        <source>Please select at least 2 files to continue.</source>
        <translation>請至少選擇 2 個檔案以繼續。</translation>
    </message>
    <message>
        <source>Task in Progress</source>
        <translation>工作進行中</translation>
    </message>
    <message>
        <source>Your task isn't complete yet. Are you sure you want to cancel the process?</source>
        <translation>工作尚未完成。確定要取消處理嗎？</translation>
    </message>
    <message>
        <source>Cancel Process</source>
        <translation>取消處理</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Welcome to %1 Converter</source>
        <translation>歡迎使用 %1 轉換器</translation>
    </message>
    <message>
        <source>Batch process your PDFs for helping you work better and faster.</source>
        <translation>批次處理 PDF，協助您更好更快地工作。</translation>
    </message>
    <message>
        <source>Convert from PDF</source>
        <translation>從 PDF 轉換</translation>
    </message>
    <message>
        <source>Convert to PDF</source>
        <translation>轉換為 PDF</translation>
    </message>
    <message>
        <source>PDF Tools</source>
        <translation>PDF 工具</translation>
    </message>
    <message>
        <source>PDF to Word</source>
        <translation>PDF 轉 Word</translation>
    </message>
    <message>
        <source>PDF to Excel</source>
        <translation>PDF 轉 Excel</translation>
    </message>
    <message>
        <source>PDF to Powerpoint</source>
        <translation>PDF 轉 PowerPoint</translation>
    </message>
    <message>
        <source>PDF to Image</source>
        <translation>PDF 轉圖片</translation>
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
        <source>Compress PDF</source>
        <translation>壓縮 PDF</translation>
    </message>
    <message>
        <source>Merge PDF</source>
        <translation>合併 PDF</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>分割 PDF</translation>
    </message>
    <message>
        <source>%1 images added</source>
        <translation>已新增 %1 張圖片</translation>
    </message>
    <message>
        <source>Are you sure to clear all images?</source>
        <translation>確定要清除所有圖片嗎？</translation>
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
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Each Image as A PDF</source>
        <translation>每張圖片一個 PDF</translation>
    </message>
    <message>
        <source>All Images as One PDF</source>
        <translation>所有圖片合為一個 PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>頁面大小</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>A4 Portrait</source>
        <translation>A4 直向</translation>
    </message>
    <message>
        <source>A4 Landscape</source>
        <translation>A4 橫向</translation>
    </message>
    <message>
        <source>The plugin is required for conversion. Please download and install it to ensure the converter works properly.</source>
        <translation>轉換需要外掛程式。請下載並安裝外掛程式，以確保轉換器正常運作。</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>安裝外掛程式</translation>
    </message>
    <message>
        <source>The new version of the conversion plugin is available. Please update it to ensure the converter works properly.</source>
        <translation>轉換外掛程式有新版本可用。請更新外掛程式，以確保轉換器正常運作。</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>更新外掛程式</translation>
    </message>
    <message>
        <source>Downloading the plugin, please wait...</source>
        <translation>正在下載外掛程式，請稍候...</translation>
    </message>
    <message>
        <source>%1 Converter Plugin</source>
        <translation>%1 轉換器外掛程式</translation>
    </message>
    <message>
        <source>The downloaded plugin could not be verified or unpacked. Your installed plugin was left as it was. Please try again.</source>
        <translation>無法驗證或解壓縮下載的外掛程式。已安裝的外掛程式維持不變。請再試一次。</translation>
    </message>
    <message>
        <source>Failed to download, network error, please check your network connection.</source>
        <translation>下載失敗，網路錯誤，請檢查網路連線。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Split by Pages Per File</source>
        <translation>依每個檔案的頁數分割</translation>
    </message>
    <message>
        <source>Split by Number of Files</source>
        <translation>依檔案數分割</translation>
    </message>
    <message>
        <source>pages per file</source>
        <translation>頁/檔案</translation>
    </message>
    <message>
        <source>files</source>
        <translation>個檔案</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 頁</translation>
    </message>
    <message>
        <source>eg. 1-2,3-6,21-110</source>
        <translation>例如 1-2,3-6,21-110</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>轉 Word</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>轉 Excel</translation>
    </message>
    <message>
        <source>To PowerPoint</source>
        <translation>轉 PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>轉圖片</translation>
    </message>
    <message>
        <source>Your tasks are still in progress. Please wait for them to complete or cancel them before closing the window.</source>
        <translation>工作仍在進行中。請等待工作完成或取消工作後再關閉視窗。</translation>
    </message>
    <message>
        <source>Download Not Finished</source>
        <translation>下載未完成</translation>
    </message>
    <message>
        <source>The plugin isn't fully downloaded yet. Are you sure to cancel it?</source>
        <translation>外掛程式尚未下載完成。確定要取消嗎？</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>取消並關閉</translation>
    </message>
    <message>
        <source>Continue Download</source>
        <translation>繼續下載</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>檔案名稱不可為空</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>檔案名稱無效</translation>
    </message>
    <message>
        <source>First Added First</source>
        <translation>先新增的在前</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>最舊的在前</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A 到 Z</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>最小的在前</translation>
    </message>
    <message>
        <source>Last Added First</source>
        <translation>後新增的在前</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>最新的在前</translation>
    </message>
    <message>
        <source>Z to A</source>
        <translation>Z 到 A</translation>
    </message>
    <message>
        <source>Largest First</source>
        <translation>最大的在前</translation>
    </message>
    <message>
        <source>No program on this system opened %1.</source>
        <translation>此系統上沒有程式開啟 %1。</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Choose a folder for the converted files.</source>
        <translation>請為轉換後的檔案選擇一個資料夾。</translation>
    </message>
    <message>
        <source>No pages were given to split by.</source>
        <translation>未指定用於分割的頁面。</translation>
    </message>
    <message>
        <source>The converter could not be started.</source>
        <translation>無法啟動轉換程式。</translation>
    </message>
    <message>
        <source>The converter stopped without saying why.</source>
        <translation>轉換程式已停止，未說明原因。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to. Choose another folder.</source>
        <translation>無法寫入資料夾 %1。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>資料夾 %1 不存在，且無法建立。</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>以下檔案未轉換：</translation>
    </message>
    <message>
        <source>This tool cannot convert this file.</source>
        <translation>此工具無法轉換此檔案。</translation>
    </message>
</context>
</TS>
