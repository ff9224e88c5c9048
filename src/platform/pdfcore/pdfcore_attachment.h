#pragma once
/* Files embedded in the document (document-level files and file-attachment comments). */

#include "pdfcore.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct PDFCORE_ATTACHMENT_INFO
{
    PDFCORE_OBJECT_ID id;        /* 0: the file specification */
    int32_t size;                /* 8: bytes of the embedded file */
    uint8_t reserved[24];        /* 12 */
    PDFCORE_DATETIME date;       /* 36: modification date */
    PDFCORE_OBJECT_ID commentId; /* 60: file-attachment comment; zero for a document-level file */
    PDFCORE_OBJECT_ID pageId;    /* 68: that comment's page; zero for a document-level file */
} PDFCORE_ATTACHMENT_INFO;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_ATTACHMENT_INFO) == 76, "PDFCORE_ATTACHMENT_INFO is 76 bytes");

PDFCORE_API int PDFCORE_GetAttachmentInfoList(PDFCORE_DOCUMENT* doc, PDFCORE_ATTACHMENT_INFO* buffer,
                                              int count);
PDFCORE_API int PDFCORE_GetAttachmentInfo(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id,
                                          PDFCORE_ATTACHMENT_INFO* info);
/* The file's name, reduced to a base name. */
PDFCORE_API int PDFCORE_GetAttachmentName(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id, char* buffer,
                                          int size);
PDFCORE_API int PDFCORE_SaveAttachmentToFile(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id, const char* path);
PDFCORE_API int PDFCORE_AddAttachment(PDFCORE_DOCUMENT* doc, const char* path, const char* reserved,
                                      const char* description, PDFCORE_OBJECT_ID* id);
PDFCORE_API int PDFCORE_DeleteAttachment(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id);

#ifdef __cplusplus
}
#endif
