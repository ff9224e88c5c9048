#include "linkmodule.h"

LinkModule::LinkModule(QObject* parent) : PdfBaseModule(parent) {}

LinkModule::~LinkModule() = default;
