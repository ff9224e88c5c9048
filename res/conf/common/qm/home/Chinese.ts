<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CFileListDelegate</name>
    <message>
        <source>Missing</source>
        <translation>缺失</translation>
    </message>
</context>
<context>
    <name>CFileListView</name>
    <message>
        <source>Failed to Open</source>
        <translation>打开失败</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>文件可能已被移动、损坏或删除。</translation>
    </message>
    <message>
        <source>The file is open</source>
        <translation>文件已打开</translation>
    </message>
    <message>
        <source>Close the document before renaming it.</source>
        <translation>请先关闭文档再重命名。</translation>
    </message>
    <message>
        <source>Rename is not available yet</source>
        <translation>暂不支持重命名</translation>
    </message>
    <message>
        <source>This version cannot rename files from the recent list.</source>
        <translation>此版本无法从最近列表重命名文件。</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Popular Tools</source>
        <translation>常用工具</translation>
    </message>
    <message>
        <source>You've gone Incognito</source>
        <translation>您已进入无痕模式</translation>
    </message>
    <message>
        <source>The history of the files you have viewed will not be saved.</source>
        <translation>不会保存您查看过的文件记录。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>打开 PDF</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>创建 PDF</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>编辑 PDF</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF effortlessly</source>
        <translation>轻松编辑 PDF 中的文本、图片和链接</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>批量处理</translation>
    </message>
    <message>
        <source>Batch convert PDFs to Word, Excel, PowerPoint, images, etc.</source>
        <translation>批量将 PDF 转换为 Word、Excel、PowerPoint、图片等</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>压缩 PDF</translation>
    </message>
    <message>
        <source>Reduce your PDF file size without losing quality.</source>
        <translation>在不损失质量的情况下减小 PDF 文件大小。</translation>
    </message>
    <message>
        <source>Create a Blank Page PDF in a second</source>
        <translation>一秒创建空白 PDF</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>打印 PDF</translation>
    </message>
    <message>
        <source>Print your PDF document quickly and easily</source>
        <translation>快速轻松地打印 PDF 文档</translation>
    </message>
    <message>
        <source>Organize PDFs</source>
        <translation>整理 PDF</translation>
    </message>
    <message>
        <source>Simply sort, add, delete PDF pages and etc.</source>
        <translation>轻松排序、添加、删除 PDF 页面等</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>加密 PDF</translation>
    </message>
    <message>
        <source>Password protect your PDF from unauthorized access</source>
        <translation>用密码保护 PDF，防止未经授权的访问</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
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
        <translation>您最近查看或处理过的文件将显示在这里</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>打开 PDF</translation>
    </message>
    <message>
        <source>Incognito Mode</source>
        <translation>无痕模式</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>网格视图</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Are you sure to clear all the records?</source>
        <translation>确定要清除所有记录吗？</translation>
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
