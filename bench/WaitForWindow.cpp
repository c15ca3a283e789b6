// Starts a program and measures how long it takes to paint its window, and how much memory it
// needed for that:
//   - the wall time from just before exec until a top-level window with the given WM_NAME is
//     viewable, and until that window's content is no longer a single colour (painted);
//   - the program's CPU time up to the paint, and its peak resident set (VmHWM) shortly after, both of
//     the process that made the window.
// The program is then ended (SIGTERM, SIGKILL when it does not go) and reaped.
// A server process that works on the program's behalf (the wine server) can be given: its CPU time
// from the exec to the paint is reported too. A window meant to stay empty is painted once it is
// wholly the colour given with --painted-color (RRGGBB, on a 24-bit display).
//
// Usage: bench_wait_window [--timeout SECONDS] [--server-pid PID] [--painted-color RRGGBB] WINDOW_NAME
//                          PROGRAM [ARGUMENTS...]
// Prints "pid" (the process started), "window_pid" (the one measured), "viewable_ms", "painted_ms",
// "cpu_ms" and "peak_rss_kib" lines on standard output, then "server_cpu_ms" with --server-pid;
// the program's own output goes to standard error. Exit code 0 on success, 1 on any failure
// (reason on standard error).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kPollInterval = 2ms;
constexpr auto kSettleBeforeMemory = 300ms;
constexpr auto kGraceAfterTerm = 3s;
constexpr auto kDefaultTimeout = 20s;

// What a failed exec sends back to the parent through the status pipe.
struct ExecFailure {
  int error;
};

// Thrown on every failure, so that the started program is still stopped on the way out.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& message) {
  throw Failure(message);
}

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Windows come and go while the tree is walked; errors about vanished ones are expected.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

class Child {
 public:
  // Forks and execs; returns once the exec has succeeded. Started() is the moment just before it.
  explicit Child(const std::vector<char*>& argv) {
    int status[2];
    if (pipe2(status, O_CLOEXEC) != 0) Fail(std::string("pipe: ") + std::strerror(errno));
    pid_ = fork();
    if (pid_ < 0) Fail(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
      close(status[0]);
      dup2(STDERR_FILENO, STDOUT_FILENO);  // our standard output carries only the figures
      const Clock::time_point beforeExec = Clock::now();
      (void)!write(status[1], &beforeExec, sizeof beforeExec);
      execvp(argv[0], argv.data());
      const ExecFailure failure{errno};
      (void)!write(status[1], &failure, sizeof failure);
      _exit(127);
    }
    close(status[1]);
    if (read(status[0], &started_, sizeof started_) != sizeof started_) {
      close(status[0]);
      kill(pid_, SIGKILL);
      Reap();
      Fail("the child did not start");
    }
    ExecFailure failure{};
    // The pipe closes on a successful exec; anything more is the reason it failed.
    if (read(status[0], &failure, sizeof failure) == sizeof failure) {
      close(status[0]);
      Reap();
      Fail(std::string("cannot run ") + argv[0] + ": " + std::strerror(failure.error));
    }
    close(status[0]);
  }

  ~Child() { Stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return pid_; }
  Clock::time_point Started() const { return started_; }

  // A description of how the child ended when it has, without waiting.
  std::optional<std::string> EndedAlready() {
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
    pid_ = -1;
    return Describe(status);
  }

  // Asks the child to end, then forces it; always reaps it.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const Clock::time_point deadline = Clock::now() + kGraceAfterTerm;
    while (Clock::now() < deadline) {
      if (EndedAlready()) return;
      std::this_thread::sleep_for(kPollInterval);
    }
    std::fprintf(stderr, "bench_wait_window: the program ignored SIGTERM; killing it\n");
    kill(pid_, SIGKILL);
    Reap();
  }

 private:
  static std::string Describe(int status) {
    if (WIFEXITED(status)) return "exited with code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("was killed by signal ") + strsignal(WTERMSIG(status));
    return "ended";
  }

  void Reap() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }

  pid_t pid_ = -1;
  Clock::time_point started_;
};

std::optional<std::string> WmName(Display* display, Window window) {
  XTextProperty property{};
  if (XGetWMName(display, window, &property) == 0 || property.value == nullptr) return std::nullopt;
  std::string name(reinterpret_cast<const char*>(property.value), property.nitems);
  XFree(property.value);
  return name;
}

// Depth first through the whole tree, since a window manager puts client windows inside its
// frames; stops at the first window for which visit returns true and gives it.
template <typename Visit>
std::optional<Window> FindViewable(Display* display, Window under, Visit visit) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) return std::nullopt;
  std::optional<Window> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable) {
      continue;
    }
    found = visit(children[i]) ? std::optional(children[i]) : FindViewable(display, children[i], visit);
  }
  if (children != nullptr) XFree(children);
  return found;
}

std::optional<Window> FindViewableNamed(Display* display, std::string_view name) {
  return FindViewable(display, DefaultRootWindow(display),
                      [&](Window window) { return WmName(display, window) == name; });
}

// The names of the viewable windows, to show what the program opened instead.
std::string ViewableNames(Display* display) {
  std::string names;
  FindViewable(display, DefaultRootWindow(display), [&](Window window) {
    if (const auto name = WmName(display, window)) names += " \"" + *name + "\"";
    return false;
  });
  return names.empty() ? " none" : names;
}

// The process that made the window, as it says in _NET_WM_PID: the program itself, also where it was
// started through a launcher process (Wine may run a program from start.exe, which waits for it).
std::optional<pid_t> WindowPid(Display* display, Window window) {
  const Atom property = XInternAtom(display, "_NET_WM_PID", True);
  if (property == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left,
                         &data) != Success ||
      data == nullptr)
    return std::nullopt;
  std::optional<pid_t> pid;
  if (type == XA_CARDINAL && format == 32 && count == 1)
    pid = static_cast<pid_t>(*reinterpret_cast<long*>(data));
  XFree(data);
  return pid;
}

// Nothing has been drawn while the whole window is one colour (its background, or black): the
// first row is all one pixel value and every other row is the same as the first. With `only`, the
// window is painted when it is that one colour everywhere.
bool IsPainted(Display* display, Window window, std::optional<unsigned long> only) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return false;  // e.g. partly off the screen for a moment
  const unsigned long first = XGetPixel(image, 0, 0);
  bool several = false;
  for (int x = 1; x < image->width && !several; ++x) several = XGetPixel(image, x, 0) != first;
  const std::size_t rowBytes =
      (static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->bits_per_pixel) + 7) / 8;
  for (int y = 1; y < image->height && !several; ++y) {
    several = std::memcmp(image->data, image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                          rowBytes) != 0;
  }
  XDestroyImage(image);
  return only ? !several && first == *only : several;
}

// Time on a CPU so far, summed over the program's threads: unlike the wall time, it hardly depends
// on what else the machine is doing.
std::optional<double> CpuMilliseconds(pid_t pid) {
  std::error_code error;
  std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
  if (error) return std::nullopt;
  double total = 0;
  for (const auto& task : tasks) {
    std::ifstream schedstat(task.path() / "schedstat");
    unsigned long long nanoseconds = 0;
    if (schedstat >> nanoseconds) total += static_cast<double>(nanoseconds) / 1e6;
  }
  return total;
}

std::optional<long> PeakResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return std::nullopt;
}

// Polls until the check gives a value; nothing when the deadline passes first. Fails when the
// child ends meanwhile.
template <typename Check>
auto PollFor(Child& child, Clock::time_point deadline, const char* what, Check check) -> decltype(check()) {
  for (;;) {
    if (auto result = check()) return result;
    if (const auto ended = child.EndedAlready())
      Fail(std::string("the program ") + *ended + " before " + what);
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
}

[[noreturn]] void Usage() {
  Fail(
      "usage: bench_wait_window [--timeout SECONDS] [--server-pid PID] [--painted-color RRGGBB] "
      "WINDOW_NAME PROGRAM [ARGUMENTS...]");
}

struct Options {
  Clock::duration timeout = kDefaultTimeout;
  std::optional<pid_t> serverPid;
  std::optional<unsigned long> paintedColor;
  std::string_view windowName;
  std::vector<char*> programArgv;  // ends with a null pointer, as exec wants it
};

Options ParseOptions(int argc, char* argv[]) {
  Options options;
  int next = 1;
  for (; next + 1 < argc && std::string_view(argv[next]).starts_with("--"); next += 2) {
    const std::string_view option = argv[next];
    const char* value = argv[next + 1];
    char* end = nullptr;
    if (option == "--timeout") {
      const double seconds = std::strtod(value, &end);
      if (end == value || *end != '\0' || !(seconds > 0))
        Fail("--timeout needs a positive number of seconds");
      options.timeout = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    } else if (option == "--server-pid") {
      const long pid = std::strtol(value, &end, 10);
      if (end == value || *end != '\0' || pid <= 0) Fail("--server-pid needs a process id");
      options.serverPid = static_cast<pid_t>(pid);
    } else if (option == "--painted-color") {
      const unsigned long color = std::strtoul(value, &end, 16);
      if (std::strlen(value) != 6 || *end != '\0') Fail("--painted-color needs a colour as RRGGBB");
      options.paintedColor = color;
    } else {
      Usage();
    }
  }
  if (argc - next < 2) Usage();
  options.windowName = argv[next];
  options.programArgv.assign(argv + next + 1, argv + argc + 1);
  return options;
}

void Measure(const Options& options) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("cannot open the X display; is DISPLAY set?");
  XSetErrorHandler(IgnoreXError);
  const std::string_view name = options.windowName;
  // The window of a program ended just before may take a moment to go.
  const Clock::time_point leftoverDeadline = Clock::now() + kGraceAfterTerm;
  while (FindViewableNamed(display, name)) {
    if (Clock::now() >= leftoverDeadline)
      Fail("a window named \"" + std::string(name) + "\" is already on the display");
    std::this_thread::sleep_for(kPollInterval);
  }

  const auto serverCpu = [&]() -> double {
    const std::optional<double> cpu = CpuMilliseconds(*options.serverPid);
    if (!cpu) Fail("cannot read the CPU time of the server, process " + std::to_string(*options.serverPid));
    return *cpu;
  };
  const double serverCpuBefore = options.serverPid ? serverCpu() : 0;

  Child child(options.programArgv);
  const Clock::time_point deadline = child.Started() + options.timeout;
  const std::optional<Window> window =
      PollFor(child, deadline, "its window was viewable", [&] { return FindViewableNamed(display, name); });
  if (!window) {
    Fail("timed out waiting for a window named \"" + std::string(name) +
         "\"; viewable windows:" + ViewableNames(display));
  }
  const Clock::time_point viewable = Clock::now();
  if (!PollFor(child, deadline, "its window was painted", [&] {
        return IsPainted(display, *window, options.paintedColor) ? std::optional(true) : std::nullopt;
      })) {
    Fail("timed out waiting for the window to be painted");
  }
  const Clock::time_point painted = Clock::now();
  const pid_t painter = WindowPid(display, *window).value_or(child.Pid());
  const std::optional<double> cpu = CpuMilliseconds(painter);
  if (!cpu) Fail("cannot read the CPU time of process " + std::to_string(painter));
  const double serverCpuToPaint = options.serverPid ? serverCpu() - serverCpuBefore : 0;

  std::this_thread::sleep_for(kSettleBeforeMemory);
  if (const auto ended = child.EndedAlready())
    Fail("the program " + *ended + " right after painting its window");
  const std::optional<long> peak = PeakResidentKiB(painter);
  if (!peak) Fail("cannot read VmHWM of process " + std::to_string(painter));
  const pid_t pid = child.Pid();
  child.Stop();
  XCloseDisplay(display);

  std::printf("pid %d\nwindow_pid %d\n", static_cast<int>(pid), static_cast<int>(painter));
  std::printf("viewable_ms %.1f\npainted_ms %.1f\ncpu_ms %.1f\npeak_rss_kib %ld\n",
              Milliseconds(viewable - child.Started()), Milliseconds(painted - child.Started()), *cpu, *peak);
  if (options.serverPid) std::printf("server_cpu_ms %.1f\n", serverCpuToPaint);
}

}  // namespace

int main(int argc, char* argv[]) {
  try {
    Measure(ParseOptions(argc, argv));
    return 0;
  } catch (const Failure& failure) {
    std::fprintf(stderr, "bench_wait_window: %s\n", failure.what());
    return 1;
  }
}
