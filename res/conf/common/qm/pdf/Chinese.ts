<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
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
</context>
<context>
    <name>QObject</name>
    <!-- Page size and page split dialogs. -->
    <message>
        <source>All Pages</source>
        <translation>全部页面</translation>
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
        <translation>输入页码或页码范围，例如 1,3,5,7-10</translation>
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
        <source>Delete the spliting line</source>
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
</context>
</TS>
