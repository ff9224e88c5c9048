#include "shellfixture.h"

#include <QFile>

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
    OxMessageBox::SetPresetAnswer([](OxMessageBox* box) {
        auto* tip = box->findChild<QLabel*>(QStringLiteral("label_tip"));
        g_tips.append(tip ? tip->text() : QString());
        return 3;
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
