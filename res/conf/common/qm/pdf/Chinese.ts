<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>此打印作业在 %2 中需要约 %1 MB，但那里只有 %3 MB 可用。请释放一些空间或减少打印页数，然后重试。</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>无法准备带有更改的文档进行打印。请保存后重试。</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here. Do you want to replace its version with this document?</source>
        <translation>自在此处打开以来,另一个程序已覆盖“%1”。是否用此文档替换该程序的版本?</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>查找内容...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>所有页面</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>奇数页</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>偶数页</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>输入页码或页面范围，例如 1,3,5,7-10</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>请输入有效的页码或页码范围。</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>页面大小</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>原始页面大小</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>调整页面</translation>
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
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>页面范围</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>锁定纵横比</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>解除锁定纵横比</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>请输入 1 到 %1 毫米之间的宽度和高度。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Split Page</source>
        <translation>拆分页面</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly horizontally</source>
        <translation>均匀分布水平分割线</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>均匀分布垂直分割线</translation>
    </message>
    <message>
        <source>Delete the splitting line</source>
        <translation>删除分割线</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>分割线</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>添加水平线</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>添加垂直线</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>拆分后保留原始页面</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>水平或垂直方向最多只能添加 10 条线</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>文档属性</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>PDF Producer</source>
        <translation>PDF 生成器</translation>
    </message>
    <message>
        <source>PDF Version</source>
        <translation>PDF 版本</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Number of Pages</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>转到页面</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>不可见</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>线条样式</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>线条粗细</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>Go to a Page View</source>
        <translation>转到页面视图</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>选择页面</translation>
    </message>
    <message>
        <source>Open a Web Page</source>
        <translation>打开网页</translation>
    </message>
    <message>
        <source>Enter the URL</source>
        <translation>输入网址</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Scroll to select the page view</source>
        <translation>滚动以选择页面视图</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Please enter the password to open</source>
        <translation>请输入打开密码</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>复制文本</translation>
    </message>
    <message>
        <source>Sticky Note</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>替换图片</translation>
    </message>
    <message>
        <source>Save Image as</source>
        <translation>图片另存为</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>添加注释</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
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
        <translation>删除线</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>The attachment list is not available in this version.</source>
        <translation>此版本不提供附件列表。</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>Adding bookmarks is not available in this version.</source>
        <translation>此版本无法添加书签。</translation>
    </message>
    <message>
        <source>This document has no bookmarks.</source>
        <translation>此文档没有书签。</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>The annotation list is not available in this version.</source>
        <translation>此版本不提供注释列表。</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Organising pages is not available in this version.</source>
        <translation>此版本无法整理页面。</translation>
    </message>
    <message>
        <source>Select an image or a text block in content editing to see its properties here. Editing them is not available in this version.</source>
        <translation>在内容编辑中选择图片或文本块，即可在此查看其属性。此版本无法编辑这些属性。</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Page thumbnails are not available in this version.</source>
        <translation>此版本不提供页面缩略图。</translation>
    </message>
    <message>
        <source>Search with Google</source>
        <translation>使用 Google 搜索</translation>
    </message>
    <message>
        <source>Search with Baidu</source>
        <translation>使用百度搜索</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>添加书签</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>重命名书签</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>删除书签</translation>
    </message>
    <message>
        <source>Clear All Bookmarks</source>
        <translation>清除所有书签</translation>
    </message>
    <message>
        <source>No bookmarks</source>
        <translation>没有书签</translation>
    </message>
    <message>
        <source>Bookmarks on the file will be listed here</source>
        <translation>文件中的书签将在此处列出</translation>
    </message>
    <message>
        <source>Add Sub-bookmark</source>
        <translation>添加子书签</translation>
    </message>
    <message>
        <source>Set Destination</source>
        <translation>设置目标位置</translation>
    </message>
    <message>
        <source>Expand All Bookmarks</source>
        <translation>展开所有书签</translation>
    </message>
    <message>
        <source>Collapse All Bookmarks</source>
        <translation>折叠所有书签</translation>
    </message>
    <message>
        <source>Are you sure to clear all bookmarks?</source>
        <translation>确定要清除所有书签吗？</translation>
    </message>
    <message>
        <source>Are you sure to set the current position as the bookmark destination?</source>
        <translation>确定要将当前位置设为书签的目标位置吗？</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>编辑 PDF</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Page Display</source>
        <translation>页面显示</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>单页视图</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>单页滚动</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>双页视图</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>双页滚动</translation>
    </message>
    <message>
        <source>Separate Cover Page</source>
        <translation>单独封面页</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文本</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>Exit Editing</source>
        <translation>退出编辑</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>编辑链接</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <translation>复制链接地址</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>删除图片</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>编辑图片</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>Failed to open, unsupported file format.</source>
        <translation>打开失败，文件格式不受支持。</translation>
    </message>
    <message>
        <source>The size of the attachment cannot exceed %1.</source>
        <translation>附件大小不能超过 %1。</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Open Link:</source>
        <translation>打开链接：</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>打开文件：</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot; before closing?</source>
        <translation>关闭前是否保存对“%1”的更改？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them</source>
        <translation>如果不保存，您的更改将会丢失</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不保存</translation>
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
        <source>The changes were saved, but the document could not be opened again. Close this tab and open the file again.</source>
        <translation>更改已保存，但无法再次打开文档。请关闭此标签页并重新打开文件。</translation>
    </message>
    <message>
        <source>The file is read-only or in use by another application. Please save as a new copy to keep the changes.</source>
        <translation>文件为只读或正被其他应用程序使用。请另存为新副本以保留更改。</translation>
    </message>
    <message>
        <source>Please save your changes before printing.</source>
        <translation>打印前请先保存您的更改。</translation>
    </message>
    <message>
        <source>Please save your changes first: this tool works on the saved file.</source>
        <translation>请先保存您的更改：此工具处理的是已保存的文件。</translation>
    </message>
    <message>
        <source>Printing is not available in this version.</source>
        <translation>此版本无法打印。</translation>
    </message>
    <message>
        <source>The document is trying to open &quot;%1&quot;. Do you allow this action?</source>
        <translation>文档正在尝试打开“%1”。是否允许此操作？</translation>
    </message>
    <message>
        <source>Don&apos;t Open</source>
        <translation>不打开</translation>
    </message>
    <message>
        <source>Only web and mail links can be opened from a document.</source>
        <translation>文档中只能打开网页和邮件链接。</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>无法打开该链接</translation>
    </message>
    <message>
        <source>Printing is not available: its library could not be loaded.</source>
        <translation>无法打印：未能加载打印库。</translation>
    </message>
    <message>
        <source>The file you are trying to open doesn&apos;t exist.</source>
        <translation>您尝试打开的文件不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or script and cannot be opened from a document.</source>
        <translation>“%1”是程序或脚本，无法从文档中打开。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; you&apos;re trying to open might contain programs, marcos, or viruses that could potentially harm your computer. Open the file only if you are sure it&apos;s safe.</source>
        <translation>您尝试打开的文件“%1”可能包含会损害计算机的程序、宏或病毒。请仅在确定文件安全时打开。</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>图片文件 (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Collaspe the left panel. To expand, move the mouse to the left and click the expansion button.</source>
        <translation>折叠左侧面板。要展开，请将鼠标移到左侧并单击展开按钮。</translation>
    </message>
    <message>
        <source>Display the left panel</source>
        <translation>显示左侧面板</translation>
    </message>
    <message>
        <source>Collaspe the right panel. To expand, move the mouse to the right and click the expansion button.</source>
        <translation>折叠右侧面板。要展开，请将鼠标移到右侧并单击展开按钮。</translation>
    </message>
    <message>
        <source>Display the right panel</source>
        <translation>显示右侧面板</translation>
    </message>
    <message>
        <source>Page View</source>
        <translation>页面视图</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>适合高度</translation>
    </message>
    <message>
        <source>Please enter the permission password</source>
        <translation>请输入权限密码</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by password</source>
        <translation>“%1”受密码保护</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Connected Lines</source>
        <translation>连接线</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Rotate View</source>
        <translation>旋转视图</translation>
    </message>
    <message>
        <source>Full-screen Read Mode</source>
        <translation>全屏阅读模式</translation>
    </message>
    <message>
        <source>Press %1 to exit Full-screen Read Mode</source>
        <translation>按 %1 退出全屏阅读模式</translation>
    </message>
    <message>
        <source>Area Highlight</source>
        <translation>区域高亮</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>波浪线</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>铅笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>打字机</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>图章</translation>
    </message>
    <message>
        <source>Show or hide all annotations in the PDF</source>
        <translation>显示或隐藏 PDF 中的所有注释</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手形</translation>
    </message>
    <message>
        <source>Minimize Toolbar</source>
        <translation>最小化工具栏</translation>
    </message>
    <message>
        <source>Expand the bottom panel</source>
        <translation>展开底部面板</translation>
    </message>
    <message>
        <source>Rotate View Right</source>
        <translation>向右旋转视图</translation>
    </message>
    <message>
        <source>Rotate View Left</source>
        <translation>向左旋转视图</translation>
    </message>
    <message>
        <source>This is a scanned PDF and cannot be searched or edited</source>
        <translation>这是扫描的 PDF，无法搜索或编辑</translation>
    </message>
    <message>
        <source>The document is protected by password, enter the permission password to enable editing.</source>
        <translation>文档受密码保护，请输入权限密码以启用编辑。</translation>
    </message>
    <message>
        <source>Enable Editing</source>
        <translation>启用编辑</translation>
    </message>
    <message>
        <source>Enter page number</source>
        <translation>输入页码</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the left</source>
        <translation>将 PDF 页面向左旋转 90 度</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the right</source>
        <translation>将 PDF 页面向右旋转 90 度</translation>
    </message>
    <message>
        <source>Remove pages from the PDF</source>
        <translation>从 PDF 中删除页面</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Insert a blank PDF page into the current document</source>
        <translation>在当前文档中插入空白 PDF 页面</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Split a PDF file into multiple PDFs or divide a PDF page into several parts.</source>
        <translation>将 PDF 文件拆分为多个 PDF，或将 PDF 页面分成若干部分。</translation>
    </message>
    <message>
        <source>Resize the page of your PDF</source>
        <translation>调整 PDF 页面大小</translation>
    </message>
    <message>
        <source>Reverse Pages</source>
        <translation>反转页面</translation>
    </message>
    <message>
        <source>Reverse the order of the pages in your PDF</source>
        <translation>反转 PDF 中的页面顺序</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Combine multiple PDF files into a single PDF in your desired order.</source>
        <translation>按所需顺序将多个 PDF 文件合并为一个 PDF。</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>拆分 PDF</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Set a password on your PDF to prevent unauthorized access</source>
        <translation>为 PDF 设置密码以防止未经授权的访问</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>解密</translation>
    </message>
    <message>
        <source>Remove the password from the current PDF</source>
        <translation>删除当前 PDF 的密码</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF</source>
        <translation>编辑 PDF 中的文本、图片和链接</translation>
    </message>
    <message>
        <source>Insert a text box into your current PDF</source>
        <translation>在当前 PDF 中插入文本框</translation>
    </message>
    <message>
        <source>Insert an image into your current PDF</source>
        <translation>在当前 PDF 中插入图片</translation>
    </message>
    <message>
        <source>Add or delete all links in your PDF</source>
        <translation>添加或删除 PDF 中的所有链接</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Reduce the size of your PDF document without losing quality.</source>
        <translation>在不降低质量的情况下减小 PDF 文档的大小。</translation>
    </message>
    <message>
        <source>Delete All Links</source>
        <translation>删除所有链接</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>全部编辑</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>编辑文本</translation>
    </message>
    <message>
        <source>Edit Links</source>
        <translation>编辑链接</translation>
    </message>
    <message>
        <source>Exit Editing Mode</source>
        <translation>退出编辑模式</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>转为 Word</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>转为 Excel</translation>
    </message>
    <message>
        <source>To Powerpoint</source>
        <translation>转为 PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>转为图片</translation>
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
        <source>Batch Process</source>
        <translation>批量处理</translation>
    </message>
    <message>
        <source>Are you sure to delete all links in this PDF file?</source>
        <translation>确定要删除此 PDF 文件中的所有链接吗？</translation>
    </message>
    <message>
        <source>Permission denied for text copy</source>
        <translation>没有复制文本的权限</translation>
    </message>
    <!-- Rename, encrypt and remove-password dialogs and commands. -->
    <message>
        <source>Rename File</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>文件名不能为空</translation>
    </message>
    <message>
        <source>The file name already exists</source>
        <translation>文件名已存在</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>重命名失败，文件可能已打开、被占用或已损坏</translation>
    </message>
    <message>
        <source>Please enter the password of "%1" to decrypt</source>
        <translation>请输入“%1”的密码以解密</translation>
    </message>
    <message>
        <source>Don't have the permission password?</source>
        <translation>没有权限密码？</translation>
    </message>
    <message>
        <source>Are you sure to remove the password of "%1"?</source>
        <translation>确定要删除“%1”的密码吗？</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>After clicking the %1 button, a copy file will be create to remove the password</source>
        <translation>点击%1按钮后，将创建一个无密码的文件副本</translation>
    </message>
    <message>
        <source>I have the permission password</source>
        <translation>我有权限密码</translation>
    </message>
    <message>
        <source>Printing is not allowed</source>
        <translation>不允许打印</translation>
    </message>
    <message>
        <source>Allowed: Low-resolution printing</source>
        <translation>允许：低分辨率打印</translation>
    </message>
    <message>
        <source>Allowed: High-resolution printing</source>
        <translation>允许：高分辨率打印</translation>
    </message>
    <message>
        <source>No changes allowed</source>
        <translation>不允许更改</translation>
    </message>
    <message>
        <source>Allowed: Insert, delete and rotate pages</source>
        <translation>允许：插入、删除和旋转页面</translation>
    </message>
    <message>
        <source>Allowed: Fill forms and sign signatures</source>
        <translation>允许：填写表单和签名</translation>
    </message>
    <message>
        <source>Allowed: Annotate, fill forms, and sign signatures</source>
        <translation>允许：注释、填写表单和签名</translation>
    </message>
    <message>
        <source>Not Allowed: Extract pages</source>
        <translation>不允许：提取页面</translation>
    </message>
    <message>
        <source>Changes are allowed</source>
        <translation>允许更改</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>打开密码</translation>
    </message>
    <message>
        <source>Permission Password</source>
        <translation>权限密码</translation>
    </message>
    <message>
        <source>Print Permissions</source>
        <translation>打印权限</translation>
    </message>
    <message>
        <source>Changes Permission</source>
        <translation>更改权限</translation>
    </message>
    <message>
        <source>Allow copying text, images, and others</source>
        <translation>允许复制文本、图像和其他内容</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>加密PDF</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>The password must be 1-127 characters long</source>
        <translation>密码长度必须为1-127个字符</translation>
    </message>
    <message>
        <source>The permission password must differ from the open password</source>
        <translation>权限密码必须与打开密码不同</translation>
    </message>
    <message>
        <source>The file may be open, occupied, or damaged</source>
        <translation>文件可能已打开、被占用或已损坏</translation>
    </message>
    <message>
        <source>The password of the file "%1" was removed!</source>
        <translation>文件“%1”的密码已删除！</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the encryption.</source>
        <translation>加密前请先保存对此文件的更改。</translation>
    </message>
    <message>
        <source>Failed to Encrypt</source>
        <translation>加密失败</translation>
    </message>
    <message>
        <source>Failed to Decrypt</source>
        <translation>解密失败</translation>
    </message>
    <message>
        <source>The copy needs a name of its own. Choose another file name.</source>
        <translation>副本需要自己的名称，请选择其他文件名。</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the decryption.</source>
        <translation>解密前请先保存对此文件的更改。</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>插入空白页</translation>
    </message>
    <message>
        <source>Please select at least 1 page to delete.</source>
        <translation>请至少选择 1 页进行删除。</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected pages from this file?</source>
        <translation>确定要从此文件中删除所选页面吗？</translation>
    </message>
    <message>
        <source>Please select at least 1 page to continue.</source>
        <translation>请至少选择 1 页以继续。</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Are you sure to reverse all pages of this file?</source>
        <translation>确定要反转此文件的所有页面吗？</translation>
    </message>
    <message>
        <source>Are you sure to reverse the selected pages of this file?</source>
        <translation>确定要反转此文件中选中的页面吗？</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>从屏幕取色</translation>
    </message>
    <message>
        <source>The colour cannot be picked from the screen on this desktop.</source>
        <translation>在此桌面上无法从屏幕取色。</translation>
    </message>
    <message>
        <source>All Pages in Range</source>
        <translation>范围内所有页面</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>自动居中</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>自动旋转</translation>
    </message>
    <message>
        <source>Back Sides Only</source>
        <translation>仅背面</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>装订</translation>
    </message>
    <message>
        <source>Booklet Subset</source>
        <translation>小册子面</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>小册子</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>双面</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>厘米 (cm)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>逐份打印</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>份数</translation>
    </message>
    <message>
        <source>Corrupt or problematic PDF file. Unable to print.</source>
        <translation>PDF 文件已损坏或有问题，无法打印。</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>当前页</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>当前视图</translation>
    </message>
    <message>
        <source>Custom Scale</source>
        <translation>自定义缩放</translation>
    </message>
    <message>
        <source>Even Pages in Range</source>
        <translation>范围内偶数页</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适合</translation>
    </message>
    <message>
        <source>Flip on Long Edge</source>
        <translation>长边翻转</translation>
    </message>
    <message>
        <source>Flip on Short Edge</source>
        <translation>短边翻转</translation>
    </message>
    <message>
        <source>Front Sides Only</source>
        <translation>仅正面</translation>
    </message>
    <message>
        <source>Horizontal (Left-Right-Top-Bottom)</source>
        <translation>水平 (从左到右，从上到下)</translation>
    </message>
    <message>
        <source>Horizontal Reversed (Right-Left-Top-Bottom)</source>
        <translation>水平反向 (从右到左，从上到下)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>英寸 (in)</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>毫米 (mm)</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多页</translation>
    </message>
    <message>
        <source>No Printer Found</source>
        <translation>未找到打印机</translation>
    </message>
    <message>
        <source>Now printing:</source>
        <translation>正在打印：</translation>
    </message>
    <message>
        <source>Odd Pages in Range</source>
        <translation>范围内奇数页</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>页面顺序</translation>
    </message>
    <message>
        <source>Page Sizing &amp; Handling</source>
        <translation>页面大小与处理</translation>
    </message>
    <message>
        <source>Pages Per Sheet</source>
        <translation>每张页数</translation>
    </message>
    <message>
        <source>Pages to Print</source>
        <translation>要打印的页面</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>纸张大小</translation>
    </message>
    <message>
        <source>Pixels (px)</source>
        <translation>像素 (px)</translation>
    </message>
    <message>
        <source>Please connect a printer or check your system settings to continue printing.</source>
        <translation>请连接打印机或检查系统设置以继续打印。</translation>
    </message>
    <message>
        <source>Print Annotations</source>
        <translation>打印注释</translation>
    </message>
    <message>
        <source>Print Page Border</source>
        <translation>打印页面边框</translation>
    </message>
    <message>
        <source>Print as Image</source>
        <translation>作为图像打印</translation>
    </message>
    <message>
        <source>Print in Grayscale(B&amp;&amp;W)</source>
        <translation>灰度打印 (黑白)</translation>
    </message>
    <message>
        <source>Print on Both Sides of Paper</source>
        <translation>双面打印</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>打印到 PDF 文件</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>打印错误</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Set Margins</source>
        <translation>设置页边距</translation>
    </message>
    <message>
        <source>Shrink Oversized Pages</source>
        <translation>缩小过大的页面</translation>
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
        <translation>单位</translation>
    </message>
    <message>
        <source>Vertical (Top-Bottom-Left-Right)</source>
        <translation>垂直 (从上到下，从左到右)</translation>
    </message>
    <message>
        <source>Vertical Reversed (Top-Bottom-Right-Left)</source>
        <translation>垂直反向 (从上到下，从右到左)</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>该文件不是 PDF 文档。</translation>
    </message>
    <message>
        <source>The file is damaged and could not be repaired.</source>
        <translation>该文件已损坏，无法修复。</translation>
    </message>
    <message>
        <source>The file could not be read. Check that it still exists and that you may read it.</source>
        <translation>无法读取该文件。请检查文件是否仍然存在，以及您是否有读取权限。</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>无法打开该文件。</translation>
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
        <source>JPG Image Files</source>
        <translation>JPG 图像文件</translation>
    </message>
    <message>
        <source>PNG Image Files</source>
        <translation>PNG 图像文件</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>图像另存为</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>无法保存该图像。</translation>
    </message>
    <message>
        <source>Choose a folder you may write to and try again.</source>
        <translation>请选择您有写入权限的文件夹后重试。</translation>
    </message>
    <message>
        <source>To PPT</source>
        <translation>转 PPT</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; is not available in this version.</source>
        <translation>此版本尚未提供“%1”工具。</translation>
    </message>
    <message>
        <source>Enter the password again</source>
        <translation>再次输入密码</translation>
    </message>
    <message>
        <source>The two passwords do not match. Type the same password twice.</source>
        <translation>两次输入的密码不一致，请输入相同的密码。</translation>
    </message>
    <message>
        <source>The password protection was applied and the document saved.</source>
        <translation>已应用密码保护，文档已保存。</translation>
    </message>
    <message>
        <source>The password protection was removed and the document saved.</source>
        <translation>已移除密码保护，文档已保存。</translation>
    </message>
    <message>
        <source>Zoom Out Thumbnails</source>
        <translation>缩小缩略图</translation>
    </message>
    <message>
        <source>Zoom In Thumbnails</source>
        <translation>放大缩略图</translation>
    </message>
    <message>
        <source>No annotations</source>
        <translation>没有注释</translation>
    </message>
    <message>
        <source>Annotations on the file will be listed here</source>
        <translation>文件中的注释将在此处列出</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>添加附件</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>打开附件</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>保存附件</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>删除附件</translation>
    </message>
    <message>
        <source>Clear All Attachments</source>
        <translation>清除所有附件</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>没有附件</translation>
    </message>
    <message>
        <source>The attachments on the file will be listed here</source>
        <translation>文件中的附件将在此处列出</translation>
    </message>
    <message>
        <source>The attachment could not be saved to &quot;%1&quot;.</source>
        <translation>无法将附件保存到“%1”。</translation>
    </message>
    <message>
        <source>The attachment list already contains a file named &quot;%1&quot;.</source>
        <translation>附件列表中已存在名为“%1”的文件。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be attached.</source>
        <translation>无法附加文件“%1”。</translation>
    </message>
    <message>
        <source>Are you sure to clear all attachments on this file?</source>
        <translation>确定要清除此文件中的所有附件吗？</translation>
    </message>
    <message>
        <source>Please select an object first</source>
        <translation>请先选择一个对象</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>上标</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>下标</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>标准商务</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>在此签名</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>增大字号</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>减小字号</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>居中对齐</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>两端对齐</translation>
    </message>
    <message>
        <source>Decrease Indent</source>
        <translation>减少缩进</translation>
    </message>
    <message>
        <source>Increase Indent</source>
        <translation>增加缩进</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>行距</translation>
    </message>
    <message>
        <source>Paragraph Spacing</source>
        <translation>段落间距</translation>
    </message>
    <message>
        <source>Character Scale</source>
        <translation>字符缩放</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>字符间距</translation>
    </message>
    <message>
        <source>The file turned out to be damaged after it was changed, and reading it again lost the changes. Nothing was saved; the file on disk is unchanged. Close the document without saving, open it again and make the changes once more.</source>
        <translation>文件在修改后被发现已损坏，重新读取时丢失了所做的更改。没有保存任何内容；磁盘上的文件保持不变。请关闭文档且不保存，重新打开后再次进行更改。</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here, so this document can no longer be read from it. Nothing was saved; the file on disk is as the other program left it. Close the document without saving and open it again.</source>
        <translation>自从在此处打开“%1”后，另一个程序已覆盖了该文件，因此无法再从中读取此文档。未保存任何内容；磁盘上的文件保持为另一个程序写入的状态。请不保存而关闭文档，然后重新打开。</translation>
    </message>
    <message>
        <source>Another program has replaced &quot;%1&quot; since it was opened here. Do you want to replace it with this document?</source>
        <translation>自从在此处打开“%1”后，另一个程序已替换了该文件。是否要用此文档替换它？</translation>
    </message>
    <message>
        <source>The other program's version of the file will be lost.</source>
        <translation>另一个程序写入的文件版本将会丢失。</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save the file. Nothing was saved, and the file on disk is unchanged. Free some space and save again, or save a copy on another disk.</source>
        <translation>磁盘上没有足够的可用空间来保存文件。未保存任何内容，磁盘上的文件未被更改。请释放一些空间后再次保存，或将副本保存到其他磁盘。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close it there first, or choose another name.</source>
        <translation>“%1”已在另一个标签页中打开。请先在那里关闭它，或选择其他名称。</translation>
    </message>
    <message>
        <source>This field is read-only</source>
        <translation>此字段为只读</translation>
    </message>
    <message>
        <source>This text is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>此文本绘制在页面的表单对象内，无法就地编辑</translation>
    </message>
    <message>
        <source>Backspace at the start of a text block does not join it to the text before it</source>
        <translation>在文本块开头按退格键不会将其与前面的文本合并</translation>
    </message>
    <message>
        <source>Delete at the end of a text block does not join it to the text after it</source>
        <translation>在文本块末尾按 Delete 键不会将其与后面的文本合并</translation>
    </message>
    <message>
        <source>Not joined: no other paragraph stands next to this one in its column</source>
        <translation>未合并：此段落所在栏中没有与其相邻的其他段落</translation>
    </message>
    <message>
        <source>Not joined: wide space, a rule or other content lies between this paragraph and its neighbour in the column</source>
        <translation>未合并：此段落与栏中相邻段落之间隔有较大空白、线条或其他内容</translation>
    </message>
    <message>
        <source>Not joined: a code listing and a paragraph of prose stay apart</source>
        <translation>未合并：代码清单与正文段落保持分开</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>未合并：另一个段落绘制在页面的表单对象内，无法就地编辑</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph runs right to left and cannot be edited in place</source>
        <translation>未合并：另一个段落为从右到左的文字，无法就地编辑</translation>
    </message>
    <message>
        <source>Not joined: the joined paragraph would run onto other content of the page</source>
        <translation>未合并：合并后的段落会覆盖页面上的其他内容</translation>
    </message>
    <message>
        <source>The text now covers other content of the page: shorten it or undo</source>
        <translation>文本现在覆盖了页面上的其他内容：请缩短文本或撤销</translation>
    </message>
    <message>
        <source>This document has fields you can fill in</source>
        <translation>此文档包含可填写的字段</translation>
    </message>
    <message>
        <source>This document has fields you can fill in. Its scripts are not run: values they would calculate stay as saved.</source>
        <translation>此文档包含可填写的字段。其中的脚本不会运行：脚本本应计算的值保持保存时的状态。</translation>
    </message>
    <message>
        <source>Highlight Fields</source>
        <translation>突出显示字段</translation>
    </message>
    <message>
        <source>Shade the fields you can fill in</source>
        <translation>为可填写的字段添加底色</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot;, which this document is read from. Its changes can no longer be copied for recovery; the last recovery copy, from before, is kept and offered at the next start.</source>
        <translation>另一个程序覆盖了此文档读取的“%1”。其更改已无法再复制用于恢复;之前的最后一份恢复副本将被保留,并在下次启动时提供。</translation>
    </message>
    <message>
        <source>No recovery copy of &quot;%1&quot; could be written (the disk may be full, or its folder not writable). Until documents are saved, a crash loses their unsaved changes.</source>
        <translation>无法写入“%1”的恢复副本(磁盘可能已满,或其文件夹不可写)。在文档保存之前,程序崩溃将丢失其未保存的更改。</translation>
    </message>
    <message>
        <source>No font on this computer can write %1, so it was left out. Install a font that has these characters, then type them again.</source>
        <translation>此计算机上没有字体可以书写 %1，因此已将其略去。请安装包含这些字符的字体，然后重新输入。</translation>
    </message>
    <message>
        <source>This text runs right to left: it cannot be edited in place.</source>
        <translation>此文本从右向左书写：无法就地编辑。</translation>
    </message>
</context>
</TS>
