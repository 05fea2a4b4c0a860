// Starts the real program under the test's X server, finds its window, closes
// it as a window manager would or takes it away as other clients can, and
// checks how the program ends.

#include <gtest/gtest.h>

#include "support/bin_folder.h"
#include "support/temp_folder.h"
// Xlib after the others: its None macro breaks gtest's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr char kTitle[] = "Tarvolin Intro 01 by Orvek/tvl";

// Other tests open and close windows on the same display meanwhile: a window
// that vanishes during the walk is an error to ignore, not a reason to exit.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

long WindowPid(Display* display, Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(display, "_NET_WM_PID", False);
  long pid = -1;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                         &data) == Success &&
      data) {
    if (count == 1 && format == 32) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

// The window of process pid with this title.
Window FindWindow(Display* display, Window window, const char* title, pid_t pid) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    const bool match = std::strcmp(name, title) == 0 && WindowPid(display, window) == pid;
    XFree(name);
    if (match) return window;
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) found = FindWindow(display, children[i], title, pid);
  if (children) XFree(children);
  return found;
}

// The exit code; 128 + the signal for a process ended by one; -1 when the
// process has not ended within the time.
int WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

// The program started under the test's X server, with OpenAL Soft's silent
// device open and its standard error kept; killed unless it was seen to end,
// whichever way the test leaves.
class RunningIntro {
 public:
  RunningIntro() {
    const std::string program = (BinFolder() / "intro").string();
    const std::string errors = streams_.Path("errors");
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    std::string silentDevice = "ALSOFT_DRIVERS=null";
    environment.push_back(silentDevice.data());
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environment.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~RunningIntro() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  RunningIntro(const RunningIntro&) = delete;
  RunningIntro& operator=(const RunningIntro&) = delete;

  bool Started() const { return pid_ > 0; }
  bool Running() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }
  // Its titled window once it shows on the screen; 0 after 20 s without one.
  Window FindItsWindow(Display* display) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      const Window window = FindWindow(display, DefaultRootWindow(display), kTitle, pid_);
      XWindowAttributes attributes{};
      if (window && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
        return window;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
  }
  // As WaitForExit.
  int WaitForExit(std::chrono::milliseconds limit) {
    const int status = ::WaitForExit(pid_, limit);
    if (status != -1) pid_ = 0;
    return status;
  }
  std::string Errors() const { return streams_.Read("errors"); }

 private:
  TempFolder streams_;
  pid_t pid_ = 0;
};

using DisplayConnection = std::unique_ptr<Display, int (*)(Display*)>;

DisplayConnection OpenDisplay() {
  DisplayConnection display(XOpenDisplay(nullptr), &XCloseDisplay);
  if (display) XSetErrorHandler(IgnoreXError);
  return display;
}

TEST(IntroWindow, OpensTitledFixedSizeWindowAndExitsCleanlyWhenClosed) {
  const DisplayConnection display = OpenDisplay();
  if (!display) GTEST_SKIP() << "no X display";
  RunningIntro intro;
  ASSERT_TRUE(intro.Started());
  const Window window = intro.FindItsWindow(display.get());
  ASSERT_NE(window, 0u) << "no window titled " << kTitle;

  XWindowAttributes attributes{};
  ASSERT_TRUE(XGetWindowAttributes(display.get(), window, &attributes));
  EXPECT_EQ(attributes.width, 640);
  EXPECT_EQ(attributes.height, 480);
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(display.get(), window, &hints, &supplied));
  EXPECT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize)) << "the window must not be resizable";
  EXPECT_EQ(hints.min_width, 640);
  EXPECT_EQ(hints.max_height, 480);

  // Let it run a little before closing it.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_TRUE(intro.Running()) << "the program ended by itself";

  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window;
  close.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(display.get(), window, False, NoEventMask, &close);
  XFlush(display.get());

  EXPECT_EQ(intro.WaitForExit(std::chrono::seconds(20)), 0);
  EXPECT_EQ(intro.Errors(), "");
}

// Another client takes the window away: xkill closes the program's connection
// to the display, a window closer destroys the window, focused or not. Each may
// come at any moment of a frame, so each runs many times at different moments
// after the window shows.
struct TakingAway {
  const char* name;
  int (*takeAway)(Display*, Window);
};

void PrintTo(const TakingAway& way, std::ostream* out) { *out << way.name; }

class WindowTakenAway : public testing::TestWithParam<TakingAway> {};

TEST_P(WindowTakenAway, TheProgramEndsWithOneLineAndExitCode1) {
  const DisplayConnection display = OpenDisplay();
  if (!display) GTEST_SKIP() << "no X display";
  constexpr int kRuns = 20;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    RunningIntro intro;
    ASSERT_TRUE(intro.Started());
    const Window window = intro.FindItsWindow(display.get());
    ASSERT_NE(window, 0u) << "no window titled " << kTitle;
    std::this_thread::sleep_for(std::chrono::milliseconds(run * 15));
    GetParam().takeAway(display.get(), window);
    XSync(display.get(), False);
    EXPECT_EQ(intro.WaitForExit(std::chrono::seconds(3)), 1);
    EXPECT_EQ(intro.Errors(), "The window is gone: the window system closed it\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    ByAnotherClient, WindowTakenAway,
    testing::Values(TakingAway{"ConnectionKilled", [](Display* on, Window window) { return XKillClient(on, window); }},
                    TakingAway{"WindowDestroyed",
                               [](Display* on, Window window) { return XDestroyWindow(on, window); }},
                    TakingAway{"WindowDestroyedWithoutTheFocus",
                               [](Display* on, Window window) {
                                 // The program now waits for window events.
                                 XSetInputFocus(on, PointerRoot, RevertToPointerRoot, CurrentTime);
                                 XSync(on, False);
                                 std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                 return XDestroyWindow(on, window);
                               }}),
    [](const testing::TestParamInfo<TakingAway>& info) { return std::string(info.param.name); });

}  // namespace
