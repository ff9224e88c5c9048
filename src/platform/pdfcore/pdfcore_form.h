#pragma once
/* Interactive forms: the fields of a page, their values, and filling them in.
 *
 * A field is named by the id of its widget (the annotation a user clicks); a radio group or a
 * field shown in several places has one widget per place, all sharing the field's value. Every
 * change regenerates the appearance of the widgets it touched, so that other readers show the
 * value without running anything. Document scripts (format, keystroke, validate, calculate) are
 * never run: the stored values are shown as they are. */

#include "pdfcore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Kinds of form field. */
enum PDFCORE_FIELD_KIND
{
    PDFCORE_FIELD_NONE = 0,
    PDFCORE_FIELD_TEXT = 1,
    PDFCORE_FIELD_CHECKBOX = 2,
    PDFCORE_FIELD_RADIO = 3,
    PDFCORE_FIELD_COMBO = 4,
    PDFCORE_FIELD_LIST = 5,
    PDFCORE_FIELD_PUSHBUTTON = 6, /* listed, never filled */
    PDFCORE_FIELD_SIGNATURE = 7   /* listed, never filled */
};

/* Bits of PDFCORE_FIELD_INFO.flags. */
enum PDFCORE_FIELD_FLAG
{
    PDFCORE_FIELD_READ_ONLY = 0x1,
    PDFCORE_FIELD_REQUIRED = 0x2,
    PDFCORE_FIELD_MULTILINE = 0x4,       /* text: Enter starts a new line */
    PDFCORE_FIELD_PASSWORD = 0x8,        /* text: shown masked */
    PDFCORE_FIELD_COMB = 0x10,           /* text: maxLength equal boxes, one character each */
    PDFCORE_FIELD_MULTI_SELECT = 0x20,   /* list: several options may be chosen */
    PDFCORE_FIELD_EDITABLE = 0x40,       /* combo: the user may type a value of their own */
    PDFCORE_FIELD_SCRIPTED = 0x80,       /* the field carries scripts, which are not run */
    PDFCORE_FIELD_CHECKED = 0x100,       /* check box or radio button: this widget is on */
    PDFCORE_FIELD_NO_TOGGLE_OFF = 0x200, /* radio: a chosen button is not turned off by a click */
    PDFCORE_FIELD_HIDDEN = 0x400         /* the widget is not shown (flagged Hidden or NoView) */
};

/* One widget of a form field, listed in the page's tab order. */
typedef struct PDFCORE_FIELD_INFO
{
    PDFCORE_OBJECT_ID id; /* 0: the widget */
    int32_t kind;         /* 8: PDFCORE_FIELD_KIND */
    int32_t flags;        /* 12: PDFCORE_FIELD_FLAG bits */
    PDFCORE_RECT rect;    /* 16: page coordinates */
    int32_t maxLength;    /* 32: text: most characters the value holds, 0 for no limit */
    int32_t optionCount;  /* 36: combo and list: number of options */
    float fontSize;       /* 40: text size of the field, 0 when it fits the text to the box */
    int32_t quadding;     /* 44: 0 left, 1 centre, 2 right */
    uint8_t reserved[16]; /* 48 */
} PDFCORE_FIELD_INFO;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_FIELD_INFO) == 64, "PDFCORE_FIELD_INFO is 64 bytes");

/* The fields of the page in tab order (the page's /Tabs when it asks for rows or columns, else the
 * order the page lists them in); list-out protocol. */
PDFCORE_API int PDFCORE_GetFieldInfoList(PDFCORE_DOCUMENT* doc, int page, PDFCORE_FIELD_INFO* buffer,
                                         int count);
/* The topmost field whose widget holds the point (page coordinates). */
PDFCORE_API int PDFCORE_GetFieldAtPos(PDFCORE_DOCUMENT* doc, int page, const PDFCORE_POINT* point,
                                      PDFCORE_FIELD_INFO* info);
/* The field's full name (text-out protocol). */
PDFCORE_API int PDFCORE_GetFieldName(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, char* buffer,
                                     int size);
/* The field's value (text-out protocol): the text; the chosen option of a combo or the first of a
 * list; "Off" or the on-state name of a check box or radio group. */
PDFCORE_API int PDFCORE_GetFieldValue(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, char* buffer,
                                      int size);
/* The text shown for option index of a combo or list (text-out protocol); -1 when there is none. */
PDFCORE_API int PDFCORE_GetFieldOption(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, int index,
                                       char* buffer, int size);
/* 1 when option index of a combo or list is chosen. */
PDFCORE_API int PDFCORE_IsFieldOptionSelected(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                              int index);

/* Sets the text of a text field or an editable combo (UTF-8). Refused (0) for a read-only field,
 * a text longer than the field's maximum length, or a line break in a single-line field. Inside
 * the field's typing session it joins the session's step; else it is one undo step. */
PDFCORE_API int PDFCORE_SetFieldText(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, const char* text);
/* Opens a typing session on a text field: every PDFCORE_SetFieldText on it until
 * PDFCORE_KillFieldFocus (or any other edit, undo or redo) is one undo step. Refused for a
 * read-only field or a field that takes no text. */
PDFCORE_API int PDFCORE_SetFieldFocus(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id);
/* Ends the typing session, if one is open. */
PDFCORE_API int PDFCORE_KillFieldFocus(PDFCORE_DOCUMENT* doc);
/* Turns a check box or radio button on or off (one undo step); turning a radio button on turns
 * the others of its group off. Answers 1 when the widget is in the asked state afterwards. */
PDFCORE_API int PDFCORE_SetFieldChecked(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, int on);
/* Chooses the options of a combo or list by index (one undo step); several only for a
 * multi-select list, none to clear the choice. */
PDFCORE_API int PDFCORE_SetFieldChoices(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                        const int32_t* indexes, int count);
/* Gives every field of the document its default value (one undo step). */
PDFCORE_API int PDFCORE_ResetForm(PDFCORE_DOCUMENT* doc);
/* Runs the action of a push button when it resets the form (one undo step): the fields it names, or
 * all but those with its exclude flag, or every field. Answers 1 when it reset, 0 for a button with
 * any other action (never run) or none. */
PDFCORE_API int PDFCORE_PressFieldButton(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id);

/* A place of a page whose look a field change made anew. */
typedef struct PDFCORE_FIELD_AREA
{
    int32_t page;      /* 0: page index */
    PDFCORE_RECT rect; /* 4: page coordinates; at least 2e7 wide for the whole page */
} PDFCORE_FIELD_AREA;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_FIELD_AREA) == 20, "PDFCORE_FIELD_AREA is 20 bytes");
/* The places that PDFCORE_SetFieldText and the end of a typing session (PDFCORE_KillFieldFocus, or
 * a save while typing) drew anew since the last call that took them: the areas of the widgets
 * whose appearance they made again, each with its page, so that a view draws only those again
 * (the rest of the page is as it was). List-out protocol; a call with a buffer takes the places:
 * the next call answers only those drawn after it. */
PDFCORE_API int PDFCORE_TakeFieldRedrawAreas(PDFCORE_DOCUMENT* doc, PDFCORE_FIELD_AREA* buffer, int count);

/* What a document's form holds, read on demand. */
typedef struct PDFCORE_FORM_INFO
{
    int32_t fieldCount; /* fields a user can fill (text, check box, radio, combo, list) */
    int32_t hasScripts; /* non-zero: fields or the document carry scripts, which are not run */
    uint8_t reserved[8];
} PDFCORE_FORM_INFO;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_FORM_INFO) == 16, "PDFCORE_FORM_INFO is 16 bytes");
PDFCORE_API int PDFCORE_GetFormInfo(PDFCORE_DOCUMENT* doc, PDFCORE_FORM_INFO* info);

#ifdef __cplusplus
}
#endif
