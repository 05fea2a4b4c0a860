// Starts the real program under the test's X server, finds its window, asks it
// to close as a window manager would, and checks how it ends.

#include <gtest/gtest.h>

#include "support/bin_folder.h"
// Xlib after the others: its None macro breaks gtest's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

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

// The exit status, or -1 when the process has not ended within the time.
int WaitForExit(pid_t pid, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

// Kills the program unless it was seen to end, whichever way the test leaves.
struct ChildGuard {
  ~ChildGuard() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  pid_t pid = 0;
};

TEST(IntroWindow, OpensTitledFixedSizeWindowAndExitsCleanlyWhenClosed) {
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), &XCloseDisplay);
  if (!display) GTEST_SKIP() << "no X display";
  XSetErrorHandler(IgnoreXError);

  const std::string program = (BinFolder() / "intro").string();
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  ChildGuard child;
  ASSERT_EQ(posix_spawn(&child.pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
  const pid_t pid = child.pid;

  Window window = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!window && std::chrono::steady_clock::now() < deadline) {
    window = FindWindow(display.get(), DefaultRootWindow(display.get()), kTitle, pid);
    if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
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
  const pid_t ended = waitpid(pid, nullptr, WNOHANG);
  if (ended == pid) child.pid = 0;
  ASSERT_EQ(ended, 0) << "the program ended by itself";

  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window;
  close.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(display.get(), window, False, NoEventMask, &close);
  XFlush(display.get());

  const int status = WaitForExit(pid, std::chrono::seconds(20));
  if (status != -1) child.pid = 0;
  EXPECT_EQ(status, 0);
}

}  // namespace
