// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Starts a program on the X server named by DISPLAY and reports, on one line,
// the milliseconds until its first window is mapped, the milliseconds until
// that window first shows drawn content, and the program's peak resident
// memory at that painted moment, then ends it:
//   startup_probe PROGRAM [ARG...]   ->   "map_ms 41.2 paint_ms 55.0 peak_kb 61234"
//
// A mapped window is not yet what a person sees: a Qt window has no
// background of its own, so until the program paints it shows whatever was
// beneath it. Run the server with a flat root (Xvfb -br, black) and the
// window reads as one flat colour until its first frame arrives. The probe
// watches the window with the DAMAGE extension, which reports each drawing
// into it without polling the single-threaded server, and at each report
// reads the window's pixels once; the clock stops at the first report whose
// pixels are not all one colour.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUp = std::chrono::seconds(30);

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

// The next event, or null once the deadline has passed or the connection failed.
XcbPtr<xcb_generic_event_t> NextEvent(xcb_connection_t* x, Clock::time_point deadline) {
  while (true) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(x))
      return XcbPtr<xcb_generic_event_t>(event);
    if (xcb_connection_has_error(x)) return nullptr;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return nullptr;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left.count()));
  }
}

// Whether the window holds more than one colour; false while it cannot be read.
bool Drawn(xcb_connection_t* x, xcb_window_t window) {
  XcbPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
  if (!geometry) return false;
  XcbPtr<xcb_get_image_reply_t> image(
      xcb_get_image_reply(x,
                          xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width,
                                        geometry->height, ~0u),
                          nullptr));
  if (!image) return false;
  const uint8_t* data = xcb_get_image_data(image.get());
  const int length = xcb_get_image_data_length(image.get());
  // Depths 24 and 32 come as four bytes a pixel; the padding byte is ignored.
  for (int k = 4; k + 3 < length; k += 4) {
    if (std::memcmp(data + k, data, 3) != 0) return true;
  }
  return false;
}

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_probe PROGRAM [ARG...]\n");
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "cannot reach the X server\n");
    return 2;
  }
  const xcb_query_extension_reply_t* damage_extension = xcb_get_extension_data(x, &xcb_damage_id);
  if (!damage_extension || !damage_extension->present) {
    std::fprintf(stderr, "the X server has no DAMAGE extension\n");
    return 2;
  }
  std::free(xcb_damage_query_version_reply(
      x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
  const uint8_t damage_notify = damage_extension->first_event + XCB_DAMAGE_NOTIFY;

  // Every window mapped on the root (no window manager reparents here) is reported.
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // in force now

  const auto start = Clock::now();
  const auto deadline = start + kGiveUp;
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }

  double map_ms = -1;
  double paint_ms = -1;
  long peak_kb = -1;
  xcb_window_t window = XCB_NONE;
  while (auto event = NextEvent(x, deadline)) {
    const uint8_t type = event->response_type & 0x7f;
    bool look = false;
    if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
      if (map->override_redirect) continue;
      map_ms = MsSince(start);
      window = map->window;
      // Drawing from now on is reported; what came before is caught by the first look.
      xcb_damage_create(x, xcb_generate_id(x), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      look = true;
    } else if (type == damage_notify && window != XCB_NONE) {
      const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
      // Re-arms the report for the next drawing before the pixels are read.
      xcb_damage_subtract(x, notify->damage, XCB_NONE, XCB_NONE);
      look = true;
    }
    if (look && Drawn(x, window)) {
      paint_ms = MsSince(start);
      peak_kb = PeakResidentKb(child);
      break;
    }
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(x);
  if (paint_ms < 0) {
    std::fprintf(stderr, "the program's window was not drawn within %lld s\n",
                 static_cast<long long>(kGiveUp.count()));
    return 1;
  }
  std::printf("map_ms %.2f paint_ms %.2f peak_kb %ld\n", map_ms, paint_ms, peak_kb);
  return 0;
}
