#pragma once
// A document core shown in a viewport of fixed size, so that jumps to destinations move real
// scroll bars that a test can read.

#include "cpdfcore.h"

#include <QScrollBar>
#include <QWidget>

#include <memory>

class ViewedCore
{
public:
    ViewedCore();
    // Opens the file and lays it out in single-page scrolling at 100%; 0 on success.
    int Open(const QString& path);

    CPdfCore& Core() { return *m_core; }
    QScrollBar& Vertical() { return *m_vertical; }
    // Where a jump to a page-coordinate point of pageNo puts the vertical scroll bar.
    int ExpectedScrollY(int pageNo, const QPointF& pagePoint);

private:
    std::unique_ptr<QWidget> m_viewport;
    std::unique_ptr<QScrollBar> m_horizontal;
    std::unique_ptr<QScrollBar> m_vertical;
    std::unique_ptr<CPdfCore> m_core;
};
