<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QObject</name>
    <message>
        <source>The plugin cannot be installed: its file %1 is missing. Build the program again (./run.sh builds it) or reinstall it.</source>
        <translation>プラグインをインストールできません: ファイル %1 がありません。プログラムを再ビルドする（./run.sh でビルドされます）か、再インストールしてください。</translation>
    </message>
    <message>
        <source>Failed to open the following files</source>
        <translation>次のファイルを開けませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Drag &amp; drop files here or click to open</source>
        <translation>ここにファイルをドラッグ＆ドロップするか、クリックして開きます</translation>
    </message>
    <message>
        <source>Supports converting Word, Excel, and PowerPoint to PDF.</source>
        <translation>Word、Excel、PowerPoint から PDF への変換に対応しています。</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>最終更新日時</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Size (Before | After)</source>
        <translation>サイズ (前 | 後)</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>ページ範囲</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>圧縮レベル</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Less quality, high compression</source>
        <translation>画質は低め、圧縮率は高め</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Good quality, good compression</source>
        <translation>画質も圧縮率も良好</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High quality, less compression</source>
        <translation>画質は高め、圧縮率は低め</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>All Pages as One Image</source>
        <translation>全ページを 1 枚の画像に</translation>
    </message>
    <message>
        <source>Each Page as An Image</source>
        <translation>各ページを個別の画像に</translation>
    </message>
    <message>
        <source>Compressed (72 DPI)</source>
        <translation>圧縮 (72 DPI)</translation>
    </message>
    <message>
        <source>Standard (96 DPI)</source>
        <translation>標準 (96 DPI)</translation>
    </message>
    <message>
        <source>High (200 DPI)</source>
        <translation>高 (200 DPI)</translation>
    </message>
    <message>
        <source>HD (300 DPI)</source>
        <translation>HD (300 DPI)</translation>
    </message>
    <message>
        <source>Ultra HD (600 DPI)</source>
        <translation>超高画質 (600 DPI)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Same as source file</source>
        <translation>元ファイルと同じ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Converting, please wait...</source>
        <translation>変換しています。お待ちください...</translation>
    </message>
    <message>
        <source>Are you sure to clear the selected files?</source>
        <translation>選択したファイルを削除しますか?</translation>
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
        <source>Please select at least a file.</source>
        <translation>ファイルを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Please select at least 2 files to continue.</source>
        <translation>続行するにはファイルを 2 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Task in Progress</source>
        <translation>タスクを実行中</translation>
    </message>
    <message>
        <source>Your task isn't complete yet. Are you sure you want to cancel the process?</source>
        <translation>タスクはまだ完了していません。処理をキャンセルしますか?</translation>
    </message>
    <message>
        <source>Cancel Process</source>
        <translation>処理をキャンセル</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Welcome to %1 Converter</source>
        <translation>%1 コンバーターへようこそ</translation>
    </message>
    <message>
        <source>Batch process your PDFs for helping you work better and faster.</source>
        <translation>PDF を一括処理して、作業をより良く、より速く。</translation>
    </message>
    <message>
        <source>Convert from PDF</source>
        <translation>PDF から変換</translation>
    </message>
    <message>
        <source>Convert to PDF</source>
        <translation>PDF に変換</translation>
    </message>
    <message>
        <source>PDF Tools</source>
        <translation>PDF ツール</translation>
    </message>
    <message>
        <source>PDF to Word</source>
        <translation>PDF を Word に</translation>
    </message>
    <message>
        <source>PDF to Excel</source>
        <translation>PDF を Excel に</translation>
    </message>
    <message>
        <source>PDF to Powerpoint</source>
        <translation>PDF を PowerPoint に</translation>
    </message>
    <message>
        <source>PDF to Image</source>
        <translation>PDF を画像に</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office を PDF に</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>画像を PDF に</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>PDF を圧縮</translation>
    </message>
    <message>
        <source>Merge PDF</source>
        <translation>PDF を結合</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>PDF を分割</translation>
    </message>
    <message>
        <source>%1 images added</source>
        <translation>%1 枚の画像を追加済み</translation>
    </message>
    <message>
        <source>Are you sure to clear all images?</source>
        <translation>すべての画像を削除しますか?</translation>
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
        <source>Clear All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Each Image as A PDF</source>
        <translation>各画像を個別の PDF に</translation>
    </message>
    <message>
        <source>All Images as One PDF</source>
        <translation>全画像を 1 つの PDF に</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>ページサイズ</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>A4 Portrait</source>
        <translation>A4 縦</translation>
    </message>
    <message>
        <source>A4 Landscape</source>
        <translation>A4 横</translation>
    </message>
    <message>
        <source>The plugin is required for conversion. Please download and install it to ensure the converter works properly.</source>
        <translation>変換にはプラグインが必要です。コンバーターを正しく動作させるため、ダウンロードしてインストールしてください。</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>プラグインをインストール</translation>
    </message>
    <message>
        <source>The new version of the conversion plugin is available. Please update it to ensure the converter works properly.</source>
        <translation>変換プラグインの新しいバージョンがあります。コンバーターを正しく動作させるため、更新してください。</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>プラグインを更新</translation>
    </message>
    <message>
        <source>Downloading the plugin, please wait...</source>
        <translation>プラグインをダウンロードしています。お待ちください...</translation>
    </message>
    <message>
        <source>%1 Converter Plugin</source>
        <translation>%1 コンバーター プラグイン</translation>
    </message>
    <message>
        <source>The downloaded plugin could not be verified or unpacked. Your installed plugin was left as it was. Please try again.</source>
        <translation>ダウンロードしたプラグインを検証または展開できませんでした。インストール済みのプラグインは変更されていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to download, network error, please check your network connection.</source>
        <translation>ダウンロードに失敗しました。ネットワークエラーです。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Split by Pages Per File</source>
        <translation>ファイルごとのページ数で分割</translation>
    </message>
    <message>
        <source>Split by Number of Files</source>
        <translation>ファイル数で分割</translation>
    </message>
    <message>
        <source>pages per file</source>
        <translation>ページ/ファイル</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>eg. 1-2,3-6,21-110</source>
        <translation>例: 1-2,3-6,21-110</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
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
        <source>To PowerPoint</source>
        <translation>PowerPoint へ</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>画像へ</translation>
    </message>
    <message>
        <source>Your tasks are still in progress. Please wait for them to complete or cancel them before closing the window.</source>
        <translation>タスクはまだ実行中です。ウィンドウを閉じる前に、完了を待つかキャンセルしてください。</translation>
    </message>
    <message>
        <source>Download Not Finished</source>
        <translation>ダウンロードが完了していません</translation>
    </message>
    <message>
        <source>The plugin isn't fully downloaded yet. Are you sure to cancel it?</source>
        <translation>プラグインのダウンロードはまだ完了していません。キャンセルしますか?</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>キャンセルして閉じる</translation>
    </message>
    <message>
        <source>Continue Download</source>
        <translation>ダウンロードを続行</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>ファイル名を空にすることはできません</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>無効なファイル名です</translation>
    </message>
    <message>
        <source>First Added First</source>
        <translation>追加が早い順</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A から Z</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>小さい順</translation>
    </message>
    <message>
        <source>Last Added First</source>
        <translation>追加が新しい順</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Z to A</source>
        <translation>Z から A</translation>
    </message>
    <message>
        <source>Largest First</source>
        <translation>大きい順</translation>
    </message>
    <message>
        <source>No program on this system opened %1.</source>
        <translation>このシステムには %1 を開くプログラムがありませんでした。</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Choose a folder for the converted files.</source>
        <translation>変換したファイルの保存先フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>No pages were given to split by.</source>
        <translation>分割するページが指定されていません。</translation>
    </message>
    <message>
        <source>The converter could not be started.</source>
        <translation>変換ツールを起動できませんでした。</translation>
    </message>
    <message>
        <source>The converter stopped without saying why.</source>
        <translation>変換ツールが理由を示さずに停止しました。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to. Choose another folder.</source>
        <translation>フォルダー %1 に書き込めません。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>フォルダー %1 は存在せず、作成することもできません。</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>次のファイルは変換されませんでした:</translation>
    </message>
    <message>
        <source>This tool cannot convert this file.</source>
        <translation>このツールではこのファイルを変換できません。</translation>
    </message>
</context>
</TS>
