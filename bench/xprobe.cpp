// Watches a program from outside, through the X server only: starts it, waits
// for its window to be mapped and its pixels to settle, then (for the viewer)
// types the keys that choose each model and clicks the scaled picture, timing
// each step until the screen shows its final content.
//
//   xprobe bare PROGRAM
//   xprobe app PROGRAM KEYS RETURN_KEY CLICK_X CLICK_Y
//
// Prints one "name value" line per figure: milliseconds for times, kB for
// peak memory (VmHWM).
//
// "Final content" is decided after the fact: the window is polled until its
// pixels have not changed for QuietMs, and the step's time is the moment the
// last change was first seen. So nothing has to know what the window should
// look like, and a window painted twice is timed at its second paint.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int QuietMs = 300;      // no change for this long: the content is final
constexpr int GiveUpMs = 5000;    // a step that never settles is reported as failed
constexpr int PollPauseUs = 200;  // leaves the cores to the program and the server
constexpr int FocusSettleMs = 150;
constexpr int KeyGapMs = 600;     // longer than the selector's typed-search reset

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
        m_image = XShmCreateImage(display, attributes.visual, attributes.depth, ZPixmap, nullptr,
                                  &m_shm, attributes.width, attributes.height);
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
    int stride() const { return m_image->bytes_per_line; }

private:
    Display *m_display;
    Window m_window;
    XImage *m_image = nullptr;
    XShmSegmentInfo m_shm{};
};

// Where the pixels changed, for finding out what a late paint was.
void traceChange(double ms, const std::string &before, const std::string &after, int stride)
{
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    if (before.size() == after.size()) {
        for (std::size_t i = 0; i < after.size(); i += 4) {
            if (std::memcmp(&before[i], &after[i], 4) == 0)
                continue;
            const int x = int(i % stride) / 4, y = int(i / stride);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    std::fprintf(stderr, "  change at %.3f ms: x %d-%d, y %d-%d\n", ms, left, right, top, bottom);
}

bool isUniform(const std::string &pixels)
{
    // Every pixel equals its neighbour: the window is still one flat colour.
    return pixels.size() < 8 || std::memcmp(pixels.data(), pixels.data() + 4, pixels.size() - 4) == 0;
}

// Polls until the window's pixels stop changing; returns when they last
// changed (or -1 when they never settled into a painted picture).
double settle(Display *display, Window window, Clock::time_point start)
{
    static const bool trace = std::getenv("XPROBE_TRACE") != nullptr;
    Grabber grabber(display, window);
    std::string last;
    Clock::time_point changedAt = start;
    for (;;) {
        const Clock::time_point now = Clock::now();
        std::string pixels = grabber.grab();
        if (pixels != last) {
            if (trace)
                traceChange(msSince(start, now), last, pixels, grabber.stride());
            changedAt = now;
            last = std::move(pixels);
        } else if (msSince(changedAt, now) >= QuietMs && !isUniform(last)) {
            return msSince(start, changedAt);
        }
        if (msSince(start, now) > GiveUpMs)
            return -1;
        std::this_thread::sleep_for(std::chrono::microseconds(PollPauseUs));
    }
}

// The next managed (not override-redirect) top-level window to be mapped.
Window waitForMap(Display *display, Clock::time_point start)
{
    while (msSince(start, Clock::now()) < GiveUpMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(PollPauseUs));
    }
    return None;
}

long peakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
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
        report("startup", settle(display, window, launched));
        report("rss-startup", double(peakRssKb(pid)));
    }

    if (viewer && window != None) {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XFlush(display);
        pause(FocusSettleMs);
        for (const char *key = argv[3]; *key; ++key) {
            const char name[2] = {*key, '\0'};
            const Clock::time_point pressed = Clock::now();
            typeKey(display, name);
            report(std::string("switch-") + name, settle(display, window, pressed));
            pause(KeyGapMs - QuietMs);
        }
        report("rss-switch", double(peakRssKb(pid)));

        typeKey(display, argv[4]);
        settle(display, window, Clock::now());
        pause(KeyGapMs);
        const Clock::time_point clicked = Clock::now();
        click(display, std::atoi(argv[5]), std::atoi(argv[6]));
        const Window preview = waitForMap(display, clicked);
        if (preview != None)
            report("preview", settle(display, preview, clicked));
        report("rss-preview", double(peakRssKb(pid)));
    }

    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    return window == None ? 1 : 0;
}
