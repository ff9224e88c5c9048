<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>この印刷ジョブには %2 に約 %1 MB が必要ですが、空きは %3 MB しかありません。空き容量を増やすか、印刷するページを減らしてもう一度お試しください。</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>変更を含む文書を印刷用に準備できませんでした。保存してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here. Do you want to replace its version with this document?</source>
        <translation>「%1」はここで開いた後に別のプログラムによって上書きされました。そのバージョンをこのドキュメントで置き換えますか?</translation>
    </message>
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
        <translation>ページ番号またはページ範囲を入力します (例: 1,3,5,7-10)</translation>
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
        <translation>ページを分割</translation>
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
        <source>Delete the splitting line</source>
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
    <message>
        <source>Document Properties</source>
        <translation>文書のプロパティ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>PDF Producer</source>
        <translation>PDF 作成ツール</translation>
    </message>
    <message>
        <source>PDF Version</source>
        <translation>PDF バージョン</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Number of Pages</source>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>ページへ移動</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>枠線</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>線のスタイル</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>線の太さ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>カスタムの色</translation>
    </message>
    <message>
        <source>Go to a Page View</source>
        <translation>ページ表示へ移動</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>ページを選択</translation>
    </message>
    <message>
        <source>Open a Web Page</source>
        <translation>Web ページを開く</translation>
    </message>
    <message>
        <source>Enter the URL</source>
        <translation>URL を入力</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>ファイルのパス</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Scroll to select the page view</source>
        <translation>スクロールしてページ表示を選択</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Please enter the password to open</source>
        <translation>開くためのパスワードを入力してください</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Sticky Note</source>
        <translation>付箋</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>画像を置換</translation>
    </message>
    <message>
        <source>Save Image as</source>
        <translation>画像に名前を付けて保存</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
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
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>フォントの色</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>The attachment list is not available in this version.</source>
        <translation>このバージョンでは添付ファイルの一覧は利用できません。</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>しおり</translation>
    </message>
    <message>
        <source>Adding bookmarks is not available in this version.</source>
        <translation>このバージョンではしおりを追加できません。</translation>
    </message>
    <message>
        <source>This document has no bookmarks.</source>
        <translation>この文書にはしおりがありません。</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>The annotation list is not available in this version.</source>
        <translation>このバージョンでは注釈の一覧は利用できません。</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Organising pages is not available in this version.</source>
        <translation>このバージョンではページを整理できません。</translation>
    </message>
    <message>
        <source>Select an image or a text block in content editing to see its properties here. Editing them is not available in this version.</source>
        <translation>コンテンツ編集で画像またはテキストブロックを選択すると、ここにプロパティが表示されます。このバージョンではプロパティを編集できません。</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Page thumbnails are not available in this version.</source>
        <translation>このバージョンではページのサムネイルは利用できません。</translation>
    </message>
    <message>
        <source>Search with Google</source>
        <translation>Google で検索</translation>
    </message>
    <message>
        <source>Search with Baidu</source>
        <translation>Baidu で検索</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>しおりを追加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>しおりの名前を変更</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>しおりを削除</translation>
    </message>
    <message>
        <source>Clear All Bookmarks</source>
        <translation>すべてのしおりを消去</translation>
    </message>
    <message>
        <source>No bookmarks</source>
        <translation>しおりがありません</translation>
    </message>
    <message>
        <source>Bookmarks on the file will be listed here</source>
        <translation>ファイルのしおりがここに一覧表示されます</translation>
    </message>
    <message>
        <source>Add Sub-bookmark</source>
        <translation>子しおりを追加</translation>
    </message>
    <message>
        <source>Set Destination</source>
        <translation>移動先を設定</translation>
    </message>
    <message>
        <source>Expand All Bookmarks</source>
        <translation>すべてのしおりを展開</translation>
    </message>
    <message>
        <source>Collapse All Bookmarks</source>
        <translation>すべてのしおりを折りたたむ</translation>
    </message>
    <message>
        <source>Are you sure to clear all bookmarks?</source>
        <translation>すべてのしおりを消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure to set the current position as the bookmark destination?</source>
        <translation>現在の位置をしおりの移動先に設定してもよろしいですか？</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>PDF を編集</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Page Display</source>
        <translation>ページ表示</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>単一ページ表示</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>単一ページスクロール</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>見開きページ表示</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>見開きページスクロール</translation>
    </message>
    <message>
        <source>Separate Cover Page</source>
        <translation>表紙を分ける</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>リンクを追加</translation>
    </message>
    <message>
        <source>Exit Editing</source>
        <translation>編集を終了</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>リンクを編集</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <translation>リンクのアドレスをコピー</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>画像を編集</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>しおり</translation>
    </message>
    <message>
        <source>Failed to open, unsupported file format.</source>
        <translation>開けませんでした。サポートされていないファイル形式です。</translation>
    </message>
    <message>
        <source>The size of the attachment cannot exceed %1.</source>
        <translation>添付ファイルのサイズは %1 を超えることはできません。</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>Open Link:</source>
        <translation>リンクを開く:</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>ファイルを開く:</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot; before closing?</source>
        <translation>閉じる前に「%1」への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them</source>
        <translation>保存しないと変更は失われます</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>The changes were saved, but the document could not be opened again. Close this tab and open the file again.</source>
        <translation>変更は保存されましたが、文書を再び開けませんでした。このタブを閉じてファイルを開き直してください。</translation>
    </message>
    <message>
        <source>The file is read-only or in use by another application. Please save as a new copy to keep the changes.</source>
        <translation>ファイルは読み取り専用か、別のアプリケーションで使用中です。変更を残すには新しいコピーとして保存してください。</translation>
    </message>
    <message>
        <source>Please save your changes before printing.</source>
        <translation>印刷する前に変更を保存してください。</translation>
    </message>
    <message>
        <source>Please save your changes first: this tool works on the saved file.</source>
        <translation>先に変更を保存してください。このツールは保存済みのファイルを処理します。</translation>
    </message>
    <message>
        <source>Printing is not available in this version.</source>
        <translation>このバージョンでは印刷できません。</translation>
    </message>
    <message>
        <source>The document is trying to open &quot;%1&quot;. Do you allow this action?</source>
        <translation>文書が「%1」を開こうとしています。許可しますか?</translation>
    </message>
    <message>
        <source>Don&apos;t Open</source>
        <translation>開かない</translation>
    </message>
    <message>
        <source>Only web and mail links can be opened from a document.</source>
        <translation>文書から開けるのは Web リンクとメールリンクだけです。</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>リンクを開けませんでした</translation>
    </message>
    <message>
        <source>Printing is not available: its library could not be loaded.</source>
        <translation>印刷できません: 印刷ライブラリを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file you are trying to open doesn&apos;t exist.</source>
        <translation>開こうとしているファイルは存在しません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or script and cannot be opened from a document.</source>
        <translation>「%1」はプログラムまたはスクリプトのため、文書から開くことはできません。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; you&apos;re trying to open might contain programs, marcos, or viruses that could potentially harm your computer. Open the file only if you are sure it&apos;s safe.</source>
        <translation>開こうとしているファイル「%1」には、コンピューターに害を与えるプログラム、マクロ、ウイルスが含まれている可能性があります。安全であると確信できる場合にのみ開いてください。</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>画像ファイル (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Collaspe the left panel. To expand, move the mouse to the left and click the expansion button.</source>
        <translation>左パネルを折りたたみます。展開するには、マウスを左に移動して展開ボタンをクリックします。</translation>
    </message>
    <message>
        <source>Display the left panel</source>
        <translation>左パネルを表示</translation>
    </message>
    <message>
        <source>Collaspe the right panel. To expand, move the mouse to the right and click the expansion button.</source>
        <translation>右パネルを折りたたみます。展開するには、マウスを右に移動して展開ボタンをクリックします。</translation>
    </message>
    <message>
        <source>Display the right panel</source>
        <translation>右パネルを表示</translation>
    </message>
    <message>
        <source>Page View</source>
        <translation>ページ表示</translation>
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
        <source>Please enter the permission password</source>
        <translation>権限パスワードを入力してください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by password</source>
        <translation>「%1」はパスワードで保護されています</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>Connected Lines</source>
        <translation>連結線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Rotate View</source>
        <translation>表示を回転</translation>
    </message>
    <message>
        <source>Full-screen Read Mode</source>
        <translation>全画面閲覧モード</translation>
    </message>
    <message>
        <source>Press %1 to exit Full-screen Read Mode</source>
        <translation>%1 を押すと全画面閲覧モードを終了します</translation>
    </message>
    <message>
        <source>Area Highlight</source>
        <translation>領域ハイライト</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>波線</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>鉛筆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>タイプライター</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>Show or hide all annotations in the PDF</source>
        <translation>PDF のすべての注釈を表示または非表示</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手のひら</translation>
    </message>
    <message>
        <source>Minimize Toolbar</source>
        <translation>ツールバーを最小化</translation>
    </message>
    <message>
        <source>Expand the bottom panel</source>
        <translation>下部パネルを展開</translation>
    </message>
    <message>
        <source>Rotate View Right</source>
        <translation>表示を右に回転</translation>
    </message>
    <message>
        <source>Rotate View Left</source>
        <translation>表示を左に回転</translation>
    </message>
    <message>
        <source>This is a scanned PDF and cannot be searched or edited</source>
        <translation>これはスキャンされた PDF のため、検索や編集はできません</translation>
    </message>
    <message>
        <source>The document is protected by password, enter the permission password to enable editing.</source>
        <translation>文書はパスワードで保護されています。編集を有効にするには権限パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Enable Editing</source>
        <translation>編集を有効にする</translation>
    </message>
    <message>
        <source>Enter page number</source>
        <translation>ページ番号を入力</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the left</source>
        <translation>PDF ページを左に 90 度回転</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the right</source>
        <translation>PDF ページを右に 90 度回転</translation>
    </message>
    <message>
        <source>Remove pages from the PDF</source>
        <translation>PDF からページを削除</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Insert a blank PDF page into the current document</source>
        <translation>現在の文書に空白の PDF ページを挿入</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Split a PDF file into multiple PDFs or divide a PDF page into several parts.</source>
        <translation>PDF ファイルを複数の PDF に分割するか、PDF ページをいくつかの部分に分けます。</translation>
    </message>
    <message>
        <source>Resize the page of your PDF</source>
        <translation>PDF のページサイズを変更</translation>
    </message>
    <message>
        <source>Reverse Pages</source>
        <translation>ページを逆順にする</translation>
    </message>
    <message>
        <source>Reverse the order of the pages in your PDF</source>
        <translation>PDF のページの順序を逆にする</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Combine multiple PDF files into a single PDF in your desired order.</source>
        <translation>複数の PDF ファイルを任意の順序で 1 つの PDF に結合します。</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>PDF を分割</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Set a password on your PDF to prevent unauthorized access</source>
        <translation>PDF にパスワードを設定して不正なアクセスを防ぎます</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>復号</translation>
    </message>
    <message>
        <source>Remove the password from the current PDF</source>
        <translation>現在の PDF からパスワードを削除</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF</source>
        <translation>PDF のテキスト、画像、リンクを編集</translation>
    </message>
    <message>
        <source>Insert a text box into your current PDF</source>
        <translation>現在の PDF にテキストボックスを挿入</translation>
    </message>
    <message>
        <source>Insert an image into your current PDF</source>
        <translation>現在の PDF に画像を挿入</translation>
    </message>
    <message>
        <source>Add or delete all links in your PDF</source>
        <translation>PDF のリンクを追加またはすべて削除</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Reduce the size of your PDF document without losing quality.</source>
        <translation>品質を落とさずに PDF 文書のサイズを小さくします。</translation>
    </message>
    <message>
        <source>Delete All Links</source>
        <translation>すべてのリンクを削除</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>すべて編集</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>テキストを編集</translation>
    </message>
    <message>
        <source>Edit Links</source>
        <translation>リンクを編集</translation>
    </message>
    <message>
        <source>Exit Editing Mode</source>
        <translation>編集モードを終了</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>Word へ</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>Excel へ</translation>
    </message>
    <message>
        <source>To Powerpoint</source>
        <translation>PowerPoint へ</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>画像へ</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office から PDF へ</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>画像から PDF へ</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <source>Are you sure to delete all links in this PDF file?</source>
        <translation>この PDF ファイルのすべてのリンクを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Permission denied for text copy</source>
        <translation>テキストをコピーする権限がありません</translation>
    </message>
    <!-- Rename, encrypt and remove-password dialogs and commands. -->
    <message>
        <source>Rename File</source>
        <translation>ファイル名の変更</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>ファイル名を空にすることはできません</translation>
    </message>
    <message>
        <source>The file name already exists</source>
        <translation>このファイル名は既に存在します</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>無効なファイル名です</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>名前を変更できませんでした。ファイルが開いているか、使用中か、破損している可能性があります</translation>
    </message>
    <message>
        <source>Please enter the password of "%1" to decrypt</source>
        <translation>復号するには「%1」のパスワードを入力してください</translation>
    </message>
    <message>
        <source>Don't have the permission password?</source>
        <translation>権限パスワードをお持ちでないですか？</translation>
    </message>
    <message>
        <source>Are you sure to remove the password of "%1"?</source>
        <translation>「%1」のパスワードを削除しますか？</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>After clicking the %1 button, a copy file will be create to remove the password</source>
        <translation>%1 ボタンをクリックすると、パスワードのないファイルのコピーが作成されます</translation>
    </message>
    <message>
        <source>I have the permission password</source>
        <translation>権限パスワードを持っています</translation>
    </message>
    <message>
        <source>Printing is not allowed</source>
        <translation>印刷は許可されていません</translation>
    </message>
    <message>
        <source>Allowed: Low-resolution printing</source>
        <translation>許可：低解像度で印刷</translation>
    </message>
    <message>
        <source>Allowed: High-resolution printing</source>
        <translation>許可：高解像度で印刷</translation>
    </message>
    <message>
        <source>No changes allowed</source>
        <translation>変更は許可されていません</translation>
    </message>
    <message>
        <source>Allowed: Insert, delete and rotate pages</source>
        <translation>許可：ページの挿入、削除、回転</translation>
    </message>
    <message>
        <source>Allowed: Fill forms and sign signatures</source>
        <translation>許可：フォームへの入力と署名</translation>
    </message>
    <message>
        <source>Allowed: Annotate, fill forms, and sign signatures</source>
        <translation>許可：注釈、フォームへの入力と署名</translation>
    </message>
    <message>
        <source>Not Allowed: Extract pages</source>
        <translation>不許可：ページの抽出</translation>
    </message>
    <message>
        <source>Changes are allowed</source>
        <translation>変更を許可</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>開くためのパスワード</translation>
    </message>
    <message>
        <source>Permission Password</source>
        <translation>権限パスワード</translation>
    </message>
    <message>
        <source>Print Permissions</source>
        <translation>印刷の権限</translation>
    </message>
    <message>
        <source>Changes Permission</source>
        <translation>変更の権限</translation>
    </message>
    <message>
        <source>Allow copying text, images, and others</source>
        <translation>テキスト、画像などのコピーを許可</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>PDFを暗号化</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>The password must be 1-127 characters long</source>
        <translation>パスワードは1～127文字にしてください</translation>
    </message>
    <message>
        <source>The permission password must differ from the open password</source>
        <translation>権限パスワードは開くためのパスワードと異なる必要があります</translation>
    </message>
    <message>
        <source>The file may be open, occupied, or damaged</source>
        <translation>ファイルが開いているか、使用中か、破損している可能性があります</translation>
    </message>
    <message>
        <source>The password of the file "%1" was removed!</source>
        <translation>ファイル「%1」のパスワードを削除しました！</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the encryption.</source>
        <translation>暗号化の前にこのファイルの変更を保存してください。</translation>
    </message>
    <message>
        <source>Failed to Encrypt</source>
        <translation>暗号化に失敗しました</translation>
    </message>
    <message>
        <source>Failed to Decrypt</source>
        <translation>復号に失敗しました</translation>
    </message>
    <message>
        <source>The copy needs a name of its own. Choose another file name.</source>
        <translation>コピーには独自の名前が必要です。別のファイル名を選択してください。</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the decryption.</source>
        <translation>復号の前にこのファイルの変更を保存してください。</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>空白ページを挿入</translation>
    </message>
    <message>
        <source>Please select at least 1 page to delete.</source>
        <translation>削除するページを 1 ページ以上選択してください。</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected pages from this file?</source>
        <translation>選択したページをこのファイルから削除しますか？</translation>
    </message>
    <message>
        <source>Please select at least 1 page to continue.</source>
        <translation>続行するには 1 ページ以上選択してください。</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆順</translation>
    </message>
    <message>
        <source>Are you sure to reverse all pages of this file?</source>
        <translation>このファイルのすべてのページを逆順にしますか？</translation>
    </message>
    <message>
        <source>Are you sure to reverse the selected pages of this file?</source>
        <translation>このファイルの選択したページを逆順にしますか？</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>画面から色を取得</translation>
    </message>
    <message>
        <source>The colour cannot be picked from the screen on this desktop.</source>
        <translation>このデスクトップでは画面から色を取得できません。</translation>
    </message>
    <message>
        <source>All Pages in Range</source>
        <translation>範囲内のすべてのページ</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>自動で中央揃え</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>自動回転</translation>
    </message>
    <message>
        <source>Back Sides Only</source>
        <translation>裏面のみ</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>綴じ方向</translation>
    </message>
    <message>
        <source>Booklet Subset</source>
        <translation>小冊子の面</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>小冊子</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>両面</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>センチメートル (cm)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>部単位で印刷</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>部数</translation>
    </message>
    <message>
        <source>Corrupt or problematic PDF file. Unable to print.</source>
        <translation>PDF ファイルが破損しているか問題があります。印刷できません。</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>現在のページ</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>現在の表示</translation>
    </message>
    <message>
        <source>Custom Scale</source>
        <translation>カスタム倍率</translation>
    </message>
    <message>
        <source>Even Pages in Range</source>
        <translation>範囲内の偶数ページ</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>合わせる</translation>
    </message>
    <message>
        <source>Flip on Long Edge</source>
        <translation>長辺とじ</translation>
    </message>
    <message>
        <source>Flip on Short Edge</source>
        <translation>短辺とじ</translation>
    </message>
    <message>
        <source>Front Sides Only</source>
        <translation>表面のみ</translation>
    </message>
    <message>
        <source>Horizontal (Left-Right-Top-Bottom)</source>
        <translation>横方向 (左から右、上から下)</translation>
    </message>
    <message>
        <source>Horizontal Reversed (Right-Left-Top-Bottom)</source>
        <translation>横方向・逆 (右から左、上から下)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>インチ (in)</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>ミリメートル (mm)</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>複数</translation>
    </message>
    <message>
        <source>No Printer Found</source>
        <translation>プリンターが見つかりません</translation>
    </message>
    <message>
        <source>Now printing:</source>
        <translation>印刷中:</translation>
    </message>
    <message>
        <source>Odd Pages in Range</source>
        <translation>範囲内の奇数ページ</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>ページの順序</translation>
    </message>
    <message>
        <source>Page Sizing &amp; Handling</source>
        <translation>ページサイズと処理</translation>
    </message>
    <message>
        <source>Pages Per Sheet</source>
        <translation>1 枚あたりのページ数</translation>
    </message>
    <message>
        <source>Pages to Print</source>
        <translation>印刷するページ</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Pixels (px)</source>
        <translation>ピクセル (px)</translation>
    </message>
    <message>
        <source>Please connect a printer or check your system settings to continue printing.</source>
        <translation>印刷を続けるには、プリンターを接続するか、システムの設定を確認してください。</translation>
    </message>
    <message>
        <source>Print Annotations</source>
        <translation>注釈を印刷</translation>
    </message>
    <message>
        <source>Print Page Border</source>
        <translation>ページの枠線を印刷</translation>
    </message>
    <message>
        <source>Print as Image</source>
        <translation>画像として印刷</translation>
    </message>
    <message>
        <source>Print in Grayscale(B&amp;&amp;W)</source>
        <translation>グレースケールで印刷 (白黒)</translation>
    </message>
    <message>
        <source>Print on Both Sides of Paper</source>
        <translation>用紙の両面に印刷</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>PDF ファイルに印刷</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>印刷エラー</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Set Margins</source>
        <translation>余白の設定</translation>
    </message>
    <message>
        <source>Shrink Oversized Pages</source>
        <translation>大きいページを縮小</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Vertical (Top-Bottom-Left-Right)</source>
        <translation>縦方向 (上から下、左から右)</translation>
    </message>
    <message>
        <source>Vertical Reversed (Top-Bottom-Right-Left)</source>
        <translation>縦方向・逆 (上から下、右から左)</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>このファイルは PDF 文書ではありません。</translation>
    </message>
    <message>
        <source>The file is damaged and could not be repaired.</source>
        <translation>ファイルが破損しており、修復できませんでした。</translation>
    </message>
    <message>
        <source>The file could not be read. Check that it still exists and that you may read it.</source>
        <translation>ファイルを読み取れませんでした。ファイルが存在し、読み取り権限があることを確認してください。</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF ファイル</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>JPG Image Files</source>
        <translation>JPG 画像ファイル</translation>
    </message>
    <message>
        <source>PNG Image Files</source>
        <translation>PNG 画像ファイル</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>名前を付けて画像を保存</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>画像を保存できませんでした。</translation>
    </message>
    <message>
        <source>Choose a folder you may write to and try again.</source>
        <translation>書き込み可能なフォルダーを選んで、もう一度お試しください。</translation>
    </message>
    <message>
        <source>To PPT</source>
        <translation>PPT へ</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; is not available in this version.</source>
        <translation>「%1」ツールはこのバージョンでは使用できません。</translation>
    </message>
    <message>
        <source>Enter the password again</source>
        <translation>パスワードをもう一度入力</translation>
    </message>
    <message>
        <source>The two passwords do not match. Type the same password twice.</source>
        <translation>2 つのパスワードが一致しません。同じパスワードを 2 回入力してください。</translation>
    </message>
    <message>
        <source>The password protection was applied and the document saved.</source>
        <translation>パスワード保護を適用し、文書を保存しました。</translation>
    </message>
    <message>
        <source>The password protection was removed and the document saved.</source>
        <translation>パスワード保護を解除し、文書を保存しました。</translation>
    </message>
    <message>
        <source>Zoom Out Thumbnails</source>
        <translation>サムネイルを縮小</translation>
    </message>
    <message>
        <source>Zoom In Thumbnails</source>
        <translation>サムネイルを拡大</translation>
    </message>
    <message>
        <source>No annotations</source>
        <translation>注釈はありません</translation>
    </message>
    <message>
        <source>Annotations on the file will be listed here</source>
        <translation>ファイルの注釈がここに一覧表示されます</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>添付ファイルを追加</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>添付ファイルを開く</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>添付ファイルを保存</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>添付ファイルを削除</translation>
    </message>
    <message>
        <source>Clear All Attachments</source>
        <translation>すべての添付ファイルを削除</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>添付ファイルはありません</translation>
    </message>
    <message>
        <source>The attachments on the file will be listed here</source>
        <translation>ファイルの添付ファイルがここに一覧表示されます</translation>
    </message>
    <message>
        <source>The attachment could not be saved to &quot;%1&quot;.</source>
        <translation>添付ファイルを「%1」に保存できませんでした。</translation>
    </message>
    <message>
        <source>The attachment list already contains a file named &quot;%1&quot;.</source>
        <translation>添付ファイルの一覧には「%1」という名前のファイルがすでにあります。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be attached.</source>
        <translation>ファイル「%1」を添付できませんでした。</translation>
    </message>
    <message>
        <source>Are you sure to clear all attachments on this file?</source>
        <translation>このファイルのすべての添付ファイルを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Please select an object first</source>
        <translation>最初にオブジェクトを選択してください</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>上付き</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>下付き</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>標準ビジネス</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>ここに署名</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動的</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>フォントサイズを大きく</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>フォントサイズを小さく</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>両端揃え</translation>
    </message>
    <message>
        <source>Decrease Indent</source>
        <translation>インデントを減らす</translation>
    </message>
    <message>
        <source>Increase Indent</source>
        <translation>インデントを増やす</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>行間</translation>
    </message>
    <message>
        <source>Paragraph Spacing</source>
        <translation>段落の間隔</translation>
    </message>
    <message>
        <source>Character Scale</source>
        <translation>文字の拡大率</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>文字間隔</translation>
    </message>
    <message>
        <source>The file turned out to be damaged after it was changed, and reading it again lost the changes. Nothing was saved; the file on disk is unchanged. Close the document without saving, open it again and make the changes once more.</source>
        <translation>ファイルは変更後に破損していることが判明し、再読み込みにより変更内容が失われました。何も保存されていません。ディスク上のファイルは変更されていません。保存せずに文書を閉じ、もう一度開いて変更をやり直してください。</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here, so this document can no longer be read from it. Nothing was saved; the file on disk is as the other program left it. Close the document without saving and open it again.</source>
        <translation>「%1」はここで開かれた後に別のプログラムによって上書きされたため、この文書をそのファイルから読み込めなくなりました。何も保存されていません。ディスク上のファイルは別のプログラムが書き込んだままです。保存せずに文書を閉じ、もう一度開いてください。</translation>
    </message>
    <message>
        <source>Another program has replaced &quot;%1&quot; since it was opened here. Do you want to replace it with this document?</source>
        <translation>「%1」はここで開かれた後に別のプログラムによって置き換えられました。この文書で置き換えますか?</translation>
    </message>
    <message>
        <source>The other program's version of the file will be lost.</source>
        <translation>別のプログラムによるファイルの内容は失われます。</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save the file. Nothing was saved, and the file on disk is unchanged. Free some space and save again, or save a copy on another disk.</source>
        <translation>ファイルを保存するための空き容量がディスクにありません。何も保存されておらず、ディスク上のファイルは変更されていません。空き容量を確保してもう一度保存するか、別のディスクにコピーを保存してください。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close it there first, or choose another name.</source>
        <translation>「%1」は別のタブで開かれています。先にそのタブで閉じるか、別の名前を選んでください。</translation>
    </message>
    <message>
        <source>This field is read-only</source>
        <translation>このフィールドは読み取り専用です</translation>
    </message>
    <message>
        <source>This text is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>このテキストはページのフォームオブジェクト内に描かれているため、その場で編集できません</translation>
    </message>
    <message>
        <source>Backspace at the start of a text block does not join it to the text before it</source>
        <translation>テキストブロックの先頭での Backspace は、前のテキストと結合しません</translation>
    </message>
    <message>
        <source>Delete at the end of a text block does not join it to the text after it</source>
        <translation>テキストブロックの末尾での Delete は、後ろのテキストと結合しません</translation>
    </message>
    <message>
        <source>Not joined: no other paragraph stands next to this one in its column</source>
        <translation>結合されません：この段落の段には隣り合う別の段落がありません</translation>
    </message>
    <message>
        <source>Not joined: wide space, a rule or other content lies between this paragraph and its neighbour in the column</source>
        <translation>結合されません：この段落と段内の隣の段落の間に広い空白、罫線、または他の内容があります</translation>
    </message>
    <message>
        <source>Not joined: a code listing and a paragraph of prose stay apart</source>
        <translation>結合されません：コードリストと本文の段落は別々のままです</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>結合されません：もう一方の段落はページのフォームオブジェクト内に描かれており、その場で編集できません</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph runs right to left and cannot be edited in place</source>
        <translation>結合されません：もう一方の段落は右から左へ書かれており、その場で編集できません</translation>
    </message>
    <message>
        <source>Not joined: the joined paragraph would run onto other content of the page</source>
        <translation>結合されません：結合した段落がページの他の内容に重なります</translation>
    </message>
    <message>
        <source>The text now covers other content of the page: shorten it or undo</source>
        <translation>テキストがページ上の他の内容に重なっています。短くするか、元に戻してください</translation>
    </message>
    <message>
        <source>This document has fields you can fill in</source>
        <translation>この文書には入力できるフィールドがあります</translation>
    </message>
    <message>
        <source>This document has fields you can fill in. Its scripts are not run: values they would calculate stay as saved.</source>
        <translation>この文書には入力できるフィールドがあります。文書のスクリプトは実行されません。スクリプトが計算する値は保存時のままです。</translation>
    </message>
    <message>
        <source>Highlight Fields</source>
        <translation>フィールドを強調表示</translation>
    </message>
    <message>
        <source>Shade the fields you can fill in</source>
        <translation>入力できるフィールドに色を付ける</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot;, which this document is read from. Its changes can no longer be copied for recovery; the last recovery copy, from before, is kept and offered at the next start.</source>
        <translation>このドキュメントの読み込み元である「%1」が別のプログラムによって上書きされました。変更を復元用にコピーできなくなりました。以前の最後の復元用コピーは保持され、次回の起動時に提示されます。</translation>
    </message>
    <message>
        <source>No recovery copy of &quot;%1&quot; could be written (the disk may be full, or its folder not writable). Until documents are saved, a crash loses their unsaved changes.</source>
        <translation>「%1」の復元用コピーを書き込めませんでした(ディスクがいっぱいか、フォルダーに書き込めない可能性があります)。ドキュメントを保存するまでは、クラッシュすると未保存の変更が失われます。</translation>
    </message>
    <message>
        <source>No font on this computer can write %1, so it was left out. Install a font that has these characters, then type them again.</source>
        <translation>このコンピューターには %1 を書けるフォントがないため、省略しました。これらの文字を含むフォントをインストールしてから、もう一度入力してください。</translation>
    </message>
    <message>
        <source>This text runs right to left: it cannot be edited in place.</source>
        <translation>このテキストは右から左へ書かれているため、その場で編集できません。</translation>
    </message>
</context>
</TS>
