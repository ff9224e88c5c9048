#include "attachmentmodule.h"

AttachmentModule::AttachmentModule(QObject* parent) : PdfBaseModule(parent) {}

AttachmentModule::~AttachmentModule() = default;
