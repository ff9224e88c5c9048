<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QObject</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>尋找內容...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <!-- Page size and page split dialogs. -->
    <message>
        <source>All Pages</source>
        <translation>全部頁面</translation>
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
        <translation>輸入頁碼或頁碼範圍，例如 1,3,5,7-10</translation>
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
        <source>Delete the spliting line</source>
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
</context>
</TS>
