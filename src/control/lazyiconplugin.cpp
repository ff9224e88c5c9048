#include "lazyiconplugin.h"

#include "lazyiconengine.h"

QIconEngine* LazyIconPlugin::create(const QString&)
{
    // QIcon hands the file to addFile next, with its size, mode and state.
    return new LazyIconEngine;
}
