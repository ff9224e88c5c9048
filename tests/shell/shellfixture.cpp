/*
 * Prepares the process for shell tests: it loads the product, answers message boxes through a
 * preset callback and puts a scripted xdg-mime in front of the real one. Box contents gather in
 * two lists until a Take call empties them. The script and the readers below share plain files in
 * the folder's bin directory.
 */
#include "shellfixture.h"

#include <QDir>
#include <QFile>

#include <cfileutils.h>
#include <oxapplication.h>
#include <oxcheckbox.h>
#include <oxmessagebox.h>
#include <pdffixtures.h>

namespace {

// Each box adds one entry to both lists, an empty one if its label is missing, so equal positions
// belong to the same box while the two lists are taken together.
QStringList g_tips;
QStringList g_texts;

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

namespace ShellFixture {

void Prepare()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    OxCheckBox::SetMarked(QStringLiteral("pdf_Launcher"), true);
    // The rate-the-app prompt of the last window's close comes once per version: seen already.
    OxApplication* app = OxApplication::getInstance();
    const QString review = app->AppCacheDirPath() + QStringLiteral("/review");
    OxBase::CFileUtils::MakeDirPath(review);
    OxBase::CFileUtils::WriteFileData(review + QStringLiteral("/version.data"),
                                      app->GetAppValue(QStringLiteral("AppVersion")));
    AnswerMessages(3);
}

void AnswerMessages(int answer)
{
    // The answer is captured by value, because the callback runs long after this function has
    // returned.
    OxMessageBox::SetPresetAnswer([answer](OxMessageBox* box) {
        auto* tip = box->findChild<QLabel*>(QStringLiteral("label_tip"));
        g_tips.append(tip ? tip->text() : QString());
        auto* text = box->findChild<QLabel*>(QStringLiteral("box_text"));
        g_texts.append(text ? text->text() : QString());
        return answer;
    });
}

QStringList TakeMessageTips()
{
    QStringList tips;
    tips.swap(g_tips);
    return tips;
}

QStringList TakeMessageTexts()
{
    QStringList texts;
    texts.swap(g_texts);
    return texts;
}

bool InstallDesktopStandIn(const QString& folder)
{
    QDir(folder).mkpath(QStringLiteral("bin"));
    QDir(folder).mkpath(QStringLiteral("config"));
    QDir(folder).mkpath(QStringLiteral("data"));
    const QString script = folder + QStringLiteral("/bin/xdg-mime");
    QFile stub(script);
    if (!stub.open(QIODevice::WriteOnly))
        return false;
    // The call is logged before a delay or refusal, so refused calls are recorded too. "default
    // a.desktop application/pdf" stores its second word, a.desktop, whatever the MIME type; "query
    // default" prints that file, or nothing before the first change.
    stub.write("#!/bin/sh\n"
               "dir=$(dirname \"$0\")\n"
               "echo \"$*\" >> \"$dir/calls\"\n"
               "if [ -f \"$dir/delay\" ]; then sleep \"$(cat \"$dir/delay\")\"; fi\n"
               "case \"$1 $2\" in\n"
               "  'query default') cat \"$dir/default\" 2>/dev/null ;;\n"
               "  'default '*) if [ -f \"$dir/refuse\" ]; then exit 4; fi\n"
               "    if [ ! -f \"$dir/ignore\" ]; then echo \"$2\" > \"$dir/default\"; fi ;;\n"
               "esac\n"
               "exit 0\n");
    // Closing writes out the buffer and ends write access; Linux refuses to execute a file still
    // open for writing.
    stub.close();
    if (!QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner))
        return false;
    // The old PATH stays behind the new entry because the script itself needs dirname, cat and
    // sleep.
    qputenv("PATH", QFile::encodeName(folder + QStringLiteral("/bin")) + ':' + qgetenv("PATH"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));
    return true;
}

QString DefaultPdfHandler(const QString& folder)
{
    return ReadText(folder + QStringLiteral("/bin/default"));
}

QStringList XdgMimeCalls(const QString& folder)
{
    // Skipping empty parts makes a missing or empty log an empty list, not a list with one empty
    // string.
    return ReadText(folder + QStringLiteral("/bin/calls")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool WritePdf(const QString& path, int pageCount)
{
    return PdfFixtures::WriteDocument(path, pageCount);
}

} // namespace ShellFixture
