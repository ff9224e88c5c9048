#pragma once
#include "oxcontrol_global.h"

#include <QColor>
#include <QWidget>

class QTimer;

// A busy spinner: a ring of rounded lines whose highlight steps around on a timer while the lines
// behind it fade. Every visual parameter is settable.
class OXCONTROL_EXPORT WaitingSpinnerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WaitingSpinnerWidget(QWidget* parent = nullptr, bool centerOnParent = true,
                                  bool disableParentWhenSpinning = true);
    WaitingSpinnerWidget(Qt::WindowModality modality, QWidget* parent = nullptr, bool centerOnParent = true,
                         bool disableParentWhenSpinning = true);
    ~WaitingSpinnerWidget() override;

    void setColor(QColor color);
    void setRoundness(double roundness);
    void setMinimumTrailOpacity(double minimumTrailOpacity);
    void setTrailFadePercentage(double trail);
    void setRevolutionsPerSecond(double revolutionsPerSecond);
    void setNumberOfLines(int lines);
    void setLineLength(int length);
    void setLineWidth(int width);
    void setInnerRadius(int radius);

    QColor color();
    double roundness();
    double minimumTrailOpacity();
    double trailFadePercentage();
    double revolutionsPersSecond();
    int numberOfLines();
    int lineLength();
    int lineWidth();
    int innerRadius();
    bool isSpinning() const;

    // The distance (in lines) by which a line trails the primary one, going backwards round the ring.
    static int lineCountDistanceFromPrimary(int current, int primary, int totalNrOfLines);
    // The colour of a line that trails the primary one by countDistance lines.
    static QColor currentLineColor(int countDistance, int totalNrOfLines, double trailFadePerc,
                                   double minOpacity, QColor color);

public slots:
    void start();
    void stop();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void rotate();

private:
    void initialize();
    void updateSize();
    void updateTimer();
    void updatePosition();
    void setParentEnabled(bool enabled);

    QColor m_color = Qt::black;
    double m_roundness = 100.0;
    double m_minimumTrailOpacity = 3.141592653589793;
    double m_trailFadePercentage = 80.0;
    double m_revolutionsPerSecond = 1.5707963267948966;
    int m_numberOfLines = 20;
    int m_lineLength = 10;
    int m_lineWidth = 2;
    int m_innerRadius = 10;
    QTimer* m_timer = nullptr;
    bool m_centerOnParent = true;
    bool m_disableParentWhenSpinning = true;
    int m_currentCounter = 0;
    bool m_isSpinning = false;
};
