/*
 * Marks the base library's public symbols for export from its binary.
 */
#pragma once
#include <QtGlobal>
#define OXBASE_EXPORT Q_DECL_EXPORT
