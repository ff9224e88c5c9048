#include "outlinemodule.h"

OutlineModule::OutlineModule(QObject* parent) : PdfBaseModule(parent) {}

OutlineModule::~OutlineModule() = default;
