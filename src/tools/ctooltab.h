#pragma once
// A side-bar tab of the converter window: icon, text, and two run indicators (a red dot for a
// run that finished unseen, a spinner while the tool runs).

#include "kvtools_global.h"

#include <QPushButton>

class QLabel;
class WaitingSpinnerWidget;

class KVTOOLS_EXPORT CToolTab : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QSize iconSize READ GetIconSize WRITE SetIconSize)
    Q_PROPERTY(QString iconNormal READ GetIconNormal WRITE SetIconNormal)
    Q_PROPERTY(QString iconDisable READ GetIconDisable WRITE SetIconDisable)
    Q_PROPERTY(int leftMargin READ GetLeftMargin WRITE SetLeftMargin)
public:
    explicit CToolTab(QWidget* parent = nullptr);
    CToolTab(const QString& text, QWidget* parent);

    void SetRedDotVisible(bool visible);
    bool IsRedDotVisible() const;
    void SetProcessing(bool processing);
    bool IsProcessing() const;

    QSize GetIconSize() const { return m_iconSize; }
    void SetIconSize(QSize size);
    QString GetIconNormal() const { return m_iconNormal; }
    void SetIconNormal(const QString& path);
    QString GetIconDisable() const { return m_iconDisable; }
    void SetIconDisable(const QString& path);
    int GetLeftMargin() const { return m_leftMargin; }
    void SetLeftMargin(int margin);

private:
    void InitView();
    void UpdateIcon();

    QLabel* m_icon = nullptr;
    QLabel* m_redDot = nullptr;
    WaitingSpinnerWidget* m_spinner = nullptr;
    QSize m_iconSize{24, 24};
    QString m_iconNormal;
    QString m_iconDisable;
    int m_leftMargin = 4;
};
