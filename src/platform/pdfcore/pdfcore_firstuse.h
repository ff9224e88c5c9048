#pragma once

// The engine's system libraries that only some documents or actions need (scripts, HTML, JPEG, JPEG
// 2000 and JBIG2 images, font subsets) are loaded when one of their functions is first called. Each such
// function is a small stand-in of the engine's own: it jumps to the library's function once that
// is known, and its first call loads the library (pdfcore_firstuse.cpp). The stand-ins and the
// tables below are made by korvan_link_on_first_use (cmake/KorvanFirstUseLibraries.cmake) from the
// lists under firstuse/.

namespace pdfcore::firstuse {

extern const char* const kLibraries[];  // the libraries' file names, as the dynamic loader finds them
extern const char* const kFunctions[];  // the stand-ins' names, one per index
extern const unsigned char kLibraryOf[]; // the library of each function
// Each function's address in its library, null until first called; read by the stand-ins.
extern void* g_addresses[] __attribute__((visibility("hidden")));

} // namespace pdfcore::firstuse

// A stand-in named `name` for the function of that name at `index` in the tables. Its symbol stays
// inside the engine's library: MuPDF's calls bind to it when the library is linked.
#define KORVAN_FIRST_USE(name, index)                                                              \
    __asm__(".text\n"                                                                              \
            ".globl " #name "\n"                                                                   \
            ".hidden " #name "\n"                                                                  \
            ".type " #name ", @function\n"                                                         \
            ".p2align 4\n" #name ":\n"                                                             \
            "    endbr64\n"                                                                        \
            "    movq _ZN7pdfcore8firstuse11g_addressesE+" #index "*8(%rip), %r11\n"               \
            "    testq %r11, %r11\n"                                                               \
            "    jz 1f\n"                                                                          \
            "    jmpq *%r11\n"                                                                     \
            "1:  movl $" #index ", %r11d\n"                                                        \
            "    jmp pdfcore_firstuse_enter\n"                                                     \
            ".size " #name ", .-" #name "\n");
