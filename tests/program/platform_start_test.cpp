// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// What becomes of Qt's messages while the platform starts: held back and
// passed on afterwards in order, with where they came from; at once under
// QT_DEBUG_PLUGINS, as Qt reads it; and a fatal one ends the process with
// the failure line alone. Qt itself prints during a start, for instance
// "QStandardPaths: wrong permissions on runtime directory" when
// XDG_RUNTIME_DIR is not private; here the messages are sent by hand.

#include "ui/platform_start.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace rolvia {
namespace {

struct Message {
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  std::string category;
  std::string text;

  friend bool operator==(const Message&, const Message&) = default;
};

std::ostream& operator<<(std::ostream& out, const Message& m) {
  return out << "{" << m.type << " " << m.file << ":" << m.line << " " << m.function << " ["
             << m.category << "] " << m.text << "}";
}

std::vector<Message> received;

std::string Copy(const char* text) { return text ? text : "(null)"; }

void Receive(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  received.push_back({type, Copy(context.file), context.line, Copy(context.function),
                      Copy(context.category), text.toStdString()});
}

// Sends one message of each kind but fatal, from a place of its own.
void SendMessages() {
  QMessageLogger("xcb.cpp", 10, "connect", "qt.qpa.xcb").warning("sin servidor");
  QMessageLogger("paths.cpp", 20, "runtimeDir", "qt.qpa.paths").critical("permisos");
  QMessageLogger("plugins.cpp", 30, "load", "qt.qpa.plugin").info("cargado");
  QMessageLogger("plugins.cpp", 40, "scan", "qt.qpa.plugin").debug("buscando");
}

const std::vector<Message> kSent = {
    {QtWarningMsg, "xcb.cpp", 10, "connect", "qt.qpa.xcb", "sin servidor"},
    {QtCriticalMsg, "paths.cpp", 20, "runtimeDir", "qt.qpa.paths", "permisos"},
    {QtInfoMsg, "plugins.cpp", 30, "load", "qt.qpa.plugin", "cargado"},
    {QtDebugMsg, "plugins.cpp", 40, "scan", "qt.qpa.plugin", "buscando"},
};

class PlatformStartGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    received.clear();
    previous_ = qInstallMessageHandler(Receive);
  }
  void TearDown() override {
    qInstallMessageHandler(previous_);
    qunsetenv("QT_DEBUG_PLUGINS");
  }

 private:
  QtMessageHandler previous_ = nullptr;
};

TEST_F(PlatformStartGuardTest, HoldsQtsMessagesUntilThePlatformHasStarted) {
  for (const char* debug_plugins : {"", "0", "-1"}) {
    SCOPED_TRACE(std::string("QT_DEBUG_PLUGINS=") + debug_plugins);
    received.clear();
    qputenv("QT_DEBUG_PLUGINS", debug_plugins);
    {
      const PlatformStartGuard guard("rolvia: sin plataforma\n");
      SendMessages();
      EXPECT_TRUE(received.empty());
    }
    EXPECT_EQ(received, kSent);
  }
}

TEST_F(PlatformStartGuardTest, PassesThemOnAtOnceUnderQtDebugPlugins) {
  for (const char* debug_plugins : {"1", "2"}) {
    SCOPED_TRACE(std::string("QT_DEBUG_PLUGINS=") + debug_plugins);
    received.clear();
    qputenv("QT_DEBUG_PLUGINS", debug_plugins);
    {
      const PlatformStartGuard guard("rolvia: sin plataforma\n");
      SendMessages();
      EXPECT_EQ(received, kSent);
    }
    EXPECT_EQ(received, kSent);  // and not a second time
  }
}

TEST_F(PlatformStartGuardTest, AFatalMessageEndsTheProcessWithTheFailureAlone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const PlatformStartGuard guard("rolvia: no se puede iniciar la plataforma\n");
        SendMessages();
        QMessageLogger("xcb.cpp", 50, "connect", "qt.qpa.xcb").fatal("sin pantalla");
      },
      ::testing::ExitedWithCode(1), "^rolvia: no se puede iniciar la plataforma\n$");
}

}  // namespace
}  // namespace rolvia
