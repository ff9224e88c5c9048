/*
 * Marks classes and functions as exported from the shared library.
 */
#pragma once
#include <QtGlobal>
#define OXPDF_EXPORT Q_DECL_EXPORT
