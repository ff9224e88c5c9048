<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BlankOption</name>
    <message>
        <source>Blank PDF</source>
        <translation>空白の PDF</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>ページサイズ</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>固定サイズ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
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
        <source>Lock aspect ratio</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>縦横比の固定を解除</translation>
    </message>
</context>
<context>
    <name>DisplayOption</name>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Default Page View</source>
        <translation>既定のページ表示</translation>
    </message>
    <message>
        <source>Default Page Layout</source>
        <translation>既定のページレイアウト</translation>
    </message>
    <message>
        <source>Default Cursor</source>
        <translation>既定のカーソル</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>ページに合わせる</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>幅に合わせる</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>高さに合わせる</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>単一ページ</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>単一ページ (スクロール)</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>見開きページ</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>見開きページ (スクロール)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手のひら</translation>
    </message>
</context>
<context>
    <name>GeneralOption</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Set %1 as default PDF reader</source>
        <translation>%1 を既定の PDF リーダーに設定</translation>
    </message>
    <message>
        <source>Quit program when all windows are closed</source>
        <translation>すべてのウィンドウを閉じたらプログラムを終了</translation>
    </message>
    <message>
        <source>Restore last view settings when reopening documents</source>
        <translation>ドキュメントを再度開くときに前回の表示を復元</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Display Language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>システムに合わせる</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>SettingOption</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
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
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Blank PDF</source>
        <translation>空白の PDF</translation>
    </message>
</context>
</TS>
