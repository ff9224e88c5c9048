#pragma once
// What the heap's room (pdfcore_heap.cpp) asks of the C library's blocks.

namespace pdfcore {

// Whether the C library mapped the block on its own rather than carving it from one of its heaps: such a
// block goes back to the system when freed. Answers from the block's own header, without the library's
// locks; true (nothing to advise) with a C library whose headers are not known here.
bool IsMappedOnItsOwn(const void* block);

// False where a sanitizer's allocator takes the C library's place: the heap's room cannot be made
// there.
bool HeapIsTheCLibrarys();

} // namespace pdfcore
