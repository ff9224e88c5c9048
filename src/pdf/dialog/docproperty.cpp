/*
 * Turns document information into a map of named values and shows part of that map in two
 * read-only panels. DocInfoToPropertyMap fills the entries that come from the document
 * information, and the dialog looks entries up again by the same key strings, so both sides must
 * change together. The file name, file size, page count and page size are not among those entries;
 * whoever builds the dialog has to add them. The dialog reads the map once, while it is
 * constructed, and keeps no copy.
 */
#include "docproperty.h"

#include "pdfdocument.h"

#include <celidedlabel.h>
#include <cwidgetutils.h>
#include <qwkdialogbar.h>

#include <QGridLayout>
#include <QLabel>
#include <QSizeF>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Points per centimetre as the single-precision constant the sizes were always shown with.
const double kPointsPerCentimetre = double(28.3465f);
const int kElidedWidth = 288;

// Takes the text only up to its first zero byte, even when the string is longer: "Ann", a zero
// byte and "x" give "Ann".
QString Utf8Text(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(std::strlen(text.c_str())));
}

// Pads but never cuts: 7 becomes "07", 12 stays "12".
QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A panel: its heading in row 0, then one caption and value per row.
class Panel
{
public:
    // The widget belongs to the given parent and the grid to the widget, so a Panel can be a local
    // variable: what it built outlives it.
    Panel(QWidget* parent, const QString& heading) : m_widget(new QWidget(parent))
    {
        m_widget->setObjectName(QStringLiteral("widget_panel"));
        m_grid = new QGridLayout(m_widget);
        m_grid->setSpacing(14);
        m_grid->setContentsMargins(16, 16, 16, 16);
        auto* title = new QLabel(heading, m_widget);
        title->setObjectName(QStringLiteral("panel_title"));
        m_grid->addWidget(title, 0, 0, 1, 2);
    }

    void AddRow(const QString& caption, const QString& value, bool elided)
    {
        // The heading fills row 0 and the grid then counts one row, so the first call writes to
        // row 1, the next to row 2, and so on. Rows appear in the order of the calls.
        const int row = m_grid->rowCount();
        m_grid->addWidget(new QLabel(caption, m_widget), row, 0);
        QLabel* label = nullptr;
        if (elided) {
            label = new CElidedLabel(value, m_widget);
            // A long value cannot widen the dialog beyond this width; its full text stays
            // reachable in the tool tip.
            label->setMaximumWidth(kElidedWidth);
            // Qt shows a tool tip that looks like markup as rich text, so the value goes through
            // PlainToolTip and is not set directly.
            label->setToolTip(CWidgetUtils::PlainToolTip(value));
        } else {
            label = new QLabel(value, m_widget);
        }
        // Titles, authors and file names come from the document: shown as they are.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->addWidget(label, row, 1);
    }

    QWidget* Widget() const { return m_widget; }

private:
    QWidget* m_widget;
    QGridLayout* m_grid = nullptr;
};

} // namespace

// A year of 0 or less stands for a missing date and gives "-". Otherwise the month comes first:
// month 3, day 7 at 9:05:00 gives "03/07/", the year, then "09:05:00". The fields are printed as
// they are, without any time zone conversion.
QString DateTimeToString(const PdfDateTime& date)
{
    if (date.year <= 0)
        return QStringLiteral("-");
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(TwoDigits(date.month), TwoDigits(date.day), QString::number(date.year), TwoDigits(date.hour),
             TwoDigits(date.minute), TwoDigits(date.second));
}

QVariantMap DocInfoToPropertyMap(const PdfDocumentInfo& info)
{
    return {
        {QStringLiteral("major_version"), info.majorVersion},
        {QStringLiteral("minor_version"), info.minorVersion},
        {QStringLiteral("title"), Utf8Text(info.title)},
        {QStringLiteral("author"), Utf8Text(info.author)},
        {QStringLiteral("subject"), Utf8Text(info.subject)},
        {QStringLiteral("keywords"), Utf8Text(info.keywords)},
        {QStringLiteral("creator"), Utf8Text(info.creator)},
        {QStringLiteral("producer"), Utf8Text(info.producer)},
        {QStringLiteral("creation_date"), DateTimeToString(info.creationDate)},
        {QStringLiteral("mod_date"), DateTimeToString(info.modificationDate)},
        {QStringLiteral("trapped"), Utf8Text(info.trapped)},
        {QStringLiteral("copyright"), Utf8Text(info.copyright)},
    };
}

QString PointsToCentimetreText(double points)
{
    // Two decimals with a point in every locale: 595 points give "20.99" and 842 points give
    // "29.70".
    return QString::number(points / kPointsPerCentimetre, 'f', 2);
}

DocProperty::DocProperty(QWidget* parent, const QVariantMap& info) : QWKDialog(parent)
{
    InitView(info);
}

DocProperty::~DocProperty() = default;

void DocProperty::InitView(const QVariantMap& info)
{
    QWidget* content = contentWidget();
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    titleBar()->SetTitle(QObject::tr("Document Properties"), false);
    titleBar()->setFixedWidth(472);
    layout->addWidget(titleBar());
    auto* line = new QLabel(content);
    line->setObjectName(QStringLiteral("label_line"));
    line->setFixedHeight(1);
    layout->addWidget(line);
    auto* panels = new QVBoxLayout;
    panels->setSpacing(12);
    panels->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(panels);

    // A key that is not in the map gives an empty text and no error, so a misspelled key shows
    // only as an empty row.
    const auto text = [&info](const char* key) { return info.value(QLatin1String(key)).toString(); };
    Panel description(content, QObject::tr("Description"));
    description.AddRow(QObject::tr("File"), text("file"), true);
    description.AddRow(QObject::tr("Author"), text("author"), false);
    description.AddRow(QObject::tr("Created"), text("creation_date"), false);
    description.AddRow(QObject::tr("Modified"), text("mod_date"), false);
    description.AddRow(QObject::tr("Application"), text("creator"), true);
    panels->addWidget(description.Widget());

    // Expected in points, since both sides are converted to centimetres below.
    const QSizeF pageSize = info.value(QStringLiteral("page_size")).toSizeF();
    Panel advanced(content, QObject::tr("Advanced"));
    advanced.AddRow(QObject::tr("PDF Producer"), text("producer"), true);
    // Major 1 and minor 7 give "1.7". Numbers missing from the map read as 0, here and in the page
    // count.
    advanced.AddRow(QObject::tr("PDF Version"),
                    QStringLiteral("%1.%2")
                        .arg(info.value(QStringLiteral("major_version")).toInt())
                        .arg(info.value(QStringLiteral("minor_version")).toInt()),
                    false);
    advanced.AddRow(QObject::tr("File Size"), text("file_size"), false);
    advanced.AddRow(QObject::tr("Number of Pages"),
                    QStringLiteral("%1").arg(info.value(QStringLiteral("page_count")).toInt()), false);
    advanced.AddRow(
        QObject::tr("Page Size"),
        QStringLiteral("%1 x %2 cm")
            .arg(PointsToCentimetreText(pageSize.width()), PointsToCentimetreText(pageSize.height())),
        false);
    panels->addWidget(advanced.Widget());
}
