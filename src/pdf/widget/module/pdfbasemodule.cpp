#include "pdfbasemodule.h"

#include "oxapplication.h"

PdfBaseModule::PdfBaseModule(QObject* parent) : QObject(parent) {}

PdfBaseModule::~PdfBaseModule() = default;

void PdfBaseModule::SetOwner(CPdfCore* core)
{
    m_pOwner = core;
}

QString PdfBaseModule::GetCursorDirPath()
{
    const OxApplication* app = OxApplication::getInstance();
    // Without the application object (tools, tests) the resources are still compiled in at the same place.
    const QString common = app ? app->ConfCommonDirPath() : QStringLiteral(":/res/conf/common");
    return QStringLiteral("%1/cur/").arg(common);
}
