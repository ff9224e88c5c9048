#include "searchmodule.h"

SearchModule::SearchModule(QObject* parent) : PdfBaseModule(parent) {}

SearchModule::~SearchModule() = default;

void SearchModule::StopSearch() {}

void SearchModule::ClearResults() {}
