// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <optional>
#include <string>

#include "texts/command_line_text.h"
#include "ui/application_setup.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/platform_choice.h"
#include "ui/platform_start.h"
#ifdef ROLVIA_START_UP_TUNING
#include "ui/start_up_tuning.h"
#endif
#include "ui/user_number_format.h"

namespace {

// The exit statuses, as GNU programs use them.
constexpr int kFailure = 1;  // no display, or the answer could not be written
constexpr int kUsage = 2;    // a command line the program does not take

// Prints an answer to --help or --version; a full disk or a closed pipe is
// a failure, not a silent success.
int Answer(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fputs(rolvia::WriteErrorText().c_str(), stderr);
    return kFailure;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The command line is answered before anything needs a display.
  const rolvia::CommandLine command_line =
      rolvia::ReadCommandLine(rolvia::ArgumentList(argc, argv));
  switch (command_line.action) {
    case rolvia::CommandLine::Action::kShowHelp: return Answer(rolvia::HelpText());
    case rolvia::CommandLine::Action::kShowVersion:
      return Answer(rolvia::VersionText(ROLVIA_VERSION));
    case rolvia::CommandLine::Action::kRefuse:
      std::fputs((command_line.fault + rolvia::ShortUsageText()).c_str(), stderr);
      return kUsage;
    case rolvia::CommandLine::Action::kRun: break;
  }
  const rolvia::PlatformChoice platform =
      rolvia::ChoosePlatform(command_line, rolvia::DisplayEnvironment::OfThisProcess());
  if (platform.no_display) {
    std::fputs(platform.failure.c_str(), stderr);
    return kFailure;
  }
  if (!platform.request.isEmpty()) qputenv("QT_QPA_PLATFORM", platform.request.toUtf8());

  std::optional<QApplication> app;
  {
    const rolvia::PlatformStartGuard guard(platform.failure);
#ifdef ROLVIA_START_UP_TUNING
    rolvia::StartTuned([&] { app.emplace(argc, argv); });
#else
    app.emplace(argc, argv);
#endif
  }
  rolvia::MainWindow window(rolvia::NumberFormatOf(QLocale::system()));
  rolvia::SetUpApplication(window);
  window.show();
  return QApplication::exec();
}
