#include "pdfbasemodule.h"

PdfBaseModule::PdfBaseModule(QObject* parent) : QObject(parent) {}

PdfBaseModule::~PdfBaseModule() = default;

void PdfBaseModule::SetOwner(CPdfCore* core)
{
    m_pOwner = core;
}

QString PdfBaseModule::GetCursorDirPath()
{
    return QStringLiteral("%1/cur/").arg(QStringLiteral(":/res/conf/common"));
}
