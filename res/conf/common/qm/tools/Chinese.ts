<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>The plugin cannot be installed: its file %1 is missing. Build the program again (./run.sh builds it) or reinstall it.</source>
        <translation>无法安装插件：缺少其文件 %1。请重新构建程序（./run.sh 会构建它）或重新安装程序。</translation>
    </message>
    <message>
        <source>Failed to open the following files</source>
        <translation>无法打开以下文件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件所在位置</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>从列表中移除</translation>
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
        <translation>将文件拖放到此处或点击打开</translation>
    </message>
    <message>
        <source>Supports converting Word, Excel, and PowerPoint to PDF.</source>
        <translation>支持将 Word、Excel 和 PowerPoint 转换为 PDF。</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除所选</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>上次修改时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size (Before | After)</source>
        <translation>大小（之前 | 之后）</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>页面范围</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>压缩级别</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Less quality, high compression</source>
        <translation>质量较低，压缩率高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Good quality, good compression</source>
        <translation>质量良好，压缩良好</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High quality, less compression</source>
        <translation>质量高，压缩率较低</translation>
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
        <translation>质量</translation>
    </message>
    <message>
        <source>All Pages as One Image</source>
        <translation>所有页面合为一张图片</translation>
    </message>
    <message>
        <source>Each Page as An Image</source>
        <translation>每页一张图片</translation>
    </message>
    <message>
        <source>Compressed (72 DPI)</source>
        <translation>压缩 (72 DPI)</translation>
    </message>
    <message>
        <source>Standard (96 DPI)</source>
        <translation>标准 (96 DPI)</translation>
    </message>
    <message>
        <source>High (200 DPI)</source>
        <translation>高 (200 DPI)</translation>
    </message>
    <message>
        <source>HD (300 DPI)</source>
        <translation>高清 (300 DPI)</translation>
    </message>
    <message>
        <source>Ultra HD (600 DPI)</source>
        <translation>超高清 (600 DPI)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Same as source file</source>
        <translation>与源文件相同</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Converting, please wait...</source>
        <translation>正在转换，请稍候...</translation>
    </message>
    <message>
        <source>Are you sure to clear the selected files?</source>
        <translation>确定要清除所选文件吗？</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>打开失败</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>文件可能已被移动、损坏或删除。</translation>
    </message>
    <message>
        <source>Please select at least a file.</source>
        <translation>请至少选择一个文件。</translation>
    </message>
    <message>
        <source>Please select at least 2 files to continue.</source>
        <translation>请至少选择 2 个文件以继续。</translation>
    </message>
    <message>
        <source>Task in Progress</source>
        <translation>任务进行中</translation>
    </message>
    <message>
        <source>Your task isn't complete yet. Are you sure you want to cancel the process?</source>
        <translation>任务尚未完成。确定要取消处理吗？</translation>
    </message>
    <message>
        <source>Cancel Process</source>
        <translation>取消处理</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Welcome to %1 Converter</source>
        <translation>欢迎使用 %1 转换器</translation>
    </message>
    <message>
        <source>Batch process your PDFs for helping you work better and faster.</source>
        <translation>批量处理 PDF，助您更好更快地工作。</translation>
    </message>
    <message>
        <source>Convert from PDF</source>
        <translation>从 PDF 转换</translation>
    </message>
    <message>
        <source>Convert to PDF</source>
        <translation>转换为 PDF</translation>
    </message>
    <message>
        <source>PDF Tools</source>
        <translation>PDF 工具</translation>
    </message>
    <message>
        <source>PDF to Word</source>
        <translation>PDF 转 Word</translation>
    </message>
    <message>
        <source>PDF to Excel</source>
        <translation>PDF 转 Excel</translation>
    </message>
    <message>
        <source>PDF to Powerpoint</source>
        <translation>PDF 转 PowerPoint</translation>
    </message>
    <message>
        <source>PDF to Image</source>
        <translation>PDF 转图片</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office 转 PDF</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>图片转 PDF</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>压缩 PDF</translation>
    </message>
    <message>
        <source>Merge PDF</source>
        <translation>合并 PDF</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>拆分 PDF</translation>
    </message>
    <message>
        <source>%1 images added</source>
        <translation>已添加 %1 张图片</translation>
    </message>
    <message>
        <source>Are you sure to clear all images?</source>
        <translation>确定要清除所有图片吗？</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>锁定宽高比</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>解锁宽高比</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Each Image as A PDF</source>
        <translation>每张图片一个 PDF</translation>
    </message>
    <message>
        <source>All Images as One PDF</source>
        <translation>所有图片合为一个 PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>页面大小</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>A4 Portrait</source>
        <translation>A4 纵向</translation>
    </message>
    <message>
        <source>A4 Landscape</source>
        <translation>A4 横向</translation>
    </message>
    <message>
        <source>The plugin is required for conversion. Please download and install it to ensure the converter works properly.</source>
        <translation>转换需要插件。请下载并安装插件，以确保转换器正常工作。</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>安装插件</translation>
    </message>
    <message>
        <source>The new version of the conversion plugin is available. Please update it to ensure the converter works properly.</source>
        <translation>转换插件有新版本可用。请更新插件，以确保转换器正常工作。</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>更新插件</translation>
    </message>
    <message>
        <source>Downloading the plugin, please wait...</source>
        <translation>正在下载插件，请稍候...</translation>
    </message>
    <message>
        <source>%1 Converter Plugin</source>
        <translation>%1 转换器插件</translation>
    </message>
    <message>
        <source>The downloaded plugin could not be verified or unpacked. Your installed plugin was left as it was. Please try again.</source>
        <translation>无法校验或解压下载的插件。已安装的插件保持不变。请重试。</translation>
    </message>
    <message>
        <source>Failed to download, network error, please check your network connection.</source>
        <translation>下载失败，网络错误，请检查网络连接。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Split by Pages Per File</source>
        <translation>按每个文件的页数拆分</translation>
    </message>
    <message>
        <source>Split by Number of Files</source>
        <translation>按文件数拆分</translation>
    </message>
    <message>
        <source>pages per file</source>
        <translation>页/文件</translation>
    </message>
    <message>
        <source>files</source>
        <translation>个文件</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 页</translation>
    </message>
    <message>
        <source>eg. 1-2,3-6,21-110</source>
        <translation>例如 1-2,3-6,21-110</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>转 Word</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>转 Excel</translation>
    </message>
    <message>
        <source>To PowerPoint</source>
        <translation>转 PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>转图片</translation>
    </message>
    <message>
        <source>Your tasks are still in progress. Please wait for them to complete or cancel them before closing the window.</source>
        <translation>任务仍在进行中。请等待任务完成或取消任务后再关闭窗口。</translation>
    </message>
    <message>
        <source>Download Not Finished</source>
        <translation>下载未完成</translation>
    </message>
    <message>
        <source>The plugin isn't fully downloaded yet. Are you sure to cancel it?</source>
        <translation>插件尚未下载完成。确定要取消吗？</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>取消并关闭</translation>
    </message>
    <message>
        <source>Continue Download</source>
        <translation>继续下载</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>文件名不能为空</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>First Added First</source>
        <translation>先添加的在前</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>最旧的在前</translation>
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
        <translation>后添加的在前</translation>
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
        <translation>此系统上没有程序打开 %1。</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Choose a folder for the converted files.</source>
        <translation>请为转换后的文件选择一个文件夹。</translation>
    </message>
    <message>
        <source>No pages were given to split by.</source>
        <translation>未指定用于拆分的页面。</translation>
    </message>
    <message>
        <source>The converter could not be started.</source>
        <translation>无法启动转换程序。</translation>
    </message>
    <message>
        <source>The converter stopped without saying why.</source>
        <translation>转换程序已停止，未说明原因。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to. Choose another folder.</source>
        <translation>无法写入文件夹 %1。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>文件夹 %1 不存在，且无法创建。</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>以下文件未转换：</translation>
    </message>
    <message>
        <source>This tool cannot convert this file.</source>
        <translation>此工具无法转换此文件。</translation>
    </message>
</context>
</TS>
