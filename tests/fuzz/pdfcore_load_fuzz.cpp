// Feeds arbitrary bytes to the engine as a PDF file: load it, then render and read page 1.
// Every input must fail with a code or load; none may crash, leak or hang.

#include "pdfcore.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::string TempPath()
{
    return "/tmp/pdfcore_fuzz_" + std::to_string(::getpid()) + ".pdf";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = PDFCORE_Init(nullptr) == 1;
    if (!started)
        return 0;
    static const std::string path = TempPath();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    int error = 0;
    PDFCORE_DOCUMENT* doc = PDFCORE_LoadFile(path.c_str(), "", &error);
    if (!doc)
        return 0;
    if (PDFCORE_GetPageCount(doc) > 0) {
        PDFCORE_PAGE_SIZE pageSize{};
        PDFCORE_GetPageSize(doc, 0, &pageSize);
        PDFCORE_DestroyBitmap(PDFCORE_RenderPageBitmap(doc, 0, 4, 0.25f, 1, nullptr, 0, nullptr));
        PDFCORE_PAGE_TEXT* text = PDFCORE_CreatePageText(doc, 0);
        PDFCORE_TEXT_GLYPH glyph{};
        if (PDFCORE_GetPageTextLineGlyphCount(text, 0) > 0)
            PDFCORE_GetPageTextGlyph(text, 0, 0, &glyph);
        PDFCORE_DestroyPageText(text);
        PDFCORE_PAGE_ELEMENT element{};
        const PDFCORE_POINT point{pageSize.width / 2, pageSize.height / 2};
        PDFCORE_GetPageElementAtPos(doc, 0, &point, &element);
    }
    char title[64];
    PDFCORE_GetDocInformation(doc, PDFCORE_INFO_TITLE, title, sizeof title, nullptr);
    PDFCORE_CloseDoc(doc);
    return 0;
}
