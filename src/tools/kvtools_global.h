/*
 * Defines the mark that makes a class, function or constant visible outside the shared library.
 */
#pragma once
#include <QtGlobal>
#define KVTOOLS_EXPORT Q_DECL_EXPORT
