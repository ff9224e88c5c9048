// Filling in interactive forms on MuPDF's widget calls. Values are written with the trigger
// events ignored and MuPDF's script engine is never enabled, so no document script runs; each
// change regenerates the appearance of the widgets it touched, which is what other readers show:
// plain one-line text fields drawn here as MuPDF draws them (DrawPlainText), the others by MuPDF
// (pdf_update_page).

#include "pdfcore_form.h"
#include "pdfcore_content_state.h"
#include "pdfcore_fieldlook.h"
#include "pdfcore_internal.h"

#include <cmath>

using namespace pdfcore;

namespace {

// A change of many objects copies and makes each, megabytes in all: every so many objects the heap
// is given more room in huge pages once it grew past its room (KeepThreadHeapInHugePages).
constexpr size_t kObjectsBetweenRoomChecks = 2048;

// Deepest field hierarchy followed: deeper (or looping) trees in a hostile file are cut here.
constexpr int kMaxFieldDepth = 32;

// The fields one walk of the tree has reached. A field that lists a kid twice, or a tree whose
// every level names the next twice, would have a walk follow every path, twice as many per level:
// each object is visited once instead. Kept outside the walk's fz_try, which it outlives.
using SeenFields = std::unordered_set<int>;

// True the first time the walk reaches field. A direct object cannot be reached twice.
bool FirstVisit(fz_context* ctx, pdf_obj* field, SeenFields* seen)
{
    const int num = pdf_to_num(ctx, field);
    return num <= 0 || seen->insert(num).second;
}

pdf_page* FormPage(fz_context* ctx, Document* doc, int page)
{
    if (page < 0 || page >= pdf_count_pages(ctx, doc->pdf))
        fz_throw(ctx, FZ_ERROR_GENERIC, "no such page");
    return pdf_page_from_fz_page(ctx, LoadPage(ctx, doc, page));
}

// The widget with that id on the page (borrowed), or null. Throws (MuPDF errors).
pdf_annot* FindWidget(fz_context* ctx, pdf_page* page, PDFCORE_OBJECT_ID id)
{
    for (pdf_annot* w = pdf_first_widget(ctx, page); w; w = pdf_next_widget(ctx, w)) {
        pdf_obj* obj = pdf_annot_obj(ctx, w);
        if (pdf_to_num(ctx, obj) == id.num && pdf_to_gen(ctx, obj) == id.gen)
            return w;
    }
    return nullptr;
}

int KindOf(fz_context* ctx, pdf_annot* w)
{
    switch (pdf_widget_type(ctx, w)) {
    case PDF_WIDGET_TYPE_TEXT:
        return PDFCORE_FIELD_TEXT;
    case PDF_WIDGET_TYPE_CHECKBOX:
        return PDFCORE_FIELD_CHECKBOX;
    case PDF_WIDGET_TYPE_RADIOBUTTON:
        return PDFCORE_FIELD_RADIO;
    case PDF_WIDGET_TYPE_COMBOBOX:
        return PDFCORE_FIELD_COMBO;
    case PDF_WIDGET_TYPE_LISTBOX:
        return PDFCORE_FIELD_LIST;
    case PDF_WIDGET_TYPE_BUTTON:
        return PDFCORE_FIELD_PUSHBUTTON;
    case PDF_WIDGET_TYPE_SIGNATURE:
        return PDFCORE_FIELD_SIGNATURE;
    default:
        return PDFCORE_FIELD_NONE;
    }
}

// The field that holds the value of the widget: the nearest of it and its parents with a name.
pdf_obj* FieldHead(fz_context* ctx, pdf_obj* obj)
{
    for (int depth = 0; obj && depth < kMaxFieldDepth; ++depth) {
        if (pdf_dict_get(ctx, obj, PDF_NAME(T)))
            return obj;
        obj = pdf_dict_get(ctx, obj, PDF_NAME(Parent));
    }
    return nullptr;
}

// Whether two objects found by FieldHead are one field: each widget reaches its parent through a
// reference of its own.
bool SameField(fz_context* ctx, pdf_obj* a, pdf_obj* b)
{
    return a == b || (a && b && pdf_is_indirect(ctx, a) && pdf_is_indirect(ctx, b) &&
                      pdf_to_num(ctx, a) == pdf_to_num(ctx, b) && pdf_to_gen(ctx, a) == pdf_to_gen(ctx, b));
}

bool IsScriptAction(fz_context* ctx, pdf_obj* action)
{
    return pdf_name_eq(ctx, pdf_dict_get(ctx, action, PDF_NAME(S)), PDF_NAME(JavaScript));
}

// Whether the widget or a field above it carries scripts: format, keystroke, validate or
// calculate actions, or a script run on a click.
bool CarriesScripts(fz_context* ctx, pdf_obj* obj)
{
    if (IsScriptAction(ctx, pdf_dict_get(ctx, obj, PDF_NAME(A))))
        return true;
    for (int depth = 0; obj && depth < kMaxFieldDepth; ++depth) {
        pdf_obj* aa = pdf_dict_get(ctx, obj, PDF_NAME(AA));
        const int n = pdf_dict_len(ctx, aa);
        for (int i = 0; i < n; ++i)
            if (IsScriptAction(ctx, pdf_dict_get_val(ctx, aa, i)))
                return true;
        obj = pdf_dict_get(ctx, obj, PDF_NAME(Parent));
    }
    return false;
}

bool IsOn(fz_context* ctx, pdf_annot* w)
{
    pdf_obj* as = pdf_dict_get(ctx, pdf_annot_obj(ctx, w), PDF_NAME(AS));
    return pdf_is_name(ctx, as) && !pdf_name_eq(ctx, as, PDF_NAME(Off));
}

void ReadInfo(fz_context* ctx, pdf_annot* w, PDFCORE_FIELD_INFO* info)
{
    *info = PDFCORE_FIELD_INFO{};
    pdf_obj* obj = pdf_annot_obj(ctx, w);
    info->id = ObjectId(ctx, obj);
    info->kind = KindOf(ctx, w);
    info->rect = ToRect(pdf_bound_widget(ctx, w));
    const int ff = pdf_field_flags(ctx, obj);
    int flags = 0;
    flags |= (ff & PDF_FIELD_IS_READ_ONLY) ? PDFCORE_FIELD_READ_ONLY : 0;
    flags |= (ff & PDF_FIELD_IS_REQUIRED) ? PDFCORE_FIELD_REQUIRED : 0;
    switch (info->kind) {
    case PDFCORE_FIELD_TEXT:
        flags |= (ff & PDF_TX_FIELD_IS_MULTILINE) ? PDFCORE_FIELD_MULTILINE : 0;
        flags |= (ff & PDF_TX_FIELD_IS_PASSWORD) ? PDFCORE_FIELD_PASSWORD : 0;
        info->maxLength = std::max(0, pdf_text_widget_max_len(ctx, w));
        // A comb needs a length to divide the box by; without one it is a plain field.
        flags |= (ff & PDF_TX_FIELD_IS_COMB) && info->maxLength > 0 ? PDFCORE_FIELD_COMB : 0;
        break;
    case PDFCORE_FIELD_CHECKBOX:
    case PDFCORE_FIELD_RADIO:
        flags |= IsOn(ctx, w) ? PDFCORE_FIELD_CHECKED : 0;
        flags |= info->kind == PDFCORE_FIELD_RADIO && (ff & PDF_BTN_FIELD_IS_NO_TOGGLE_TO_OFF)
                     ? PDFCORE_FIELD_NO_TOGGLE_OFF
                     : 0;
        break;
    case PDFCORE_FIELD_COMBO:
    case PDFCORE_FIELD_LIST:
        flags |= (ff & PDF_CH_FIELD_IS_MULTI_SELECT) && info->kind == PDFCORE_FIELD_LIST
                     ? PDFCORE_FIELD_MULTI_SELECT
                     : 0;
        flags |=
            (ff & PDF_CH_FIELD_IS_EDIT) && info->kind == PDFCORE_FIELD_COMBO ? PDFCORE_FIELD_EDITABLE : 0;
        info->optionCount = std::max(0, pdf_choice_field_option_count(ctx, obj));
        break;
    default:
        break;
    }
    flags |= CarriesScripts(ctx, obj) ? PDFCORE_FIELD_SCRIPTED : 0;
    flags |=
        (pdf_annot_flags(ctx, w) & (PDF_ANNOT_IS_HIDDEN | PDF_ANNOT_IS_NO_VIEW)) ? PDFCORE_FIELD_HIDDEN : 0;
    info->flags = flags;
    const char* font = nullptr;
    float size = 0;
    int n = 0;
    float color[4] = {0, 0, 0, 0};
    pdf_annot_default_appearance(ctx, w, &font, &size, &n, color);
    info->fontSize = size;
    info->quadding = pdf_annot_quadding(ctx, w);
}

// The page's widgets in tab order. Throws EngineError.
std::vector<PDFCORE_FIELD_INFO> ReadFields(fz_context* ctx, Document* doc, int page)
{
    int count = 0;
    Mu(ctx, [&] {
        pdf_page* p = FormPage(ctx, doc, page);
        for (pdf_annot* w = pdf_first_widget(ctx, p); w; w = pdf_next_widget(ctx, w))
            ++count;
    });
    std::vector<PDFCORE_FIELD_INFO> fields(static_cast<size_t>(count));
    PDFCORE_FIELD_INFO* out = fields.data();
    char tabs = 0;
    Mu(ctx, [&] {
        pdf_page* p = FormPage(ctx, doc, page);
        int i = 0;
        for (pdf_annot* w = pdf_first_widget(ctx, p); w && i < count; w = pdf_next_widget(ctx, w))
            ReadInfo(ctx, w, &out[i++]);
        const char* order = pdf_to_name(ctx, pdf_dict_gets(ctx, p->obj, "Tabs"));
        tabs = order[0];
    });
    // Rows: top to bottom, then left to right; columns the other way round. Fields a few points
    // apart count as one row (or column), as a reader's eye takes them.
    constexpr float kSameLine = 4;
    if (tabs == 'R')
        std::stable_sort(fields.begin(), fields.end(),
                         [](const PDFCORE_FIELD_INFO& a, const PDFCORE_FIELD_INFO& b) {
                             if (std::abs(a.rect.top - b.rect.top) > kSameLine)
                                 return a.rect.top < b.rect.top;
                             return a.rect.left < b.rect.left;
                         });
    else if (tabs == 'C')
        std::stable_sort(fields.begin(), fields.end(),
                         [](const PDFCORE_FIELD_INFO& a, const PDFCORE_FIELD_INFO& b) {
                             if (std::abs(a.rect.left - b.rect.left) > kSameLine)
                                 return a.rect.left < b.rect.left;
                             return a.rect.top < b.rect.top;
                         });
    return fields;
}

// Runs body(call) under the document lock and answers what it answers; a failure is logged and
// answers 0.
template <class Body> int Guarded(PDFCORE_DOCUMENT* handle, Body&& body)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    try {
        return body(call);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
}

// Runs body(ctx, widget) under the document lock; false when there is no such widget.
template <class Body> bool WithWidget(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, Body&& body)
{
    if (!IsValidId(id))
        return false;
    return Guarded(handle, [&](Call& call) -> int {
               int found = 0;
               Mu(call.ctx, [&] {
                   pdf_annot* w = FindWidget(call.ctx, FormPage(call.ctx, call.doc, page), id);
                   if (!w)
                       return;
                   found = 1;
                   body(call.ctx, w);
               });
               return found;
           }) == 1;
}

bool IsPasswordField(fz_context* ctx, pdf_obj* obj)
{
    return pdf_field_type(ctx, obj) == PDF_WIDGET_TYPE_TEXT &&
           (pdf_field_flags(ctx, obj) & PDF_TX_FIELD_IS_PASSWORD);
}

// What a widget shows in place of its value, in memory the caller frees with fz_free, or null when
// it shows the value itself: one bullet a character for a password, the text of a combo's option
// whose value is an export name ("fr" shows as "France").
char* ShownValue(fz_context* ctx, pdf_obj* widget, pdf_obj* value)
{
    const char* text = pdf_to_text_string(ctx, value);
    switch (pdf_field_type(ctx, widget)) {
    case PDF_WIDGET_TYPE_TEXT: {
        if (!(pdf_field_flags(ctx, widget) & PDF_TX_FIELD_IS_PASSWORD))
            return nullptr;
        const int n = fz_utflen(text);
        char* shown = static_cast<char*>(fz_malloc(ctx, size_t(n) * 3 + 1));
        for (int i = 0; i < n; ++i)
            std::memcpy(shown + i * 3, "\xE2\x80\xA2", 3);
        shown[n * 3] = 0;
        return shown;
    }
    case PDF_WIDGET_TYPE_COMBOBOX: {
        const int n = pdf_choice_field_option_count(ctx, widget);
        for (int i = 0; i < n; ++i) {
            const char* exported = pdf_choice_field_option(ctx, widget, 1, i);
            const char* label = pdf_choice_field_option(ctx, widget, 0, i);
            if (exported && label && !strcmp(exported, text))
                return strcmp(label, text) ? fz_strdup(ctx, label) : nullptr;
        }
        return nullptr;
    }
    default:
        return nullptr;
    }
}

// The font the widget's text is drawn in (its default appearance's font from the form's
// resources, else Helvetica, which MuPDF draws in its place), for the caller to drop.
fz_font* WidgetTextFont(fz_context* ctx, pdf_annot* w, const char* name)
{
    pdf_document* pdf = pdf_get_bound_document(ctx, pdf_annot_obj(ctx, w));
    pdf_obj* dr = pdf_dict_getp(ctx, pdf_trailer(ctx, pdf), "Root/AcroForm/DR");
    pdf_obj* obj = name ? pdf_dict_gets(ctx, pdf_dict_get(ctx, dr, PDF_NAME(Font)), name) : nullptr;
    if (pdf_is_dict(ctx, obj)) {
        pdf_font_desc* desc = pdf_load_font(ctx, pdf, dr, obj);
        fz_font* font = desc->font ? fz_keep_font(ctx, desc->font) : nullptr;
        pdf_drop_font(ctx, desc);
        if (font)
            return font;
    }
    return fz_new_base14_font(ctx, "Helvetica");
}

// The start of a long value a widget can show, in memory the caller frees with fz_free, or null
// when the widget may show all of it. MuPDF lays out the whole value, each line at a cost that
// grows with the text after it, and writes it all into the appearance, where the box clips all
// but what fits: a 10 MB value took most of a minute per keystroke. The start kept holds twice
// the text the box can show: each row of a multi-line field holds at most a box width of advances,
// and each line break starts a row, so the rows shown are laid out as before (a row's wrap depends
// on no text after its break). A single-line field is shortened only when its text starts at the
// left with a size of its own: else the whole text places or sizes it. Only for a field shown by
// this one widget: another of another size could show more.
char* ShownLines(fz_context* ctx, pdf_annot* w, pdf_obj* head, const char* text)
{
    // Any box shows a value this short whole as fast.
    if (std::strlen(text) < 4096)
        return nullptr;
    pdf_obj* obj = pdf_annot_obj(ctx, w);
    const int ff = pdf_field_flags(ctx, obj);
    const bool multiline = ff & PDF_TX_FIELD_IS_MULTILINE;
    if ((ff & PDF_TX_FIELD_IS_COMB) ||
        (head != obj && pdf_array_len(ctx, pdf_dict_get(ctx, head, PDF_NAME(Kids))) > 1))
        return nullptr;
    const char* name = nullptr;
    const float size = LineTextSize(ctx, w, &name);
    if (!multiline) {
        float given = 0;
        int n = 0;
        float color[4] = {0, 0, 0, 0};
        const char* ignored = nullptr;
        pdf_annot_default_appearance(ctx, w, &ignored, &given, &n, color);
        if (given <= 0 || pdf_annot_quadding(ctx, w) != 0)
            return nullptr;
    }
    const fz_rect r = pdf_dict_get_rect(ctx, obj, PDF_NAME(Rect));
    // The longer side of the box, as a turned field lays its lines along the other; a line on each
    // side to spare.
    const float extent = std::max(r.x1 - r.x0, r.y1 - r.y0);
    const double rows = multiline ? std::ceil(double(extent) / (double(size) * 1.116)) + 2 : 1;
    const double row = double(extent) + size;
    const double room = 2 * rows * row;
    if (!(room < 1e9))
        return nullptr;
    fz_font* font = WidgetTextFont(ctx, w, name);
    volatile double used = 0;
    const char* volatile p = text;
    fz_try(ctx)
    {
        while (*p && used < room) {
            int rune = 0;
            const int length = fz_chartorune(&rune, p);
            if (rune == '\n' || rune == '\r')
                used += row;
            else
                used += double(fz_advance_glyph(ctx, font, fz_encode_character(ctx, font, rune), 0)) * size;
            p += length;
        }
    }
    fz_always(ctx) fz_drop_font(ctx, font);
    fz_catch(ctx) fz_rethrow(ctx);
    if (!*p)
        return nullptr;
    const size_t length = size_t(p - text);
    char* shown = static_cast<char*>(fz_malloc(ctx, length + 1));
    std::memcpy(shown, text, length);
    shown[length] = 0;
    return shown;
}

// Most options of a list MuPDF is given to draw (see UpdatePageMasked).
constexpr int kOptionsMuPdfDraws = 256;

// Gives the list the options set aside for MuPDF's drawing back, if any, without asking for a new
// drawing. Never throws.
void PutOptionsBack(fz_context* ctx, pdf_annot* list, pdf_obj** options)
{
    if (!*options)
        return;
    fz_try(ctx)
    {
        pdf_obj* obj = pdf_annot_obj(ctx, list);
        pdf_dict_put(ctx, obj, PDF_NAME(Opt), *options);
        pdf_clean_obj(ctx, obj);
    }
    fz_catch(ctx)
    {
        PDFCORE_LOG("cannot put a list's options back");
    }
    pdf_drop_obj(ctx, *options);
    *options = nullptr;
}

// Brings the appearances of the widgets up to date, each showing its value as the user sees it
// (ShownValue): the value is swapped for what is shown while MuPDF draws, and put back without
// asking for a new drawing, so that a password's text never reaches the page, its print or another
// reader. Lists are drawn with their choice. With wholePage, widgets are every widget of the page
// and MuPDF brings the whole page up to date; else only the widgets given are looked at here, so
// that a keystroke in one of 100,000 fields costs their values and states no walk of the others.
// (MuPDF 1.21 has no call that draws one annotation alone: drawing any still has it look once
// through the annotations of the open pages.)
void UpdateWidgetsMasked(fz_context* ctx, pdf_page* page, pdf_annot** widgets, int count, bool wholePage)
{
    pdf_obj** heads = static_cast<pdf_obj**>(fz_calloc(ctx, size_t(count) + 1, sizeof(pdf_obj*)));
    pdf_obj** values = static_cast<pdf_obj**>(fz_calloc_no_throw(ctx, size_t(count) + 1, sizeof(pdf_obj*)));
    pdf_annot** lists =
        static_cast<pdf_annot**>(fz_calloc_no_throw(ctx, size_t(count) + 1, sizeof(pdf_annot*)));
    // The options of long lists, set aside while MuPDF draws (see below); null where none were.
    pdf_obj** options = static_cast<pdf_obj**>(fz_calloc_no_throw(ctx, size_t(count) + 1, sizeof(pdf_obj*)));
    int held = 0;
    int listCount = 0;
    fz_try(ctx)
    {
        if (!values || !lists || !options)
            fz_throw(ctx, FZ_ERROR_MEMORY, "out of memory");
        for (int k = 0; k < count && held < count; ++k) {
            pdf_annot* w = widgets[k];
            pdf_obj* obj = pdf_annot_obj(ctx, w);
            // Only the widgets MuPDF draws now need their values shown: those asked to be drawn
            // anew, changed, or without an appearance. A page of 100,000 fields is not looked
            // through field by field for each keystroke in one of them.
            if (!pdf_annot_needs_resynthesis(ctx, w) && !pdf_obj_is_dirty(ctx, obj) &&
                pdf_dict_getp(ctx, obj, "AP/N"))
                continue;
            if (pdf_widget_type(ctx, w) == PDF_WIDGET_TYPE_LISTBOX && pdf_annot_needs_resynthesis(ctx, w)) {
                // DrawList writes the list's content anew; MuPDF's drawing gives it its box and
                // resources only. MuPDF writes every option as a line of text, at a cost that
                // grows with the options after it (200,000 took seconds): a long list is drawn
                // by MuPDF with its first options only.
                pdf_obj* all = pdf_dict_get(ctx, obj, PDF_NAME(Opt));
                if (pdf_array_len(ctx, all) > kOptionsMuPdfDraws) {
                    options[listCount] = pdf_keep_obj(ctx, all);
                    pdf_obj* first = pdf_dict_put_array(ctx, obj, PDF_NAME(Opt), kOptionsMuPdfDraws);
                    for (int i = 0; i < kOptionsMuPdfDraws; ++i)
                        pdf_array_push(ctx, first, pdf_array_get(ctx, all, i));
                }
                lists[listCount++] = w;
            }
            pdf_obj* head = FieldHead(ctx, obj);
            pdf_obj* value = head ? pdf_dict_get(ctx, head, PDF_NAME(V)) : nullptr;
            if (!pdf_is_string(ctx, value))
                continue;
            bool seen = false;
            for (int i = 0; i < held; ++i)
                seen = seen || SameField(ctx, heads[i], head);
            char* shown = seen ? nullptr : ShownValue(ctx, obj, value);
            if (!seen && !shown && pdf_widget_type(ctx, w) == PDF_WIDGET_TYPE_TEXT)
                shown = ShownLines(ctx, w, head, pdf_to_text_string(ctx, value));
            else if (shown && pdf_widget_type(ctx, w) == PDF_WIDGET_TYPE_TEXT) {
                // A long password's bullets, by the start its box shows, as any long value.
                char* start = nullptr;
                fz_var(start);
                fz_try(ctx) start = ShownLines(ctx, w, head, shown);
                fz_catch(ctx)
                {
                    fz_free(ctx, shown);
                    fz_rethrow(ctx);
                }
                if (start) {
                    fz_free(ctx, shown);
                    shown = start;
                }
            }
            if (!shown)
                continue;
            heads[held] = pdf_keep_obj(ctx, head);
            values[held++] = pdf_keep_obj(ctx, value);
            fz_try(ctx) pdf_dict_put_text_string(ctx, head, PDF_NAME(V), shown);
            fz_always(ctx) fz_free(ctx, shown);
            fz_catch(ctx) fz_rethrow(ctx);
        }
        if (wholePage)
            pdf_update_page(ctx, page);
        else
            for (int k = 0; k < count; ++k)
                pdf_update_annot(ctx, widgets[k]);
        for (int i = 0; i < listCount; ++i) {
            PutOptionsBack(ctx, lists[i], &options[i]);
            DrawList(ctx, lists[i]);
        }
        // Buttons keep an appearance per state; the others, one stream (or none): looked at no further.
        for (int k = 0; k < count; ++k) {
            pdf_annot* w = widgets[k];
            pdf_obj* states = pdf_dict_getp(ctx, pdf_annot_obj(ctx, w), "AP/N");
            if (pdf_is_dict(ctx, states) && !pdf_is_stream(ctx, states) &&
                (pdf_widget_type(ctx, w) == PDF_WIDGET_TYPE_CHECKBOX ||
                 pdf_widget_type(ctx, w) == PDF_WIDGET_TYPE_RADIOBUTTON))
                MendDingbats(ctx, w);
        }
    }
    fz_always(ctx)
    {
        for (int i = 0; i < held; ++i) {
            pdf_dict_put(ctx, heads[i], PDF_NAME(V), values[i]);
            pdf_clean_obj(ctx, heads[i]);
            pdf_drop_obj(ctx, values[i]);
            pdf_drop_obj(ctx, heads[i]);
        }
        for (int i = 0; i < listCount; ++i)
            PutOptionsBack(ctx, lists[i], &options[i]);
        fz_free(ctx, heads);
        fz_free(ctx, values);
        fz_free(ctx, lists);
        fz_free(ctx, options);
    }
    fz_catch(ctx) fz_rethrow(ctx);
}

int CountWidgets(fz_context* ctx, pdf_page* page)
{
    int count = 0;
    for (pdf_annot* w = pdf_first_widget(ctx, page); w; w = pdf_next_widget(ctx, w))
        ++count;
    return count;
}

// UpdateWidgetsMasked over every widget of the page.
void UpdatePageMasked(fz_context* ctx, pdf_page* page)
{
    const int count = CountWidgets(ctx, page);
    pdf_annot** widgets = static_cast<pdf_annot**>(fz_calloc(ctx, size_t(count) + 1, sizeof(pdf_annot*)));
    fz_try(ctx)
    {
        int k = 0;
        for (pdf_annot* w = pdf_first_widget(ctx, page); w && k < count; w = pdf_next_widget(ctx, w))
            widgets[k++] = w;
        UpdateWidgetsMasked(ctx, page, widgets, k, true);
    }
    fz_always(ctx) fz_free(ctx, widgets);
    fz_catch(ctx) fz_rethrow(ctx);
}

// Marks the widgets of the field for new appearances (MuPDF draws them again on the next update).
void MarkFieldDirty(fz_context* ctx, pdf_obj* field, SeenFields* seen, int depth = 0)
{
    if (!field || depth > kMaxFieldDepth || !FirstVisit(ctx, field, seen))
        return;
    pdf_dirty_obj(ctx, field);
    pdf_obj* kids = pdf_dict_get(ctx, field, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    for (int i = 0; i < n; ++i)
        MarkFieldDirty(ctx, pdf_array_get(ctx, kids, i), seen, depth + 1);
}

// Most widgets of a field drawn anew with each keystroke; a field shown in more places has the
// others drawn as the typing ends.
constexpr int kWidgetsDrawnPerKeystroke = 32;

// Notes the widget's area of the page as drawn anew, for the view to draw that much of the page
// again (PDFCORE_TakeFieldRedrawAreas). The widget's rectangle as the page shows it, and as MuPDF
// places it (a widget that keeps upright on a turned page is placed apart from its rectangle):
// its appearance is clipped to it.
void NoteRedrawn(fz_context* ctx, Document* doc, int page, pdf_annot* w)
{
    fz_matrix ctm = fz_identity;
    pdf_page_transform(ctx, pdf_annot_page(ctx, w), nullptr, &ctm);
    const fz_rect placed =
        fz_transform_rect(pdf_dict_get_rect(ctx, pdf_annot_obj(ctx, w), PDF_NAME(Rect)), ctm);
    const PDFCORE_FIELD_AREA area{page, ToRect(fz_union_rect(placed, pdf_bound_widget(ctx, w)))};
    std::vector<PDFCORE_FIELD_AREA>& noted = ContentOf(doc).fieldRedrawn;
    constexpr float kWhole = 1e7f; // an area this wide stands for the whole page
    const auto isWhole = [](const PDFCORE_FIELD_AREA& a) { return a.rect.right - a.rect.left >= 2 * kWhole; };
    // Areas no view takes stay few: past the most, each page noted counts as drawn whole.
    constexpr size_t kMostNoted = 4096;
    if (noted.size() >= kMostNoted) {
        std::vector<PDFCORE_FIELD_AREA> pages;
        for (const PDFCORE_FIELD_AREA& a : noted)
            if (std::none_of(pages.begin(), pages.end(),
                             [&](const PDFCORE_FIELD_AREA& b) { return b.page == a.page; }))
                pages.push_back(PDFCORE_FIELD_AREA{a.page, PDFCORE_RECT{-kWhole, -kWhole, kWhole, kWhole}});
        noted.swap(pages);
    }
    if (std::none_of(noted.begin(), noted.end(),
                     [&](const PDFCORE_FIELD_AREA& a) { return a.page == page && isWhole(a); }))
        noted.push_back(area);
}

// The widgets of the field on one page marked for new appearances (all, with redraw; else those
// without any) and brought up to date: with redraw those of the field only, each noted as drawn
// anew; else the whole page (a radio button's state shows in the others of its group). With
// fonts, plain text fields are drawn here (DrawPlainText), not by MuPDF.
pdf_page* RedrawFieldOnPage(fz_context* ctx, Document* doc, int page, pdf_obj* head, bool redraw,
                            PlainTextFonts* fonts)
{
    pdf_page* p = FormPage(ctx, doc, page);
    // A field of one widget or of a few widget kids is known by their object numbers: the page's
    // widgets are told apart without reading each one (100,000 read took a tenth of a keystroke).
    pdf_obj* kids = pdf_dict_get(ctx, head, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    bool byNumber = pdf_to_num(ctx, head) > 0 && n <= kWidgetsDrawnPerKeystroke;
    for (int i = 0; i < n && byNumber; ++i)
        byNumber = pdf_to_num(ctx, pdf_array_get(ctx, kids, i)) > 0 &&
                   pdf_name_eq(ctx, pdf_dict_get(ctx, pdf_array_get(ctx, kids, i), PDF_NAME(Subtype)),
                               PDF_NAME(Widget));
    const auto ofHead = [&](pdf_obj* obj) {
        if (!byNumber)
            return SameField(ctx, FieldHead(ctx, obj), head);
        const int num = pdf_to_num(ctx, obj);
        if (n == 0)
            return num == pdf_to_num(ctx, head);
        for (int i = 0; i < n; ++i)
            if (num == pdf_to_num(ctx, pdf_array_get(ctx, kids, i)))
                return true;
        return false;
    };
    int count = 0;
    int room = 4;
    pdf_annot** ofField = static_cast<pdf_annot**>(fz_malloc_array(ctx, room, pdf_annot*));
    fz_var(ofField);
    fz_var(count);
    fz_var(room);
    fz_try(ctx)
    {
        for (pdf_annot* w = pdf_first_widget(ctx, p); w; w = pdf_next_widget(ctx, w)) {
            if (!ofHead(pdf_annot_obj(ctx, w)) ||
                !(redraw || !pdf_dict_getp(ctx, pdf_annot_obj(ctx, w), "AP/N")))
                continue;
            if (redraw && fonts && DrawPlainText(ctx, w, fonts)) {
                NoteRedrawn(ctx, doc, page, w);
                continue;
            }
            pdf_dirty_annot(ctx, w);
            if (count == room) {
                room *= 2;
                ofField = static_cast<pdf_annot**>(fz_realloc_array(ctx, ofField, room, pdf_annot*));
            }
            ofField[count++] = w;
        }
        if (redraw) {
            if (count > 0)
                UpdateWidgetsMasked(ctx, p, ofField, count, false);
            for (int k = 0; k < count; ++k)
                NoteRedrawn(ctx, doc, page, ofField[k]);
        } else {
            UpdatePageMasked(ctx, p);
        }
    }
    fz_always(ctx) fz_free(ctx, ofField);
    fz_catch(ctx) fz_rethrow(ctx);
    return p;
}

// After a change to the field of a widget of page: every widget of the field, on this page and on
// any other page that shows it, shows the new value. With redraw, their appearances are made anew
// (text and choices); without, each keeps the appearances the document gave it and only the one
// for its new state is picked (check boxes and radio buttons keep their own look). A widget
// without any appearance gets one made either way. pagesDone and fonts (null: MuPDF draws every
// widget): kept by the caller outside its fz_try.
void UpdateAppearances(fz_context* ctx, Document* doc, int page, pdf_obj* head, bool redraw,
                       SeenFields* pagesDone, PlainTextFonts* fonts)
{
    pdf_obj* pageObj = RedrawFieldOnPage(ctx, doc, page, head, redraw, fonts)->obj;
    pagesDone->insert(page);
    // Each other page that shows widgets of the field is drawn once, however many it shows.
    pdf_obj* kids = pdf_dict_get(ctx, head, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    for (int i = 0; i < n; ++i) {
        pdf_obj* shownOn = pdf_dict_get(ctx, pdf_array_get(ctx, kids, i), PDF_NAME(P));
        if (!shownOn || pdf_objcmp(ctx, shownOn, pageObj) == 0)
            continue;
        const int other = pdf_lookup_page_number(ctx, doc->pdf, shownOn);
        if (other >= 0 && pagesDone->insert(other).second)
            RedrawFieldOnPage(ctx, doc, other, head, redraw, fonts);
    }
}

// Turns a check box or radio button on or off: the field's value and the state of each of its
// widgets (on where a widget has an appearance for the value, else off). Written directly, so
// that the field is not marked for new appearances: the document's own stay.
void SetButtonState(fz_context* ctx, pdf_annot* widget, bool on)
{
    pdf_obj* obj = pdf_annot_obj(ctx, widget);
    pdf_obj* head = FieldHead(ctx, obj);
    if (!head)
        fz_throw(ctx, FZ_ERROR_GENERIC, "the widget has no field");
    pdf_obj* value = on ? pdf_button_field_on_state(ctx, obj) : PDF_NAME(Off);
    if (!value)
        value = PDF_NAME(Yes);
    pdf_dict_put(ctx, head, PDF_NAME(V), value);
    pdf_obj* kids = pdf_dict_get(ctx, head, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    for (int i = -1; i < n; ++i) {
        pdf_obj* w = i < 0 ? head : pdf_array_get(ctx, kids, i);
        if (!pdf_name_eq(ctx, pdf_dict_get(ctx, w, PDF_NAME(Subtype)), PDF_NAME(Widget)))
            continue;
        pdf_obj* states = pdf_dict_getp(ctx, w, "AP/N");
        const bool hasState = on && (!states || pdf_dict_get(ctx, states, value));
        // The widget turned on gets its state even when the document drew none for it: MuPDF
        // draws the missing look (else the box would stay empty and the click seem lost).
        const bool drawState = on && !hasState && pdf_objcmp(ctx, w, obj) == 0;
        pdf_dict_put(ctx, w, PDF_NAME(AS), hasState || drawState ? value : PDF_NAME(Off));
        if (drawState)
            AskNewAppearance(ctx, widget);
    }
}

UndoStep FormStep(PDFCORE_OBJECT_ID widget, PDFCORE_OBJECT_ID pageId)
{
    UndoStep step;
    step.opType = PDFCORE_UNDO_OP_CHANGED;
    step.target = PDFCORE_UNDO_TARGET_FORM;
    if (IsValidId(widget))
        step.objects.push_back(PDFCORE_UNDO_OBJECT_INFO{widget, pageId});
    return step;
}

FieldSession& SessionOf(Document* doc)
{
    return ContentOf(doc).field;
}

// The widget's page id, and whether the widget exists and takes edits of the kind asked. Throws
// EngineError.
bool Editable(fz_context* ctx, Document* doc, int page, PDFCORE_OBJECT_ID id, bool text,
              PDFCORE_OBJECT_ID* pageId, PDFCORE_FIELD_INFO* info)
{
    bool found = false;
    Mu(ctx, [&] {
        pdf_page* p = FormPage(ctx, doc, page);
        pdf_annot* w = FindWidget(ctx, p, id);
        if (!w)
            return;
        found = true;
        ReadInfo(ctx, w, info);
        *pageId = ObjectId(ctx, p->obj);
    });
    if (!found || (info->flags & PDFCORE_FIELD_READ_ONLY))
        return false;
    if (text)
        return info->kind == PDFCORE_FIELD_TEXT ||
               (info->kind == PDFCORE_FIELD_COMBO && (info->flags & PDFCORE_FIELD_EDITABLE));
    return true;
}

// Whether a text holds a character the appearance's simple font (WinAnsi codes) cannot show.
bool NeedsEmbeddedFont(const char* text)
{
    while (text && *text) {
        int rune = 0;
        text += fz_chartorune(&rune, text);
        if (rune >= 32 && fz_windows_1252_from_unicode(rune) < 0)
            return true;
    }
    return false;
}

// Draws the text of a field's widget on the page anew with an embedded font that has every
// character of it, where MuPDF's drawing (a simple font with WinAnsi codes) shows some characters
// wrong ("Łukasiewicz" as "·ukasiewicz"). The frame, border and clip MuPDF drew stay; the text
// between them is laid out and written as the page-text editing writes it, a comb field's one
// character to a cell. Throws EngineError.
void DrawForeignWidget(fz_context* ctx, Document* doc, int page, PDFCORE_OBJECT_ID id)
{
    char* value = nullptr;
    bool multiline = false;
    int cells = 0;
    int quadding = 0;
    float size = 0;
    float color[4] = {0, 0, 0, 0};
    fz_rect box = fz_empty_rect;
    Mu(ctx, [&] {
        pdf_annot* w = FindWidget(ctx, FormPage(ctx, doc, page), id);
        if (!w || pdf_widget_type(ctx, w) != PDF_WIDGET_TYPE_TEXT)
            return;
        pdf_obj* obj = pdf_annot_obj(ctx, w);
        const int ff = pdf_field_flags(ctx, obj);
        const char* text = pdf_field_value(ctx, obj);
        if ((ff & PDF_TX_FIELD_IS_PASSWORD) || !NeedsEmbeddedFont(text))
            return;
        value = fz_strdup(ctx, text);
        // A comb without a length is a plain field, as MuPDF draws it.
        cells = (ff & PDF_TX_FIELD_IS_COMB) ? std::max(0, pdf_text_widget_max_len(ctx, w)) : 0;
        multiline = !cells && (ff & PDF_TX_FIELD_IS_MULTILINE) != 0;
        quadding = pdf_annot_quadding(ctx, w);
        const char* font = nullptr;
        int n = 0;
        pdf_annot_default_appearance(ctx, w, &font, &size, &n, color);
        if (n != 3)
            color[0] = color[1] = color[2] = n == 1 ? color[0] : 0;
        box = pdf_dict_get_rect(ctx, pdf_dict_getp(ctx, obj, "AP/N"), PDF_NAME(BBox));
    });
    if (!value)
        return;
    std::u32string text;
    for (const char* p = value; *p;) {
        int rune = 0;
        p += fz_chartorune(&rune, p);
        text += char32_t(rune == '\r' ? '\n' : rune);
    }
    fz_free(ctx, value);
    const float width = box.x1 - box.x0;
    const float height = box.y1 - box.y0;
    TextStyleRecord style{};
    fz_strlcpy(style.fontName, "Helvetica", sizeof style.fontName);
    // A size of 0 fits the text to the box: one line of it fills most of a single-line field.
    style.fontSize = size > 0 ? size : multiline ? 12 : std::max(4.0f, std::min(12.0f, height * 0.66f));
    style.red = color[0];
    style.green = color[1];
    style.blue = color[2];
    style.alignment = quadding >= 0 && quadding <= 2 ? quadding : 0;
    CharStyles styles;
    styles.styles.push_back(SaneStyle(style));
    FontSet fonts;
    LoadFonts(ctx, text, styles, &fonts);
    TextLayout layout;
    LayOut(ctx, fonts, text, styles, styles.styles[0], 0, multiline ? std::max(1.0f, width - 4) : 0, &layout);
    // A comb's characters stand each in the middle of its cell, the box divided evenly.
    if (cells > 0 && layout.lines.size() == 1) {
        LaidLine& line = layout.lines[0];
        const float cell = width / float(cells);
        line.drawnAt.resize(size_t(line.end - line.start));
        for (size_t k = 0; k < line.drawnAt.size(); ++k)
            line.drawnAt[k] = cell * float(k) + (cell - (line.xs[k + 1] - line.xs[k])) / 2;
    }
    GlyphListFonts made;
    MakeGlyphListFonts(ctx, doc, fonts, text, styles, &made);
    FontNames names(fonts.fonts.size());
    // Single-line text stands in the middle of the box, placed by its alignment; lines of a
    // multi-line field start at its top and wrap at its width.
    const float x = cells > 0   ? 0
                    : multiline ? 2
                                : 2 + (width - 4 - layout.width) * float(style.alignment) / 2;
    const float top = multiline ? height - 2 : height - (height - layout.height) / 2;
    fz_buffer* buf = nullptr;
    fz_buffer* old = nullptr;
    try {
        Mu(ctx, [&] {
            pdf_annot* w = FindWidget(ctx, FormPage(ctx, doc, page), id);
            pdf_obj* ap = pdf_dict_getp(ctx, pdf_annot_obj(ctx, w), "AP/N");
            if (!pdf_is_stream(ctx, ap))
                return;
            pdf_obj* res = pdf_dict_get(ctx, ap, PDF_NAME(Resources));
            if (!res)
                res = pdf_dict_put_dict(ctx, ap, PDF_NAME(Resources), 1);
            AddFontResources(ctx, doc, res, fonts, &names, &made);
            old = pdf_load_stream(ctx, ap);
            // MuPDF's drawing: frame, border and clip, then the text from "BT" on.
            unsigned char* data = nullptr;
            const size_t length = fz_buffer_storage(ctx, old, &data);
            size_t keep = 0;
            for (size_t i = 0; i + 2 < length && !keep; ++i)
                if (data[i] == 'B' && data[i + 1] == 'T' && (i == 0 || data[i - 1] == '\n') &&
                    data[i + 2] == '\n')
                    keep = i;
            buf = fz_new_buffer(ctx, 512);
            if (keep)
                fz_append_data(ctx, buf, data, keep);
            else
                fz_append_printf(ctx, buf, "/Tx BMC\nq\n1 1 %g %g re W n\n", width - 2, height - 2);
            fz_append_printf(ctx, buf, "q 1 0 0 -1 %g %g cm\n", x, top);
        });
        if (!buf)
            return;
        Mu(ctx, [&] {
            WriteText(ctx, buf, fonts, names, text, styles, styles.styles[0], layout);
            fz_append_string(ctx, buf, "Q\nQ\nEMC\n");
            pdf_annot* w = FindWidget(ctx, FormPage(ctx, doc, page), id);
            pdf_update_stream(ctx, doc->pdf, pdf_dict_getp(ctx, pdf_annot_obj(ctx, w), "AP/N"), buf, 0);
        });
    } catch (...) {
        fz_drop_buffer(ctx, buf);
        fz_drop_buffer(ctx, old);
        throw;
    }
    fz_drop_buffer(ctx, buf);
    fz_drop_buffer(ctx, old);
}

// Draws every widget of the field of the widget id, on the pages done, with DrawForeignWidget: a
// field shown by several widgets shows its text right in each. Throws EngineError.
void DrawForeignText(fz_context* ctx, Document* doc, int page, PDFCORE_OBJECT_ID id,
                     const SeenFields& pagesDone)
{
    std::vector<std::pair<int, PDFCORE_OBJECT_ID>> widgets;
    pdf_obj* head = nullptr;
    Mu(ctx, [&] {
        pdf_annot* w = FindWidget(ctx, FormPage(ctx, doc, page), id);
        if (w && pdf_widget_type(ctx, w) == PDF_WIDGET_TYPE_TEXT &&
            NeedsEmbeddedFont(pdf_field_value(ctx, pdf_annot_obj(ctx, w))))
            head = FieldHead(ctx, pdf_annot_obj(ctx, w));
    });
    if (!head)
        return;
    for (const int shown : pagesDone)
        Mu(ctx, [&] {
            for (pdf_annot* w = pdf_first_widget(ctx, FormPage(ctx, doc, shown)); w;
                 w = pdf_next_widget(ctx, w))
                if (SameField(ctx, FieldHead(ctx, pdf_annot_obj(ctx, w)), head))
                    widgets.emplace_back(shown, ObjectId(ctx, pdf_annot_obj(ctx, w)));
        });
    for (const auto& widget : widgets)
        DrawForeignWidget(ctx, doc, widget.first, widget.second);
}

// Writes the text into the field and draws its widgets anew (a password field's in bullets). The
// text of a password field stays in the open document only: a save leaves it out. Throws
// EngineError.
void WriteText(fz_context* ctx, Document* doc, int page, PDFCORE_OBJECT_ID id, const char* text,
               bool othersLater = false)
{
    SeenFields pagesDone;
    bool deferred = false;
    PlainTextFonts fonts(ctx);
    Mu(ctx, [&] {
        pdf_annot* w = FindWidget(ctx, FormPage(ctx, doc, page), id);
        if (!w)
            fz_throw(ctx, FZ_ERROR_GENERIC, "the field is gone");
        pdf_obj* obj = pdf_annot_obj(ctx, w);
        // MuPDF asks for the open pages to be looked through once the value is set; where each
        // widget is drawn here (DrawPlainText), nothing is left for that walk to find.
        const int pending = doc->pdf->resynth_required;
        if (!pdf_set_field_value(ctx, doc->pdf, obj, text, 1))
            fz_throw(ctx, FZ_ERROR_GENERIC, "the field refused the value");
        pdf_obj* head = FieldHead(ctx, obj);
        pdf_obj* kids = pdf_dict_get(ctx, head, PDF_NAME(Kids));
        const int n = pdf_array_len(ctx, kids);
        if (othersLater && n > kWidgetsDrawnPerKeystroke) {
            // Each widget drawn anew within a step costs MuPDF's journal a walk of every object the
            // step changed before it: 4,000 widgets took seconds a keystroke. While the user types,
            // only the widget typed in is drawn; the others once, as the typing ends.
            for (int i = 0; i < n; ++i) {
                pdf_obj* kid = pdf_array_get(ctx, kids, i);
                if (pdf_to_num(ctx, kid) != pdf_to_num(ctx, obj))
                    pdf_clean_obj(ctx, kid);
            }
            if (!DrawPlainText(ctx, w, &fonts)) {
                pdf_dirty_annot(ctx, w);
                pdf_annot* typed[] = {w};
                UpdateWidgetsMasked(ctx, FormPage(ctx, doc, page), typed, 1, false);
            }
            NoteRedrawn(ctx, doc, page, w);
            deferred = true;
        } else {
            UpdateAppearances(ctx, doc, page, head, true, &pagesDone, &fonts);
        }
        if (!pending)
            doc->pdf->resynth_required = 0;
    });
    if (deferred)
        SessionOf(doc).othersStale = true;
    DrawForeignText(ctx, doc, page, id, pagesDone);
}

// Whether the text fits the field: its length and, for a single-line field, no line break. A value
// the document gave longer than the field's limit may be shortened, not lengthened: its length
// (kept) is the limit then.
bool TextFits(fz_context* ctx, Document* doc, int page, PDFCORE_OBJECT_ID id, const char* text,
              const PDFCORE_FIELD_INFO& info)
{
    if (info.maxLength > 0 && fz_utflen(text) > info.maxLength) {
        int kept = 0;
        Mu(ctx, [&] {
            pdf_annot* w = FindWidget(ctx, FormPage(ctx, doc, page), id);
            const char* value = w ? pdf_field_value(ctx, pdf_annot_obj(ctx, w)) : nullptr;
            kept = value ? fz_utflen(value) : 0;
        });
        if (fz_utflen(text) > kept)
            return false;
    }
    return (info.flags & PDFCORE_FIELD_MULTILINE) || !std::strpbrk(text, "\r\n");
}

// Every page that shows a widget of the fields under field. *unplaced is set when a widget does
// not name its page.
void CollectWidgetPages(fz_context* ctx, pdf_document* pdf, pdf_obj* field, int depth,
                        std::vector<char>* pages, bool* unplaced, SeenFields* seen)
{
    if (!field || depth > kMaxFieldDepth || !FirstVisit(ctx, field, seen))
        return;
    pdf_obj* kids = pdf_dict_get(ctx, field, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    if (n == 0 || pdf_name_eq(ctx, pdf_dict_get(ctx, field, PDF_NAME(Subtype)), PDF_NAME(Widget))) {
        pdf_obj* shownOn = pdf_dict_get(ctx, field, PDF_NAME(P));
        const int page = shownOn ? pdf_lookup_page_number(ctx, pdf, shownOn) : -1;
        if (page >= 0 && size_t(page) < pages->size())
            (*pages)[size_t(page)] = 1;
        else
            *unplaced = true;
    }
    for (int i = 0; i < n; ++i)
        CollectWidgetPages(ctx, pdf, pdf_array_get(ctx, kids, i), depth + 1, pages, unplaced, seen);
}

// Gives the field and the fields under it their default values (none where they have no default),
// and each check box and radio button the state that goes with its value. A field already at its
// default is left untouched: every object a step changes costs MuPDF's journal a walk of all those
// changed before it, so that resetting 100,000 fields took minutes. changed: the fields whose
// value changed.
void ResetField(fz_context* ctx, pdf_obj* field, int depth, SeenFields* seen, SeenFields* changed)
{
    if (!field || depth > kMaxFieldDepth || !FirstVisit(ctx, field, seen))
        return;
    if (pdf_dict_get(ctx, field, PDF_NAME(T))) {
        pdf_obj* dv = pdf_dict_get(ctx, field, PDF_NAME(DV));
        pdf_obj* v = pdf_dict_get(ctx, field, PDF_NAME(V));
        bool reset = false;
        if (dv && (!v || pdf_objcmp_resolve(ctx, v, dv) != 0)) {
            pdf_dict_put(ctx, field, PDF_NAME(V), dv);
            reset = true;
        } else if (!dv && v) {
            pdf_dict_del(ctx, field, PDF_NAME(V));
            reset = true;
        }
        if (pdf_dict_get(ctx, field, PDF_NAME(I))) {
            pdf_dict_del(ctx, field, PDF_NAME(I));
            reset = true;
        }
        if (reset && changed->insert(pdf_to_num(ctx, field)).second &&
            changed->size() % kObjectsBetweenRoomChecks == 0)
            KeepThreadHeapInHugePages();
    }
    pdf_obj* kids = pdf_dict_get(ctx, field, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    for (int i = 0; i < n; ++i)
        ResetField(ctx, pdf_array_get(ctx, kids, i), depth + 1, seen, changed);
    if (pdf_name_eq(ctx, pdf_dict_get(ctx, field, PDF_NAME(Subtype)), PDF_NAME(Widget)) &&
        pdf_name_eq(ctx, pdf_dict_get_inheritable(ctx, field, PDF_NAME(FT)), PDF_NAME(Btn))) {
        pdf_obj* value = pdf_dict_get_inheritable(ctx, field, PDF_NAME(V));
        const bool shown =
            pdf_is_name(ctx, value) && pdf_dict_get(ctx, pdf_dict_getp(ctx, field, "AP/N"), value);
        pdf_obj* state = shown ? value : PDF_NAME(Off);
        if (!pdf_name_eq(ctx, pdf_dict_get(ctx, field, PDF_NAME(AS)), state))
            pdf_dict_put(ctx, field, PDF_NAME(AS), state);
    }
}

// ---- Changes of many objects in one step ------------------------------------------------------
//
// MuPDF's journal looks through every object the step has changed so far each time an object is
// changed, so that a step changing 100,000 fields and their appearances took minutes. A change in
// bulk runs with the journal set aside and files each object it changed in the open step once,
// as the journal itself would have: the object as it was, or, for one made meanwhile, that it was
// new. Undo and redo then take the whole change back and forth as any other step.

// An object of the journal's newest section before a change in bulk: a copy of its dictionary
// and the stream data it had, kept to be filed should the change reach it.
struct HeldObject
{
    int num;
    pdf_obj* copy;
    fz_buffer* stream;
};

// Whether two objects hold the same (MuPDF's own comparison tells no two dictionaries alike).
bool SameObject(fz_context* ctx, pdf_obj* a, pdf_obj* b)
{
    if (pdf_is_indirect(ctx, a) || pdf_is_indirect(ctx, b))
        return pdf_is_indirect(ctx, a) && pdf_is_indirect(ctx, b) &&
               pdf_to_num(ctx, a) == pdf_to_num(ctx, b) && pdf_to_gen(ctx, a) == pdf_to_gen(ctx, b);
    if (pdf_is_dict(ctx, a) || pdf_is_dict(ctx, b)) {
        const int n = pdf_dict_len(ctx, a);
        if (!pdf_is_dict(ctx, a) || !pdf_is_dict(ctx, b) || n != pdf_dict_len(ctx, b))
            return false;
        for (int i = 0; i < n; ++i) {
            pdf_obj* other = pdf_dict_get(ctx, b, pdf_dict_get_key(ctx, a, i));
            if (!other || !SameObject(ctx, pdf_dict_get_val(ctx, a, i), other))
                return false;
        }
        return true;
    }
    if (pdf_is_array(ctx, a) || pdf_is_array(ctx, b)) {
        const int n = pdf_array_len(ctx, a);
        if (!pdf_is_array(ctx, a) || !pdf_is_array(ctx, b) || n != pdf_array_len(ctx, b))
            return false;
        for (int i = 0; i < n; ++i)
            if (!SameObject(ctx, pdf_array_get(ctx, a, i), pdf_array_get(ctx, b, i)))
                return false;
        return true;
    }
    return pdf_objcmp(ctx, a, b) == 0;
}

// Files in the open step every object the change in bulk reached: those it brought into the
// newest section (their earlier state stays in the section they came from), those of the newest
// section that differ from their copies, and those it made. Drops every copy. Answers the first
// object filed (0: none). Throws a MuPDF error.
int FileBulkChanges(fz_context* ctx, pdf_document* pdf, int before, const std::vector<char>& wasNewest,
                    std::vector<HeldObject>* held)
{
    volatile int first = 0;
    auto filed = [&first](int num) {
        if (!first)
            first = num;
    };
    fz_try(ctx)
    {
        for (int num = 1; num < before; ++num) {
            if (num % kObjectsBetweenRoomChecks == 0)
                KeepThreadHeapInHugePages();
            pdf_xref_entry* now = wasNewest[size_t(num)] ? nullptr : EntryInSection(pdf, 0, num);
            if (!now || !now->obj)
                continue;
            pdf_xref_entry* was = nullptr;
            for (int section = 1; section < pdf->num_xref_sections && !was; ++section)
                was = EntryInSection(pdf, section, num);
            if (was && was->obj)
                pdf_add_journal_fragment(ctx, pdf, num, pdf_deep_copy_obj(ctx, was->obj),
                                         fz_keep_buffer(ctx, was->stm_buf), 0);
            else
                pdf_add_journal_fragment(ctx, pdf, num, nullptr, nullptr, 1);
            filed(num);
        }
        for (HeldObject& object : *held) {
            pdf_xref_entry* now = EntryInSection(pdf, 0, object.num);
            if (now && now->obj && now->stm_buf == object.stream && SameObject(ctx, now->obj, object.copy))
                continue;
            pdf_obj* copy = object.copy;
            fz_buffer* stream = object.stream;
            object.copy = nullptr;
            object.stream = nullptr;
            pdf_add_journal_fragment(ctx, pdf, object.num, copy, stream, 0);
            filed(object.num);
        }
        const int after = pdf_xref_len(ctx, pdf);
        for (int num = before; num < after; ++num) {
            pdf_add_journal_fragment(ctx, pdf, num, nullptr, nullptr, 1);
            filed(num);
        }
    }
    fz_always(ctx)
    {
        for (HeldObject& object : *held) {
            pdf_drop_obj(ctx, object.copy);
            fz_drop_buffer(ctx, object.stream);
        }
    }
    fz_catch(ctx) fz_rethrow(ctx);
    held->clear();
    return first;
}

// Changes the object filed first to what it is, through the journal: the journal then drops the
// steps that were undone before this one, as it does at a step's first change. Throws a MuPDF
// error.
void TouchThroughJournal(fz_context* ctx, pdf_document* pdf, int num)
{
    pdf_obj* obj = pdf_load_object(ctx, pdf, num);
    fz_try(ctx)
    {
        if (pdf_dict_len(ctx, obj) > 0)
            pdf_dict_put(ctx, obj, pdf_dict_get_key(ctx, obj, 0), pdf_dict_get_val(ctx, obj, 0));
        else if (pdf_array_len(ctx, obj) > 0)
            pdf_array_put(ctx, obj, 0, pdf_array_get(ctx, obj, 0));
    }
    fz_always(ctx) pdf_drop_obj(ctx, obj);
    fz_catch(ctx) fz_rethrow(ctx);
}

// Runs body (a change of many objects; MuPDF calls inside it go through Mu) inside the open
// operation as one change in bulk. False, with nothing run, when the document has no section of
// its own for changes (the body is then to be run on the journal as usual). Throws EngineError.
template <class Body> bool ChangeInBulk(fz_context* ctx, Document* doc, Body&& body)
{
    pdf_document* pdf = doc->pdf;
    int before = 0;
    int newest = 0;
    Mu(ctx, [&] {
        // The section that takes the changes is made as the first change would make it, by
        // bringing the catalog into it (unchanged: nothing to file).
        if (pdf->num_incremental_sections <= 0)
            pdf_xref_ensure_incremental_object(
                ctx, pdf, pdf_to_num(ctx, pdf_dict_get(ctx, pdf_trailer(ctx, pdf), PDF_NAME(Root))));
        if (pdf->num_incremental_sections <= 0)
            return;
        before = pdf_xref_len(ctx, pdf);
        for (pdf_xref_subsec* sub = pdf->xref_sections[0].subsec; sub; sub = sub->next)
            for (int i = 0; i < sub->len; ++i)
                newest += sub->table[i].type && sub->table[i].obj;
    });
    if (before <= 0)
        return false;
    std::vector<char> wasNewest(size_t(before), 0);
    std::vector<HeldObject> held;
    held.reserve(size_t(newest));
    Mu(ctx, [&] {
        for (pdf_xref_subsec* sub = pdf->xref_sections[0].subsec; sub; sub = sub->next)
            for (int i = 0; i < sub->len; ++i) {
                const pdf_xref_entry& entry = sub->table[i];
                const int num = sub->start + i;
                if (!entry.type || num >= before)
                    continue;
                wasNewest[size_t(num)] = 1;
                if (!entry.obj || held.size() == held.capacity())
                    continue;
                held.push_back(HeldObject{num, nullptr, fz_keep_buffer(ctx, entry.stm_buf)});
                held.back().copy = pdf_deep_copy_obj(ctx, entry.obj);
            }
    });
    try {
        JournalAside aside(pdf);
        body();
    } catch (...) {
        // What the body changed is filed all the same, so that the step's rollback takes it back.
        Mu(ctx, [&] { FileBulkChanges(ctx, pdf, before, wasNewest, &held); });
        throw;
    }
    Mu(ctx, [&] {
        const int first = FileBulkChanges(ctx, pdf, before, wasNewest, &held);
        if (first)
            TouchThroughJournal(ctx, pdf, first);
    });
    return true;
}

// Whether the value the widget shows is one a reset changed (held by the widget or a field above).
bool ShowsChangedValue(fz_context* ctx, pdf_obj* widget, const SeenFields& changed)
{
    for (int depth = 0; widget && depth <= kMaxFieldDepth; ++depth) {
        if (changed.count(pdf_to_num(ctx, widget)))
            return true;
        widget = pdf_dict_get(ctx, widget, PDF_NAME(Parent));
    }
    return false;
}

// After a reset: the text and choice widgets of the page whose value changed get appearances for
// it anew, as does every widget without any; the buttons show the appearance of their state.
// Plain text fields are drawn here; MuPDF draws the others, and is asked to only when there are
// any: else it would look through the whole page once more.
void RedrawValues(fz_context* ctx, pdf_page* page, const SeenFields& changed, PlainTextFonts* fonts)
{
    bool others = false;
    int drawn = 0;
    for (pdf_annot* w = pdf_first_widget(ctx, page); w; w = pdf_next_widget(ctx, w)) {
        if (++drawn % kObjectsBetweenRoomChecks == 0)
            KeepThreadHeapInHugePages();
        const int kind = KindOf(ctx, w);
        pdf_obj* obj = pdf_annot_obj(ctx, w);
        if ((((kind == PDFCORE_FIELD_TEXT || kind == PDFCORE_FIELD_COMBO || kind == PDFCORE_FIELD_LIST) &&
              ShowsChangedValue(ctx, obj, changed)) ||
             !pdf_dict_getp(ctx, obj, "AP/N")) &&
            !DrawPlainText(ctx, w, fonts)) {
            pdf_dirty_annot(ctx, w);
            others = true;
        }
    }
    if (others || page->doc->resynth_required)
        UpdatePageMasked(ctx, page);
}

pdf_obj* FormFields(fz_context* ctx, pdf_document* pdf)
{
    return pdf_dict_getp(ctx, pdf_trailer(ctx, pdf), "Root/AcroForm/Fields");
}

// Counts the fields a user can fill under field.
void CountFields(fz_context* ctx, pdf_obj* field, int depth, int* count, SeenFields* seen)
{
    if (!field || depth > kMaxFieldDepth || !FirstVisit(ctx, field, seen))
        return;
    pdf_obj* kids = pdf_dict_get(ctx, field, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    // Kids without names are the field's widgets; kids with names are fields of their own.
    bool namedKids = false;
    for (int i = 0; i < n; ++i)
        if (pdf_dict_get(ctx, pdf_array_get(ctx, kids, i), PDF_NAME(T)))
            namedKids = true;
    if (!namedKids) {
        switch (pdf_field_type(ctx, field)) {
        case PDF_WIDGET_TYPE_TEXT:
        case PDF_WIDGET_TYPE_CHECKBOX:
        case PDF_WIDGET_TYPE_RADIOBUTTON:
        case PDF_WIDGET_TYPE_COMBOBOX:
        case PDF_WIDGET_TYPE_LISTBOX:
            ++*count;
            break;
        default:
            break;
        }
        return;
    }
    for (int i = 0; i < n; ++i)
        CountFields(ctx, pdf_array_get(ctx, kids, i), depth + 1, count, seen);
}

bool FieldTreeCarriesScripts(fz_context* ctx, pdf_obj* field, int depth, SeenFields* seen)
{
    if (!field || depth > kMaxFieldDepth || !FirstVisit(ctx, field, seen))
        return false;
    if (CarriesScripts(ctx, field))
        return true;
    pdf_obj* kids = pdf_dict_get(ctx, field, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    for (int i = 0; i < n; ++i)
        if (FieldTreeCarriesScripts(ctx, pdf_array_get(ctx, kids, i), depth + 1, seen))
            return true;
    return false;
}

// Gathers the password fields under field that hold a value of their own; each node once.
void FindPasswordValues(fz_context* ctx, pdf_obj* field, int depth, SeenFields* seen,
                        std::vector<HeldValue>* out)
{
    if (!field || depth > kMaxFieldDepth || !FirstVisit(ctx, field, seen))
        return;
    HeldValue held;
    int kidCount = 0;
    Mu(ctx, [&] {
        pdf_obj* value = pdf_dict_get(ctx, field, PDF_NAME(V));
        if (value && IsPasswordField(ctx, field)) {
            held.field = pdf_keep_obj(ctx, field);
            held.value = pdf_keep_obj(ctx, value);
        }
        kidCount = pdf_array_len(ctx, pdf_dict_get(ctx, field, PDF_NAME(Kids)));
    });
    if (held.field)
        out->push_back(held);
    for (int i = 0; i < kidCount; ++i) {
        pdf_obj* kid = nullptr;
        Mu(ctx, [&] { kid = pdf_array_get(ctx, pdf_dict_get(ctx, field, PDF_NAME(Kids)), i); });
        FindPasswordValues(ctx, kid, depth + 1, seen, out);
    }
}

// Gathers the widgets under field that have no appearance (signatures aside): their object numbers
// and those of the pages they name; *unplaced is set for one that names none. Throws EngineError.
void FindBareWidgets(fz_context* ctx, pdf_obj* field, int depth, SeenFields* seen, SeenFields* bare,
                     SeenFields* pages, bool* unplaced)
{
    if (!field || depth > kMaxFieldDepth || !FirstVisit(ctx, field, seen))
        return;
    int kidCount = 0;
    int num = 0;
    int page = 0;
    Mu(ctx, [&] {
        kidCount = pdf_array_len(ctx, pdf_dict_get(ctx, field, PDF_NAME(Kids)));
        if (!pdf_name_eq(ctx, pdf_dict_get(ctx, field, PDF_NAME(Subtype)), PDF_NAME(Widget)) ||
            pdf_dict_getp(ctx, field, "AP/N") || pdf_field_type(ctx, field) == PDF_WIDGET_TYPE_SIGNATURE)
            return;
        num = pdf_to_num(ctx, field);
        page = pdf_to_num(ctx, pdf_dict_get(ctx, field, PDF_NAME(P)));
    });
    if (num > 0) {
        bare->insert(num);
        if (page > 0)
            pages->insert(page);
        else
            *unplaced = true;
    }
    for (int i = 0; i < kidCount; ++i) {
        pdf_obj* kid = nullptr;
        Mu(ctx, [&] { kid = pdf_array_get(ctx, pdf_dict_get(ctx, field, PDF_NAME(Kids)), i); });
        FindBareWidgets(ctx, kid, depth + 1, seen, bare, pages, unplaced);
    }
}

// Gives each widget of the page that is to be drawn anew and has no appearance the stand-in one
// while MuPDF loads the page. Loading draws every widget without an appearance, whole: a 10 MB
// value took seconds to lay out there, only for the widget to be drawn again at once by
// UpdatePageMasked, which draws a long value by the start its box can show.
void LendStandIn(fz_context* ctx, pdf_obj* pageObj, bool all, const SeenFields& bare, pdf_obj* standIn)
{
    pdf_obj* annots = pdf_dict_get(ctx, pageObj, PDF_NAME(Annots));
    const int n = pdf_array_len(ctx, annots);
    for (int i = 0; i < n; ++i) {
        pdf_obj* w = pdf_array_get(ctx, annots, i);
        if (!pdf_name_eq(ctx, pdf_dict_get(ctx, w, PDF_NAME(Subtype)), PDF_NAME(Widget)) ||
            pdf_dict_getp(ctx, w, "AP/N") || pdf_field_type(ctx, w) == PDF_WIDGET_TYPE_SIGNATURE ||
            (!all && !bare.count(pdf_to_num(ctx, w))))
            continue;
        pdf_obj* ap = pdf_dict_put_dict(ctx, w, PDF_NAME(AP), 1);
        pdf_dict_put(ctx, ap, PDF_NAME(N), standIn);
    }
}

// Takes the stand-in appearance back from the widgets of the page that were lent it.
void TakeStandInBack(fz_context* ctx, pdf_obj* pageObj, pdf_obj* standIn)
{
    pdf_obj* annots = pdf_dict_get(ctx, pageObj, PDF_NAME(Annots));
    const int n = pdf_array_len(ctx, annots);
    for (int i = 0; i < n; ++i) {
        pdf_obj* w = pdf_array_get(ctx, annots, i);
        pdf_obj* look = pdf_dict_getp(ctx, w, "AP/N");
        if (look && pdf_to_num(ctx, look) == pdf_to_num(ctx, standIn)) {
            pdf_dict_del(ctx, w, PDF_NAME(AP));
            pdf_clean_obj(ctx, w);
        }
    }
}

} // namespace

void pdfcore::BuildRequestedAppearances(fz_context* ctx, Document* doc)
{
    // Without the form's request, the widgets that have no look of their own are drawn, as print
    // draws them: left to MuPDF, they would show nothing on screen.
    bool all = false;
    SeenFields bare;
    SeenFields pages;
    bool unplaced = false;
    try {
        pdf_obj* fields = nullptr;
        int n = 0;
        Mu(ctx, [&] {
            pdf_obj* form = pdf_dict_getp(ctx, pdf_trailer(ctx, doc->pdf), "Root/AcroForm");
            all = pdf_to_bool(ctx, pdf_dict_gets(ctx, form, "NeedAppearances"));
            fields = pdf_dict_get(ctx, form, PDF_NAME(Fields));
            n = all ? 0 : pdf_array_len(ctx, fields);
        });
        SeenFields seen;
        for (int i = 0; i < n; ++i) {
            pdf_obj* field = nullptr;
            Mu(ctx, [&] { field = pdf_array_get(ctx, fields, i); });
            FindBareWidgets(ctx, field, 0, &seen, &bare, &pages, &unplaced);
        }
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return;
    }
    if (!all && bare.empty())
        return;
    pdf_page* page = nullptr;
    pdf_obj* pageObj = nullptr;
    pdf_obj* standIn = nullptr;
    PlainTextFonts fonts(ctx);
    fz_var(page);
    fz_var(pageObj);
    fz_var(standIn);
    fz_try(ctx)
    {
        pdf_obj* form = pdf_dict_getp(ctx, pdf_trailer(ctx, doc->pdf), "Root/AcroForm");
        fz_buffer* empty = fz_new_buffer(ctx, 1);
        fz_try(ctx) standIn = pdf_add_stream(ctx, doc->pdf, empty, nullptr, 0);
        fz_always(ctx) fz_drop_buffer(ctx, empty);
        fz_catch(ctx) fz_rethrow(ctx);
        const int count = pdf_count_pages(ctx, doc->pdf);
        for (int i = 0; i < count; ++i) {
            pageObj = pdf_lookup_page_obj(ctx, doc->pdf, i);
            // A widget that names no page is looked for on every page with annotations.
            if (!pdf_dict_get(ctx, pageObj, PDF_NAME(Annots)) ||
                (!all && !unplaced && !pages.count(pdf_to_num(ctx, pageObj))))
                continue;
            CutWidgetParentLoops(ctx, doc, pageObj);
            LendStandIn(ctx, pageObj, all, bare, standIn);
            page = pdf_load_page(ctx, doc->pdf, i);
            TakeStandInBack(ctx, pageObj, standIn);
            pageObj = nullptr;
            for (pdf_annot* w = pdf_first_widget(ctx, page); w; w = pdf_next_widget(ctx, w)) {
                if ((all ? pdf_widget_type(ctx, w) != PDF_WIDGET_TYPE_SIGNATURE
                         : bare.count(pdf_to_num(ctx, pdf_annot_obj(ctx, w))) > 0) &&
                    !DrawPlainText(ctx, w, &fonts))
                    AskNewAppearance(ctx, w);
            }
            UpdatePageMasked(ctx, page);
            fz_drop_page(ctx, &page->super);
            page = nullptr;
        }
        // Every widget now shows its value: the file's request is met.
        if (all)
            pdf_dict_dels(ctx, form, "NeedAppearances");
    }
    fz_always(ctx)
    {
        // Null once every page went: no member of it is touched then.
        fz_drop_page(ctx, reinterpret_cast<fz_page*>(page));
        // A page whose load failed gives the stand-in back; then it leaves the document.
        fz_try(ctx)
        {
            if (pageObj && standIn)
                TakeStandInBack(ctx, pageObj, standIn);
            if (standIn)
                pdf_delete_object(ctx, doc->pdf, pdf_to_num(ctx, standIn));
        }
        fz_catch(ctx)
        {
            PDFCORE_LOG("cannot take a stand-in appearance back");
        }
        pdf_drop_obj(ctx, standIn);
    }
    fz_catch(ctx)
    {
        PDFCORE_LOG("cannot draw the form's fields anew");
    }
}

std::vector<HeldValue> pdfcore::HoldPasswordsForSave(fz_context* ctx, Document* doc)
{
    std::vector<HeldValue> held;
    try {
        pdf_obj* fields = nullptr;
        int n = 0;
        Mu(ctx, [&] {
            fields = FormFields(ctx, doc->pdf);
            n = pdf_array_len(ctx, fields);
        });
        SeenFields seen;
        for (int i = 0; i < n; ++i) {
            pdf_obj* field = nullptr;
            Mu(ctx, [&] { field = pdf_array_get(ctx, fields, i); });
            FindPasswordValues(ctx, field, 0, &seen, &held);
        }
        JournalAside aside(doc->pdf);
        for (const HeldValue& h : held)
            Mu(ctx, [&] { pdf_dict_del(ctx, h.field, PDF_NAME(V)); });
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
    }
    return held;
}

void pdfcore::RestorePasswordsAfterSave(fz_context* ctx, Document* doc, std::vector<HeldValue>& held)
{
    JournalAside aside(doc->pdf);
    for (HeldValue& h : held) {
        fz_try(ctx)
        {
            pdf_dict_put(ctx, h.field, PDF_NAME(V), h.value);
            // Back as it was: nothing asks for a new appearance (which would show the text).
            pdf_clean_obj(ctx, h.field);
        }
        fz_catch(ctx)
        {
            PDFCORE_LOG("cannot put a password field's value back after saving");
        }
        pdf_drop_obj(ctx, h.value);
        pdf_drop_obj(ctx, h.field);
    }
    held.clear();
}

void pdfcore::SettleFieldSession(fz_context* ctx, Document* doc)
{
    if (!doc->content || !doc->content->field.open || !doc->content->field.othersStale)
        return;
    doc->content->field.othersStale = false;
    const int page = doc->content->field.page;
    const PDFCORE_OBJECT_ID id = doc->content->field.id;
    SeenFields seen;
    SeenFields pagesDone;
    PlainTextFonts fonts(ctx);
    try {
        Mu(ctx, [&] {
            pdf_annot* w = FindWidget(ctx, FormPage(ctx, doc, page), id);
            if (!w)
                return;
            pdf_obj* head = FieldHead(ctx, pdf_annot_obj(ctx, w));
            MarkFieldDirty(ctx, head, &seen);
            UpdateAppearances(ctx, doc, page, head, true, &pagesDone, &fonts);
        });
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
    }
}

void pdfcore::EndFieldSession(fz_context* ctx, Document* doc)
{
    if (!doc->content || !doc->content->field.open)
        return;
    SettleFieldSession(ctx, doc);
    const FieldSession session = doc->content->field;
    doc->content->field = FieldSession{};
    UndoStep step = FormStep(session.id, session.pageId);
    step.title = "Fill in field";
    EndEditStep(ctx, doc, session.journalBefore, std::move(step));
}

extern "C" int PDFCORE_GetFieldInfoList(PDFCORE_DOCUMENT* handle, int page, PDFCORE_FIELD_INFO* buffer,
                                        int count)
{
    return Guarded(handle, [&](Call& call) -> int {
        return CopyList(ReadFields(call.ctx, call.doc, page), buffer, count);
    });
}

extern "C" int PDFCORE_GetFieldAtPos(PDFCORE_DOCUMENT* handle, int page, const PDFCORE_POINT* point,
                                     PDFCORE_FIELD_INFO* info)
{
    if (!point || !info)
        return 0;
    return Guarded(handle, [&](Call& call) -> int {
        // The page lists widgets bottom to top: the last one holding the point is on top.
        bool found = false;
        Mu(call.ctx, [&] {
            pdf_page* p = FormPage(call.ctx, call.doc, page);
            for (pdf_annot* w = pdf_first_widget(call.ctx, p); w; w = pdf_next_widget(call.ctx, w)) {
                const fz_rect r = pdf_bound_widget(call.ctx, w);
                if (point->x >= r.x0 && point->x <= r.x1 && point->y >= r.y0 && point->y <= r.y1 &&
                    !(pdf_annot_flags(call.ctx, w) & (PDF_ANNOT_IS_HIDDEN | PDF_ANNOT_IS_NO_VIEW))) {
                    ReadInfo(call.ctx, w, info);
                    found = true;
                }
            }
        });
        return found ? 1 : 0;
    });
}

extern "C" int PDFCORE_GetFieldName(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, char* buffer,
                                    int size)
{
    char* name = nullptr;
    fz_context* ctx = nullptr;
    if (!WithWidget(handle, page, id, [&](fz_context* c, pdf_annot* w) {
            ctx = c;
            name = pdf_field_name(c, pdf_annot_obj(c, w));
        }))
        return 0;
    const int length = CopyText(name ? name : "", buffer, size);
    fz_free(ctx, name);
    return length;
}

extern "C" int PDFCORE_GetFieldValue(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, char* buffer,
                                     int size)
{
    // Copied out under the lock: the value belongs to the document.
    int length = 0;
    WithWidget(handle, page, id, [&](fz_context* ctx, pdf_annot* w) {
        const char* value = nullptr;
        switch (pdf_widget_type(ctx, w)) {
        case PDF_WIDGET_TYPE_COMBOBOX:
        case PDF_WIDGET_TYPE_LISTBOX:
            if (pdf_choice_widget_value(ctx, w, nullptr) > 0)
                pdf_choice_widget_value(ctx, w, &value);
            break;
        case PDF_WIDGET_TYPE_CHECKBOX:
        case PDF_WIDGET_TYPE_RADIOBUTTON:
            // A button field without a value is off.
            value = pdf_field_value(ctx, pdf_annot_obj(ctx, w));
            if (!value || !*value)
                value = "Off";
            break;
        default:
            value = pdf_field_value(ctx, pdf_annot_obj(ctx, w));
            break;
        }
        length = CopyText(value ? value : "", buffer, size);
    });
    return length;
}

extern "C" int PDFCORE_GetFieldOption(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, int index,
                                      char* buffer, int size)
{
    int length = -1;
    WithWidget(handle, page, id, [&](fz_context* ctx, pdf_annot* w) {
        pdf_obj* obj = pdf_annot_obj(ctx, w);
        if (index < 0 || index >= pdf_choice_field_option_count(ctx, obj))
            return;
        const char* text = pdf_choice_field_option(ctx, obj, 0, index);
        length = CopyText(text ? text : "", buffer, size);
    });
    return length;
}

extern "C" int PDFCORE_IsFieldOptionSelected(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                             int index)
{
    int selected = 0;
    WithWidget(handle, page, id, [&](fz_context* ctx, pdf_annot* w) {
        pdf_obj* obj = pdf_annot_obj(ctx, w);
        if (index < 0 || index >= pdf_choice_field_option_count(ctx, obj))
            return;
        selected = IsOptionChosen(ctx, obj, index) ? 1 : 0;
    });
    return selected;
}

extern "C" int PDFCORE_SetFieldFocus(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id)
{
    if (!IsValidId(id))
        return 0;
    return Guarded(handle, [&](Call& call) -> int {
        FieldSession& session = SessionOf(call.doc);
        if (session.open && session.page == page && SameId(session.id, id))
            return 1;
        // One session at a time: their journal operations must not nest.
        EndTextSession(call.ctx, call.doc);
        EndCommentSession(call.ctx, call.doc);
        EndFieldSession(call.ctx, call.doc);
        FieldSession fresh;
        PDFCORE_FIELD_INFO info{};
        if (!Editable(call.ctx, call.doc, page, id, true, &fresh.pageId, &info))
            return 0;
        ApplyPendingClearUndo(call.ctx, call.doc);
        if (!BeginEditStep(call.ctx, call.doc, "Fill in field", &fresh.journalBefore))
            return 0;
        fresh.open = true;
        fresh.page = page;
        fresh.id = id;
        session = fresh;
        return 1;
    });
}

extern "C" int PDFCORE_KillFieldFocus(PDFCORE_DOCUMENT* handle)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    EndFieldSession(call.ctx, call.doc);
    return 1;
}

extern "C" int PDFCORE_TakeFieldRedrawAreas(PDFCORE_DOCUMENT* handle, PDFCORE_FIELD_AREA* buffer, int count)
{
    Call call = Begin(handle);
    if (!call || count < 0)
        return -1;
    DocLock lock(call.doc->lock);
    std::vector<PDFCORE_FIELD_AREA>& noted = ContentOf(call.doc).fieldRedrawn;
    const int n = int(noted.size());
    if (!buffer)
        return n;
    std::copy_n(noted.begin(), std::min(n, count), buffer);
    noted.clear();
    return std::min(n, count);
}

extern "C" int PDFCORE_SetFieldText(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                    const char* text)
{
    if (!IsValidId(id) || !text)
        return 0;
    return Guarded(handle, [&](Call& call) -> int {
        PDFCORE_OBJECT_ID pageId{0, 0};
        PDFCORE_FIELD_INFO info{};
        if (!Editable(call.ctx, call.doc, page, id, true, &pageId, &info) ||
            !TextFits(call.ctx, call.doc, page, id, text, info))
            return 0;
        const FieldSession& session = SessionOf(call.doc);
        if (session.open && session.page == page && SameId(session.id, id)) {
            WriteText(call.ctx, call.doc, page, id, text, true);
            NoteSessionChange(call.doc);
            return 1;
        }
        return RunOperation(call.ctx, call.doc, "Fill in field", FormStep(id, pageId),
                            [&] { WriteText(call.ctx, call.doc, page, id, text); })
                   ? 1
                   : 0;
    });
}

extern "C" int PDFCORE_SetFieldChecked(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, int on)
{
    if (!IsValidId(id))
        return 0;
    return Guarded(handle, [&](Call& call) -> int {
        PDFCORE_OBJECT_ID pageId{0, 0};
        PDFCORE_FIELD_INFO info{};
        if (!Editable(call.ctx, call.doc, page, id, false, &pageId, &info) ||
            (info.kind != PDFCORE_FIELD_CHECKBOX && info.kind != PDFCORE_FIELD_RADIO))
            return 0;
        const bool wasOn = (info.flags & PDFCORE_FIELD_CHECKED) != 0;
        if (wasOn == (on != 0))
            return 1;
        // A chosen radio button of a group that must keep a choice stays on.
        if (!on && (info.flags & PDFCORE_FIELD_NO_TOGGLE_OFF))
            return 0;
        bool isOn = wasOn;
        RunOperation(call.ctx, call.doc, on ? "Check field" : "Clear field", FormStep(id, pageId), [&] {
            SeenFields pagesDone;
            Mu(call.ctx, [&] {
                pdf_annot* w = FindWidget(call.ctx, FormPage(call.ctx, call.doc, page), id);
                if (!w)
                    fz_throw(call.ctx, FZ_ERROR_GENERIC, "the field is gone");
                SetButtonState(call.ctx, w, on != 0);
                UpdateAppearances(call.ctx, call.doc, page, FieldHead(call.ctx, pdf_annot_obj(call.ctx, w)),
                                  false, &pagesDone, nullptr);
                isOn = IsOn(call.ctx, w);
            });
        });
        return isOn == (on != 0) ? 1 : 0;
    });
}

extern "C" int PDFCORE_SetFieldChoices(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                       const int32_t* indexes, int count)
{
    if (!IsValidId(id) || count < 0 || (count > 0 && !indexes))
        return 0;
    return Guarded(handle, [&](Call& call) -> int {
        PDFCORE_OBJECT_ID pageId{0, 0};
        PDFCORE_FIELD_INFO info{};
        if (!Editable(call.ctx, call.doc, page, id, false, &pageId, &info) ||
            (info.kind != PDFCORE_FIELD_COMBO && info.kind != PDFCORE_FIELD_LIST))
            return 0;
        if (count > 1 && !(info.flags & PDFCORE_FIELD_MULTI_SELECT))
            return 0;
        std::vector<int32_t> chosen(indexes, indexes + count);
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        for (int32_t i : chosen)
            if (i < 0 || i >= info.optionCount)
                return 0;
        const int32_t* picked = chosen.data();
        const int n = int(chosen.size());
        const bool list = info.kind == PDFCORE_FIELD_LIST;
        return RunOperation(
                   call.ctx, call.doc, "Choose in field", FormStep(id, pageId),
                   [&] {
                       SeenFields seen;
                       SeenFields pagesDone;
                       Mu(call.ctx, [&] {
                           pdf_annot* w = FindWidget(call.ctx, FormPage(call.ctx, call.doc, page), id);
                           if (!w)
                               fz_throw(call.ctx, FZ_ERROR_GENERIC, "the field is gone");
                           pdf_obj* head = FieldHead(call.ctx, pdf_annot_obj(call.ctx, w));
                           if (!head)
                               fz_throw(call.ctx, FZ_ERROR_GENERIC, "the widget has no field");
                           if (n == 0) {
                               pdf_dict_del(call.ctx, head, PDF_NAME(V));
                           } else if (n == 1) {
                               pdf_dict_put_text_string(
                                   call.ctx, head, PDF_NAME(V),
                                   pdf_choice_field_option(call.ctx, head, 1, picked[0]));
                           } else {
                               pdf_obj* v = pdf_dict_put_array(call.ctx, head, PDF_NAME(V), n);
                               for (int i = 0; i < n; ++i)
                                   pdf_array_push_text_string(
                                       call.ctx, v, pdf_choice_field_option(call.ctx, head, 1, picked[i]));
                           }
                           // The indexes settle which option is meant when two share a value.
                           if (list && n > 0) {
                               pdf_obj* indexArray = pdf_dict_put_array(call.ctx, head, PDF_NAME(I), n);
                               for (int i = 0; i < n; ++i)
                                   pdf_array_push_int(call.ctx, indexArray, picked[i]);
                           } else {
                               pdf_dict_del(call.ctx, head, PDF_NAME(I));
                           }
                           MarkFieldDirty(call.ctx, head, &seen);
                           UpdateAppearances(call.ctx, call.doc, page, head, true, &pagesDone, nullptr);
                       });
                   })
                   ? 1
                   : 0;
    });
}

namespace {

// The fields a reset action names: their object numbers (names looked up in the form).
std::vector<int> NamedFields(fz_context* ctx, pdf_document* pdf, pdf_obj* action)
{
    std::vector<int> nums;
    int n = 0;
    Mu(ctx, [&] { n = pdf_array_len(ctx, pdf_dict_get(ctx, action, PDF_NAME(Fields))); });
    for (int i = 0; i < n; ++i) {
        int num = 0;
        Mu(ctx, [&] {
            pdf_obj* entry = pdf_array_get(ctx, pdf_dict_get(ctx, action, PDF_NAME(Fields)), i);
            if (pdf_is_string(ctx, entry))
                entry = pdf_lookup_field(ctx, FormFields(ctx, pdf), pdf_to_text_string(ctx, entry));
            num = pdf_to_num(ctx, entry);
        });
        if (num > 0)
            nums.push_back(num);
    }
    return nums;
}

// Resets the fields under field that the action picks: those named (with their fields below), or
// with exclude every field but those named.
// picked: the fields this walk reached; reset: those ResetField reached.
void ResetPicked(fz_context* ctx, pdf_obj* field, int depth, const std::vector<int>& named, bool exclude,
                 SeenFields* picked, SeenFields* reset, SeenFields* changed)
{
    if (!field || depth > kMaxFieldDepth || !FirstVisit(ctx, field, picked))
        return;
    const bool listed = std::find(named.begin(), named.end(), pdf_to_num(ctx, field)) != named.end();
    if (listed) {
        if (!exclude)
            ResetField(ctx, field, depth, reset, changed);
        return;
    }
    pdf_obj* kids = pdf_dict_get(ctx, field, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    bool namedKids = false;
    for (int i = 0; i < n; ++i)
        namedKids = namedKids || pdf_dict_get(ctx, pdf_array_get(ctx, kids, i), PDF_NAME(T));
    if (!namedKids) {
        if (exclude)
            ResetField(ctx, field, depth, reset, changed);
        return;
    }
    for (int i = 0; i < n; ++i)
        ResetPicked(ctx, pdf_array_get(ctx, kids, i), depth + 1, named, exclude, picked, reset, changed);
}

// Gives the fields the action picks their default values and draws the pages that show fields anew
// (one undo step); with no action, every field.
int ResetFields(Call& call, pdf_obj* action)
{
    const std::vector<int> named = action ? NamedFields(call.ctx, call.doc->pdf, action) : std::vector<int>{};
    bool exclude = false;
    if (action)
        Mu(call.ctx, [&] { exclude = (pdf_dict_get_int(call.ctx, action, PDF_NAME(Flags)) & 1) != 0; });
    const bool all = named.empty();
    int pageCount = 0;
    Mu(call.ctx, [&] { pageCount = pdf_count_pages(call.ctx, call.doc->pdf); });
    std::vector<char> pages(size_t(std::max(0, pageCount)), 0);
    std::vector<char>* shown = &pages;
    bool unplaced = false;
    SeenFields seen;
    Mu(call.ctx, [&] {
        pdf_obj* fields = FormFields(call.ctx, call.doc->pdf);
        const int n = pdf_array_len(call.ctx, fields);
        for (int i = 0; i < n; ++i)
            CollectWidgetPages(call.ctx, call.doc->pdf, pdf_array_get(call.ctx, fields, i), 0, shown,
                               &unplaced, &seen);
    });
    if (unplaced)
        std::fill(pages.begin(), pages.end(), 1);
    const char* onPage = pages.data();
    PlainTextFonts fonts(call.ctx);
    return RunOperation(call.ctx, call.doc, "Reset form", FormStep(PDFCORE_OBJECT_ID{0, 0}, {0, 0}),
                        [&] {
                            SeenFields picked;
                            SeenFields reset;
                            SeenFields changed;
                            auto resetAll = [&] {
                                Mu(call.ctx, [&] {
                                    // MuPDF's own reset leaves the values of this version's fields alone.
                                    pdf_obj* fields = FormFields(call.ctx, call.doc->pdf);
                                    const int n = pdf_array_len(call.ctx, fields);
                                    for (int i = 0; i < n; ++i) {
                                        if (all)
                                            ResetField(call.ctx, pdf_array_get(call.ctx, fields, i), 0,
                                                       &reset, &changed);
                                        else
                                            ResetPicked(call.ctx, pdf_array_get(call.ctx, fields, i), 0,
                                                        named, exclude, &picked, &reset, &changed);
                                    }
                                    for (int i = 0; i < pageCount; ++i)
                                        if (onPage[i])
                                            RedrawValues(call.ctx, FormPage(call.ctx, call.doc, i), changed,
                                                         &fonts);
                                });
                            };
                            if (!ChangeInBulk(call.ctx, call.doc, resetAll))
                                resetAll();
                        })
               ? 1
               : 0;
}

} // namespace

extern "C" int PDFCORE_PressFieldButton(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id)
{
    if (!IsValidId(id))
        return 0;
    return Guarded(handle, [&](Call& call) -> int {
        pdf_obj* action = nullptr;
        bool reset = false;
        Mu(call.ctx, [&] {
            pdf_annot* w = FindWidget(call.ctx, FormPage(call.ctx, call.doc, page), id);
            if (!w || KindOf(call.ctx, w) != PDFCORE_FIELD_PUSHBUTTON ||
                (pdf_field_flags(call.ctx, pdf_annot_obj(call.ctx, w)) & PDF_FIELD_IS_READ_ONLY))
                return;
            action = pdf_keep_obj(call.ctx, pdf_dict_get(call.ctx, pdf_annot_obj(call.ctx, w), PDF_NAME(A)));
            reset = pdf_name_eq(call.ctx, pdf_dict_get(call.ctx, action, PDF_NAME(S)), PDF_NAME(ResetForm));
        });
        if (!reset) {
            pdf_drop_obj(call.ctx, action);
            return 0;
        }
        // Ends any typing first: the reset is a step of its own.
        EndFieldSession(call.ctx, call.doc);
        int done = 0;
        try {
            done = ResetFields(call, action);
        } catch (...) {
            pdf_drop_obj(call.ctx, action);
            throw;
        }
        pdf_drop_obj(call.ctx, action);
        return done;
    });
}

extern "C" int PDFCORE_ResetForm(PDFCORE_DOCUMENT* handle)
{
    return Guarded(handle, [&](Call& call) -> int { return ResetFields(call, nullptr); });
}

extern "C" int PDFCORE_GetFormInfo(PDFCORE_DOCUMENT* handle, PDFCORE_FORM_INFO* info)
{
    if (!info)
        return 0;
    return Guarded(handle, [&](Call& call) -> int {
        *info = PDFCORE_FORM_INFO{};
        SeenFields counted;
        SeenFields searched;
        Mu(call.ctx, [&] {
            pdf_document* pdf = call.doc->pdf;
            pdf_obj* root = pdf_dict_get(call.ctx, pdf_trailer(call.ctx, pdf), PDF_NAME(Root));
            pdf_obj* fields = FormFields(call.ctx, pdf);
            const int n = pdf_array_len(call.ctx, fields);
            int count = 0;
            bool scripts = pdf_array_len(call.ctx, pdf_dict_getp(call.ctx, root, "AcroForm/CO")) > 0 ||
                           pdf_dict_getp(call.ctx, root, "Names/JavaScript") != nullptr ||
                           IsScriptAction(call.ctx, pdf_dict_gets(call.ctx, root, "OpenAction"));
            for (int i = 0; i < n; ++i) {
                pdf_obj* field = pdf_array_get(call.ctx, fields, i);
                CountFields(call.ctx, field, 0, &count, &counted);
                scripts = scripts || FieldTreeCarriesScripts(call.ctx, field, 0, &searched);
            }
            info->fieldCount = count;
            info->hasScripts = scripts ? 1 : 0;
        });
        return 1;
    });
}
