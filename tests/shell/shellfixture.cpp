#include "shellfixture.h"

#include <QFile>

#include <cfileutils.h>
#include <oxapplication.h>
#include <oxcheckbox.h>
#include <oxmessagebox.h>
#include <pdffixtures.h>

namespace {

QStringList g_tips;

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
    OxMessageBox::SetPresetAnswer([answer](OxMessageBox* box) {
        auto* tip = box->findChild<QLabel*>(QStringLiteral("label_tip"));
        g_tips.append(tip ? tip->text() : QString());
        return answer;
    });
}

QStringList TakeMessageTips()
{
    QStringList tips;
    tips.swap(g_tips);
    return tips;
}

bool WritePdf(const QString& path, int pageCount)
{
    return PdfFixtures::WriteDocument(path, pageCount);
}

} // namespace ShellFixture
