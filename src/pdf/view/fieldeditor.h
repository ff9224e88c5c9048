#pragma once

#include "oxpdf_global.h"

#include <pdfcore.h>

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

// The in-place editor of a text field: a frameless line (or, for a multi-line field, a text box)
// laid exactly over the field at the view's zoom, in the field's text size. It has the keys of any
// text box (caret, selection, copy and paste); Tab and Shift+Tab ask for the next field, Escape
// (and Enter in a one-line field) for the end of editing. A password field shows dots; a comb
// field spreads its characters over its boxes. A change the document refuses (past the maximum
// length, say) is taken back at once.
class OXPDF_EXPORT FieldEditor : public QWidget
{
    Q_OBJECT

public:
    explicit FieldEditor(QWidget* parent = nullptr);

    // Starts editing the field with its present value; rect is the field in the view's logical
    // pixels and scale the view's logical pixels per point.
    void Open(const PDFCORE_FIELD_INFO& info, const QString& value, const QRectF& rect, qreal scale);
    void Place(const QRectF& rect, qreal scale);
    QString Text() const;
    // Takes the text back to the last one the document accepted.
    void Refuse();
    void Accept(const QString& text);
    QWidget* Editor() const;

signals:
    void SignalTextChanged(const QString& text);
    void SignalTab(bool forward);
    void SignalDone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetText(const QString& text);
    void SetLengthLimit(const QString& accepted);
    void UpdateFont();

    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_box = nullptr;
    PDFCORE_FIELD_INFO m_info{};
    QString m_accepted;
    qreal m_scale = 1;
    bool m_setting = false;
};
