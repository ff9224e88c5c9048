<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to open the folder</source>
        <translation>フォルダーを開けませんでした</translation>
    </message>
    <message>
        <source>The file is in %1</source>
        <translation>ファイルの場所: %1</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>メッセージセンター</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>言語オプション</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Not Interested</source>
        <translation>興味がない</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>* Enter your email address</source>
        <translation>* メールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Write down your comments, suggestions, and questions here...</source>
        <translation>ご意見、ご提案、ご質問をここに入力してください...</translation>
    </message>
    <message>
        <source>Attach Log Files</source>
        <translation>ログファイルを添付</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>送信中</translation>
    </message>
    <message>
        <source>Submission successful!</source>
        <translation>送信しました！</translation>
    </message>
    <message>
        <source>We'll be in touch soon. %1</source>
        <translation>近日中にご連絡いたします。%1</translation>
    </message>
    <message>
        <source>Submit another?</source>
        <translation>続けて送信しますか？</translation>
    </message>
    <message>
        <source>Submission failed!</source>
        <translation>送信に失敗しました！</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>もう一度お試しください</translation>
    </message>
    <message>
        <source>Network error, %1 later</source>
        <translation>ネットワークエラーです。後で%1</translation>
    </message>
    <message>
        <source>Something went wrong, please %1</source>
        <translation>問題が発生しました。%1</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build: it has no mail account configured.</source>
        <translation>このビルドではフィードバックを送信できません。メールアカウントが設定されていません。</translation>
    </message>
    <message>
        <source>Please detail any issues you may have encountered. This will assist in accelerating the problem-solving process.</source>
        <translation>発生した問題をできるだけ詳しくお書きください。問題の早期解決に役立ちます。</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>メッセージはありません</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>このビルドからはフィードバックを送信できません。</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>%1 をご利用いただきありがとうございます。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>アップデートを確認しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>最新バージョンを使用しています</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>確認に失敗しました。ネットワークを確認してください</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>注：%1から最新バージョンをダウンロードすることもできます</translation>
    </message>
    <message>
        <source>here</source>
        <translation>こちら</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>プログラムを終了</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>アップデートに失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>このビルドにはアップデートサービスが設定されていないため、ここではアップデートを確認できません。</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>アップデートをダウンロードして検証しました。そのフォルダーを開きました。パッケージをインストールしてから %1 を再起動してください。</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>このアップデートは検証できないため、ダウンロードしませんでした。Web サイトからダウンロードしてください。</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>ダウンロードしたアップデートは公開されたパッケージと一致しなかったため、削除しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>The update was downloaded and verified, but its folder could not be opened. The package is in %1: install it, then start %2 again.</source>
        <translation>アップデートはダウンロードされ検証されましたが、そのフォルダーを開けませんでした。パッケージは %1 にあります。インストールしてから %2 を再起動してください。</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch soon, but the log files could not be attached. %1</source>
        <translation>近日中にご連絡いたしますが、ログファイルを添付できませんでした。%1</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>ダウンロードページを開けませんでした。</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>リンクを開けませんでした</translation>
    </message>
</context>
</TS>
