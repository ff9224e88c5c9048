#pragma once
// An icon made from PNG or SVG files that reads them when it is first drawn or measured, not when
// it is made. The style sheet makes an icon of every "image:" a widget's rules name, for every
// state, when the widget is polished, and Qt's own icon engines read each file at once (the SVG
// engine parses a file twice to check it, about 100,000 instructions each time): most of them are
// pictures of disabled, hover or pressed states that the first window never shows. Once needed, the
// icon is Qt's own icon made from the same files in the same order, and every call goes to it, so
// what is drawn is what Qt draws.

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QVector>

class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine() = default;
    LazyIconEngine(const LazyIconEngine& other);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool read(QDataStream& in) override;
    bool write(QDataStream& out) const override;
    void virtual_hook(int id, void* data) override;

    // Whether the files were read (for tests).
    bool IsBuilt() const { return m_built; }

private:
    struct Part
    {
        QString fileName; // empty for a picture given as a pixmap
        QPixmap pixmap;
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
    };

    // Qt's engine holding every part given so far, made on first use.
    QIconEngine* Engine();
    void Add(const Part& part);
    static QVector<QImage> ReadPictures(const QString& fileName, const QSize& size);
    // The pictures of a file as Qt's engine takes them for an icon of that size (an invalid size
    // for any), decoded once per resource file for the process.
    static QVector<QImage> PicturesOf(const QString& fileName, const QSize& size);

    QVector<Part> m_parts;
    QIcon m_icon;
    bool m_built = false;
    bool m_given = false; // a file or picture was given
    bool m_svg = false;   // the first thing given was an SVG file
};
