#include "reviewwidget.h"

#include "oxapplication.h"
#include "servicedialogs_p.h"

#include <QFile>

#include <cfileutils.h>

ReviewWidget::ReviewWidget(QWidget* parent) : QWKDialog(parent)
{
    BuildServiceDialog(
        this, QObject::tr("Rate"),
        QObject::tr("Thank you for using %1.").arg(OxApplication::getInstance()->GetAppValue("Title")));
}

bool ReviewWidget::CheckShowReview()
{
    OxApplication* app = OxApplication::getInstance();
    const QString folder = app->AppCacheDirPath() + QStringLiteral("/review/");
    const QString file = folder + QStringLiteral("version.data");
    const QString version = app->GetAppValue(QStringLiteral("AppVersion"));
    if (OxBase::CFileUtils::ReadFileData(file) == version && QFile::exists(file))
        return false;
    OxBase::CFileUtils::MakeDirPath(folder);
    OxBase::CFileUtils::WriteFileData(file, version);
    return true;
}
