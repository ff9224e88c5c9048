<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QObject</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>検索する文字列...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <!-- Page size and page split dialogs. -->
    <message>
        <source>All Pages</source>
        <translation>すべてのページ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>奇数ページ</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>偶数ページ</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>ページ番号またはページ範囲を入力してください（例：1,3,5,7-10）</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>有効なページ番号またはページ範囲を入力してください。</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>ページサイズ</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>元のページサイズ</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>ページの調整</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>固定サイズ</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>ページ範囲</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>プレビュー：</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>縦横比の固定を解除</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>幅と高さは 1～%1 mm の範囲で入力してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Split Page</source>
        <translation>ページの分割</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly horizontally</source>
        <translation>水平分割線を均等に配置</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>垂直分割線を均等に配置</translation>
    </message>
    <message>
        <source>Delete the spliting line</source>
        <translation>分割線を削除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>分割線</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>水平線を追加</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>垂直線を追加</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>分割後も元のページを残す</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>水平・垂直それぞれ最大 10 本まで追加できます</translation>
    </message>
</context>
</TS>
