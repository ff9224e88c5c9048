// The keys of a plug-in loader's plug-ins, listed once and kept.
//
// Each time Qt looks for an image reader (every "image:" rule of the style sheet reads its
// picture's size through a new QImageReader, some two hundred times before the first page is shown,
// and every icon read), it asks the image plug-ins' loader for the map from plug-in to keys, and
// the loader builds that map anew from the plug-ins' descriptions: about 30,000 instructions for
// the eleven image plug-ins, more than half of finding a reader. The map changes only when the
// loader reads another plug-in folder (the library paths change) or another plug-in is built in,
// and a loader made at the address of a destroyed one is a new loader: for the same loader, the
// same library paths and the same built-in plug-ins, the map kept is the one the loader gives.
//
// The program's own definition of the loader's member takes the place of Qt's for every library
// (the program is searched first), and asks Qt's own definition whenever the kept map may be out
// of date.

#include "pluginkeys.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPluginLoader>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <dlfcn.h>

// Qt's plug-in loader, declared as far as this file needs it: a QObject whose members live in
// Qt's core library.
class QFactoryLoader : public QObject
{
public:
    QMultiMap<int, QString> keyMap() const;
};

namespace {

using KeyMapCall = QMultiMap<int, QString> (*)(const QFactoryLoader*);

const char kKeyMapName[] = "_ZNK14QFactoryLoader6keyMapEv";

KeyMapCall QtKeyMap()
{
    static const KeyMapCall call = [] {
        void* found = dlvsym(RTLD_NEXT, kKeyMapName, "Qt_5_PRIVATE_API");
        if (!found)
            found = dlsym(RTLD_NEXT, kKeyMapName);
        return reinterpret_cast<KeyMapCall>(found);
    }();
    return call;
}

struct Kept
{
    const QObject* loader = nullptr;
    QPointer<const QObject> alive; // null once the loader is destroyed
    QStringList libraryPaths;
    int builtIn = 0;
    QMultiMap<int, QString> keys;
};

struct Store
{
    QMutex mutex;
    QVector<Kept> kept;
};

Store& TheStore()
{
    static Store store;
    return store;
}

} // namespace

namespace PluginKeys {

QMultiMap<int, QString> Listed(const QObject* loader)
{
    const KeyMapCall qt = QtKeyMap();
    if (!qt)
        return {};
    return qt(static_cast<const QFactoryLoader*>(loader));
}

QMultiMap<int, QString> Kept(const QObject* loader)
{
    const QStringList paths = QCoreApplication::libraryPaths();
    const int builtIn = QPluginLoader::staticPlugins().size();
    Store& store = TheStore();
    {
        QMutexLocker lock(&store.mutex);
        for (const ::Kept& kept : qAsConst(store.kept)) {
            if (kept.loader == loader && kept.alive && kept.libraryPaths == paths && kept.builtIn == builtIn)
                return kept.keys;
        }
    }
    // Listed without the lock: Qt's loader takes its own while it lists.
    const QMultiMap<int, QString> keys = Listed(loader);
    QMutexLocker lock(&store.mutex);
    ::Kept* entry = nullptr;
    for (::Kept& kept : store.kept) {
        if (kept.loader == loader)
            entry = &kept;
    }
    if (!entry) {
        store.kept.append(::Kept());
        entry = &store.kept.last();
    }
    entry->loader = loader;
    entry->alive = loader;
    entry->libraryPaths = paths;
    entry->builtIn = builtIn;
    entry->keys = keys;
    return keys;
}

} // namespace PluginKeys

QMultiMap<int, QString> QFactoryLoader::keyMap() const
{
    return PluginKeys::Kept(this);
}
