#include "selectionmodule.h"

SelectionModule::SelectionModule(QObject* parent) : PdfBaseModule(parent) {}

SelectionModule::~SelectionModule() = default;

void SelectionModule::ClearSelection() {}
