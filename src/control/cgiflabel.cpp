/*
 * Plays numbered pictures by giving the label a new style sheet at every timer tick; stop leaves
 * the last picture in place.
 */
#include "cgiflabel.h"

#include <QTimer>

CGifLabel::CGifLabel(QWidget* parent) : QLabel(parent) {}

CGifLabel::~CGifLabel()
{
    stop();
}

void CGifLabel::SetGif(const QString& folder, int count)
{
    m_folderOverride = folder;
    m_gifStep = count;
}

void CGifLabel::start()
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &CGifLabel::slotTimeOut);
    }
    if (m_timer->isActive())
        m_timer->stop();
    m_nextFrame = 1;
    // The first picture comes after 84 ms, and twelve frames take 12 x 84 = 1008 ms.
    m_timer->start(84);
}

void CGifLabel::stop()
{
    if (m_timer && m_timer->isActive())
        m_timer->stop();
}

void CGifLabel::slotTimeOut()
{
    const QString folder = m_folderOverride.isEmpty() ? m_gifPath : m_folderOverride;
    // Frame 3 gives loading_03.png; no separator is added, so the folder has to end with one.
    const QString file = folder + QStringLiteral("loading_%1.png").arg(m_nextFrame, 2, 10, QLatin1Char('0'));
    setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);}").arg(file));
    if (++m_nextFrame > m_gifStep)
        m_nextFrame = 1;
}
