#pragma once
#include "oxcontrol_global.h"

#include <QLabel>
#include <optional>

// A label that never grows wider than its room: its text is painted cut at the right end with an
// ellipsis when it does not fit.
class OXCONTROL_EXPORT CElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CElidedLabel(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit CElidedLabel(const QString& text, QWidget* parent = nullptr,
                          Qt::WindowFlags f = Qt::WindowFlags());

    bool isElided() const { return m_elided; }

signals:
    void clicked();
    void showHideButton(bool show);

public slots:
    void slotClicked() {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void InitSizing();

    QString m_cachedText;
    QString m_elidedText;
    std::optional<int> m_cachedWidth;
    bool m_elided = false;
};
