<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MainView</name>
    <message>
        <source>These files could not be opened:</source>
        <translation>次のファイルを開けませんでした:</translation>
    </message>
    <message>
        <source>Startup Page</source>
        <translation>スタートページ</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF を開く</translation>
    </message>
    <message>
        <source>Open Tabs</source>
        <translation>開いているタブ</translation>
    </message>
    <message>
        <source>Do you want to close all tabs or the current tab?</source>
        <translation>すべてのタブを閉じますか? それとも現在のタブだけを閉じますか?</translation>
    </message>
    <message>
        <source>Always close all tabs</source>
        <translation>常にすべてのタブを閉じる</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>現在のタブを閉じる</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>すべてのタブを閉じる</translation>
    </message>
    <message>
        <source>Do you want to set %1 as your default PDF viewer?</source>
        <translation>%1 を既定の PDF ビューアーに設定しますか?</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Shortcut already exists.</source>
        <translation>ショートカットは既に存在します。</translation>
    </message>
    <message>
        <source>Shortcut successfully created!</source>
        <translation>ショートカットを作成しました。</translation>
    </message>
    <message>
        <source>Failed to create shortcuts.</source>
        <translation>ショートカットを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>ファイルが移動、破損、または削除された可能性があります。</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>サポートされていないファイル形式です。</translation>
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
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist. It might have been moved or deleted.</source>
        <translation>ファイル「%1」が存在しません。移動または削除された可能性があります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file on this computer. Only local files can be opened.</source>
        <translation>「%1」はこのコンピューター上のファイルではありません。開けるのはローカル ファイルだけです。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Two Steps to Set %1 as the Default PDF Viewer</source>
        <translation>2 つの手順で %1 を既定の PDF ビューアーに設定</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>手順 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>手順 2</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>既定に設定</translation>
    </message>
    <message>
        <source>Click %1 below, and %2 becomes the program that opens PDF files.</source>
        <translation>下の %1 をクリックすると、%2 が PDF ファイルを開くプログラムになります。</translation>
    </message>
    <message>
        <source>If PDF files still open elsewhere, right-click one in your file manager, choose %1, select %2 and click %3.</source>
        <translation>PDF ファイルが別のプログラムで開かれる場合は、ファイルマネージャーでファイルを右クリックし、%1 を選んで %2 を選択し、%3 をクリックしてください。</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>別のアプリケーションで開く</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open Recents</source>
        <translation>最近使ったファイルを開く</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF を作成</translation>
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
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>文書のプロパティ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>新しいウィンドウで開く</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>他のタブを閉じる</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>すべてのタブを閉じる</translation>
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
    <message>
        <source>Create Desktop Shortcut</source>
        <translation>デスクトップにショートカットを作成</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Support Center</source>
        <translation>サポートセンター</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>%1 could not be set as the default PDF viewer</source>
        <translation>%1 を既定の PDF ビューアーに設定できませんでした</translation>
    </message>
    <message>
        <source>The desktop did not accept the change. In your file manager, right-click a PDF file, choose %1 and select %2.</source>
        <translation>デスクトップが変更を受け付けませんでした。ファイルマネージャーで PDF ファイルを右クリックし、[%1] を選んで %2 を選択してください。</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>リンクを開けませんでした</translation>
    </message>
    <message>
        <source>Reset Form</source>
        <translation>フォームをリセット</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 (new document)</source>
        <translation>%1（新規文書）</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in %1 documents.</source>
        <translation>Korvan は %1 個のドキュメントに未保存の変更がある状態で終了しました。</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in one document.</source>
        <translation>Korvan は 1 つのドキュメントに未保存の変更がある状態で終了しました。</translation>
    </message>
    <message>
        <source>Choose Each</source>
        <translation>個別に選択</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of this document?</source>
        <translation>このドキュメントの未保存の変更を復元しますか?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved or deleted after Korvan was closed. Its unsaved changes are restored as a new document: saving it asks where to keep it.</source>
        <translation>「%1」は Korvan の終了後に移動または削除されました。未保存の変更は新しいドキュメントとして復元されます。保存時に保存先を尋ねます。</translation>
    </message>
    <message>
        <source>The unsaved changes of &quot;%1&quot; could not be restored.</source>
        <translation>「%1」の未保存の変更を復元できませんでした。</translation>
    </message>
</context>
</TS>
