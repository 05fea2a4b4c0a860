// Starts the real program under the test's X server, finds its window, asks it
// to close as a window manager would, and checks how it ends.

#include <gtest/gtest.h>
// Xlib after gtest: its None macro breaks gtest's headers.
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

std::string BinFolder() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  std::string exe(path, length > 0 ? static_cast<size_t>(length) : 0);
  return exe.substr(0, exe.rfind('/'));
}

Window FindWindowNamed(Display* display, Window window, const char* title) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    const bool match = std::strcmp(name, title) == 0;
    XFree(name);
    if (match) return window;
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) found = FindWindowNamed(display, children[i], title);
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

TEST(IntroWindow, OpensTitledFixedSizeWindowAndExitsCleanlyWhenClosed) {
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), &XCloseDisplay);
  if (!display) GTEST_SKIP() << "no X display";

  const std::string program = BinFolder() + "/intro";
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);

  Window window = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!window && std::chrono::steady_clock::now() < deadline) {
    window = FindWindowNamed(display.get(), DefaultRootWindow(display.get()), kTitle);
    if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!window) kill(pid, SIGKILL);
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
  ASSERT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "the program ended by itself";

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
  if (status == -1) kill(pid, SIGKILL);
  EXPECT_EQ(status, 0);
}

}  // namespace
