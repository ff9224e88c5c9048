<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainView</name>
    <message>
        <source>These files could not be opened:</source>
        <translation>以下文件无法打开：</translation>
    </message>
    <message>
        <source>Startup Page</source>
        <translation>起始页</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>打开 PDF</translation>
    </message>
    <message>
        <source>Open Tabs</source>
        <translation>已打开的标签页</translation>
    </message>
    <message>
        <source>Do you want to close all tabs or the current tab?</source>
        <translation>要关闭所有标签页还是仅关闭当前标签页？</translation>
    </message>
    <message>
        <source>Always close all tabs</source>
        <translation>始终关闭所有标签页</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>关闭当前标签页</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>关闭所有标签页</translation>
    </message>
    <message>
        <source>Do you want to set %1 as your default PDF viewer?</source>
        <translation>是否将 %1 设为默认 PDF 查看器？</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Shortcut already exists.</source>
        <translation>快捷方式已存在。</translation>
    </message>
    <message>
        <source>Shortcut successfully created!</source>
        <translation>快捷方式创建成功！</translation>
    </message>
    <message>
        <source>Failed to create shortcuts.</source>
        <translation>创建快捷方式失败。</translation>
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
        <source>Unsupported file format.</source>
        <translation>不支持的文件格式。</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist. It might have been moved or deleted.</source>
        <translation>文件“%1”不存在，可能已被移动或删除。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file on this computer. Only local files can be opened.</source>
        <translation>“%1”不是此计算机上的文件。只能打开本地文件。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Two Steps to Set %1 as the Default PDF Viewer</source>
        <translation>两步将 %1 设为默认 PDF 查看器</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>第 1 步</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>第 2 步</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>设为默认</translation>
    </message>
    <message>
        <source>Click %1 below, and %2 becomes the program that opens PDF files.</source>
        <translation>点击下方的 %1，%2 即成为打开 PDF 文件的程序。</translation>
    </message>
    <message>
        <source>If PDF files still open elsewhere, right-click one in your file manager, choose %1, select %2 and click %3.</source>
        <translation>如果 PDF 文件仍用其他程序打开，请在文件管理器中右键单击其中一个文件，选择 %1，选中 %2，然后点击 %3。</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>打开方式</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open Recents</source>
        <translation>打开最近文件</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>创建 PDF</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件所在位置</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>文档属性</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>关闭其他标签页</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>关闭所有标签页</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Create Desktop Shortcut</source>
        <translation>创建桌面快捷方式</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Support Center</source>
        <translation>支持中心</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>%1 could not be set as the default PDF viewer</source>
        <translation>无法将 %1 设为默认 PDF 查看器</translation>
    </message>
    <message>
        <source>The desktop did not accept the change. In your file manager, right-click a PDF file, choose %1 and select %2.</source>
        <translation>桌面环境未接受此更改。请在文件管理器中右键单击 PDF 文件，选择“%1”，然后选择 %2。</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>无法打开该链接</translation>
    </message>
    <message>
        <source>Reset Form</source>
        <translation>重置表单</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 (new document)</source>
        <translation>%1（新文档）</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in %1 documents.</source>
        <translation>Korvan 关闭时有 %1 个文档的更改未保存。</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in one document.</source>
        <translation>Korvan 关闭时有 1 个文档的更改未保存。</translation>
    </message>
    <message>
        <source>Choose Each</source>
        <translation>逐个选择</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of this document?</source>
        <translation>要恢复此文档未保存的更改吗?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved or deleted after Korvan was closed. Its unsaved changes are restored as a new document: saving it asks where to keep it.</source>
        <translation>“%1”在 Korvan 关闭后被移动或删除。其未保存的更改已恢复为新文档:保存时会询问保存位置。</translation>
    </message>
    <message>
        <source>The unsaved changes of &quot;%1&quot; could not be restored.</source>
        <translation>无法恢复“%1”未保存的更改。</translation>
    </message>
</context>
</TS>
