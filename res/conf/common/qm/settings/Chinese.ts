<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BlankOption</name>
    <message>
        <source>Blank PDF</source>
        <translation>空白 PDF</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>页面大小</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>固定大小</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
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
        <source>Lock aspect ratio</source>
        <translation>锁定宽高比</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>解除锁定宽高比</translation>
    </message>
</context>
<context>
    <name>DisplayOption</name>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Default Page View</source>
        <translation>默认页面视图</translation>
    </message>
    <message>
        <source>Default Page Layout</source>
        <translation>默认页面布局</translation>
    </message>
    <message>
        <source>Default Cursor</source>
        <translation>默认光标</translation>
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
        <source>Select</source>
        <translation>选择</translation>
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
        <translation>常规</translation>
    </message>
    <message>
        <source>Set %1 as default PDF reader</source>
        <translation>将 %1 设为默认 PDF 阅读器</translation>
    </message>
    <message>
        <source>Quit program when all windows are closed</source>
        <translation>关闭所有窗口时退出程序</translation>
    </message>
    <message>
        <source>Restore last view settings when reopening documents</source>
        <translation>重新打开文档时恢复上次的视图设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Display Language</source>
        <translation>显示语言</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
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
</context>
<context>
    <name>SettingOption</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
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
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Blank PDF</source>
        <translation>空白 PDF</translation>
    </message>
</context>
</TS>
