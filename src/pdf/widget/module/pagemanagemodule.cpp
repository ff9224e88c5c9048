#include "pagemanagemodule.h"

PageManageModule::PageManageModule(QObject* parent) : PdfBaseModule(parent) {}

PageManageModule::~PageManageModule() = default;
