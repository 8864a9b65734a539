// Pings a window as a desktop does to find out whether it still answers (_NET_WM_PING), and waits for
// the answer. Exit code 0 when the window answered in time, 1 when it did not, 2 on bad use.
//   x11_ping <window id> <milliseconds>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

int main(int argc, char** argv) {
  Display* display = argc == 3 ? XOpenDisplay(nullptr) : nullptr;
  if (!display) return 2;
  Window window = std::strtoul(argv[1], nullptr, 0);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[2]));
  Window root = DefaultRootWindow(display);
  // The answer goes to the root window for everyone who watches its children.
  XSelectInput(display, root, SubstructureNotifyMask);
  Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  long stamp = 100000 + getpid();  // the answer carries it back
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  event.xclient.data.l[1] = stamp;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  while (std::chrono::steady_clock::now() < deadline) {
    while (XPending(display)) {
      XNextEvent(display, &event);
      if (event.type == ClientMessage && event.xclient.message_type == protocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == ping && event.xclient.data.l[1] == stamp)
        return 0;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 20);
  }
  return 1;
}
