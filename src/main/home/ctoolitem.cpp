#include "ctoolitem.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>

namespace {

// The badge sits in the top right corner: 8 from the top, 7 from the right edge, 20 high and at
// least 47 wide; a longer word widens it to the left.
const int kBadgeTop = 8;
const int kBadgeRight = 7;
const int kBadgeHeight = 20;
const int kBadgeMinWidth = 47;
const int kBadgePadding = 8;
// Room between the end of the title and the badge.
const int kBadgeGap = 4;
const int kMargin = 16;
const int kSpacing = 6;
const int kIconSize = 32;
const int kTileWidth = 232;

} // namespace

CToolItem::CToolItem(const QString& iconName, QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("button_tool"));
    setFixedSize(kTileWidth, 110);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(kSpacing);
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_icon = new QLabel(this);
    m_icon->setObjectName(iconName);
    m_icon->setFixedSize(kIconSize, kIconSize);
    m_icon->setAlignment(Qt::AlignCenter);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_title"));
    // A long title (some languages need one) wraps instead of running under the badge.
    m_title->setWordWrap(true);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("label_text"));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(100);
    grid->addWidget(m_icon, 0, 0);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(m_text, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    m_badge = new QLabel(this);
    m_badge->setObjectName(QStringLiteral("label_new"));
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->hide();
    for (QLabel* label : {m_icon, m_title, m_text, m_badge})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    UpdateBadge();
}

void CToolItem::SetText(const QString& title, const QString& text)
{
    m_fullTitle = title;
    m_text->setText(text);
    UpdateBadge();
}

QString CToolItem::GetTitle() const
{
    return m_fullTitle;
}

void CToolItem::SetNewVisible(bool visible)
{
    m_badge->setVisible(visible);
    UpdateBadge();
}

bool CToolItem::IsNewVisible() const
{
    return !m_badge->isHidden();
}

void CToolItem::changeEvent(QEvent* event)
{
    // The style sheet may change the fonts the badge and the title are measured in.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        UpdateBadge();
    QPushButton::changeEvent(event);
}

void CToolItem::showEvent(QShowEvent* event)
{
    UpdateBadge();
    QPushButton::showEvent(event);
}

void CToolItem::UpdateBadge()
{
    m_badge->setText(tr("NEW"));
    const int width =
        qMax(kBadgeMinWidth, m_badge->fontMetrics().horizontalAdvance(m_badge->text()) + 2 * kBadgePadding);
    m_badge->setGeometry(this->width() - kBadgeRight - width, kBadgeTop, width, kBadgeHeight);
    // The title column ends before the badge while the badge shows.
    const int titleEnd = this->width() - kMargin;
    const int reserve = m_badge->isHidden() ? 0 : qMax(0, titleEnd - (m_badge->x() - kBadgeGap) + 1);
    m_title->setContentsMargins(0, 0, reserve, 0);
    // A word longer than the title's room would be cut off: the title is elided instead, and the
    // whole of it is the tile's tool tip.
    m_title->ensurePolished();
    const QFontMetrics metrics = m_title->fontMetrics();
    const int room = kTileWidth - 2 * kMargin - kIconSize - kSpacing - reserve;
    QString shown = m_fullTitle;
    for (const QString& word : m_fullTitle.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room) {
            shown = metrics.elidedText(m_fullTitle, Qt::ElideRight, room);
            break;
        }
    }
    m_title->setText(shown);
    setToolTip(shown == m_fullTitle ? QString() : m_fullTitle);
}
