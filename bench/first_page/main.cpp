// Time from starting a viewer to its first page on screen, measured from outside the program.
//
// Each run starts a private Xvfb display, a fresh home folder and the viewer with FILE, then
// polls the whole screen. The first page counts as painted at the last change of the screen
// before it stays unchanged for the settle time; a run that never settles is reported as failed.
// The reference viewer (MuPDF's own X11 viewer by default) runs in the same way in the same run,
// so both figures come from the same machine under the same load.
//
//   first_page FILE [--korvan PATH] [--reference PROGRAM] [--runs N] [--settle MS] [--timeout S]
//              [--shots DIR]   (the settled screen of each run as a PNG, to check what was measured)

// Qt before Xlib: Xlib defines macros (Bool, Status) that Qt headers refuse.
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Options
{
    std::string file;
    std::string korvan;
    std::string reference = "mupdf";
    std::string shots;
    int runs = 3;
    int settleMs = 1500;
    int timeoutS = 30;
    int width = 1600;
    int height = 1000;
};

double MsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

std::string ProgramFolder()
{
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0)
        return ".";
    std::string path(buf.data(), static_cast<size_t>(n));
    return path.substr(0, path.rfind('/'));
}

bool Executable(const std::string& path)
{
    return access(path.c_str(), X_OK) == 0;
}

// Starts a child with the given environment additions; standard output and error go to a log.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& logPath)
{
    pid_t pid = fork();
    if (pid != 0)
        return pid;
    setpgid(0, 0);
    int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
    }
    for (const std::string& e : env)
        putenv(strdup(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

void Stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

uint64_t HashImage(const XImage* image)
{
    // FNV-1a over 64-bit words: fast enough to run between two screen grabs.
    const auto* words = reinterpret_cast<const uint64_t*>(image->data);
    size_t count = static_cast<size_t>(image->bytes_per_line) * image->height / sizeof(uint64_t);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < count; ++i) {
        h ^= words[i];
        h *= 1099511628211ull;
    }
    return h;
}

struct Display
{
    pid_t server = -1;
    std::string name;
    ::Display* x = nullptr;

    bool Start(const Options& opt, const std::string& logDir)
    {
        for (int n = 140; n < 200; ++n) {
            std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (access(lock.c_str(), F_OK) == 0)
                continue;
            name = ":" + std::to_string(n);
            std::string screen = std::to_string(opt.width) + "x" + std::to_string(opt.height) + "x24";
            server =
                Spawn({"Xvfb", name, "-screen", "0", screen, "-nolisten", "tcp"}, {}, logDir + "/xvfb.log");
            for (int i = 0; i < 250 && !x; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                x = XOpenDisplay(name.c_str());
                if (waitpid(server, nullptr, WNOHANG) == server)
                    break;
            }
            if (x)
                return true;
            Stop(server);
            server = -1;
        }
        return false;
    }

    ~Display()
    {
        if (x)
            XCloseDisplay(x);
        Stop(server);
    }
};

struct RunResult
{
    std::optional<double> paintedMs;
    std::string note;
};

void SaveScreen(::Display* x, Window root, const Options& opt, const std::string& path)
{
    XImage* image = XGetImage(x, root, 0, 0, opt.width, opt.height, AllPlanes, ZPixmap);
    if (!image)
        return;
    QImage(reinterpret_cast<const uchar*>(image->data), opt.width, opt.height, image->bytes_per_line,
           QImage::Format_RGB32)
        .save(QString::fromStdString(path));
    XDestroyImage(image);
}

// A file the viewer finds in its fresh home: path relative to the home, and its content.
struct HomeFile
{
    std::string path;
    std::string content;
};

void WriteHomeFile(const std::string& home, const HomeFile& file)
{
    for (size_t slash = file.path.find('/'); slash != std::string::npos;
         slash = file.path.find('/', slash + 1))
        mkdir((home + "/" + file.path.substr(0, slash)).c_str(), 0700);
    if (FILE* f = std::fopen((home + "/" + file.path).c_str(), "w")) {
        std::fputs(file.content.c_str(), f);
        std::fclose(f);
    }
}

RunResult MeasureOnce(const Options& opt, const std::string& label, int run,
                      const std::vector<std::string>& argv, const std::vector<HomeFile>& homeFiles)
{
    char homeTemplate[] = "/tmp/first_page_XXXXXX";
    if (!mkdtemp(homeTemplate))
        return {std::nullopt, "no temporary folder"};
    const std::string home = homeTemplate;

    Display display;
    if (!display.Start(opt, home))
        return {std::nullopt, "Xvfb did not start"};
    Window root = DefaultRootWindow(display.x);

    auto grab = [&]() -> std::optional<uint64_t> {
        XImage* image = XGetImage(display.x, root, 0, 0, opt.width, opt.height, AllPlanes, ZPixmap);
        if (!image)
            return std::nullopt;
        uint64_t h = HashImage(image);
        XDestroyImage(image);
        return h;
    };

    const std::optional<uint64_t> empty = grab();
    std::vector<std::string> env = {"DISPLAY=" + display.name,
                                    "HOME=" + home,
                                    "XDG_CONFIG_HOME=" + home + "/config",
                                    "XDG_DATA_HOME=" + home + "/data",
                                    "XDG_CACHE_HOME=" + home + "/cache",
                                    "XDG_RUNTIME_DIR=" + home + "/run",
                                    "QT_QPA_PLATFORM=xcb"};
    mkdir((home + "/run").c_str(), 0700);
    for (const HomeFile& file : homeFiles)
        WriteHomeFile(home, file);

    const Clock::time_point t0 = Clock::now();
    pid_t viewer = Spawn(argv, env, home + "/" + label + ".log");

    std::optional<uint64_t> last = empty;
    double lastChange = -1;
    RunResult result;
    while (true) {
        const double now = MsSince(t0);
        if (now > opt.timeoutS * 1000.0) {
            result.note = "did not settle within " + std::to_string(opt.timeoutS) + " s";
            break;
        }
        if (waitpid(viewer, nullptr, WNOHANG) == viewer) {
            viewer = -1;
            result.note = "viewer exited (log: " + home + "/" + label + ".log)";
            break;
        }
        const std::optional<uint64_t> h = grab();
        if (h && h != last) {
            last = h;
            lastChange = MsSince(t0);
        }
        if (lastChange >= 0 && last != empty && now - lastChange >= opt.settleMs) {
            result.paintedMs = lastChange;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!opt.shots.empty())
        SaveScreen(display.x, root, opt, opt.shots + "/" + label + "-" + std::to_string(run) + ".png");
    Stop(viewer);
    if (result.paintedMs)
        std::system(("rm -rf '" + home + "'").c_str());
    return result;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

std::optional<double> MeasureViewer(const Options& opt, const std::string& label,
                                    const std::vector<std::string>& argv,
                                    const std::vector<HomeFile>& homeFiles = {})
{
    std::vector<double> times;
    for (int run = 0; run < opt.runs; ++run) {
        RunResult r = MeasureOnce(opt, label, run + 1, argv, homeFiles);
        if (r.paintedMs) {
            std::printf("%-8s run %d: %8.1f ms\n", label.c_str(), run + 1, *r.paintedMs);
            times.push_back(*r.paintedMs);
        } else {
            std::printf("%-8s run %d: failed (%s)\n", label.c_str(), run + 1, r.note.c_str());
        }
        std::fflush(stdout);
    }
    if (times.empty())
        return std::nullopt;
    return Median(times);
}

int Usage()
{
    std::fprintf(stderr, "usage: first_page FILE [--korvan PATH] [--reference PROGRAM] [--runs N]\n"
                         "                  [--settle MS] [--timeout S] [--shots DIR]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--korvan" && (v = value()))
            opt.korvan = v;
        else if (a == "--reference" && (v = value()))
            opt.reference = v;
        else if (a == "--runs" && (v = value()))
            opt.runs = std::max(1, std::atoi(v));
        else if (a == "--settle" && (v = value()))
            opt.settleMs = std::max(100, std::atoi(v));
        else if (a == "--shots" && (v = value()))
            opt.shots = v;
        else if (a == "--timeout" && (v = value()))
            opt.timeoutS = std::max(1, std::atoi(v));
        else if (!a.empty() && a[0] != '-' && opt.file.empty())
            opt.file = a;
        else
            return Usage();
    }
    if (opt.file.empty() || access(opt.file.c_str(), R_OK) != 0)
        return Usage();
    char* real = realpath(opt.file.c_str(), nullptr);
    opt.file = real ? real : opt.file;
    std::free(real);
    if (opt.korvan.empty())
        opt.korvan = ProgramFolder() + "/Korvan";
    if (!Executable(opt.korvan)) {
        std::fprintf(stderr, "Korvan not found at %s (use --korvan PATH)\n", opt.korvan.c_str());
        return 1;
    }

    std::printf("first page of %s, %d run(s) each, settle %d ms\n", opt.file.c_str(), opt.runs, opt.settleMs);
    // A user who has answered the default-viewer question once: without the mark, the question
    // appears a second after the document and the screen would settle on it instead.
    const std::vector<HomeFile> answered = {
        {"data/Korvan/cache/setting/check.ini", "[General]\npdf_Launcher=true\n"}};
    const std::optional<double> ours = MeasureViewer(opt, "Korvan", {opt.korvan, opt.file}, answered);
    const std::optional<double> ref = MeasureViewer(opt, opt.reference, {opt.reference, opt.file});

    std::printf("\nmedian Korvan: %s\n", ours ? std::to_string(*ours).c_str() : "failed");
    std::printf("median %s: %s\n", opt.reference.c_str(), ref ? std::to_string(*ref).c_str() : "failed");
    if (ours && ref && *ref > 0)
        std::printf("Korvan / %s: %.2f\n", opt.reference.c_str(), *ours / *ref);
    return ours && ref ? 0 : 1;
}
