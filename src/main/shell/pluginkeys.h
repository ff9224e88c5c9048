#pragma once
// The keys of Qt's plug-in loaders, kept between look-ups (see pluginkeys.cpp). The program and
// the suite that checks it link this file themselves: its definition of the loader's member takes
// Qt's place only in a program that holds it.

#include <QMultiMap>
#include <QObject>
#include <QString>

namespace PluginKeys {

// The loader's map from plug-in to keys as Qt lists it now.
QMultiMap<int, QString> Listed(const QObject* loader);

// The same map, kept from an earlier look-up of the same loader while neither the library paths nor
// the built-in plug-ins changed.
QMultiMap<int, QString> Kept(const QObject* loader);

} // namespace PluginKeys
