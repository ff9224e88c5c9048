#include "crashreporter.h"

#include <QDir>
#include <QFile>

#include <cgareportmanager.h>
#include <loggerobject.h>
#include <oxapplication.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <unwind.h>

namespace {

// Everything the handler needs is prepared here beforehand: it may not allocate or lock.
constexpr size_t kTextSize = 1024;
char g_folder[kTextSize];
char g_version[128];
char g_logPath[kTextSize];
volatile sig_atomic_t g_recording = 0;
// Why the access fault happens; set by the fatal handlers right before they fault.
const char* volatile g_cause = nullptr;

constexpr size_t kAltStackSize = 128 * 1024;
alignas(16) char g_altStack[kAltStackSize];

const int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};

void CopyText(char* target, size_t size, const QByteArray& text)
{
    const size_t length = std::min(size - 1, size_t(text.size()));
    memcpy(target, text.constData(), length);
    target[length] = '\0';
}

// A tiny writer over a file descriptor: no allocation, no stdio.
struct SafeWriter
{
    int fd;
    void Text(const char* text) const
    {
        size_t left = strlen(text);
        while (left > 0) {
            const ssize_t done = write(fd, text, left);
            if (done <= 0)
                return;
            text += done;
            left -= size_t(done);
        }
    }
    void Number(unsigned long long value, int base = 10) const
    {
        char digits[32];
        int at = int(sizeof(digits)) - 1;
        digits[at] = '\0';
        do {
            const int digit = int(value % unsigned(base));
            digits[--at] = char(digit < 10 ? '0' + digit : 'a' + digit - 10);
            value /= unsigned(base);
        } while (value > 0 && at > 0);
        if (base == 16)
            Text("0x");
        Text(digits + at);
    }
};

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

// The function that holds an address: its name from the symbol table of the object's file (the full
// table when the file has one, else the dynamic one), read through a private mapping of the file.
// Everything here is a system call or plain arithmetic, so it may run in the fault handler; the
// object is found through the loader's lock-free look-up.
struct FunctionName
{
    char text[256] = {};
    unsigned long offset = 0;
};

bool LookUpInSymbols(const char* image, size_t imageSize, const ElfW(Shdr) & symbols,
                     const ElfW(Shdr) & names, uintptr_t address, FunctionName* found)
{
    if (symbols.sh_entsize != sizeof(ElfW(Sym)) || symbols.sh_offset + symbols.sh_size > imageSize ||
        names.sh_offset + names.sh_size > imageSize)
        return false;
    const auto* symbol = reinterpret_cast<const ElfW(Sym)*>(image + symbols.sh_offset);
    const size_t count = symbols.sh_size / sizeof(ElfW(Sym));
    for (size_t i = 0; i < count; ++i, ++symbol) {
        const int type = ELF64_ST_TYPE(symbol->st_info);
        if ((type != STT_FUNC && type != STT_GNU_IFUNC) || symbol->st_shndx == SHN_UNDEF ||
            address < symbol->st_value || address - symbol->st_value >= symbol->st_size ||
            symbol->st_name >= names.sh_size)
            continue;
        const char* name = image + names.sh_offset + symbol->st_name;
        const size_t room = std::min(sizeof(found->text) - 1, size_t(names.sh_size - symbol->st_name));
        size_t length = 0;
        while (length < room && name[length] != '\0')
            ++length;
        memcpy(found->text, name, length);
        found->text[length] = '\0';
        found->offset = address - symbol->st_value;
        return true;
    }
    return false;
}

bool LookUpInImage(const char* image, size_t imageSize, uintptr_t address, FunctionName* found)
{
    if (imageSize < sizeof(ElfW(Ehdr)) || memcmp(image, ELFMAG, SELFMAG) != 0)
        return false;
    const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(image);
    if (header->e_shentsize != sizeof(ElfW(Shdr)) || header->e_shoff == 0 ||
        header->e_shoff + size_t(header->e_shnum) * sizeof(ElfW(Shdr)) > imageSize)
        return false;
    const auto* sections = reinterpret_cast<const ElfW(Shdr)*>(image + header->e_shoff);
    for (const ElfW(Word) wanted : {ElfW(Word)(SHT_SYMTAB), ElfW(Word)(SHT_DYNSYM)}) {
        for (int i = 0; i < header->e_shnum; ++i) {
            if (sections[i].sh_type != wanted || sections[i].sh_link >= header->e_shnum)
                continue;
            if (LookUpInSymbols(image, imageSize, sections[i], sections[sections[i].sh_link], address, found))
                return true;
        }
    }
    return false;
}

bool LookUpFunction(uintptr_t address, FunctionName* found)
{
    dl_find_object object;
    if (_dl_find_object(reinterpret_cast<void*>(address), &object) != 0 || !object.dlfo_link_map)
        return false;
    const link_map* map = object.dlfo_link_map;
    // The program itself has no name in the loader's list.
    const char* path = map->l_name && map->l_name[0] ? map->l_name : "/proc/self/exe";
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool named = false;
    if (fstat(fd, &info) == 0 && info.st_size > 0) {
        void* image = mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (image != MAP_FAILED) {
            named = LookUpInImage(static_cast<const char*>(image), size_t(info.st_size),
                                  address - map->l_addr, found);
            munmap(image, size_t(info.st_size));
        }
    }
    close(fd);
    return named;
}

struct BacktraceState
{
    const SafeWriter* out;
    bool writerSkipped;
    int frame;
};

_Unwind_Reason_Code WriteFrame(_Unwind_Context* context, void* data)
{
    auto* state = static_cast<BacktraceState*>(data);
    int exact = 0;
    const uintptr_t ip = _Unwind_GetIPInfo(context, &exact);
    // The first frame is the backtrace writer itself.
    if (!state->writerSkipped) {
        state->writerSkipped = true;
        return _URC_NO_REASON;
    }
    if (ip == 0 || state->frame >= 64)
        return _URC_END_OF_STACK;
    const SafeWriter& out = *state->out;
    out.Text("#");
    out.Number(unsigned(state->frame++));
    out.Text(" ");
    out.Number(ip, 16);
    // A return address may lie past the end of a call that never returns: the call itself names
    // the function. A faulting instruction is exact.
    FunctionName name;
    if (LookUpFunction(exact ? ip : ip - 1, &name)) {
        out.Text(" ");
        out.Text(name.text);
        out.Text("+");
        out.Number(name.offset + (exact ? 0 : 1), 16);
    }
    out.Text("\n");
    return _URC_NO_REASON;
}

// Frames come from the C++ run-time's own unwinder, which the program maps anyway.
void WriteBacktrace(const SafeWriter& out)
{
    BacktraceState state{&out, false, 0};
    _Unwind_Backtrace(WriteFrame, &state);
}

void WriteRecord(int signal)
{
    char path[kTextSize + 64];
    // The record's name: the folder, then the process id and the time, built without stdio.
    size_t at = strlen(g_folder);
    memcpy(path, g_folder, at);
    const char* parts[] = {"/crash_", nullptr, "_", nullptr, kCrashRecordSuffix};
    unsigned long long numbers[] = {0, (unsigned long long)getpid(), 0, (unsigned long long)time(nullptr)};
    for (int i = 0; i < 5; ++i) {
        if (parts[i]) {
            const size_t length = strlen(parts[i]);
            memcpy(path + at, parts[i], length);
            at += length;
            continue;
        }
        char digits[24];
        int d = int(sizeof(digits));
        unsigned long long value = numbers[i];
        do {
            digits[--d] = char('0' + value % 10);
            value /= 10;
        } while (value > 0);
        memcpy(path + at, digits + d, sizeof(digits) - size_t(d));
        at += sizeof(digits) - size_t(d);
    }
    path[at] = '\0';
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const SafeWriter out{fd};
    out.Text("Korvan crash record\ncause: ");
    out.Text(g_cause ? g_cause : "fault");
    out.Text("\nsignal: ");
    out.Number(unsigned(signal));
    out.Text(" ");
    out.Text(SignalName(signal));
    out.Text("\nversion: ");
    out.Text(g_version);
    out.Text("\npid: ");
    out.Number((unsigned long long)getpid());
    out.Text("\nlog: ");
    out.Text(g_logPath);
    out.Text("\nbacktrace:\n");
    WriteBacktrace(out);
    fsync(fd);
    close(fd);
}

void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    // A second fault while recording (or in another thread) must not write a second record.
    if (!g_recording) {
        g_recording = 1;
        WriteRecord(signal);
    }
    // Back to the default action: returning re-runs the faulting instruction, which now ends
    // the process with the original signal.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // A signal sent by a process (kill, raise) has no instruction to re-run: send it again.
    if (info && info->si_code <= 0)
        raise(signal);
}

void OnAbortSignal(int)
{
    if (!g_cause)
        g_cause = "abort";
    TriggerAccessFault();
}

void OnTerminate()
{
    g_cause = std::uncaught_exceptions() > 0 || std::current_exception() ? "uncaught exception" : "terminate";
    TriggerAccessFault();
}

void OnAllocationFailure()
{
    g_cause = "allocation failure";
    TriggerAccessFault();
}

void InstallAbortHandler()
{
    struct sigaction action = {};
    action.sa_handler = OnAbortSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    sigaction(SIGABRT, &action, nullptr);
}

} // namespace

// The null store is the point: the undefined-behaviour checker must let it fault.
[[noreturn]] __attribute__((no_sanitize("null"))) void TriggerAccessFault()
{
    volatile int* nowhere = nullptr;
    *nowhere = 0;
    // Only reached when the store did not fault (never on this platform).
    std::_Exit(134);
}

void InstallFatalHandlers(const QString& folder, const QString& version, const QString& logPath)
{
    QDir().mkpath(folder);
    CopyText(g_folder, sizeof(g_folder), QFile::encodeName(folder));
    CopyText(g_version, sizeof(g_version), version.toUtf8());
    CopyText(g_logPath, sizeof(g_logPath), QFile::encodeName(logPath));

    // The unwinder sets itself up on its first walk: done now, so the handler never does so on a
    // broken heap.
    _Unwind_Backtrace([](_Unwind_Context*, void*) { return _URC_END_OF_STACK; }, nullptr);

    stack_t stack = {};
    stack.ss_sp = g_altStack;
    stack.ss_size = kAltStackSize;
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_sigaction = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (int signal : kFaultSignals)
        sigaction(signal, &action, nullptr);

    std::set_terminate(OnTerminate);
    std::set_new_handler(OnAllocationFailure);
    InstallAbortHandler();
}

void InitCrashReporter(const QString& database, const QString& userName, const QString& email)
{
    OxApplication* app = OxApplication::getInstance();
    const QString cache = app->AppCacheDirPath();
    QString version = QStringLiteral("linux_") + app->GetAppValue(QStringLiteral("AppVersion"));
    if (!database.isEmpty())
        version += QStringLiteral(" (%1, %2, %3)").arg(database, userName, email);
    InstallFatalHandlers(cache + QStringLiteral("/crash"), version, cache + QStringLiteral("/log/PDF.log"));
}

int ReportPendingCrashes(const QString& folder, const QString& logPath)
{
    QDir dir(folder);
    const QStringList records =
        dir.entryList({QStringLiteral("*") + QLatin1String(kCrashRecordSuffix)}, QDir::Files, QDir::Name);
    int reported = 0;
    for (const QString& name : records) {
        const QString path = dir.filePath(name);
        QString target = path;
        target.chop(int(strlen(kCrashRecordSuffix)));
        target += QLatin1String(kCrashReportedSuffix);
        // Marked first: a record that cannot be marked is not counted, so it is never counted twice.
        if (!QFile::rename(path, target)) {
            OX_LOG_ERROR(QStringLiteral("Crash record %1 cannot be marked reported").arg(path));
            continue;
        }
        QFile record(target);
        if (record.open(QIODevice::Append))
            record.write(QStringLiteral("attached log: %1\n").arg(logPath).toUtf8());
        OxBase::CGaReportManager* reports = OxBase::CGaReportManager::getInstance(nullptr);
        reports->SendGaReport(QStringLiteral("Crashed"), QString(), false);
        reports->SendDkReport(QStringLiteral("crash"), QStringLiteral("none"));
        OX_LOG_INFO(QStringLiteral("Reported crash record %1").arg(target));
        ++reported;
    }
    return reported;
}
