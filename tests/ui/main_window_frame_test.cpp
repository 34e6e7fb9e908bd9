// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The main window once the desktop's frame is known. It opens with room
// for a frame of 4 pixels at the sides and a title bar of 30; a desktop
// that draws a thicker one gets the window moved in when it is first
// activated, once, unless it was drawn smaller to fit, which keeps its
// place. The offscreen platform draws no frame, so this runs on an X
// server of its own (Xvfb) with a window manager (openbox) whose theme draws
// 16 pixels at each side: run without arguments, the test starts both for
// each screen and runs itself against them. Without Xvfb or openbox it is
// skipped (status 77), or fails where CI=true.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ui/main_window.h"

extern char** environ;

namespace {

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QMargins FrameOf(const QWidget& window) {
  const QRect client = window.geometry();
  const QRect frame = window.frameGeometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// Once the window manager frames a window mapped after it started, it
// frames ours; one mapped before it is ready stays unframed, so each try
// maps a new one.
bool WindowManagerFrames() {
  for (int attempt = 0; attempt < 20; ++attempt) {
    QWidget probe;
    probe.setGeometry(300, 200, 50, 50);
    probe.show();
    if (QTest::qWaitFor([&] { return FrameOf(probe).left() > 0; }, 500)) return true;
  }
  return false;
}

std::unique_ptr<rolvia::MainWindow> Shown() {
  auto window = std::make_unique<rolvia::MainWindow>(rolvia::NumberFormat{".", ","});
  window->show();
  if (!QTest::qWaitForWindowActive(window.get(), 10000)) qWarning("main window not active");
  // The frame extents come with the first configure events after the map.
  if (!QTest::qWaitFor([&] { return FrameOf(*window).left() > 0; }, 5000)) {
    qWarning("main window not framed");
  }
  return window;
}

}  // namespace

class MainWindowFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY2(WindowManagerFrames(), "the window manager frames no window"); }

  // 800 x 600: the window opens at x 158, its reserved frame touching the
  // right edge; the real one reaches past it, so the window moves left just
  // until it touches.
  void movesInOnceItsFrameIsKnown() {
    const auto window = Shown();
    QCOMPARE(FrameOf(*window).right(), 16);
    QTRY_VERIFY2(Available().contains(window->frameGeometry()),
                 qPrintable(QString("frame at %1, %2 %3 x %4")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
    QCOMPARE(window->frameGeometry().right(), Available().right());
    QCOMPARE(window->geometry(), QRect(800 - 16 - 638, 61, 638, 337));
  }

  // Where the user puts it afterwards, even partly off the screen, it stays,
  // however often it is activated again.
  void staysWhereItIsPutAfterwards() {
    const auto window = Shown();
    QTRY_VERIFY(Available().contains(window->frameGeometry()));
    const QRect put(300, 100, 638, 337);
    window->setGeometry(put);
    QTRY_COMPARE(window->geometry(), put);
    QWidget other;
    other.setGeometry(40, 420, 120, 80);
    for (int k = 0; k < 2; ++k) {
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other, 5000));
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window.get(), 5000));
      QTest::qWait(200);
      QCOMPARE(window->geometry(), put);
    }
  }

  // 600 x 400: the window is drawn smaller to fit, at the left edge with
  // room for the reserved frame; the real one reaches past the edge, and
  // the window keeps its place rather than shrink again.
  void aWindowDrawnSmallerKeepsItsPlace() {
    const auto window = Shown();
    QCOMPARE(window->size(), QSize(592, 312));  // 638 x 337 at 592 / 638
    QCOMPARE(FrameOf(*window).left(), 16);
    QVERIFY(window->frameGeometry().left() < Available().left());
    QTest::qWait(300);
    QCOMPARE(window->geometry().left(), 4);
    QCOMPARE(window->size(), QSize(592, 312));
  }
};

namespace {

// The program's path on PATH, or nothing.
std::string Found(const char* program) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    std::string candidate = dirs.substr(start, end - start) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

// Starts ARGUMENTS with the environment and SETTINGS ("NAME=value") added;
// KEEP stays open in it.
pid_t Start(const std::vector<std::string>& arguments, const std::vector<std::string>& settings,
            int keep = -1) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text(*entry);
    const std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const std::string& setting : settings) replaced |= setting.rfind(name + "=", 0) == 0;
    if (!replaced) environment.push_back(text);
  }
  environment.insert(environment.end(), settings.begin(), settings.end());
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  envp.reserve(environment.size() + 1);
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (keep >= 0) ::fcntl(keep, F_SETFD, 0);
    ::execve(argv[0], argv.data(), envp.data());
    std::perror(argv[0]);
    ::_exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

int Wait(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) < 0) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// A theme that draws a frame thicker than the room kept for one: 10
// pixels of border and 6 of padding at each side.
constexpr char kTheme[] =
    "border.width: 10\n"
    "window.client.padding.width: 6\n"
    "window.client.padding.height: 6\n"
    "window.handle.width: 10\n";

constexpr char kConfig[] =
    "<?xml version=\"1.0\"?>\n"
    "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
    "  <theme><name>RolviaThickFrame</name></theme>\n"
    "  <focus><focusNew>yes</focusNew></focus>\n"
    "</openbox_config>\n";

// Runs this test's functions FUNCTIONS against a screen of SIZE ("800x600")
// of an X server and a window manager started for it.
int RunOnScreen(const std::string& self, const std::filesystem::path& dir, const char* size,
                const std::vector<std::string>& functions) {
  int display_pipe[2];
  if (::pipe2(display_pipe, O_CLOEXEC) != 0) return 1;
  const pid_t server = Start({Found("Xvfb"), "-displayfd", std::to_string(display_pipe[1]),
                              "-screen", "0", std::string(size) + "x24", "-nolisten", "tcp"},
                             {}, display_pipe[1]);
  ::close(display_pipe[1]);
  std::string number;
  char c = 0;
  while (::read(display_pipe[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(display_pipe[0]);
  if (number.empty()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    Stop(server);
    return 1;
  }
  const std::string display = "DISPLAY=:" + number;
  const pid_t manager = Start({Found("openbox"), "--config-file", (dir / "rc.xml").string()},
                              {display, "XDG_DATA_HOME=" + (dir / "data").string(),
                               "XDG_CONFIG_HOME=" + (dir / "config").string()});
  std::vector<std::string> arguments = {self};
  arguments.insert(arguments.end(), functions.begin(), functions.end());
  std::vector<std::string> settings = {display, "QT_QPA_PLATFORM=xcb", "ROLVIA_FRAME_TEST_CHILD=1",
                                       "XDG_RUNTIME_DIR=" + (dir / "runtime").string(),
                                       "LC_ALL=C.UTF-8"};
  // libxkbcommon-x11 hands strndup() key names that end at their length, not
  // at a NUL, which is valid but fails AddressSanitizer's strict check.
  if (const char* asan = std::getenv("ASAN_OPTIONS")) {
    settings.push_back(std::string("ASAN_OPTIONS=") + asan + ":strict_string_checks=0");
  }
  const int status = Wait(Start(arguments, settings));
  Stop(manager);
  Stop(server);
  return status;
}

int RunOnScreens() {
  // As tests/ui/missing.h says it, before any QApplication exists.
  const struct {
    const char* program;
    const char* package;
  } kNeeded[] = {{"Xvfb", "xvfb"}, {"openbox", "openbox"}};
  for (const auto& needed : kNeeded) {
    if (!Found(needed.program).empty()) continue;
    const bool ci = std::getenv("CI") && std::strcmp(std::getenv("CI"), "true") == 0;
    std::printf(ci ? "failed: %s is not installed (Debian package %s), and CI requires it\n"
                   : "skipped: %s is not installed (Debian package %s, which script/bootstrap "
                     "--tests installs)\n",
                needed.program, needed.package);
    return ci ? 1 : 77;
  }
  char pattern[] = "/tmp/rolvia-frame-XXXXXX";
  if (!::mkdtemp(pattern)) return 1;
  const std::filesystem::path dir(pattern);
  std::filesystem::create_directories(dir / "data/themes/RolviaThickFrame/openbox-3");
  std::filesystem::create_directories(dir / "config");
  std::filesystem::create_directory(dir / "runtime");
  ::chmod((dir / "runtime").c_str(), 0700);
  std::ofstream(dir / "data/themes/RolviaThickFrame/openbox-3/themerc") << kTheme;
  std::ofstream(dir / "rc.xml") << kConfig;
  const std::string program = std::filesystem::canonical("/proc/self/exe").string();
  int failed = 0;
  failed |= RunOnScreen(program, dir, "800x600",
                        {"movesInOnceItsFrameIsKnown", "staysWhereItIsPutAfterwards"});
  failed |= RunOnScreen(program, dir, "600x400", {"aWindowDrawnSmallerKeepsItsPlace"});
  std::filesystem::remove_all(dir);
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("ROLVIA_FRAME_TEST_CHILD")) return RunOnScreens();
  QApplication app(argc, argv);
  MainWindowFrameTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_frame_test.moc"
