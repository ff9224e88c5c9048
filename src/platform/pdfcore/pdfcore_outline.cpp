// Outline items (bookmarks) edited directly on the document's /Outlines tree. Items are named by
// their object ids; the top level's parent is the zero id. After every edit the /Count entries
// are recomputed so other readers open the tree as it was (closed items stay closed).

#include "pdfcore_action_internal.h"

using namespace pdfcore;

namespace {

// Bounds for damaged or hostile trees: cycles in /Next or /First must not loop forever.
constexpr int kMaxDepth = 64;
constexpr int kMaxItems = 200000;

// MuPDF-only helpers below: call them inside Mu.

pdf_obj* OutlineRoot(fz_context* ctx, pdf_document* pdf, bool create)
{
    pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, pdf), PDF_NAME(Root));
    pdf_obj* outlines = pdf_dict_get(ctx, root, PDF_NAME(Outlines));
    if (outlines || !create)
        return outlines;
    outlines = pdf_add_new_dict(ctx, pdf, 4);
    pdf_dict_put(ctx, outlines, PDF_NAME(Type), PDF_NAME(Outlines));
    pdf_dict_put_int(ctx, outlines, PDF_NAME(Count), 0);
    pdf_dict_put_drop(ctx, root, PDF_NAME(Outlines), outlines);
    return pdf_dict_get(ctx, root, PDF_NAME(Outlines));
}

bool SameObject(fz_context* ctx, pdf_obj* a, pdf_obj* b)
{
    if (!a || !b)
        return false;
    if (pdf_is_indirect(ctx, a) && pdf_is_indirect(ctx, b))
        return pdf_to_num(ctx, a) == pdf_to_num(ctx, b);
    return pdf_resolve_indirect(ctx, a) == pdf_resolve_indirect(ctx, b);
}

// A node's first child: its /First, or, when a damaged file lost /First but kept /Last, the start of
// the /Prev chain from /Last (cut at a loop). MuPDF-only: call inside Mu.
pdf_obj* FirstChild(fz_context* ctx, pdf_obj* node)
{
    pdf_obj* first = pdf_dict_get(ctx, node, PDF_NAME(First));
    if (first || !pdf_is_dict(ctx, node))
        return first;
    pdf_obj* it = pdf_dict_get(ctx, node, PDF_NAME(Last));
    for (int guard = 0; it && guard < kMaxItems; ++guard) {
        pdf_obj* prev = pdf_dict_get(ctx, it, PDF_NAME(Prev));
        if (!pdf_is_dict(ctx, prev) || SameObject(ctx, prev, pdf_dict_get(ctx, node, PDF_NAME(Last))))
            break;
        it = prev;
    }
    return it;
}

// The item the last search along a child list found, per thread: only a hint, checked before use.
struct FoundItem
{
    pdf_document* doc = nullptr;
    PDFCORE_OBJECT_ID id{0, 0};
    PDFCORE_OBJECT_ID previous{0, 0}; // the item before it in its list
};

FoundItem& LastFound()
{
    static thread_local FoundItem found;
    return found;
}

// The item named by id when it hangs in this document's outline tree; else null. The answer is a
// borrowed reference taken from its parent or sibling, never a new one.
pdf_obj* FindItem(fz_context* ctx, pdf_document* pdf, PDFCORE_OBJECT_ID id)
{
    if (!IsValidId(id))
        return nullptr;
    pdf_obj* root = OutlineRoot(ctx, pdf, false);
    if (!root)
        return nullptr;
    pdf_obj* ref = ObjectFromId(ctx, pdf, id);
    if (!ref)
        return nullptr;
    // Walk up to the root, then take the reference held by the parent's child list.
    pdf_obj* node = ref;
    bool inTree = false;
    for (int depth = 0; depth <= kMaxDepth && node; ++depth) {
        pdf_obj* parent = pdf_dict_get(ctx, node, PDF_NAME(Parent));
        if (SameObject(ctx, parent, root)) {
            inTree = true;
            break;
        }
        node = parent;
    }
    pdf_obj* found = nullptr;
    if (inTree) {
        pdf_obj* parent = pdf_dict_get(ctx, ref, PDF_NAME(Parent));
        // Linked in place when its previous sibling leads to it, or when it is the first child: a
        // check of its neighbours, so that reading a long list item by item stays linear.
        pdf_obj* prev = pdf_dict_get(ctx, ref, PDF_NAME(Prev));
        pdf_obj* viaPrev = pdf_is_dict(ctx, prev) ? pdf_dict_get(ctx, prev, PDF_NAME(Next)) : nullptr;
        if (SameObject(ctx, viaPrev, ref) &&
            SameObject(ctx, pdf_dict_get(ctx, prev, PDF_NAME(Parent)), parent)) {
            pdf_drop_obj(ctx, ref);
            return viaPrev;
        }
        pdf_obj* first = pdf_dict_get(ctx, parent, PDF_NAME(First));
        if (SameObject(ctx, first, ref)) {
            pdf_drop_obj(ctx, ref);
            return first;
        }
        // A damaged list without /Prev links, read item by item: the item found last leads to it (or,
        // asked for again, the one found before it).
        FoundItem& cache = LastFound();
        if (cache.doc == pdf) {
            const bool again = SameId(cache.id, id);
            const PDFCORE_OBJECT_ID from = again ? cache.previous : cache.id;
            pdf_obj* last = ObjectFromId(ctx, pdf, from);
            pdf_obj* viaLast = pdf_is_dict(ctx, last) ? pdf_dict_get(ctx, last, PDF_NAME(Next)) : nullptr;
            const bool linked = SameObject(ctx, viaLast, ref) &&
                                SameObject(ctx, pdf_dict_get(ctx, last, PDF_NAME(Parent)), parent);
            pdf_drop_obj(ctx, last);
            if (linked) {
                pdf_drop_obj(ctx, ref);
                if (!again)
                    cache = FoundItem{pdf, id, from};
                return viaLast;
            }
        }
        // Otherwise (damaged links): look for it along the parent's child list.
        int guard = 0;
        pdf_obj* before = nullptr;
        for (pdf_obj* it = FirstChild(ctx, parent); it && guard < kMaxItems;
             before = it, it = pdf_dict_get(ctx, it, PDF_NAME(Next)), ++guard) {
            if (SameObject(ctx, it, ref)) {
                found = it;
                cache = FoundItem{pdf, id, ObjectId(ctx, before)};
                break;
            }
        }
    }
    pdf_drop_obj(ctx, ref);
    return found;
}

bool IsRoot(fz_context* ctx, pdf_document* pdf, pdf_obj* obj)
{
    return SameObject(ctx, obj, OutlineRoot(ctx, pdf, false));
}

PDFCORE_OBJECT_ID IdOfItem(fz_context* ctx, pdf_document* pdf, pdf_obj* obj)
{
    if (!obj || IsRoot(ctx, pdf, obj))
        return PDFCORE_OBJECT_ID{0, 0};
    return ObjectId(ctx, obj);
}

// Magnitude of /Count for a node: its children, plus the visible descendants of its open children.
// Writes each child's /Count on the way (only where it changes, so the journal stays small).
int Recount(fz_context* ctx, pdf_obj* node, int depth, int* budget)
{
    int total = 0;
    for (pdf_obj* it = pdf_dict_get(ctx, node, PDF_NAME(First)); it && *budget > 0;
         it = pdf_dict_get(ctx, it, PDF_NAME(Next))) {
        --*budget;
        ++total;
        const int sub = depth < kMaxDepth ? Recount(ctx, it, depth + 1, budget) : 0;
        pdf_obj* countObj = pdf_dict_get(ctx, it, PDF_NAME(Count));
        const int old = pdf_to_int(ctx, countObj);
        const bool open = old >= 0;
        if (sub == 0) {
            if (countObj)
                pdf_dict_del(ctx, it, PDF_NAME(Count));
            continue;
        }
        const int value = open ? sub : -sub;
        if (!countObj || old != value)
            pdf_dict_put_int(ctx, it, PDF_NAME(Count), value);
        if (open)
            total += sub;
    }
    return total;
}

void RecountTree(fz_context* ctx, pdf_document* pdf)
{
    pdf_obj* root = OutlineRoot(ctx, pdf, false);
    if (!root)
        return;
    int budget = kMaxItems;
    const int total = Recount(ctx, root, 0, &budget);
    if (pdf_dict_get_int(ctx, root, PDF_NAME(Count)) != total || !pdf_dict_get(ctx, root, PDF_NAME(Count)))
        pdf_dict_put_int(ctx, root, PDF_NAME(Count), total);
}

// Takes the item out of its parent's child list (the item keeps its own children).
void Unlink(fz_context* ctx, pdf_obj* item)
{
    pdf_obj* parent = pdf_dict_get(ctx, item, PDF_NAME(Parent));
    pdf_obj* prev = pdf_dict_get(ctx, item, PDF_NAME(Prev));
    pdf_obj* next = pdf_dict_get(ctx, item, PDF_NAME(Next));
    pdf_keep_obj(ctx, prev);
    pdf_keep_obj(ctx, next);
    if (prev) {
        if (next)
            pdf_dict_put(ctx, prev, PDF_NAME(Next), next);
        else
            pdf_dict_del(ctx, prev, PDF_NAME(Next));
    } else if (next) {
        pdf_dict_put(ctx, parent, PDF_NAME(First), next);
    } else {
        pdf_dict_del(ctx, parent, PDF_NAME(First));
    }
    if (next) {
        if (prev)
            pdf_dict_put(ctx, next, PDF_NAME(Prev), prev);
        else
            pdf_dict_del(ctx, next, PDF_NAME(Prev));
    } else if (prev) {
        pdf_dict_put(ctx, parent, PDF_NAME(Last), prev);
    } else {
        pdf_dict_del(ctx, parent, PDF_NAME(Last));
    }
    pdf_drop_obj(ctx, prev);
    pdf_drop_obj(ctx, next);
    pdf_dict_del(ctx, item, PDF_NAME(Prev));
    pdf_dict_del(ctx, item, PDF_NAME(Next));
}

// Puts the (unlinked) item under parent: after previous when given, else before next when given,
// else as the first child.
void LinkInto(fz_context* ctx, pdf_obj* item, pdf_obj* parent, pdf_obj* previous, pdf_obj* next)
{
    if (previous)
        next = pdf_dict_get(ctx, previous, PDF_NAME(Next));
    else if (next)
        previous = pdf_dict_get(ctx, next, PDF_NAME(Prev));
    else
        next = pdf_dict_get(ctx, parent, PDF_NAME(First));
    pdf_keep_obj(ctx, previous);
    pdf_keep_obj(ctx, next);
    pdf_dict_put(ctx, item, PDF_NAME(Parent), parent);
    if (previous) {
        pdf_dict_put(ctx, item, PDF_NAME(Prev), previous);
        pdf_dict_put(ctx, previous, PDF_NAME(Next), item);
    } else {
        pdf_dict_put(ctx, parent, PDF_NAME(First), item);
    }
    if (next) {
        pdf_dict_put(ctx, item, PDF_NAME(Next), next);
        pdf_dict_put(ctx, next, PDF_NAME(Prev), item);
    } else {
        pdf_dict_put(ctx, parent, PDF_NAME(Last), item);
    }
    pdf_drop_obj(ctx, previous);
    pdf_drop_obj(ctx, next);
}

// True when candidate is item itself or lies below it.
bool IsInside(fz_context* ctx, pdf_obj* candidate, pdf_obj* item)
{
    for (int depth = 0; candidate && depth <= kMaxDepth; ++depth) {
        if (SameObject(ctx, candidate, item))
            return true;
        candidate = pdf_dict_get(ctx, candidate, PDF_NAME(Parent));
    }
    return false;
}

// Resolves a position record into parent, previous and next nodes; false when any named item is
// not in the tree or the neighbours are not children of the parent.
bool ResolvePosition(fz_context* ctx, pdf_document* pdf, const PDFCORE_OUTLINE_POSITION& pos,
                     pdf_obj** parent, pdf_obj** previous, pdf_obj** next)
{
    *parent = IsValidId(pos.parent) ? FindItem(ctx, pdf, pos.parent) : OutlineRoot(ctx, pdf, true);
    *previous = IsValidId(pos.previous) ? FindItem(ctx, pdf, pos.previous) : nullptr;
    *next = IsValidId(pos.next) ? FindItem(ctx, pdf, pos.next) : nullptr;
    if (!*parent || (IsValidId(pos.previous) && !*previous) || (IsValidId(pos.next) && !*next))
        return false;
    if (*previous && !SameObject(ctx, pdf_dict_get(ctx, *previous, PDF_NAME(Parent)), *parent))
        return false;
    if (*next && !SameObject(ctx, pdf_dict_get(ctx, *next, PDF_NAME(Parent)), *parent))
        return false;
    return true;
}

UndoStep OutlineStep(int opType, const PDFCORE_UNDO_OUTLINE_INFO& info)
{
    UndoStep step;
    step.opType = opType;
    step.target = PDFCORE_UNDO_TARGET_OUTLINE;
    step.outline = info;
    return step;
}

// The item's place (parent and previous sibling) before an edit.
void ReadPlace(fz_context* ctx, pdf_document* pdf, pdf_obj* item, PDFCORE_UNDO_OUTLINE_INFO* info)
{
    info->item = ObjectId(ctx, item);
    info->parent = IdOfItem(ctx, pdf, pdf_dict_get(ctx, item, PDF_NAME(Parent)));
    info->previous = IdOfItem(ctx, pdf, pdf_dict_get(ctx, item, PDF_NAME(Prev)));
}

// The place of the item named by id before an edit; false when it is not in the tree.
bool ReadItemPlace(fz_context* ctx, pdf_document* pdf, PDFCORE_OBJECT_ID id, PDFCORE_UNDO_OUTLINE_INFO* info)
{
    bool found = false;
    try {
        Mu(ctx, [&] {
            pdf_obj* item = FindItem(ctx, pdf, id);
            if (item) {
                found = true;
                ReadPlace(ctx, pdf, item, info);
            }
        });
    } catch (const EngineError&) {
        return false;
    }
    return found;
}

} // namespace

extern "C" int PDFCORE_GetFirstOutlineItemId(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID* id)
{
    Call call = Begin(handle);
    if (!call || !id)
        return 0;
    DocLock lock(call.doc->lock);
    PDFCORE_OBJECT_ID first{0, 0};
    try {
        Mu(call.ctx, [&] {
            pdf_obj* root = OutlineRoot(call.ctx, call.doc->pdf, false);
            first = ObjectId(call.ctx, FirstChild(call.ctx, root));
        });
    } catch (const EngineError&) {
        return 0;
    }
    if (!IsValidId(first))
        return 0;
    *id = first;
    return 1;
}

extern "C" int PDFCORE_GetOutlineItemFamily(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id,
                                            PDFCORE_OUTLINE_FAMILY* family)
{
    Call call = Begin(handle);
    if (!call || !family)
        return 0;
    DocLock lock(call.doc->lock);
    PDFCORE_OUTLINE_FAMILY out{};
    bool found = false;
    try {
        Mu(call.ctx, [&] {
            fz_context* ctx = call.ctx;
            pdf_document* pdf = call.doc->pdf;
            pdf_obj* item = FindItem(ctx, pdf, id);
            if (!item)
                return;
            found = true;
            out.item = ObjectId(ctx, item);
            out.parent = IdOfItem(ctx, pdf, pdf_dict_get(ctx, item, PDF_NAME(Parent)));
            out.previous = IdOfItem(ctx, pdf, pdf_dict_get(ctx, item, PDF_NAME(Prev)));
            out.next = IdOfItem(ctx, pdf, pdf_dict_get(ctx, item, PDF_NAME(Next)));
            out.firstChild = IdOfItem(ctx, pdf, FirstChild(ctx, item));
        });
    } catch (const EngineError&) {
        return 0;
    }
    if (!found)
        return 0;
    *family = out;
    return 1;
}

extern "C" int PDFCORE_GetOutlineItemOpen(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id, int* open)
{
    Call call = Begin(handle);
    if (!call || !open)
        return 0;
    DocLock lock(call.doc->lock);
    bool found = false;
    bool shown = false;
    try {
        Mu(call.ctx, [&] {
            fz_context* ctx = call.ctx;
            pdf_obj* item = FindItem(ctx, call.doc->pdf, id);
            if (!item)
                return;
            found = true;
            shown = FirstChild(ctx, item) && pdf_dict_get_int(ctx, item, PDF_NAME(Count)) > 0;
        });
    } catch (const EngineError&) {
        return 0;
    }
    if (!found)
        return 0;
    *open = shown ? 1 : 0;
    return 1;
}

extern "C" int PDFCORE_AddOutlineItem(PDFCORE_DOCUMENT* handle, PDFCORE_OUTLINE_POSITION* position,
                                      const char* title, PDFCORE_ACTION* action,
                                      PDFCORE_OUTLINE_ADD_RESULT* result)
{
    Call call = Begin(handle);
    if (!call || !position)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    pdf_document* pdf = call.doc->pdf;
    const PDFCORE_OUTLINE_POSITION pos = *position;
    const char* text = title ? title : "";
    PDFCORE_OBJECT_ID newId{0, 0};
    PDFCORE_UNDO_OUTLINE_INFO placed{};
    PDFCORE_UNDO_OUTLINE_INFO info{};
    info.newParent = pos.parent;
    info.newPrevious = pos.previous;
    info.newNext = pos.next;
    const bool ok =
        RunOperation(ctx, call.doc, "Add bookmark", OutlineStep(PDFCORE_UNDO_OP_ADDED, info), [&] {
            pdf_obj* item = nullptr;
            Mu(ctx, [&] {
                pdf_obj *parent, *previous, *next;
                if (!ResolvePosition(ctx, pdf, pos, &parent, &previous, &next))
                    return;
                item = pdf_add_new_dict(ctx, pdf, 6);
                pdf_dict_put_text_string(ctx, item, PDF_NAME(Title), text);
                LinkInto(ctx, item, parent, previous, next);
            });
            if (!item)
                throw EngineError("the position names no place in the outline");
            try {
                if (action)
                    WriteAction(ctx, call.doc, item, action);
                Mu(ctx, [&] {
                    RecountTree(ctx, pdf);
                    ReadPlace(ctx, pdf, item, &placed);
                    newId = placed.item;
                });
            } catch (...) {
                pdf_drop_obj(ctx, item);
                throw;
            }
            pdf_drop_obj(ctx, item);
        });
    if (!ok || !IsValidId(newId))
        return 0;
    // The new item's id and place are known only now: complete the recorded step, so that undo and
    // redo can name the row the item takes.
    if (!call.doc->steps.empty()) {
        PDFCORE_UNDO_OUTLINE_INFO& recorded = call.doc->steps.back().outline;
        recorded.item = newId;
        recorded.parent = placed.parent;
        recorded.previous = placed.previous;
    }
    position->item = newId;
    if (result) {
        *result = PDFCORE_OUTLINE_ADD_RESULT{};
        result->item = newId;
    }
    return 1;
}

extern "C" int PDFCORE_DeleteOutlineItem(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    pdf_document* pdf = call.doc->pdf;
    PDFCORE_UNDO_OUTLINE_INFO info{};
    if (!ReadItemPlace(ctx, pdf, id, &info))
        return 0;
    const bool ok =
        RunOperation(ctx, call.doc, "Delete bookmark", OutlineStep(PDFCORE_UNDO_OP_DELETED, info), [&] {
            Mu(ctx, [&] {
                pdf_obj* item = FindItem(ctx, pdf, id);
                Unlink(ctx, item);
                RecountTree(ctx, pdf);
            });
        });
    return ok ? 1 : 0;
}

extern "C" int PDFCORE_DeleteAllOutlineItems(PDFCORE_DOCUMENT* handle)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    pdf_document* pdf = call.doc->pdf;
    bool has = false;
    try {
        Mu(ctx, [&] { has = OutlineRoot(ctx, pdf, false) != nullptr; });
    } catch (const EngineError&) {
        return 0;
    }
    if (!has)
        return 1; // nothing to delete is not a failure
    PDFCORE_UNDO_OUTLINE_INFO info{};
    const bool ok =
        RunOperation(ctx, call.doc, "Delete all bookmarks", OutlineStep(PDFCORE_UNDO_OP_DELETED, info), [&] {
            Mu(ctx, [&] {
                pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, pdf), PDF_NAME(Root));
                pdf_dict_del(ctx, root, PDF_NAME(Outlines));
                if (pdf_name_eq(ctx, pdf_dict_get(ctx, root, PDF_NAME(PageMode)), PDF_NAME(UseOutlines)))
                    pdf_dict_del(ctx, root, PDF_NAME(PageMode));
            });
        });
    return ok ? 1 : 0;
}

extern "C" int PDFCORE_MoveOutlineItem(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id,
                                       const PDFCORE_OUTLINE_POSITION* position)
{
    Call call = Begin(handle);
    if (!call || !position)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    pdf_document* pdf = call.doc->pdf;
    const PDFCORE_OUTLINE_POSITION pos = *position;
    // Standing right after or before itself is no move at all.
    if (SameId(pos.previous, id) || SameId(pos.next, id))
        return 1;
    PDFCORE_UNDO_OUTLINE_INFO info{};
    bool valid = false;
    try {
        Mu(ctx, [&] {
            pdf_obj* item = FindItem(ctx, pdf, id);
            pdf_obj *parent, *previous, *next;
            if (!item || !ResolvePosition(ctx, pdf, pos, &parent, &previous, &next))
                return;
            if (IsInside(ctx, parent, item))
                return; // an item cannot move below itself
            valid = true;
            ReadPlace(ctx, pdf, item, &info);
        });
    } catch (const EngineError&) {
        return 0;
    }
    if (!valid)
        return 0;
    info.newParent = pos.parent;
    info.newPrevious = pos.previous;
    info.newNext = pos.next;
    PDFCORE_UNDO_OUTLINE_INFO after = info;
    const int stepsBefore = call.doc->journalPosition;
    const bool ok =
        RunOperation(ctx, call.doc, "Move bookmark", OutlineStep(PDFCORE_UNDO_OP_CHANGED, info), [&] {
            Mu(ctx, [&] {
                pdf_obj* item = pdf_keep_obj(ctx, FindItem(ctx, pdf, id));
                Unlink(ctx, item);
                pdf_obj *parent, *previous, *next;
                ResolvePosition(ctx, pdf, pos, &parent, &previous, &next);
                LinkInto(ctx, item, parent, previous, next);
                after.newParent = IdOfItem(ctx, pdf, parent);
                after.newPrevious = IdOfItem(ctx, pdf, pdf_dict_get(ctx, item, PDF_NAME(Prev)));
                after.newNext = IdOfItem(ctx, pdf, pdf_dict_get(ctx, item, PDF_NAME(Next)));
                pdf_drop_obj(ctx, item);
                RecountTree(ctx, pdf);
            });
        });
    // A position given by its next item alone names its previous one only now. A move that changed
    // nothing made no step of its own.
    if (ok && call.doc->journalPosition > stepsBefore && !call.doc->steps.empty()) {
        PDFCORE_UNDO_OUTLINE_INFO& recorded = call.doc->steps.back().outline;
        recorded.newParent = after.newParent;
        recorded.newPrevious = after.newPrevious;
        recorded.newNext = after.newNext;
    }
    return ok ? 1 : 0;
}

extern "C" int PDFCORE_GetOutlineItemTitle(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id, char* buffer,
                                           int size)
{
    Call call = Begin(handle);
    if (!call)
        return CopyText("", buffer, size);
    DocLock lock(call.doc->lock);
    const char* title = nullptr;
    try {
        Mu(call.ctx, [&] {
            pdf_obj* item = FindItem(call.ctx, call.doc->pdf, id);
            if (item)
                title = pdf_dict_get_text_string(call.ctx, item, PDF_NAME(Title));
        });
    } catch (const EngineError&) {
        title = nullptr;
    }
    return CopyText(title ? title : "", buffer, size);
}

extern "C" int PDFCORE_UpdateOutlineItemTitle(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id,
                                              const char* title)
{
    Call call = Begin(handle);
    if (!call || !title)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    pdf_document* pdf = call.doc->pdf;
    PDFCORE_UNDO_OUTLINE_INFO info{};
    if (!ReadItemPlace(ctx, pdf, id, &info))
        return 0;
    const bool ok =
        RunOperation(ctx, call.doc, "Rename bookmark", OutlineStep(PDFCORE_UNDO_OP_CHANGED, info), [&] {
            Mu(ctx, [&] { pdf_dict_put_text_string(ctx, FindItem(ctx, pdf, id), PDF_NAME(Title), title); });
        });
    return ok ? 1 : 0;
}

extern "C" PDFCORE_ACTION* PDFCORE_GetOutlineItemAction(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id)
{
    Call call = Begin(handle);
    if (!call)
        return nullptr;
    DocLock lock(call.doc->lock);
    try {
        pdf_obj* item = nullptr;
        Mu(call.ctx, [&] { item = FindItem(call.ctx, call.doc->pdf, id); });
        return item ? ReadAction(call.ctx, call.doc, item) : nullptr;
    } catch (const EngineError&) {
        return nullptr;
    }
}

extern "C" int PDFCORE_UpdateOutlineItemAction(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id,
                                               PDFCORE_ACTION* action)
{
    Call call = Begin(handle);
    if (!call || !action)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    pdf_document* pdf = call.doc->pdf;
    PDFCORE_UNDO_OUTLINE_INFO info{};
    if (!ReadItemPlace(ctx, pdf, id, &info))
        return 0;
    const bool ok = RunOperation(ctx, call.doc, "Change bookmark target",
                                 OutlineStep(PDFCORE_UNDO_OP_CHANGED, info), [&] {
                                     pdf_obj* item = nullptr;
                                     Mu(ctx, [&] { item = FindItem(ctx, pdf, id); });
                                     WriteAction(ctx, call.doc, item, action);
                                 });
    return ok ? 1 : 0;
}
