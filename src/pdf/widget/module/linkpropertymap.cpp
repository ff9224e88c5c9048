/*
 * Turns a link's record and action into a property map and applies an edited map to the link
 * again. MakeLinkPropertyMap writes the keys that FillLinkBorder and MakeLinkAction read, so a key
 * renamed on one side must be renamed on the other. UpdateLinkFromProperties starts from the
 * link's current record, so what the map does not set stays as it was; the rect entry is reported
 * but not read back.
 */
#include "linkpropertymap.h"

#include "pdfdocument.h"
#include "pdfhandles.h"

#include <QRectF>

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

} // namespace

QVariantMap MakeLinkPropertyMap(PdfDocument* doc, int nPageNo, const PDFCORE_OBJECT_ID& linkId)
{
    QVariantMap map;
    PDFCORE_LINK_INFO info{};
    if (!doc || nPageNo < 1 || !doc->GetLinkInfo(nPageNo - 1, linkId, &info))
        return map;
    map.insert(QStringLiteral("border_width"), info.borderWidth);
    map.insert(QStringLiteral("border_style"), int(info.borderStyle));
    map.insert(QStringLiteral("red"), info.color.red);
    map.insert(QStringLiteral("green"), info.color.green);
    map.insert(QStringLiteral("blue"), info.color.blue);
    map.insert(QStringLiteral("rect"), QRectF(info.rect.left, info.rect.top, info.rect.right - info.rect.left,
                                              info.rect.bottom - info.rect.top));
    PdfActionPtr action = doc->GetLinkAction(nPageNo - 1, linkId);
    // A link without an action still gives its border and rect, but no action_type key.
    if (!action)
        return map;
    const int type = GetActionType(action.get());
    map.insert(QStringLiteral("action_type"), type);
    switch (type) {
    case PDFCORE_ACTION_GOTO: {
        PDFCORE_PAGE_DEST dest{};
        // If the destination cannot be read, action_type is there without page_no. Otherwise index
        // 0 becomes page_no 1.
        if (GetActionDestination(action.get(), &dest))
            map.insert(QStringLiteral("page_no"), dest.pageIndex + 1);
        break;
    }
    case PDFCORE_ACTION_URI:
        map.insert(QStringLiteral("link_url"), FromUtf8(GetActionUrl(action.get())));
        break;
    case PDFCORE_ACTION_LAUNCH:
        map.insert(QStringLiteral("link_file"), FromUtf8(GetActionFile(action.get())));
        break;
    default:
        break;
    }
    return map;
}

void FillLinkBorder(PDFCORE_LINK_INFO& info, const QVariantMap& props)
{
    const float width = props.value(QStringLiteral("border_width")).toFloat();
    // Stored before the early return, so that a width of 0 really reaches the record. A missing
    // key also reads as 0 and so hides the border.
    info.borderWidth = width;
    if (width <= 0)
        return;
    info.borderStyle = props.value(QStringLiteral("border_style")).toInt();
    info.color.red = props.value(QStringLiteral("red")).toFloat();
    info.color.green = props.value(QStringLiteral("green")).toFloat();
    info.color.blue = props.value(QStringLiteral("blue")).toFloat();
    // Only style 2 gets a dash pattern, two lengths of 4 from phase 0. For other styles the
    // record's old dash values stay.
    if (info.borderStyle == 2) {
        info.dash[0] = 4.0f;
        info.dash[1] = 4.0f;
        info.dashPhase = 0.0f;
    }
}

PDFCORE_ACTION* MakeLinkAction(PdfDocument* doc, const QVariantMap& props)
{
    const int type = props.value(QStringLiteral("action_type")).toInt();
    switch (type) {
    case PDFCORE_ACTION_GOTO: {
        const int page = props.value(QStringLiteral("page_no")).toInt();
        // A destination outside the document would make a link that leads nowhere.
        if (!doc || page < 1 || page > doc->GetPageCount())
            return nullptr;
        PDFCORE_PAGE_DEST dest{};
        // The map counts pages from 1: page_no 3 becomes pageIndex 2. The index and the page id
        // must name the same page.
        dest.pageIndex = page - 1;
        doc->GetPageId(page - 1, &dest.pageId);
        dest.kind = 1;
        doc->SetPageDestRect(PDFCORE_RECT{0, 0, 0, 0}, &dest);
        PDFCORE_ACTION* action = CreateAction(PDFCORE_ACTION_GOTO);
        if (action)
            SetActionDestination(action, dest);
        return action;
    }
    case PDFCORE_ACTION_URI: {
        PDFCORE_ACTION* action = CreateAction(PDFCORE_ACTION_URI);
        // The UTF-8 buffer is a temporary that lasts until this call ends, so its pointer must not
        // be stored for later use.
        if (action)
            SetActionUrl(action, props.value(QStringLiteral("link_url")).toString().toUtf8().constData());
        return action;
    }
    case PDFCORE_ACTION_LAUNCH: {
        PDFCORE_ACTION* action = CreateAction(PDFCORE_ACTION_LAUNCH);
        if (action)
            SetActionFile(action, props.value(QStringLiteral("link_file")).toString().toUtf8().constData());
        return action;
    }
    default:
        return nullptr;
    }
}

bool UpdateLinkFromProperties(PdfDocument* doc, int nPageNo, const PDFCORE_OBJECT_ID& linkId,
                              const QVariantMap& props)
{
    // The current record is read first and then changed in place, which keeps the link's rectangle
    // and other untouched values.
    PDFCORE_LINK_INFO info{};
    if (!doc || props.isEmpty() || nPageNo < 1 || !doc->GetLinkInfo(nPageNo - 1, linkId, &info))
        return false;
    FillLinkBorder(info, props);
    // The smart pointer takes over the action that MakeLinkAction leaves to its caller and
    // destroys it after the update. It is null for a type that MakeLinkAction does not build or a
    // page out of range, and UpdateLink is still called then.
    PdfActionPtr action(MakeLinkAction(doc, props));
    return doc->UpdateLink(nPageNo - 1, linkId, info, action.get());
}
