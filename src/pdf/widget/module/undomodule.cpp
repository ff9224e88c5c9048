#include "undomodule.h"

UndoModule::UndoModule(QObject* parent) : PdfBaseModule(parent) {}

UndoModule::~UndoModule() = default;
