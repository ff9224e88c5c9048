<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to open the folder</source>
        <translation>无法打开文件夹</translation>
    </message>
    <message>
        <source>The file is in %1</source>
        <translation>该文件位于 %1</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>消息中心</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>语言选项</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Not Interested</source>
        <translation>不感兴趣</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮箱</translation>
    </message>
    <message>
        <source>* Enter your email address</source>
        <translation>* 请输入您的电子邮箱地址</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Write down your comments, suggestions, and questions here...</source>
        <translation>请在此写下您的意见、建议和问题...</translation>
    </message>
    <message>
        <source>Attach Log Files</source>
        <translation>附加日志文件</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>正在提交</translation>
    </message>
    <message>
        <source>Submission successful!</source>
        <translation>提交成功！</translation>
    </message>
    <message>
        <source>We'll be in touch soon. %1</source>
        <translation>我们会尽快与您联系。%1</translation>
    </message>
    <message>
        <source>Submit another?</source>
        <translation>再提交一条？</translation>
    </message>
    <message>
        <source>Submission failed!</source>
        <translation>提交失败！</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Network error, %1 later</source>
        <translation>网络错误，请稍后%1</translation>
    </message>
    <message>
        <source>Something went wrong, please %1</source>
        <translation>出现问题，请%1</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build: it has no mail account configured.</source>
        <translation>此版本无法发送反馈：未配置邮件帐户。</translation>
    </message>
    <message>
        <source>Please detail any issues you may have encountered. This will assist in accelerating the problem-solving process.</source>
        <translation>请详细描述您遇到的问题，这将有助于我们更快地解决问题。</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>没有消息</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>此版本无法发送反馈。</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>感谢您使用 %1。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>正在检查更新，请稍候...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>您当前运行的已是最新版本</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>检测失败，请检查您的网络</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>提示：您也可以访问%1下载最新版本</translation>
    </message>
    <message>
        <source>here</source>
        <translation>这里</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>更新失败，请重试</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>此版本未配置更新服务，因此无法在此检查更新。</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>更新已下载并通过校验。其所在文件夹现已打开：请安装该软件包，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>无法校验此更新，因此未下载。请从官网下载。</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>下载的更新与发布的软件包不一致，已被删除。请重试。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>全部标为已读</translation>
    </message>
    <message>
        <source>The update was downloaded and verified, but its folder could not be opened. The package is in %1: install it, then start %2 again.</source>
        <translation>更新已下载并通过验证，但无法打开其所在文件夹。安装包位于 %1：请安装后重新启动 %2。</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch soon, but the log files could not be attached. %1</source>
        <translation>我们会尽快与您联系，但日志文件未能附上。%1</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>无法打开下载页面。</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>无法打开该链接</translation>
    </message>
</context>
</TS>
