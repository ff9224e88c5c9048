#pragma once
// Makes every icon the program builds from a PNG or SVG file a LazyIconEngine. Qt finds it as the
// icon engine for "png" and "svg" in the "iconengines" folder beside the program, where a link names
// this library (the program has it loaded already, so no library is added to find it). Qt's own
// SVG engine claims "svg" too; the program looks in its own folder first (programplugins.h).

#include <QIconEnginePlugin>

class LazyIconPlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "lazyiconplugin.json")
public:
    QIconEngine* create(const QString& fileName = QString()) override;
};
