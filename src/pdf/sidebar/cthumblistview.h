#pragma once

#include "oxpdf_global.h"

#include <QListView>

class CThumbDelegate;

// A flowing grid of page tiles over a CThumbListModel. Making a row current scrolls to it and has
// the model fetch that page's picture; a change the user makes is announced as SignalCurrentChanged.
class OXPDF_EXPORT CThumbListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    explicit CThumbListView(QWidget* parent = nullptr);
    ~CThumbListView() override;

    void SetScale(float scale);
    void SetRotation(int degrees);
    void SetPageSize(const QSize& size);
    QSize GetItemSize() const;
    // 0-based row.
    void SetCurrentRow(int row);

    QColor textColor() const;
    void setTextColor(const QColor& color);

signals:
    void SignalCurrentChanged(int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateMargins();
    int ContentWidth() const;

    CThumbDelegate* m_delegate = nullptr;
    bool m_updatingMargins = false;
};
