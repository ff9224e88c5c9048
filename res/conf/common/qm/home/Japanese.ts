<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CFileListDelegate</name>
    <message>
        <source>Missing</source>
        <translation>見つかりません</translation>
    </message>
</context>
<context>
    <name>CFileListView</name>
    <message>
        <source>Failed to Open</source>
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>ファイルが移動、破損、または削除された可能性があります。</translation>
    </message>
    <message>
        <source>The file is open</source>
        <translation>ファイルは開かれています</translation>
    </message>
    <message>
        <source>Close the document before renaming it.</source>
        <translation>名前を変更する前にドキュメントを閉じてください。</translation>
    </message>
    <message>
        <source>Rename is not available yet</source>
        <translation>名前の変更はまだ利用できません</translation>
    </message>
    <message>
        <source>This version cannot rename files from the recent list.</source>
        <translation>このバージョンでは最近使ったファイルの一覧から名前を変更できません。</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Popular Tools</source>
        <translation>よく使うツール</translation>
    </message>
    <message>
        <source>You've gone Incognito</source>
        <translation>シークレットモードになりました</translation>
    </message>
    <message>
        <source>The history of the files you have viewed will not be saved.</source>
        <translation>表示したファイルの履歴は保存されません。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF を開く</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF を作成</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>PDF を編集</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF effortlessly</source>
        <translation>PDF のテキスト、画像、リンクを簡単に編集</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <source>Batch convert PDFs to Word, Excel, PowerPoint, images, etc.</source>
        <translation>PDF を Word、Excel、PowerPoint、画像などに一括変換</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>PDF を圧縮</translation>
    </message>
    <message>
        <source>Reduce your PDF file size without losing quality.</source>
        <translation>品質を落とさずに PDF のサイズを縮小します。</translation>
    </message>
    <message>
        <source>Create a Blank Page PDF in a second</source>
        <translation>空白ページの PDF をすぐに作成</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>PDF を印刷</translation>
    </message>
    <message>
        <source>Print your PDF document quickly and easily</source>
        <translation>PDF ドキュメントをすばやく簡単に印刷</translation>
    </message>
    <message>
        <source>Organize PDFs</source>
        <translation>PDF を整理</translation>
    </message>
    <message>
        <source>Simply sort, add, delete PDF pages and etc.</source>
        <translation>PDF ページの並べ替え、追加、削除などを簡単に</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>PDF を暗号化</translation>
    </message>
    <message>
        <source>Password protect your PDF from unauthorized access</source>
        <translation>パスワードで PDF を不正アクセスから保護</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを解除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>一覧から削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>RecentPage</name>
    <message>
        <source>Recents</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Files you have recently viewed or worked with will be listed here</source>
        <translation>最近表示または作業したファイルがここに表示されます</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF を開く</translation>
    </message>
    <message>
        <source>Incognito Mode</source>
        <translation>シークレットモード</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>グリッド表示</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Are you sure to clear all the records?</source>
        <translation>すべての履歴を消去しますか?</translation>
    </message>
</context>
<context>
    <name>CToolItem</name>
    <message>
        <source>NEW</source>
        <translation>新機能</translation>
    </message>
</context>
</TS>
