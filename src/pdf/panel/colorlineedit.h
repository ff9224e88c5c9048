#pragma once

#include "oxpdf_global.h"

#include <QLineEdit>

// The colour editor's hexadecimal field: "#" and up to six hexadecimal digits. Other letters and
// digits are refused, the "#" cannot be deleted, and a text that lost it gets it back.
class OXPDF_EXPORT ColorLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ColorLineEdit(QWidget* parent = nullptr);
    ~ColorLineEdit() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onTextChanged(const QString& text);
};
