/*
 * Defines the export mark, which is Q_DECL_EXPORT for every includer.
 */
#pragma once
#include <QtGlobal>
#define OXCORE_EXPORT Q_DECL_EXPORT
