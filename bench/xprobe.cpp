// SPDX-License-Identifier: MIT
// Watches a program from outside, through the X server only: starts it, waits
// for its window to be mapped and its pixels to settle, then (for the viewer)
// types the keys that choose each model and clicks the scaled picture, timing
// each step until the screen shows its final content.
//
//   xprobe bare PROGRAM
//   xprobe app PROGRAM KEYS RETURN_KEY CLICK_X CLICK_Y
//
// Prints one "name value" line per figure: milliseconds for times, kB for
// peak memory (VmHWM); cpu-startup is the processor time the program used
// until its window settled; rss-closed the memory held (VmRSS) once the
// preview, its picture decoded in full, was closed again by a click.
//
// "Final content" is decided after the fact: the server reports every drawing
// into the window (the DAMAGE extension), and a step's time is the moment of
// the last report before the window stays untouched for QuietMs. So nothing
// has to know what the window should look like, a window painted twice is
// timed at its second paint, and the probe sleeps in poll() instead of
// reading pixels, leaving both cores to the program and the server.
//
// The preview also gets a first-content time: the first drawing into the
// middle of its part on the screen, which is the picture in both programs.
// That is what the user sees first; the last drawing may only repeat it.
// The whole screen is watched from before the click, so a drawing done
// before the probe sees the window mapped still counts.
//
// XPROBE_TRACE=1 prints every report, with the clock's absolute time.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int QuietMs = 300;      // no change for this long: the content is final
constexpr int GiveUpMs = 5000;    // a step that never settles is reported as failed
constexpr int FocusSettleMs = 150;
constexpr int KeyGapMs = 600;     // longer than the selector's typed-search reset
constexpr int PreviewDecodeMs = 3000; // a 12-megapixel photograph's full decode, with room

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

int ignoreErrors(Display *, XErrorEvent *) { return 0; }

class Grabber
{
public:
    Grabber(Display *display, Window window) : m_display(display), m_window(window)
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        // Only the part on the screen can be read: a window larger than the
        // screen (a picture at natural size) is read as far as the screen goes.
        int left = 0;
        int top = 0;
        Window child = None;
        XTranslateCoordinates(display, window, attributes.root, 0, 0, &left, &top, &child);
        const int width = std::min(attributes.width, attributes.screen->width - std::max(0, left));
        const int height = std::min(attributes.height, attributes.screen->height - std::max(0, top));
        m_image = XShmCreateImage(display, attributes.visual, attributes.depth, ZPixmap, nullptr,
                                  &m_shm, std::max(1, width), std::max(1, height));
        m_shm.shmid = shmget(IPC_PRIVATE, m_image->bytes_per_line * m_image->height, IPC_CREAT | 0600);
        m_shm.shmaddr = m_image->data = static_cast<char *>(shmat(m_shm.shmid, nullptr, 0));
        m_shm.readOnly = False;
        XShmAttach(display, &m_shm);
        XSync(display, False);
        shmctl(m_shm.shmid, IPC_RMID, nullptr);
    }
    ~Grabber()
    {
        XShmDetach(m_display, &m_shm);
        XDestroyImage(m_image);
        shmdt(m_shm.shmaddr);
    }
    Grabber(const Grabber &) = delete;
    Grabber &operator=(const Grabber &) = delete;

    // The window's pixels now, as bytes; empty while it cannot be read.
    std::string grab()
    {
        if (!XShmGetImage(m_display, m_window, m_image, 0, 0, AllPlanes))
            return {};
        return std::string(m_image->data, size_t(m_image->bytes_per_line) * m_image->height);
    }

private:
    Display *m_display;
    Window m_window;
    XImage *m_image = nullptr;
    XShmSegmentInfo m_shm{};
};

bool isUniform(const std::string &pixels)
{
    // Every pixel equals its neighbour: the window is still one flat colour.
    return pixels.size() < 8 || std::memcmp(pixels.data(), pixels.data() + 4, pixels.size() - 4) == 0;
}

int damageEventBase = 0;

class FirstDrawings;
// Sees every event the probe reads, whichever loop reads it.
FirstDrawings *firstDrawings = nullptr;
void observe(const XEvent &event);

double absoluteMs(Clock::time_point when)
{
    return std::chrono::duration<double, std::milli>(when.time_since_epoch()).count();
}

// Waits for the X connection to have something to read, for at most ms.
void waitForEvents(Display *display, double ms)
{
    if (XPending(display) || ms <= 0)
        return;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, std::max(1, int(ms)));
}

// Drawing into one window. The server reports a fresh watch's whole window
// at once: for a window already on the screen, watched from before the step
// that draws into it, that report does not count; for a window just mapped,
// whose first paint may come before the watch, it counts as a drawing.
class DrawingWatch
{
public:
    enum class Start { AlreadyShown, JustMapped };

    DrawingWatch(Display *display, Window window, Start start)
        : m_display(display), m_window(window),
          m_damage(XDamageCreate(display, window, XDamageReportRawRectangles))
    {
        XSync(display, False);
        if (start == Start::JustMapped)
            m_initial = drain(&m_initialAt);
        else
            drain(nullptr);
    }
    ~DrawingWatch()
    {
        XDamageDestroy(m_display, m_damage);
        XSync(m_display, False);
    }
    DrawingWatch(const DrawingWatch &) = delete;
    DrawingWatch &operator=(const DrawingWatch &) = delete;

    // Waits until nothing has drawn into the window for QuietMs; returns
    // when it was last drawn into, or -1 when it never settled into a
    // painted picture.
    double settle(Clock::time_point start)
    {
        Clock::time_point changedAt = m_initial ? m_initialAt : start;
        bool changed = m_initial;
        for (;;) {
            const Clock::time_point now = Clock::now();
            const double quietFor = msSince(changedAt, now);
            if (changed && quietFor >= QuietMs)
                break;
            if (msSince(start, now) > GiveUpMs)
                return -1;
            waitForEvents(m_display, changed ? QuietMs - quietFor : 5);
            if (drain(&changedAt))
                changed = true;
        }
        Grabber grabber(m_display, m_window);
        if (isUniform(grabber.grab()))
            return -1; // only the background was drawn: nothing was painted
        return msSince(start, changedAt);
    }

private:
    // Reads the pending reports; true (and the time) when the window was drawn into.
    bool drain(Clock::time_point *drawnAt)
    {
        static const bool trace = std::getenv("XPROBE_TRACE") != nullptr;
        bool drawn = false;
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            observe(event);
            if (event.type != damageEventBase + XDamageNotify)
                continue;
            const auto &notify = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (notify.drawable != m_window || !drawnAt)
                continue;
            *drawnAt = Clock::now();
            drawn = true;
            if (trace) {
                std::fprintf(stderr, "  drawn at %.3f: %dx%d at %d,%d\n", absoluteMs(*drawnAt),
                             notify.area.width, notify.area.height, notify.area.x, notify.area.y);
            }
        }
        return drawn;
    }

    Display *m_display;
    Window m_window;
    Damage m_damage;
    bool m_initial = false;
    Clock::time_point m_initialAt;
};

// What the screen shows from the click on, to find the preview's first
// content. The watch is on the root window, which is told of drawing into
// every window on it: a window created and drawn into at once, before the
// probe could start a watch on it, is not missed.
class FirstDrawings
{
public:
    FirstDrawings(Display *display, Window root) : m_display(display), m_root(root)
    {
        m_damage = XDamageCreate(display, root, XDamageReportRawRectangles);
        // The whole screen is reported at once when the watch starts; that is no drawing.
        XSync(display, False);
        XEvent report;
        while (XCheckIfEvent(display, &report, &isReportOf, reinterpret_cast<XPointer>(&m_damage))) {
        }
        firstDrawings = this;
    }
    ~FirstDrawings()
    {
        firstDrawings = nullptr;
        XDamageDestroy(m_display, m_damage);
        XSync(m_display, False);
    }
    FirstDrawings(const FirstDrawings &) = delete;
    FirstDrawings &operator=(const FirstDrawings &) = delete;

    void see(const XEvent &event)
    {
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            m_seen.push_back({event.xmap.window, Clock::now(), {}});
            return;
        }
        if (event.type != damageEventBase + XDamageNotify)
            return;
        const auto &notify = reinterpret_cast<const XDamageNotifyEvent &>(event);
        if (notify.damage != m_damage)
            return;
        m_seen.push_back({None, Clock::now(), notify.area});
        static const bool trace = std::getenv("XPROBE_TRACE") != nullptr;
        if (trace) {
            std::fprintf(stderr, "  on the screen at %.3f: %dx%d at %d,%d\n", absoluteMs(m_seen.back().at),
                         notify.area.width, notify.area.height, notify.area.x, notify.area.y);
        }
    }

    // When the screen first changed at the middle of the part of `window` on
    // it, after `window` was mapped, or -1 when it did not. The window is on
    // top, so nothing else draws there.
    double firstContent(Window window, Clock::time_point start) const
    {
        XWindowAttributes attributes;
        int left = 0;
        int top = 0;
        Window child = None;
        if (!XGetWindowAttributes(m_display, window, &attributes)
            || !XTranslateCoordinates(m_display, window, m_root, 0, 0, &left, &top, &child))
            return -1;
        const int middleX = (std::max(left, 0) + std::min(left + attributes.width, attributes.screen->width)) / 2;
        const int middleY = (std::max(top, 0) + std::min(top + attributes.height, attributes.screen->height)) / 2;
        bool mapped = false;
        for (const Seen &seen : m_seen) {
            const XRectangle &area = seen.area;
            if (seen.mapped == window)
                mapped = true;
            else if (mapped && seen.mapped == None && middleX >= area.x && middleX < area.x + area.width
                     && middleY >= area.y && middleY < area.y + area.height)
                return msSince(start, seen.at);
        }
        return -1;
    }

private:
    static Bool isReportOf(Display *, XEvent *event, XPointer damage)
    {
        return event->type == damageEventBase + XDamageNotify
               && reinterpret_cast<const XDamageNotifyEvent *>(event)->damage == *reinterpret_cast<Damage *>(damage);
    }

    // A window mapped, or a drawing reported, in the order the server sent them.
    struct Seen
    {
        Window mapped;
        Clock::time_point at;
        XRectangle area;
    };
    Display *m_display;
    Window m_root;
    Damage m_damage = None;
    std::vector<Seen> m_seen;
};

void observe(const XEvent &event)
{
    if (firstDrawings)
        firstDrawings->see(event);
}

// The next managed (not override-redirect) top-level window to be mapped.
Window waitForMap(Display *display, Clock::time_point start)
{
    while (msSince(start, Clock::now()) < GiveUpMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            observe(event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        waitForEvents(display, GiveUpMs - msSince(start, Clock::now()));
    }
    return None;
}

// A memory figure of the program's, in kB: "VmHWM" its peak, "VmRSS" what
// it holds now.
long memoryKb(pid_t pid, std::string_view field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':')
            return std::atol(line.c_str() + field.size() + 1);
    }
    return -1;
}
long peakRssKb(pid_t pid) { return memoryKb(pid, "VmHWM"); }
long rssKb(pid_t pid) { return memoryKb(pid, "VmRSS"); }

// Processor time the program has used so far, all its threads, in
// milliseconds: the scheduler's own count in nanoseconds, not clock ticks,
// so it stays exact on a busy machine where the wall-clock times swell.
double cpuMs(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double ns = 0;
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            ns += onCpu;
    }
    return error ? -1 : ns / 1e6;
}

void typeKey(Display *display, const char *name)
{
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name));
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void click(Display *display, int x, int y)
{
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XFlush(display);
}

void report(const std::string &name, double value)
{
    std::printf("%s %.3f\n", name.c_str(), value);
    std::fflush(stdout);
}

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

} // namespace

int main(int argc, char *argv[])
{
    const bool viewer = argc == 7 && std::strcmp(argv[1], "app") == 0;
    if (!viewer && !(argc == 3 && std::strcmp(argv[1], "bare") == 0)) {
        std::fprintf(stderr, "usage: xprobe bare PROGRAM | xprobe app PROGRAM KEYS RETURN_KEY X Y\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xprobe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "xprobe: the X server has no DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // The pointer waits in a corner no window covers at start, so no hint shows.
    XTestFakeMotionEvent(display, -1, DisplayWidth(display, 0) - 1, DisplayHeight(display, 0) - 1,
                         CurrentTime);
    XSync(display, True);

    const Clock::time_point launched = Clock::now();
    pid_t pid = 0;
    char *const child[] = {argv[2], nullptr};
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, child, environ) != 0) {
        std::perror("xprobe: posix_spawn");
        return 1;
    }
    const Window window = waitForMap(display, launched);
    int status = 0;
    if (window != None) {
        report("mapped", msSince(launched, Clock::now()));
        report("startup", DrawingWatch(display, window, DrawingWatch::Start::JustMapped).settle(launched));
        report("rss-startup", double(peakRssKb(pid)));
        report("cpu-startup", cpuMs(pid));
    }

    if (viewer && window != None) {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XFlush(display);
        pause(FocusSettleMs);
        for (const char *key = argv[3]; *key; ++key) {
            const char name[2] = {*key, '\0'};
            DrawingWatch watch(display, window, DrawingWatch::Start::AlreadyShown);
            const Clock::time_point pressed = Clock::now();
            typeKey(display, name);
            report(std::string("switch-") + name, watch.settle(pressed));
            pause(KeyGapMs - QuietMs);
        }
        report("rss-switch", double(peakRssKb(pid)));

        {
            DrawingWatch watch(display, window, DrawingWatch::Start::AlreadyShown);
            typeKey(display, argv[4]);
            watch.settle(Clock::now());
        }
        pause(KeyGapMs);
        FirstDrawings drawings(display, root);
        const Clock::time_point clicked = Clock::now();
        click(display, std::atoi(argv[5]), std::atoi(argv[6]));
        const Window preview = waitForMap(display, clicked);
        if (preview != None) {
            report("preview", DrawingWatch(display, preview, DrawingWatch::Start::JustMapped).settle(clicked));
            report("preview-first", drawings.firstContent(preview, clicked));
        }
        report("rss-preview", double(peakRssKb(pid)));
        if (preview != None) {
            // Time for the full decode of a photograph, then a click on the
            // middle of the picture closes the preview.
            pause(PreviewDecodeMs);
            XWindowAttributes attributes;
            int x = 0, y = 0;
            Window under = None;
            if (XGetWindowAttributes(display, preview, &attributes)
                && XTranslateCoordinates(display, preview, root, attributes.width / 2, attributes.height / 2,
                                         &x, &y, &under)) {
                click(display, x, y);
                pause(KeyGapMs);
                report("rss-closed", double(rssKb(pid)));
            }
        }
    }

    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    return window == None ? 1 : 0;
}
