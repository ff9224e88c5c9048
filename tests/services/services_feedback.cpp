/*
 * Drives the feedback dialog through its widgets and checks both what it shows and what an SMTP
 * peer on this machine received. A click on submit starts a send that ends in the result row, and
 * the tests wait for that with the event loop running. The received mail is then taken apart by a
 * small MIME reader and compared part by part. The peer, the application values and the captured
 * log output are shared by the tests, so init puts the settings back before each one and mails are
 * counted from a number taken at the start of the test.
 */
#include "kvtest.h"
#include "localsmtpserver.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cclearedit.h>
#include <cfeedbackprivate.h>
#include <cfileutils.h>
#include <oxapplication.h>
#include <uifeedback.h>
#include <zipmanager.h>

namespace {

const char kPassword[] = "pw-Secret-8841";
const char kSender[] = "feedback@korvan.test";

// One part of a received message, decoded.
struct Part
{
    QHash<QByteArray, QByteArray> headers; // names in lower case, folded lines joined
    QByteArray content;
};

QHash<QByteArray, QByteArray> ParseHeaders(const QByteArray& head)
{
    // A name that occurs twice keeps its last value, because insert replaces. "Subject: a"
    // followed by the folded line " b" gives subject = "a b".
    QHash<QByteArray, QByteArray> headers;
    QByteArray last;
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray clean = line.endsWith('\r') ? line.chopped(1) : line;
        // A folded line continues the header named in last; before the first header there is
        // nothing to continue, and the line is judged like an ordinary one.
        if ((clean.startsWith(' ') || clean.startsWith('\t')) && !last.isEmpty()) {
            headers[last] += ' ' + clean.trimmed();
            continue;
        }
        const int colon = clean.indexOf(':');
        // Lines without a colon, or with nothing before it, are no headers. They leave last alone,
        // so a folded line after them still joins the header before.
        if (colon <= 0)
            continue;
        last = clean.left(colon).trimmed().toLower();
        headers.insert(last, clean.mid(colon + 1).trimmed());
    }
    return headers;
}

QByteArray DecodeQuotedPrintable(QByteArray text)
{
    // Soft line breaks go first; otherwise the loop would take the CR LF after the '=' for two hex
    // digits.
    text.replace("=\r\n", "");
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        // "a=3Db" becomes "a=b". An '=' with fewer than two characters after it is copied as it
        // stands.
        if (text.at(i) == '=' && i + 2 < text.size()) {
            out += char(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// Splits a multipart message into its decoded parts; answers the top headers in top.
QList<Part> ParseMail(const QByteArray& data, QHash<QByteArray, QByteArray>* top)
{
    // The first empty line ends the top headers. The 4 added below steps over its CR LF CR LF.
    const int split = data.indexOf("\r\n\r\n");
    *top = ParseHeaders(data.left(split));
    // The boundary may stand with or without quotes; the capture ends at a quote or a semicolon.
    const QRegularExpression boundaryRule(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const QString boundary = boundaryRule.match(QString::fromLatin1(top->value("content-type"))).captured(1);
    QList<Part> parts;
    // A message that is not multipart gives an empty list, though top is already filled. A test
    // that expects one part therefore also expects the mailer to use a multipart form for a mail
    // with text only.
    if (boundary.isEmpty())
        return parts;
    const QList<QByteArray> chunks = data.mid(split + 4).split('\n');
    QByteArray current;
    bool inside = false;
    // Turns the lines gathered since the last marker into a part. Text before the first marker is
    // dropped, because inside is still false then.
    auto flush = [&] {
        if (!inside)
            return;
        const int end = current.indexOf("\r\n\r\n");
        Part part;
        part.headers = ParseHeaders(current.left(end));
        QByteArray body = current.mid(end + 4);
        // The line break before a marker belongs to the marker, not to the part, so exactly one is
        // taken off. A text that itself ends in a line break keeps that one.
        if (body.endsWith("\r\n"))
            body.chop(2);
        const QByteArray encoding = part.headers.value("content-transfer-encoding").toLower();
        part.content = encoding == "base64"             ? QByteArray::fromBase64(body)
                       : encoding == "quoted-printable" ? DecodeQuotedPrintable(body)
                                                        : body;
        parts.append(part);
    };
    const QByteArray marker = "--" + boundary.toLatin1();
    for (const QByteArray& raw : chunks) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        // Both forms of the marker close the part being gathered, but only the plain one starts
        // another. After the closing form inside is false, so whatever follows it is ignored. A
        // part is added only at a marker, so a message cut off before its closing marker loses the
        // last part.
        if (line == marker || line == marker + "--") {
            flush();
            current.clear();
            inside = line == marker;
            continue;
        }
        // The split took the line feeds away and the line above the CR; both are put back, since
        // flush looks for CR LF CR LF.
        current += line + "\r\n";
    }
    return parts;
}

bool MapsHold(const char* name)
{
    // On Linux this file lists what is mapped into the process, shared libraries with their paths,
    // so part of a library's file name is enough to find it. An unreadable file answers false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// Grows over the whole run and is never cleared, so a search in it covers the earlier tests as
// well.
QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_messages << message;
    // Passing the message on keeps the output that the handler installed before would give.
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

// The Feedback dialog and its mailer against a local SMTP peer speaking TLS with a login.
class ServicesFeedback : public QObject
{
    Q_OBJECT
    OxApplication* App() { return OxApplication::getInstance(); }
    // Created once in initTestCase and owned by this object. Its counters run on from test to
    // test, hence the comparisons with before + 1.
    LocalSmtpServer* m_peer = nullptr;

    QStackedWidget* Bottom(UIFeedback& dialog) { return dialog.findChild<QStackedWidget*>(); }
    QPushButton* Submit(UIFeedback& dialog)
    {
        return dialog.findChild<QPushButton*>(QStringLiteral("button_ok"));
    }
    QCheckBox* LogBox(UIFeedback& dialog) { return dialog.findChild<QCheckBox*>(QStringLiteral("chk_log")); }
    QPlainTextEdit* Description(UIFeedback& dialog) { return dialog.findChild<QPlainTextEdit*>(); }
    QLabel* ResultText(UIFeedback& dialog) { return dialog.findChild<QLabel*>(QStringLiteral("label_text")); }
    QLabel* ResultTitle(UIFeedback& dialog)
    {
        return Bottom(dialog)
            ->widget(UIFeedback::kResultRow)
            ->findChild<QLabel*>(QStringLiteral("label_normal"));
    }
    QString LogDir() { return CFeedbackPrivate::LogDirPath(); }
    // The archive lies in the log folder itself, so emptying that folder also removes an archive
    // left by an earlier test.
    QString Archive() { return LogDir() + QStringLiteral("/log.zip"); }

    void WriteLogs()
    {
        QDir(LogDir()).removeRecursively();
        QDir().mkpath(LogDir());
        QVERIFY(
            OxBase::CFileUtils::WriteFileData(LogDir() + QStringLiteral("/korvan.log"), "first log line\n"));
        QVERIFY(OxBase::CFileUtils::WriteFileData(LogDir() + QStringLiteral("/render.log"), "second log\n"));
        // A file with another ending, to show that only the .log files are packed.
        QVERIFY(OxBase::CFileUtils::WriteFileData(LogDir() + QStringLiteral("/notes.txt"), "not a log\n"));
    }

private slots:
    void initTestCase()
    {
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        App()->SetCurrentLanguage(QStringLiteral("English"));
        // The peer must exist before the first init, which reads its port.
        m_peer = new LocalSmtpServer(this);
        QVERIFY(m_peer->IsReady());
        m_peer->SetAccount(QString::fromLatin1(kSender), QString::fromLatin1(kPassword));
        CFeedbackPrivate::SetOnlineCheck([] { return true; });
        // The handler in force until now is kept, both for Capture to call and for cleanupTestCase
        // to restore.
        g_previous = qInstallMessageHandler(Capture);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previous);
        CFeedbackPrivate::SetOnlineCheck({});
    }

    void init()
    {
        // Runs before every test and every data row, and sets again whatever a test may have
        // changed: emptied account values, a refused login, a delay, the online check and the log
        // files. That is why the tests leave those changes behind. The Title value is not among
        // them, so a test that changes it must restore it itself.
        App()->SetAppValue(QStringLiteral("MailServer"), QStringLiteral("127.0.0.1"));
        App()->SetAppValue(QStringLiteral("MailPort"), QString::number(m_peer->serverPort()));
        App()->SetAppValue(QStringLiteral("MailSender"), QString::fromLatin1(kSender));
        App()->SetAppValue(QStringLiteral("MailPassword"), QString::fromLatin1(kPassword));
        App()->SetAppValue(QStringLiteral("MailCaFile"), LocalSmtpServer::CertificatePath());
        // Two addresses split at the semicolon; the tests that count recipients rely on there
        // being two.
        App()->SetAppValue(QStringLiteral("ReceiveEmail"), QStringLiteral("one@korvan.test;two@korvan.test"));
        m_peer->SetRefuseLogin(false);
        m_peer->SetAcceptDelay(0);
        CFeedbackPrivate::SetOnlineCheck([] { return true; });
        WriteLogs();
    }

    // The whole road: one mail to both recipients with the five body lines and the zipped logs;
    // the mail library is opened only now; the archive is gone afterwards.
    void mailReachesBothRecipientsWithBodyAndLogs()
    {
        // Holds only while nothing in this process has sent a mail yet. Tests run in the order of
        // their declaration, so this one must stay ahead of the others that send.
        QVERIFY2(!MapsHold("libSmtpMime"), "the mail library is loaded before the first send");
        QVERIFY2(!MapsHold("libcurl"), "libcurl is loaded before the first send");
        const int before = m_peer->Mails().size();
        UIFeedback dialog;
        // The blanks around the address are deliberate: the mail body and the kept field are both
        // expected to show it exactly as typed.
        dialog.SetEmail(QStringLiteral(" user@example.com "));
        Description(dialog)->setPlainText(QStringLiteral("It crashes when saving"));
        QVERIFY(LogBox(dialog)->isChecked());
        QCOMPARE(Bottom(dialog)->currentIndex(), int(UIFeedback::kSubmitRow));
        Submit(dialog)->click();
        // The wait keeps the event loop running, which the result needs to reach the dialog. It
        // also returns as soon as the row changes, so the long limit costs time only in a failure.
        QTRY_COMPARE_WITH_TIMEOUT(Bottom(dialog)->currentIndex(), int(UIFeedback::kResultRow), 60000);
        QCOMPARE(ResultTitle(dialog)->text(), QStringLiteral("Submission successful!"));
        QVERIFY(ResultText(dialog)->text().contains(QStringLiteral("href = More>Submit another?")));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_icon"))->property("success").toBool(), true);
        QVERIFY(MapsHold("libSmtpMime"));
        QVERIFY(!QFile::exists(Archive()));

        QCOMPARE(m_peer->Mails().size(), before + 1);
        const LocalSmtpServer::Mail mail = m_peer->Mails().last();
        QCOMPARE(mail.authMethod, QStringLiteral("LOGIN"));
        QCOMPARE(mail.login, QString::fromLatin1(kSender));
        QCOMPARE(mail.from, QString::fromLatin1(kSender));
        QCOMPARE(mail.recipients, (QStringList{"one@korvan.test", "two@korvan.test"}));

        QHash<QByteArray, QByteArray> top;
        const QList<Part> parts = ParseMail(mail.data, &top);
        QCOMPARE(top.value("subject"), QByteArray("Korvan for Win Feedback"));
        // The display name is the part of the address before the @ followed by a time stamp, as in
        // "one-2030-05-06 07:08:09" before the '<'. Only the form is checked, since the time
        // differs in each run.
        const QRegularExpression named(
            QStringLiteral("\"(one|two|feedback)-\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\" <"));
        const QString to = QString::fromUtf8(top.value("to"));
        QVERIFY2(to.contains(QStringLiteral("<one@korvan.test>")) &&
                     to.contains(QStringLiteral("<two@korvan.test>")),
                 qPrintable(to));
        // One match for each recipient; the sender's name has the same form and is checked next.
        QCOMPARE(to.count(named), 2);
        QVERIFY(QString::fromUtf8(top.value("from")).contains(named));
        QCOMPARE(parts.size(), 2);

        QVERIFY(parts.at(0).headers.value("content-type").startsWith("text/plain"));
        // The versions are read from the application instead of being written out, so the
        // comparison holds on every machine.
        const QString app = App()->GetAppValue(QStringLiteral("AppVersion"));
        const QString system = App()->GetAppValue(QStringLiteral("SysVersion"));
        QCOMPARE(
            QString::fromUtf8(parts.at(0).content),
            QStringLiteral("User Email:  user@example.com \r\nProduct Version: %1\r\nSystem Version: %2\r\n"
                           "Remark: \r\nContent: It crashes when saving\r\n")
                .arg(app, system));

        QVERIFY(parts.at(1).headers.value("content-disposition").contains("log.zip"));
        QTemporaryDir unpacked;
        // The received archive is saved beside the folder it is unpacked into, not inside it, so
        // the listing below shows only what was packed.
        const QString zip = unpacked.filePath(QStringLiteral("got.zip"));
        QFile out(zip);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(parts.at(1).content);
        // Closing writes out the buffered bytes; the unpacking opens the file by its path and
        // needs all of them.
        out.close();
        QVERIFY(OxBase::ZipManager::UnzipFile(zip, unpacked.filePath(QStringLiteral("logs"))));
        QDir logs(unpacked.filePath(QStringLiteral("logs")));
        // notes.txt is missing here although WriteLogs put it in the same folder.
        QCOMPARE(logs.entryList(QDir::Files, QDir::Name), (QStringList{"korvan.log", "render.log"}));
        QCOMPARE(OxBase::CFileUtils::ReadFileData(logs.filePath(QStringLiteral("korvan.log"))),
                 QStringLiteral("first log line\n"));

        // The credentials never reach the log.
        const QString output = g_messages.join(QLatin1Char('\n'));
        QVERIFY(!output.contains(QLatin1String(kPassword)));
        // The LOGIN method sends the password in base64, so a log of the SMTP dialogue would show
        // it in that form and the plain search alone would miss it.
        QVERIFY(!output.contains(QString::fromLatin1(QByteArray(kPassword).toBase64())));

        // "Submit another?" starts over with the address kept.
        emit ResultText(dialog)->linkActivated(QStringLiteral("More"));
        QCOMPARE(Bottom(dialog)->currentIndex(), int(UIFeedback::kSubmitRow));
        QVERIFY(Description(dialog)->toPlainText().isEmpty());
        QVERIFY(LogBox(dialog)->isChecked());
        QCOMPARE(dialog.findChild<CClearEdit*>(QStringLiteral("line_edit"))->text(),
                 QStringLiteral(" user@example.com "));
    }

    // A refused login ends in the failure row; its text follows the network state.
    void refusedLoginShowsTheFailureRow_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("text");
        QTest::newRow("online") << true << "Something went wrong, please ";
        QTest::newRow("offline") << false << "Network error, ";
    }
    void refusedLoginShowsTheFailureRow()
    {
        QFETCH(bool, online);
        QFETCH(QString, text);
        // The login is refused in both rows. Only the answer of this check differs, and it alone
        // decides between Failed and NetworkError.
        CFeedbackPrivate::SetOnlineCheck([online] { return online; });
        m_peer->SetRefuseLogin(true);
        const int mails = m_peer->Mails().size();
        const int refused = m_peer->LoginsRefused();
        UIFeedback dialog;
        dialog.SetEmail(QStringLiteral("user@example.com"));
        Description(dialog)->setPlainText(QStringLiteral("kept"));
        LogBox(dialog)->setChecked(false);
        // The spy has to be connected before the click, or a signal sent early would be missed.
        QSignalSpy finished(dialog.Mailer(), &CFeedbackPrivate::SignalSendEmailFinished);
        Submit(dialog)->click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(finished.at(0).at(0).value<SubmitState>(),
                 online ? SubmitState::Failed : SubmitState::NetworkError);
        QCOMPARE(Bottom(dialog)->currentIndex(), int(UIFeedback::kResultRow));
        QCOMPARE(ResultTitle(dialog)->text(), QStringLiteral("Submission failed!"));
        QVERIFY2(ResultText(dialog)->text().startsWith(text), qPrintable(ResultText(dialog)->text()));
        QVERIFY(ResultText(dialog)->text().contains(QStringLiteral("href = TryAgain>try again")));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_icon"))->property("success").toBool(),
                 false);
        // Exactly one more refusal shows that the mailer does not repeat a rejected login by
        // itself.
        QCOMPARE(m_peer->LoginsRefused(), refused + 1);
        QCOMPARE(m_peer->Mails().size(), mails);
        QVERIFY(
            g_messages.join(QLatin1Char('\n')).contains(QStringLiteral("Feedback Authentification Failed")));
        // "try again" keeps what was entered.
        emit ResultText(dialog)->linkActivated(QStringLiteral("TryAgain"));
        QCOMPARE(Bottom(dialog)->currentIndex(), int(UIFeedback::kSubmitRow));
        QCOMPARE(Description(dialog)->toPlainText(), QStringLiteral("kept"));
        QVERIFY(!LogBox(dialog)->isChecked());
    }

    // The send runs beside the GUI: the event loop keeps turning while the peer holds its answer,
    // and the progress moves to the end.
    void guiKeepsTurningDuringTheSend()
    {
        m_peer->SetAcceptDelay(1500);
        UIFeedback dialog;
        dialog.SetEmail(QStringLiteral("user@example.com"));
        auto* progress = dialog.findChild<QProgressBar*>(QStringLiteral("progress_send"));
        QSignalSpy steps(dialog.Mailer(), &CFeedbackPrivate::SignalSendProgress);
        int ticks = 0;
        QTimer ticker;
        // The timer fires only while the event loop runs, so the number of ticks measures how long
        // the GUI stayed responsive.
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(20);
        Submit(dialog)->click();
        // The click has returned while the mail is still on its way.
        QVERIFY(dialog.Mailer()->IsSending());
        // isHidden is asked because the test never shows the dialog: isVisible would be false for
        // every child, whatever the dialog did.
        QVERIFY(!progress->isHidden());
        // A disabled button keeps a second click from starting another send beside the first.
        QVERIFY(!Submit(dialog)->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(Bottom(dialog)->currentIndex(), int(UIFeedback::kResultRow), 60000);
        QCOMPARE(ResultTitle(dialog)->text(), QStringLiteral("Submission successful!"));
        // 15 ticks of 20 ms need about 300 ms of a turning loop. A GUI blocked during the send
        // would count hardly any, as Qt does not make up for missed timeouts. The limit is kept
        // low for slow machines.
        QVERIFY2(ticks >= 15, qPrintable(QString::number(ticks)));
        QVERIFY(steps.count() >= 2);
        QCOMPARE(steps.last().at(0).toInt(), 100);
        QVERIFY(progress->isHidden());
    }

    // Without logs the mail has only its text, and an archive left from before is removed.
    void withoutLogsNothingIsAttached()
    {
        // Put there after init has emptied the folder, so it can only be this file that is gone at
        // the end.
        QVERIFY(OxBase::CFileUtils::WriteFileData(Archive(), "stale"));
        const int before = m_peer->Mails().size();
        UIFeedback dialog;
        dialog.SetEmail(QStringLiteral("user@example.com"));
        LogBox(dialog)->setChecked(false);
        Submit(dialog)->click();
        // The peer may have the mail before the dialog has its result, so both are waited for, in
        // this order.
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->Mails().size(), before + 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(Bottom(dialog)->currentIndex(), int(UIFeedback::kResultRow), 60000);
        QHash<QByteArray, QByteArray> top;
        const QList<Part> parts = ParseMail(m_peer->Mails().last().data, &top);
        QCOMPARE(parts.size(), 1);
        // The description was left empty, so the last body line ends right after its label and a
        // blank.
        QVERIFY(QString::fromUtf8(parts.at(0).content).endsWith(QStringLiteral("Content: \r\n")));
        QVERIFY(!QFile::exists(Archive()));
    }

    // When the log archive cannot be made the mail still goes, without logs (an archive left from
    // an earlier send is never sent in their place), and the result says the logs are missing.
    void logsThatCannotBeZippedAreReported_data()
    {
        QTest::addColumn<bool>("folderMissing");
        QTest::newRow("archive cannot be written") << false;
        QTest::newRow("no log folder") << true;
    }
    void logsThatCannotBeZippedAreReported()
    {
        // Both rows leave the log box checked and make the packing fail, once for want of a folder
        // and once for want of a place to write. The outcome expected by the user is the same.
        QFETCH(bool, folderMissing);
        if (folderMissing) {
            QVERIFY(QDir(LogDir()).removeRecursively());
        } else {
            // A folder where the new archive is written first; the stale archive beside it is what a
            // careless mailer would attach.
            QVERIFY(QDir().mkpath(Archive() + QStringLiteral(".tmp/blocked")));
            QVERIFY(OxBase::CFileUtils::WriteFileData(Archive(), "stale"));
        }
        const int before = m_peer->Mails().size();
        UIFeedback dialog;
        dialog.SetEmail(QStringLiteral("user@example.com"));
        QVERIFY(LogBox(dialog)->isChecked());
        Submit(dialog)->click();
        QTRY_COMPARE_WITH_TIMEOUT(Bottom(dialog)->currentIndex(), int(UIFeedback::kResultRow), 60000);
        // Cleared only after the first send has ended, so that the second send further down can
        // write its archive. In the other row there is nothing to remove.
        QDir(Archive() + QStringLiteral(".tmp")).removeRecursively();

        QCOMPARE(m_peer->Mails().size(), before + 1);
        QHash<QByteArray, QByteArray> top;
        // One part means text only: the stale archive did not go out as an attachment.
        QCOMPARE(ParseMail(m_peer->Mails().last().data, &top).size(), 1);
        QVERIFY(dialog.Mailer()->LogsLeftOut());
        QCOMPARE(ResultTitle(dialog)->text(), QStringLiteral("Submission successful!"));
        QVERIFY2(ResultText(dialog)->text().startsWith(
                     QStringLiteral("We'll be in touch soon, but the log files could not be attached. ")),
                 qPrintable(ResultText(dialog)->text()));
        QVERIFY(ResultText(dialog)->text().contains(QStringLiteral("href = More>Submit another?")));
        QVERIFY(!QFile::exists(Archive()));

        // The next send that has its logs says nothing of the kind.
        WriteLogs();
        // Emitting the label's signal takes the place of a mouse click on the link.
        emit ResultText(dialog)->linkActivated(QStringLiteral("More"));
        QTRY_VERIFY(Submit(dialog)->isEnabled());
        Submit(dialog)->click();
        // Counted from the same start as above: the first send made it before + 1, this one before
        // + 2.
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->Mails().size(), before + 2, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(Bottom(dialog)->currentIndex(), int(UIFeedback::kResultRow), 60000);
        QCOMPARE(ParseMail(m_peer->Mails().last().data, &top).size(), 2);
        // The mark of the first send must not stick to the dialog, which is the same one for both
        // sends.
        QVERIFY(!dialog.Mailer()->LogsLeftOut());
        QVERIFY(ResultText(dialog)->text().startsWith(QStringLiteral("We'll be in touch soon. ")));
    }

    // Closing the dialog while the mail is on its way ends the send and leaves no archive.
    void closingDuringTheSendEndsIt()
    {
        m_peer->SetAcceptDelay(20000);
        // Made on the heap so that the test can destroy it in the middle of the send and time the
        // destructor.
        auto* dialog = new UIFeedback;
        dialog->SetEmail(QStringLiteral("user@example.com"));
        Submit(*dialog)->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Archive()) || m_peer->Connections() > 0, 30000);
        QElapsedTimer clock;
        clock.start();
        delete dialog;
        // The limit lies below the delay set on the peer, so a destructor that simply waited for
        // the peer's answer would fail here.
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!QFile::exists(Archive()));
    }

    // The subject comes from the edition's title: other scripts are encoded, and a line break in
    // it never starts a header of its own.
    void subjectIsEncodedAndCannotAddHeaders_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subject");
        QTest::newRow("other script")
            << QStringLiteral("Kørvan 文档") << QStringLiteral("Kørvan 文档 for Win Feedback");
        // The CR and the LF each become a blank, hence two blanks before "Bcc:" in the expected
        // subject.
        QTest::newRow("line break") << QStringLiteral("Korvan\r\nBcc: spy@korvan.test")
                                    << QStringLiteral("Korvan  Bcc: spy@korvan.test for Win Feedback");
    }
    void subjectIsEncodedAndCannotAddHeaders()
    {
        QFETCH(QString, title);
        QFETCH(QString, subject);
        const QString saved = App()->GetAppValue(QStringLiteral("Title"));
        App()->SetAppValue(QStringLiteral("Title"), title);
        const int before = m_peer->Mails().size();
        UIFeedback dialog;
        // The title is restored right after the dialog is built and before the send. The subject
        // is still expected to carry the changed title, so the dialog must take it over while it
        // is being constructed.
        App()->SetAppValue(QStringLiteral("Title"), saved);
        dialog.SetEmail(QStringLiteral("user@example.com"));
        LogBox(dialog)->setChecked(false);
        Submit(dialog)->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->Mails().size(), before + 1, 60000);
        const LocalSmtpServer::Mail mail = m_peer->Mails().last();
        // The envelope still has just the two configured addresses; the check for a bcc header
        // below covers the message itself.
        QCOMPARE(mail.recipients.size(), 2);
        QHash<QByteArray, QByteArray> top;
        ParseMail(mail.data, &top);
        QVERIFY(!top.contains("bcc"));
        QByteArray header = top.value("subject");
        // The prefix has 10 characters and the ending 2, so size - 12 remain: "=?UTF-8?B?S8O4?="
        // has 16, and the 4 in the middle decode to "Kø". A subject sent as plain ASCII skips this
        // and is compared as it is.
        if (header.startsWith("=?UTF-8?B?") && header.endsWith("?="))
            header = QByteArray::fromBase64(header.mid(10, header.size() - 12));
        QCOMPARE(QString::fromUtf8(header), subject);
        // Lets the send come to its end before the dialog goes out of scope.
        QTRY_COMPARE_WITH_TIMEOUT(Bottom(dialog)->currentIndex(), int(UIFeedback::kResultRow), 60000);
    }

    // An edition without a complete mail account offers no form and says why.
    void withoutAnAccountNothingIsSent_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("no server") << "MailServer";
        QTest::newRow("no sender") << "MailSender";
        QTest::newRow("no password") << "MailPassword";
        QTest::newRow("no recipient") << "ReceiveEmail";
    }
    void withoutAnAccountNothingIsSent()
    {
        QFETCH(QString, key);
        // Emptied before the dialog is built, because the row is expected to be right directly
        // after construction. The next init fills the value again.
        App()->SetAppValue(key, QString());
        const int connections = m_peer->Connections();
        UIFeedback dialog;
        dialog.SetEmail(QStringLiteral("user@example.com"));
        QCOMPARE(Bottom(dialog)->currentIndex(), int(UIFeedback::kUnavailableRow));
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("label_unavailable"))
                    ->text()
                    .contains(QStringLiteral("cannot be sent")));
        QVERIFY(!Description(dialog)->isEnabled());
        // Calling the slot by name gets round the disabled form, so this checks that the submit
        // code itself refuses to send without an account.
        QMetaObject::invokeMethod(&dialog, "SlotClickSubmit");
        // Gives a connection started by mistake time to show up in the peer's count.
        QTest::qWait(100);
        QCOMPARE(m_peer->Connections(), connections);
    }

    void submitNeedsAnAddress()
    {
        UIFeedback dialog;
        auto* email = dialog.findChild<CClearEdit*>(QStringLiteral("line_edit"));
        QVERIFY(!Submit(dialog)->isEnabled());
        email->setText(QStringLiteral("   "));
        QVERIFY(!Submit(dialog)->isEnabled());
        // Blanks alone do not count, but any other character does: the button asks for some text,
        // not for a well-formed address.
        email->setText(QStringLiteral("  x "));
        QVERIFY(Submit(dialog)->isEnabled());
    }
};

KVTEST_MAIN_APP(ServicesFeedback, OxApplication)
#include "services_feedback.moc"
