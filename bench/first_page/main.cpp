// Time from starting a viewer to its first page on screen, measured from outside the program.
//
// Each run starts a private Xvfb display, a fresh home folder and the viewer with FILE, then
// polls the whole screen. The first page counts as painted at the last change of the screen
// before it stays unchanged for the settle time; a run that never settles is reported as failed.
// The reference viewer (MuPDF's own X11 viewer by default) runs in the same way in the same run,
// taking turns with Korvan run by run, so both figures come from the same machine under the same
// load.
//
//   first_page FILE [--korvan PATH] [--reference PROGRAM] [--runs N] [--settle MS] [--timeout S]
//              [--baseline PATH]   (another Korvan build, taking its turns too, to compare builds)
//              [--shots DIR]   (the settled screen of each run as a PNG, to check what was measured)
//              [--changes]   (every change of the screen in each run, with the processor time then;
//                             with --shots each changed screen is saved too, as it was seen)
//              [--load N]   (every run is made twice: on the machine as it is, then beside N busy
//                            threads of this program's own, to show the figures on a busy machine)
//              [--size WxH]   (the screen's size, 1600x1000 by default: on a smaller screen the
//                              reference settles sooner, so fixed costs weigh more)
//              [--threads]   (the viewer's cost at the last change, thread by thread: processor
//                             time, time waiting for a processor, memory faults; medians by thread;
//                             resident memory and the part of it in huge pages)
//
// Both viewers run on one private session bus that the bench starts, as on a desktop, which always
// has one: without it Qt's D-Bus client would start a bus of its own (dbus-launch) in every run,
// a cost no user meets and the reference viewer never pays.
//
// Besides the wall time, each run reports the viewer's processor time (user + system, all its
// threads) and the shared libraries it had mapped when the screen last changed: on a shared,
// loaded machine the processor time moves far less than the wall time between runs.

// Qt before Xlib: Xlib defines macros (Bool, Status) that Qt headers refuse.
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <dirent.h>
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
    std::string baseline;
    std::string reference = "mupdf";
    std::string shots;
    int runs = 3;
    int load = 0;
    bool changes = false;
    bool threads = false;
    int settleMs = 1500;
    int timeoutS = 30;
    int width = 1600;
    int height = 1000;
};

double MsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// N threads that keep a processor each busy until the load is dropped, so the viewers compete for
// processors as they do on a machine busy with builds.
class BusyLoad
{
public:
    explicit BusyLoad(int threads)
    {
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this, i] {
                double x = 1.0 + i;
                while (!m_stop.load(std::memory_order_relaxed)) {
                    for (int k = 0; k < 10000; ++k)
                        x = std::sqrt(x * x + 1.0);
                    m_sink.store(x, std::memory_order_relaxed);
                }
            });
    }
    ~BusyLoad()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_sink{0};
    std::vector<std::thread> m_threads;
};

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

// The process named by an X display's lock file, 0 while there is none or it is being written.
long LockOwner(const std::string& lock)
{
    std::ifstream in(lock);
    long pid = 0;
    in >> pid;
    return in ? pid : 0;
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
            // Another bench starting at the same moment may take the same number: connect only
            // once the display's lock names our own server, never to somebody else's.
            for (int i = 0; i < 250 && !x; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (waitpid(server, nullptr, WNOHANG) == server) {
                    server = -1;
                    break;
                }
                const long owner = LockOwner(lock);
                if (owner > 0 && owner != long(server))
                    break;
                if (owner == long(server))
                    x = XOpenDisplay(name.c_str());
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

// The private session bus: its address, or empty when dbus-daemon could not be started (the
// viewers then run without one and the bench says so).
struct SessionBus
{
    pid_t daemon = -1;
    std::string address;

    explicit SessionBus(const std::string& folder)
    {
        const std::string log = folder + "/dbus-address";
        daemon = Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1"}, {}, log);
        for (int i = 0; i < 250 && address.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (waitpid(daemon, nullptr, WNOHANG) == daemon) {
                daemon = -1;
                break;
            }
            std::ifstream file(log);
            std::string line;
            if (std::getline(file, line) && !file.eof())
                address = line;
        }
    }

    ~SessionBus() { Stop(daemon); }
};

// One thread's share of the viewer's cost: processor time from the scheduler's own count (in
// nanoseconds, where the process's figure comes in 10 ms steps), the time it waited runnable for a
// processor, how often it got one, and its memory faults.
struct ThreadCost
{
    std::string name;
    double cpuMs = 0;
    double waitMs = 0;
    long slices = 0;
    long faults = 0;
};

// What the viewer process has spent and loaded so far, read from /proc.
struct ProcessCost
{
    double cpuMs = -1;
    double userMs = 0;
    double systemMs = 0;
    long faults = 0;
    long majorFaults = 0;
    int libraries = -1;
    // With --threads: the threads alive then, oldest first, and what they spent while the screen
    // that showed the change was grabbed (the grab takes milliseconds of a large screen; work the
    // viewer does meanwhile, after its paint, counts in the figure though no screen shows it yet).
    std::vector<ThreadCost> threads;
    double duringGrabMs = 0;
    // With --threads: resident memory and the part of it in huge pages, in KB (smaps_rollup).
    long rssKb = 0;
    long hugeKb = 0;
};

// The fields of a /proc stat line, numbered as proc(5) numbers them (1 is the id, 2 the name);
// empty when the line could not be read.
std::vector<std::string> StatFields(const std::string& path, std::string* name = nullptr)
{
    std::ifstream statFile(path);
    std::string stat;
    std::getline(statFile, stat);
    // The command name may hold spaces: fields are counted from after its closing parenthesis.
    const size_t open = stat.find('(');
    const size_t close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return {};
    if (name)
        *name = stat.substr(open + 1, close - open - 1);
    std::vector<std::string> fields = {stat.substr(0, open), ""};
    std::istringstream rest(stat.substr(close + 1));
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

long Field(const std::vector<std::string>& fields, size_t number)
{
    return number - 1 < fields.size() ? std::atol(fields[number - 1].c_str()) : 0;
}

std::vector<ThreadCost> ReadThreadCosts(pid_t pid)
{
    const std::string task = "/proc/" + std::to_string(pid) + "/task";
    std::vector<std::pair<long, ThreadCost>> threads;
    if (DIR* dir = opendir(task.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const long tid = std::atol(entry->d_name);
            if (tid <= 0)
                continue;
            const std::string folder = task + "/" + entry->d_name;
            ThreadCost thread;
            const std::vector<std::string> fields = StatFields(folder + "/stat", &thread.name);
            if (fields.empty())
                continue; // ended meanwhile
            thread.faults = Field(fields, 10);
            std::ifstream schedstat(folder + "/schedstat");
            unsigned long long runNs = 0, waitNs = 0;
            schedstat >> runNs >> waitNs >> thread.slices;
            thread.cpuMs = double(runNs) / 1e6;
            thread.waitMs = double(waitNs) / 1e6;
            threads.emplace_back(tid, thread);
        }
        closedir(dir);
    }
    std::sort(threads.begin(), threads.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ThreadCost> costs;
    for (auto& thread : threads)
        costs.push_back(std::move(thread.second));
    return costs;
}

double ThreadsCpuMs(const std::vector<ThreadCost>& threads)
{
    double sum = 0;
    for (const ThreadCost& thread : threads)
        sum += thread.cpuMs;
    return sum;
}

ProcessCost ReadProcessCost(pid_t pid, bool threads)
{
    ProcessCost cost;
    const std::vector<std::string> fields = StatFields("/proc/" + std::to_string(pid) + "/stat");
    if (fields.size() >= 15) {
        const double tick = 1000.0 / double(sysconf(_SC_CLK_TCK));
        cost.userMs = double(Field(fields, 14)) * tick;
        cost.systemMs = double(Field(fields, 15)) * tick;
        cost.cpuMs = cost.userMs + cost.systemMs;
        cost.faults = Field(fields, 10);
        cost.majorFaults = Field(fields, 12);
    }
    if (threads) {
        cost.threads = ReadThreadCosts(pid);
        std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
        for (std::string line; std::getline(rollup, line);) {
            if (line.rfind("Rss:", 0) == 0)
                cost.rssKb = std::atol(line.c_str() + 4);
            else if (line.rfind("AnonHugePages:", 0) == 0)
                cost.hugeKb = std::atol(line.c_str() + 14);
        }
    }
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            libraries.insert(line.substr(slash));
    }
    if (maps.eof())
        cost.libraries = int(libraries.size());
    return cost;
}

struct ScreenChange
{
    double atMs = 0;
    double cpuMs = 0;
};

struct RunResult
{
    std::optional<double> paintedMs;
    std::string note;
    ProcessCost cost;
    std::vector<ScreenChange> changes;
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
                      const std::vector<std::string>& argv, const std::vector<HomeFile>& homeFiles,
                      const std::string& busAddress)
{
    char homeTemplate[] = "/tmp/first_page_XXXXXX";
    if (!mkdtemp(homeTemplate))
        return {std::nullopt, "no temporary folder", {}};
    const std::string home = homeTemplate;

    Display display;
    if (!display.Start(opt, home))
        return {std::nullopt, "Xvfb did not start", {}};
    Window root = DefaultRootWindow(display.x);

    // The screen as last grabbed, kept when changed screens are to be saved: a change's picture is
    // the very screen whose change was seen, which may last only until the next paint.
    const bool keepScreens = opt.changes && !opt.shots.empty();
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    std::unique_ptr<XImage, decltype(destroy)> grabbed(nullptr, destroy);
    auto grab = [&]() -> std::optional<uint64_t> {
        grabbed.reset(XGetImage(display.x, root, 0, 0, opt.width, opt.height, AllPlanes, ZPixmap));
        if (!grabbed)
            return std::nullopt;
        const uint64_t h = HashImage(grabbed.get());
        if (!keepScreens)
            grabbed.reset();
        return h;
    };
    // Changed screens are written once the run ends, so that writing them delays no poll.
    std::vector<std::pair<std::string, QImage>> changedScreens;

    const std::optional<uint64_t> empty = grab();
    std::vector<std::string> env = {"DISPLAY=" + display.name,
                                    "HOME=" + home,
                                    "XDG_CONFIG_HOME=" + home + "/config",
                                    "XDG_DATA_HOME=" + home + "/data",
                                    "XDG_CACHE_HOME=" + home + "/cache",
                                    "XDG_RUNTIME_DIR=" + home + "/run",
                                    "QT_QPA_PLATFORM=xcb"};
    if (!busAddress.empty())
        env.push_back("DBUS_SESSION_BUS_ADDRESS=" + busAddress);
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
        const double cpuBeforeGrab = opt.threads ? ThreadsCpuMs(ReadThreadCosts(viewer)) : 0;
        const std::optional<uint64_t> h = grab();
        if (h && h != last) {
            last = h;
            lastChange = MsSince(t0);
            result.cost = ReadProcessCost(viewer, opt.threads);
            if (opt.threads)
                result.cost.duringGrabMs = ThreadsCpuMs(result.cost.threads) - cpuBeforeGrab;
            if (opt.changes) {
                result.changes.push_back({lastChange, result.cost.cpuMs});
                if (keepScreens)
                    changedScreens.emplace_back(
                        opt.shots + "/" + label + "-" + std::to_string(run) + "-change-" +
                            std::to_string(result.changes.size()) + ".png",
                        QImage(reinterpret_cast<const uchar*>(grabbed->data), opt.width, opt.height,
                               grabbed->bytes_per_line, QImage::Format_RGB32)
                            .copy());
            }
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
    for (const auto& screen : changedScreens)
        screen.second.save(QString::fromStdString(screen.first));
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

struct Figures
{
    double wallMs = 0;
    double cpuMs = 0;
};

// A thread's name and its place among the threads of that name, oldest first ("Korvan#2"): the
// same thread of every run has the same key, though thread ids differ.
std::vector<std::pair<std::string, ThreadCost>> KeyedThreads(const std::vector<ThreadCost>& threads)
{
    std::vector<std::pair<std::string, ThreadCost>> keyed;
    std::map<std::string, int> seen;
    for (const ThreadCost& thread : threads)
        keyed.emplace_back(thread.name + "#" + std::to_string(++seen[thread.name]), thread);
    return keyed;
}

// The threads' costs of a run, and what the threads that had already ended spent (the process's
// count less the living threads'; its processor time only to the process figure's 10 ms steps).
void PrintThreads(const ProcessCost& cost)
{
    double cpuMs = 0;
    long faults = 0;
    std::printf(
        "    user %.0f ms, system %.0f ms, faults %ld (major %ld), resident %ld KB (%ld KB in huge pages), "
        "%.1f ms while the change was grabbed; by thread (processor ms, waited for one ms, times run, "
        "faults):\n",
        cost.userMs, cost.systemMs, cost.faults, cost.majorFaults, cost.rssKb, cost.hugeKb,
        cost.duringGrabMs);
    for (const auto& [key, thread] : KeyedThreads(cost.threads)) {
        std::printf("    %-22s %7.1f %7.1f %6ld %7ld\n", key.c_str(), thread.cpuMs, thread.waitMs,
                    thread.slices, thread.faults);
        cpuMs += thread.cpuMs;
        faults += thread.faults;
    }
    std::printf("    %-22s %7.0f %7s %6s %7ld\n", "(ended threads)", cost.cpuMs - cpuMs, "", "",
                cost.faults - faults);
}

// Per thread key, the runs' costs of one condition.
struct ThreadRuns
{
    std::vector<std::string> keys; // in the order first seen
    std::map<std::string, std::vector<ThreadCost>> runs;
    std::vector<double> userMs, systemMs, faults, duringGrabMs, rssKb, hugeKb;

    void Add(const ProcessCost& cost)
    {
        duringGrabMs.push_back(cost.duringGrabMs);
        rssKb.push_back(double(cost.rssKb));
        hugeKb.push_back(double(cost.hugeKb));
        userMs.push_back(cost.userMs);
        systemMs.push_back(cost.systemMs);
        faults.push_back(double(cost.faults));
        for (const auto& [key, thread] : KeyedThreads(cost.threads)) {
            if (!runs.count(key))
                keys.push_back(key);
            runs[key].push_back(thread);
        }
    }
};

// One program measured in the run: its label, its command line and what its home holds.
struct Viewer
{
    std::string label;
    std::vector<std::string> argv;
    std::vector<HomeFile> homeFiles;
    // Per condition (index 0 idle, 1 loaded): the runs' wall and processor times.
    std::vector<double> times[2];
    std::vector<double> cpu[2];
    ThreadRuns threads[2];

    std::optional<Figures> Result(int condition) const
    {
        if (times[condition].empty())
            return std::nullopt;
        return Figures{Median(times[condition]), Median(cpu[condition])};
    }
};

const char* ConditionName(int condition)
{
    return condition == 0 ? "idle" : "loaded";
}

// The viewers take turns run by run, and with a load each run measures both conditions, so a change
// of the machine's own load during the run falls on all of them alike.
void MeasureViewers(const Options& opt, std::vector<Viewer>& viewers, const std::string& busAddress)
{
    const int conditions = opt.load > 0 ? 2 : 1;
    for (int run = 0; run < opt.runs; ++run) {
        for (int condition = 0; condition < conditions; ++condition) {
            std::optional<BusyLoad> load;
            if (condition == 1)
                load.emplace(opt.load);
            for (Viewer& viewer : viewers) {
                const std::string label =
                    conditions > 1 ? viewer.label + "-" + ConditionName(condition) : viewer.label;
                RunResult r = MeasureOnce(opt, label, run + 1, viewer.argv, viewer.homeFiles, busAddress);
                if (!r.changes.empty()) {
                    std::printf("%-16s run %d: screen changes at", label.c_str(), run + 1);
                    for (const ScreenChange& change : r.changes)
                        std::printf(" %.0f (CPU %.0f)", change.atMs, change.cpuMs);
                    std::printf(" ms\n");
                }
                if (r.paintedMs) {
                    std::printf("%-16s run %d: %8.1f ms   CPU %6.0f ms   %d libraries\n", label.c_str(),
                                run + 1, *r.paintedMs, r.cost.cpuMs, r.cost.libraries);
                    viewer.times[condition].push_back(*r.paintedMs);
                    viewer.cpu[condition].push_back(r.cost.cpuMs);
                    if (opt.threads) {
                        PrintThreads(r.cost);
                        viewer.threads[condition].Add(r.cost);
                    }
                } else {
                    std::printf("%-16s run %d: failed (%s)\n", label.c_str(), run + 1, r.note.c_str());
                }
                std::fflush(stdout);
            }
        }
    }
}

// Medians over the runs, thread by thread (a thread missing from a run counts in fewer runs).
void ReportThreads(const ThreadRuns& threads)
{
    if (threads.userMs.empty())
        return;
    std::printf(
        "    user %.0f ms, system %.0f ms, faults %.0f, resident %.0f KB (%.0f KB in huge pages), %.1f ms "
        "while the change was grabbed; by thread (processor ms, waited ms, times run, faults, runs):\n",
        Median(threads.userMs), Median(threads.systemMs), Median(threads.faults), Median(threads.rssKb),
        Median(threads.hugeKb), Median(threads.duringGrabMs));
    for (const std::string& key : threads.keys) {
        const std::vector<ThreadCost>& runs = threads.runs.at(key);
        std::vector<double> cpu, wait, slices, faults;
        for (const ThreadCost& thread : runs) {
            cpu.push_back(thread.cpuMs);
            wait.push_back(thread.waitMs);
            slices.push_back(double(thread.slices));
            faults.push_back(double(thread.faults));
        }
        std::printf("    %-22s %7.1f %7.1f %6.0f %7.0f %4zu\n", key.c_str(), Median(cpu), Median(wait),
                    Median(slices), Median(faults), runs.size());
    }
}

std::string Describe(const std::optional<Figures>& figures)
{
    if (!figures)
        return "failed";
    char text[96];
    std::snprintf(text, sizeof text, "%.1f ms (CPU %.0f ms)", figures->wallMs, figures->cpuMs);
    return text;
}

// The medians of one condition and Korvan's ratios to the reference; false when either viewer has
// no successful run in it.
bool Report(const Options& opt, const std::vector<Viewer>& viewers, int condition)
{
    std::printf("\n");
    if (opt.load > 0)
        std::printf("%s (%s):\n", ConditionName(condition),
                    condition == 0 ? "no load of the bench's own"
                                   : (std::to_string(opt.load) + " busy threads").c_str());
    for (const Viewer& viewer : viewers) {
        std::printf("median %s: %s\n", viewer.label.c_str(), Describe(viewer.Result(condition)).c_str());
        if (opt.threads)
            ReportThreads(viewer.threads[condition]);
    }
    const std::optional<Figures> ours = viewers[0].Result(condition);
    const std::optional<Figures> ref = viewers[1].Result(condition);
    if (ours && ref && ref->wallMs > 0)
        std::printf("Korvan / %s: %.2f\n", opt.reference.c_str(), ours->wallMs / ref->wallMs);
    if (ours && ref && ref->cpuMs > 0)
        std::printf("Korvan / %s CPU: %.2f\n", opt.reference.c_str(), ours->cpuMs / ref->cpuMs);
    if (viewers.size() > 2) {
        const std::optional<Figures> base = viewers[2].Result(condition);
        if (ours && base)
            std::printf("Korvan - baseline: %+.1f ms wall, %+.0f ms CPU\n", ours->wallMs - base->wallMs,
                        ours->cpuMs - base->cpuMs);
    }
    return ours && ref;
}

int Usage()
{
    std::fprintf(stderr, "usage: first_page FILE [--korvan PATH] [--reference PROGRAM] [--runs N]\n"
                         "                  [--settle MS] [--timeout S] [--baseline PATH] [--shots DIR]\n"
                         "                  [--load N] [--changes] [--threads] [--size WxH]\n");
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
        else if (a == "--baseline" && (v = value()))
            opt.baseline = v;
        else if (a == "--reference" && (v = value()))
            opt.reference = v;
        else if (a == "--runs" && (v = value()))
            opt.runs = std::max(1, std::atoi(v));
        else if (a == "--settle" && (v = value()))
            opt.settleMs = std::max(100, std::atoi(v));
        else if (a == "--changes")
            opt.changes = true;
        else if (a == "--threads")
            opt.threads = true;
        else if (a == "--load" && (v = value()))
            opt.load = std::max(0, std::atoi(v));
        else if (a == "--shots" && (v = value()))
            opt.shots = v;
        else if (a == "--timeout" && (v = value()))
            opt.timeoutS = std::max(1, std::atoi(v));
        else if (a == "--size" && (v = value())) {
            if (std::sscanf(v, "%dx%d", &opt.width, &opt.height) != 2 || opt.width < 320 || opt.height < 240)
                return Usage();
        } else if (!a.empty() && a[0] != '-' && opt.file.empty())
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

    std::printf("first page of %s, %d run(s) each, settle %d ms, screen %dx%d", opt.file.c_str(), opt.runs,
                opt.settleMs, opt.width, opt.height);
    if (opt.load > 0)
        std::printf(", idle and beside %d busy threads", opt.load);
    std::printf("\n");
    // A user who has answered the default-viewer question once: without the mark, the question
    // appears a second after the document and the screen would settle on it instead. Like every
    // returning user, this one has the language and skin of an earlier start stored, and the style
    // the desktop asked for then (the bench's desktop has no settings portal: its palette is light).
    const std::vector<HomeFile> answered = {
        {"data/Korvan/cache/setting/check.ini", "[General]\npdf_Launcher=true\n"},
        {"data/Korvan/cache/language", "English"},
        {"data/Korvan/cache/skin", "Auto"},
        {"data/Korvan/cache/desktop-style", "Light"}};
    std::vector<Viewer> viewers = {{"Korvan", {opt.korvan, opt.file}, answered, {}, {}, {}},
                                   {opt.reference, {opt.reference, opt.file}, {}, {}, {}, {}}};
    if (!opt.baseline.empty())
        viewers.push_back({"baseline", {opt.baseline, opt.file}, answered, {}, {}, {}});
    char busTemplate[] = "/tmp/first_page_bus_XXXXXX";
    if (!mkdtemp(busTemplate)) {
        std::fprintf(stderr, "no temporary folder for the session bus\n");
        return 1;
    }
    int complete = 0;
    {
        SessionBus bus(busTemplate);
        if (bus.address.empty())
            std::printf("no private session bus (dbus-daemon did not start): the viewers run without one\n");
        MeasureViewers(opt, viewers, bus.address);
        complete = Report(opt, viewers, 0);
        if (opt.load > 0)
            complete = Report(opt, viewers, 1) && complete;
    }
    std::system(("rm -rf '" + std::string(busTemplate) + "'").c_str());
    return complete ? 0 : 1;
}
