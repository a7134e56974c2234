// Watches an X server from outside while it starts a program, and measures what a person
// would see: when the program's window is first completely drawn, how much memory the
// program took to get there, and what it costs while it waits.
//
// The window is found by its client size among the top-level windows created after the
// start; its drawing is followed through DAMAGE raw rectangles, so the first complete frame
// is the moment every pixel of the client area has been drawn at least once. The tool
// blocks on the X connection and wakes only for events.
//
// Everything is watched from the root window, set up before any program starts: the creation
// of top-level windows, the window manager's frames coming and going, and every drawing on the
// screen. So a window's map and first drawing are never missed, however late the tool gets to
// a new window's events on a loaded machine.
//
//   xbench startup [--runs N] NAME=PROGRAM NAME=REFERENCE...  interleaved runs, medians, ratios
//   xbench idle [--seconds S] PROGRAM                          CPU time and wakeups while it waits
//   xbench reveal [--runs N] PROGRAM                           the results window's timed reveal
//   xbench same PROGRAM OTHER                                  whether both draw the same welcome window
//
// DISPLAY must name a server with a window manager (Xvfb and openbox will do).
#include "layouts.h"
#include "question_texts.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

bool trace = false; // --trace: every map and damage rectangle of the watched windows, on stderr

double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

[[noreturn]] void die(const std::string& message)
{
    std::fprintf(stderr, "xbench: %s\n", message.c_str());
    std::exit(2);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const auto lo = size_t(std::floor(pos));
    const auto hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

// One top-level window of the watched program, and how much of it has been drawn.
struct Tracked
{
    xcb_window_t id = 0;
    int x = 0; // the client area on the screen, once mapped
    int y = 0;
    int width = 0;
    int height = 0;
    bool mapped = false; // viewable: mapped, and its frame too
    double createTime = NAN;
    double mapTime = NAN;
    double completeTime = NAN;
    long covered = 0;
    std::vector<uint8_t> drawn;
    std::vector<double> damageTimes; // after the first complete frame

    void resize(int w, int h)
    {
        if (w == width && h == height)
            return;
        width = w;
        height = h;
        drawn.assign(size_t(w) * size_t(h), 0);
        covered = 0;
    }

    // Returns true when this rectangle completes the first full frame.
    bool paint(int x, int y, int w, int h)
    {
        if (!std::isnan(completeTime))
            return false;
        const int x0 = std::max(0, x), y0 = std::max(0, y);
        const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
        for (int row = y0; row < y1; ++row) {
            uint8_t* line = drawn.data() + size_t(row) * size_t(width);
            for (int col = x0; col < x1; ++col) {
                covered += !line[col];
                line[col] = 1;
            }
        }
        return width > 0 && covered == long(width) * long(height);
    }
};

class Server
{
public:
    Server()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            die("cannot open the display");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            die("the server has no DAMAGE extension");
        m_damageEvent = damage->first_event;
        auto* version = xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr);
        std::free(version);
        // The root's children (top-level windows and the window manager's frames) and all that
        // is drawn on the screen, windows within windows included, from now on.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        m_rootDamage = xcb_generate_id(m_c);
        xcb_damage_create(m_c, m_rootDamage, m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(m_c);
    }
    ~Server() { xcb_disconnect(m_c); }

    // Forget every window: a new program is about to start.
    void reset() { m_windows.clear(); }

    // The mapped window of this client size, if the program has one.
    Tracked* find(int width, int height)
    {
        for (auto& [id, w] : m_windows) {
            if (w.mapped && w.width == width && w.height == height)
                return &w;
        }
        return nullptr;
    }

    // A mapped, completely drawn window of this client size that is none of `except`.
    Tracked* findOther(const std::vector<xcb_window_t>& except, int width, int height)
    {
        for (auto& [id, w] : m_windows) {
            if (w.mapped && !std::isnan(w.completeTime) && w.width == width && w.height == height &&
                std::find(except.begin(), except.end(), id) == except.end())
                return &w;
        }
        return nullptr;
    }

    // Handles events until `done` says so or `deadline` (monotonic ms) passes.
    bool runUntil(const std::function<bool()>& done, double deadline)
    {
        while (!done()) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(m_c)) {
                handle(e, now());
                std::free(e);
            }
            if (xcb_connection_has_error(m_c))
                die("lost the display");
            if (done())
                return true;
            const double left = deadline - now();
            if (left <= 0)
                return false;
            pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&fd, 1, int(std::ceil(left)));
        }
        return true;
    }

    void sleep(double ms)
    {
        runUntil([] { return false; }, now() + ms);
    }

    // A click of the first mouse button at a point of a window's client area.
    void click(const Tracked& w, int x, int y)
    {
        auto* reply = xcb_translate_coordinates_reply(
            m_c, xcb_translate_coordinates(m_c, w.id, m_root, int16_t(x), int16_t(y)), nullptr);
        if (!reply)
            die("cannot place the pointer");
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, reply->dst_x, reply->dst_y, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
        std::free(reply);
    }

    // The client area of a window as the server holds it: one 32-bit pixel a point, the
    // colour in the low 24 bits.
    std::vector<uint32_t> image(const Tracked& w)
    {
        auto* reply = xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, w.id, 0, 0, uint16_t(w.width), uint16_t(w.height), ~0u),
            nullptr);
        if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply) != w.width * w.height * 4) {
            std::free(reply);
            die("cannot read the window's pixels");
        }
        std::vector<uint32_t> pixels(size_t(w.width) * size_t(w.height));
        std::memcpy(pixels.data(), xcb_get_image_data(reply), pixels.size() * 4);
        for (uint32_t& p : pixels)
            p &= 0xffffffu;
        std::free(reply);
        return pixels;
    }

private:
    bool viewable(xcb_window_t id)
    {
        auto* reply = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, id), nullptr);
        const bool result = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return result;
    }

    // Where the window's client area lies on the screen now, and its size.
    void place(Tracked& w)
    {
        auto* at = xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, w.id, m_root, 0, 0), nullptr);
        auto* geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w.id), nullptr);
        if (at) {
            w.x = at->dst_x;
            w.y = at->dst_y;
        }
        if (geometry)
            w.resize(geometry->width, geometry->height);
        std::free(at);
        std::free(geometry);
    }

    // A window was mapped or unmapped somewhere: a program's window, or the frame the window
    // manager puts around one. Which of the program's windows can be seen now, and since when.
    void visibilityChanged(double t)
    {
        for (auto& [id, w] : m_windows) {
            const bool now = viewable(id);
            if (now && !w.mapped) {
                w.mapped = true;
                w.mapTime = t;
                place(w);
                if (trace)
                    std::fprintf(stderr, "%.3f map 0x%x %dx%d+%d+%d\n", t, id, w.width, w.height, w.x, w.y);
            } else if (!now) {
                w.mapped = false;
            }
        }
    }

    // Screen rectangles drawn, shared out to the windows they fall in.
    void drawn(const xcb_rectangle_t& area, double t)
    {
        for (auto& [id, w] : m_windows) {
            if (!w.mapped)
                continue;
            const int x0 = std::max<int>(area.x, w.x), y0 = std::max<int>(area.y, w.y);
            const int x1 = std::min<int>(area.x + area.width, w.x + w.width);
            const int y1 = std::min<int>(area.y + area.height, w.y + w.height);
            if (x0 >= x1 || y0 >= y1)
                continue;
            if (trace)
                std::fprintf(stderr, "%.3f damage 0x%x %d,%d %dx%d\n", t, id, x0 - w.x, y0 - w.y, x1 - x0, y1 - y0);
            if (!std::isnan(w.completeTime))
                w.damageTimes.push_back(t);
            else if (w.paint(x0 - w.x, y0 - w.y, x1 - x0, y1 - y0))
                w.completeTime = t;
        }
    }

    void handle(xcb_generic_event_t* e, double t)
    {
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto* ev = reinterpret_cast<xcb_create_notify_event_t*>(e);
            if (ev->parent != m_root || ev->override_redirect)
                return;
            // A program's top-level window, or a frame of the window manager: which of them
            // is which shows once it is drawn at a client size.
            Tracked& w = m_windows[ev->window];
            w.id = ev->window;
            w.createTime = t;
            w.resize(ev->width, ev->height);
            // Its own map and resizes, once this gets through; its visibility does not depend
            // on that (the frames' maps come through the root), only the size changes do.
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(m_c, ev->window, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_c);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            auto* ev = reinterpret_cast<xcb_configure_notify_event_t*>(e);
            if (auto it = m_windows.find(ev->window); it != m_windows.end())
                it->second.resize(ev->width, ev->height);
            // A window or a frame moved: the client areas on screen follow.
            for (auto& [id, w] : m_windows) {
                if (w.mapped)
                    place(w);
            }
        } else if (type == XCB_MAP_NOTIFY || type == XCB_UNMAP_NOTIFY) {
            visibilityChanged(t);
        } else if (type == XCB_DESTROY_NOTIFY) {
            auto* ev = reinterpret_cast<xcb_destroy_notify_event_t*>(e);
            m_windows.erase(ev->window);
        } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
            auto* ev = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            if (ev->damage == m_rootDamage)
                drawn(ev->area, t);
        }
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    xcb_damage_damage_t m_rootDamage = 0;
    std::map<xcb_window_t, Tracked> m_windows;
};

pid_t spawn(const std::string& program)
{
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        die("cannot start " + program);
    return pid;
}

// Ends the program and returns its peak resident memory in KiB.
long finish(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    return usage.ru_maxrss;
}

// CPU time (ms) and context switches summed over every thread of a process.
struct Cost
{
    double cpuMs = 0;
    long switches = 0;
    std::map<std::string, long> perThread; // thread name -> switches
};

Cost cost(pid_t pid)
{
    Cost result;
    const std::string base = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(base.c_str());
    if (!dir)
        die("cannot read " + base);
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = base + "/" + entry->d_name;
        // Time on a CPU in nanoseconds, finer than the clock ticks of /proc/PID/stat.
        std::ifstream schedstat(task + "/schedstat");
        double runNs = 0;
        schedstat >> runNs;
        result.cpuMs += runNs / 1e6;
        std::string line;
        std::ifstream status(task + "/status");
        std::string name;
        long switches = 0;
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0)
                name = line.substr(line.find_first_not_of(" \t", 5));
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                switches += std::stol(line.substr(line.find(':') + 1));
        }
        result.switches += switches;
        result.perThread[name + " (" + entry->d_name + ")"] += switches;
    }
    closedir(dir);
    return result;
}

// The welcome window's client size, as its layout gives it.
const int clientWidth = layouts::accueil.client().width();
const int clientHeight = layouts::accueil.client().height();
constexpr double startDeadline = 20000;

struct Start
{
    pid_t pid = 0;
    double t0 = 0;
    Tracked* window = nullptr;
};

// Starts a program and waits for the first complete frame of its window of this client size.
Start start(Server& x, const std::string& program, int width = clientWidth, int height = clientHeight)
{
    x.reset();
    Start s;
    s.t0 = now();
    s.pid = spawn(program);
    const bool shown = x.runUntil(
        [&] {
            s.window = x.find(width, height);
            return s.window && !std::isnan(s.window->completeTime);
        },
        s.t0 + startDeadline);
    if (!shown) {
        finish(s.pid);
        die(program + " showed no complete " + std::to_string(width) + "x" + std::to_string(height) + " window");
    }
    return s;
}

int startup(Server& x, int runs, const std::vector<std::pair<std::string, std::string>>& programs)
{
    std::map<std::string, std::vector<double>> frame, rss;
    for (int run = 0; run < runs; ++run) {
        // Alternate the order so that a drift of the machine touches every program alike.
        for (size_t k = 0; k < programs.size(); ++k) {
            const auto& [name, path] = programs[run % 2 ? programs.size() - 1 - k : k];
            Start s = start(x, path);
            const double firstFrame = s.window->completeTime - s.t0;
            x.sleep(200); // let it settle, so that the peak covers the whole start
            const long kib = finish(s.pid);
            x.sleep(100);
            frame[name].push_back(firstFrame);
            rss[name].push_back(double(kib) / 1024.0);
            std::fprintf(stderr, "run %2d %-12s first frame %7.1f ms  peak RSS %6.1f MiB\n", run + 1, name.c_str(),
                         firstFrame, double(kib) / 1024.0);
        }
    }
    std::printf("\n%d runs each, medians (quartiles)\n", runs);
    std::printf("%-12s %28s %28s\n", "", "first complete frame, ms", "peak resident memory, MiB");
    for (const auto& [name, path] : programs) {
        std::printf("%-12s %10.1f (%6.1f - %6.1f)  %12.1f (%6.1f - %6.1f)\n", name.c_str(), median(frame[name]),
                    quantile(frame[name], 0.25), quantile(frame[name], 0.75), median(rss[name]),
                    quantile(rss[name], 0.25), quantile(rss[name], 0.75));
    }
    // The first program is the one measured; each of the others is a yardstick for it, the
    // first of them the one that does the same work, which the goals refer to.
    const std::string& a = programs.front().first;
    for (size_t k = 1; k < programs.size(); ++k) {
        const std::string& b = programs[k].first;
        std::printf("ratio %s / %s: time %.3f, memory %.3f%s\n", a.c_str(), b.c_str(),
                    median(frame[a]) / median(frame[b]), median(rss[a]) / median(rss[b]),
                    k == 1 ? " (goals: at most 1.15)" : "");
    }
    return 0;
}

void printCost(const char* what, const Cost& before, const Cost& after, double ms)
{
    std::printf("%s over %.1f s: CPU %.1f ms (%.3f %% of a core), %ld wakeups\n", what, ms / 1000.0,
                after.cpuMs - before.cpuMs, (after.cpuMs - before.cpuMs) / ms * 100.0,
                after.switches - before.switches);
    for (const auto& [thread, n] : after.perThread) {
        const auto it = before.perThread.find(thread);
        const long d = n - (it == before.perThread.end() ? 0 : it->second);
        if (d)
            std::printf("    %-28s %ld\n", thread.c_str(), d);
    }
}

int idle(Server& x, double seconds, const std::string& program)
{
    Start s = start(x, program);
    x.sleep(1000); // the tail of the start-up is not idling
    const Cost before = cost(s.pid);
    const double t = now();
    x.sleep(seconds * 1000);
    const Cost after = cost(s.pid);
    printCost("waiting on the welcome window", before, after, now() - t);
    finish(s.pid);
    return 0;
}

// Centres of the controls that lead to the results window, in client pixels, from the layouts.
QPoint centre(const layouts::Window& window, const char* control)
{
    return window.onWindow(QString::fromUtf8(control)).center();
}
const QPoint homme = centre(layouts::accueil, "Homme");        // "Vous êtes :"
const QPoint femme2 = centre(layouts::accueil, "Femme2");      // "Vous cherchez :"
const QPoint suite = centre(layouts::accueil, "Command1");     // "Suite..."
const QPoint bouton = centre(layouts::taille, "bouton_suite"); // "suite...", "Lancer la recherche"
const int resultsWidth = layouts::résultats.client().width();
const int resultsHeight = layouts::résultats.client().height();

// The steps of the reveal that show something, at their nominal times from the showing of the
// window: the intervals of the timer rows, added up along the chain.
std::vector<double> nominalTimes()
{
    std::vector<double> result;
    for (std::size_t k = 0; k < std::size(layouts::reveal); ++k) {
        if (layouts::reveal[k].shows[0])
            result.push_back(layouts::revealDueMs(k));
    }
    return result;
}
const std::vector<double> nominal = nominalTimes();
const int revealSteps = int(nominal.size());

// The next window of this client size that the program shows, once it is completely drawn.
Tracked* nextWindow(Server& x, const std::vector<xcb_window_t>& except, int width, int height, double deadline)
{
    Tracked* found = nullptr;
    x.runUntil([&] { return (found = x.findOther(except, width, height)) != nullptr; }, deadline);
    return found;
}

// Drives a run of tendrelia through the welcome window and the seven questions, a man seeking
// a woman; returns the results window and the moment of the last click.
Tracked* driveToResults(Server& x, Start& s, double& lastClick)
{
    const xcb_window_t welcome = s.window->id;
    // Clicks at a person's pace: a click a millisecond after the one before was lost.
    x.click(*s.window, homme.x(), homme.y());
    x.sleep(300);
    x.click(*s.window, femme2.x(), femme2.y());
    x.sleep(300);
    x.click(*s.window, suite.x(), suite.y());
    Tracked* questions = nextWindow(x, {welcome}, clientWidth, clientHeight, now() + 5000);
    if (!questions)
        die("no questionnaire window after the welcome window");
    const xcb_window_t questionnaire = questions->id;
    for (int question = 1; question <= texts::questionCount(); ++question) {
        // Each click writes the next question: let it be drawn before the next click.
        const size_t drawn = questions->damageTimes.size();
        lastClick = now();
        x.click(*questions, bouton.x(), bouton.y());
        if (question < texts::questionCount()) {
            if (!x.runUntil([&] { return questions->damageTimes.size() > drawn; }, now() + 5000))
                die("question " + std::to_string(question + 1) + " was not drawn");
            x.sleep(300);
        }
    }
    return nextWindow(x, {welcome, questionnaire}, resultsWidth, resultsHeight, now() + 5000);
}

// tendrelia, driven through its questionnaire; the reveal is timed from the last click.
int reveal(Server& x, int runs, const std::string& program)
{
    std::vector<std::vector<double>> fromClick(nominal.size()), fromMap(nominal.size()); // fromClick: from the origin
    std::vector<double> cpu, wakeups;
    for (int run = 0; run < runs; ++run) {
        double origin = 0;
        Start s = start(x, program);
        Tracked* results = driveToResults(x, s, origin);
        if (!results)
            die("no results window after the last question");
        const Cost before = cost(s.pid);
        const double costStart = now();
        x.sleep(origin + nominal[revealSteps - 1] + 1000 - now());
        const Cost after = cost(s.pid);
        const double costMs = now() - costStart;
        cpu.push_back((after.cpuMs - before.cpuMs) / costMs * 100.0);
        wakeups.push_back(double(after.switches - before.switches) / costMs * 1000.0);
        if (run == 0)
            printCost("during the reveal", before, after, costMs);
        // Step k is the first drawing in the second before its nominal time or after it: steps
        // are two and a half seconds apart, and the window draws nothing in between.
        std::fprintf(stderr, "run %d: steps drawn at", run + 1);
        for (int k = 0; k < revealSteps; ++k) {
            const auto& drawn = results->damageTimes;
            const auto step =
                std::find_if(drawn.begin(), drawn.end(), [&](double t) { return t - origin >= nominal[k] - 1000; });
            if (step == drawn.end())
                die("step " + std::to_string(k + 1) + " of the reveal was not drawn");
            fromClick[k].push_back(*step - origin - nominal[k]);
            fromMap[k].push_back(*step - results->mapTime - nominal[k]);
            std::fprintf(stderr, " %.1f", *step - origin);
        }
        std::fprintf(stderr, " ms\n");
        finish(s.pid);
        x.sleep(100);
    }
    std::printf("\nreveal steps, %d runs: lateness against the nominal time, ms, median (min .. max)\n", runs);
    std::printf("%7s %30s %30s\n", "step", "from the last click", "from the window's map");
    for (int k = 0; k < revealSteps; ++k) {
        if (fromMap[k].empty())
            continue;
        const auto [lo, hi] = std::minmax_element(fromClick[k].begin(), fromClick[k].end());
        const auto [mlo, mhi] = std::minmax_element(fromMap[k].begin(), fromMap[k].end());
        std::printf("%5.1f s %12.1f (%6.1f .. %6.1f)", nominal[k] / 1000, median(fromClick[k]), *lo, *hi);
        std::printf(" %12.1f (%6.1f .. %6.1f)\n", median(fromMap[k]), *mlo, *mhi);
    }
    std::printf("cost of the reveal: %.3f %% of a core, %.1f wakeups a second (medians; a tick each 2 or 2.5 s)\n",
                median(cpu), median(wakeups));
    return 0;
}

// Starts each program in turn, waits until its welcome window is drawn and stays so, and
// compares the two windows pixel for pixel.
int same(Server& x, const std::string& program, const std::string& other)
{
    std::vector<uint32_t> seen[2];
    const std::string* programs[2] = {&program, &other};
    for (int k = 0; k < 2; ++k) {
        Start s = start(x, *programs[k]);
        // Drawn for good once nothing has changed for half a second (the focus frame comes
        // when the window manager activates the window).
        size_t damages = 0;
        do {
            damages = s.window->damageTimes.size();
            x.sleep(500);
        } while (s.window->damageTimes.size() != damages);
        seen[k] = x.image(*s.window);
        finish(s.pid);
        x.sleep(100);
    }
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < seen[0].size(); ++i) {
        if (seen[0][i] != seen[1][i] && !differ++)
            first = i;
    }
    if (differ) {
        std::printf("pixels of the %dx%d window: %zu differ, the first at %zu,%zu\n", clientWidth, clientHeight, differ,
                    first % clientWidth, first / clientWidth);
        return 1;
    }
    std::printf("pixels of the %dx%d window: all %zu identical\n", clientWidth, clientHeight, seen[0].size());
    return 0;
}

void usage()
{
    std::fprintf(stderr, "usage: xbench startup [--runs N] NAME=PROGRAM NAME=REFERENCE...\n"
                         "       xbench idle [--seconds S] PROGRAM\n"
                         "       xbench reveal [--runs N] PROGRAM\n"
                         "       xbench same PROGRAM OTHER\n");
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        usage();
    const std::string mode = argv[1];
    int runs = mode == "reveal" ? 5 : 20;
    double seconds = 10;
    std::vector<std::string> rest;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (arg == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (arg == "--trace")
            trace = true;
        else
            rest.push_back(arg);
    }
    std::signal(SIGPIPE, SIG_IGN);
    Server x;
    if (mode == "startup") {
        std::vector<std::pair<std::string, std::string>> programs;
        for (const auto& r : rest) {
            const auto eq = r.find('=');
            if (eq == std::string::npos)
                usage();
            programs.emplace_back(r.substr(0, eq), r.substr(eq + 1));
        }
        if (programs.size() < 2 || runs < 1)
            usage();
        return startup(x, runs, programs);
    }
    if (mode == "idle" && rest.size() == 1)
        return idle(x, seconds, rest[0]);
    if (mode == "reveal" && rest.size() == 1)
        return reveal(x, runs, rest[0]);
    if (mode == "same" && rest.size() == 2)
        return same(x, rest[0], rest[1]);
    usage();
}
