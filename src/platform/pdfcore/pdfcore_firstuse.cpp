// Loading the engine's occasional libraries at the first call of one of their functions (see
// pdfcore_firstuse.h).
//
// A stand-in whose function is not known yet jumps here with the function's index in r11. The
// arguments the caller left in registers (integers, pointers and floating-point values, the count
// of vector registers a variadic call uses, the static chain) are kept while the function is
// looked up, then the stand-in's call goes on into the library's function as if made to it
// directly: its return goes straight back to the caller.

#include "pdfcore_firstuse.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>

extern "C" __attribute__((visibility("hidden"))) void* pdfcore_firstuse_resolve(unsigned index);

__asm__(".text\n"
        ".globl pdfcore_firstuse_enter\n"
        ".hidden pdfcore_firstuse_enter\n"
        ".type pdfcore_firstuse_enter, @function\n"
        ".p2align 4\n"
        "pdfcore_firstuse_enter:\n"
        "    pushq %rbp\n" // the stack is 16-byte aligned from here on
        "    movq %rsp, %rbp\n"
        "    pushq %rdi\n"
        "    pushq %rsi\n"
        "    pushq %rdx\n"
        "    pushq %rcx\n"
        "    pushq %r8\n"
        "    pushq %r9\n"
        "    pushq %rax\n"
        "    pushq %r10\n"
        "    subq $128, %rsp\n"
        "    movdqu %xmm0, 0(%rsp)\n"
        "    movdqu %xmm1, 16(%rsp)\n"
        "    movdqu %xmm2, 32(%rsp)\n"
        "    movdqu %xmm3, 48(%rsp)\n"
        "    movdqu %xmm4, 64(%rsp)\n"
        "    movdqu %xmm5, 80(%rsp)\n"
        "    movdqu %xmm6, 96(%rsp)\n"
        "    movdqu %xmm7, 112(%rsp)\n"
        "    movl %r11d, %edi\n"
        "    call pdfcore_firstuse_resolve\n"
        "    movq %rax, %r11\n"
        "    movdqu 0(%rsp), %xmm0\n"
        "    movdqu 16(%rsp), %xmm1\n"
        "    movdqu 32(%rsp), %xmm2\n"
        "    movdqu 48(%rsp), %xmm3\n"
        "    movdqu 64(%rsp), %xmm4\n"
        "    movdqu 80(%rsp), %xmm5\n"
        "    movdqu 96(%rsp), %xmm6\n"
        "    movdqu 112(%rsp), %xmm7\n"
        "    addq $128, %rsp\n"
        "    popq %r10\n"
        "    popq %rax\n"
        "    popq %r9\n"
        "    popq %r8\n"
        "    popq %rcx\n"
        "    popq %rdx\n"
        "    popq %rsi\n"
        "    popq %rdi\n"
        "    popq %rbp\n"
        "    jmpq *%r11\n"
        ".size pdfcore_firstuse_enter, .-pdfcore_firstuse_enter\n");

namespace {

// As many as korvan_link_on_first_use allows (cmake/KorvanFirstUseLibraries.cmake).
constexpr int kMaxLibraries = 32;
static_assert(kMaxLibraries <= 256, "a library's index is kept in a byte");

std::mutex& LoadMutex()
{
    static auto* mutex = new std::mutex; // never destroyed: a thread may call in during the exit
    return *mutex;
}

void* g_handles[kMaxLibraries];

// A library the package depends on is missing or broken: nothing the engine could do instead of
// the call would be right, so the program stops and says what to repair.
[[noreturn]] void Fail(const char* library, const char* what)
{
    std::fprintf(stderr,
                 "The PDF engine could not load %s, which this document or action needs: %s.\n"
                 "Reinstall the program's package to repair it.\n",
                 library, what ? what : "unknown error");
    std::abort();
}

} // namespace

extern "C" void* pdfcore_firstuse_resolve(unsigned index)
{
    using namespace pdfcore::firstuse;
    std::lock_guard<std::mutex> guard(LoadMutex());
    void* address = __atomic_load_n(&g_addresses[index], __ATOMIC_ACQUIRE);
    if (address) // another thread looked it up meanwhile
        return address;
    const int library = kLibraryOf[index];
    if (!g_handles[library]) {
        g_handles[library] = dlopen(kLibraries[library], RTLD_NOW | RTLD_LOCAL);
        if (!g_handles[library])
            Fail(kLibraries[library], dlerror());
    }
    address = dlsym(g_handles[library], kFunctions[index]);
    if (!address)
        Fail(kLibraries[library], dlerror());
    __atomic_store_n(&g_addresses[index], address, __ATOMIC_RELEASE);
    return address;
}

