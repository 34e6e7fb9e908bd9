// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <array>
#include <optional>

#include "texts/command_line_text.h"

namespace rolvia {
namespace {

// The options that Qt's application classes and its X11 platform take out
// of the command line for themselves. A value follows as the next argument;
// the three marked with_equals also take it as "-style=fusion".
struct QtOption {
  // Written without dashes, since AsQtOption strips them before comparing.
  const char* name;
  bool takes_value;
  // When false, "-platform=offscreen" is no match here; it goes to the parser, which reads it as
  // grouped short options and refuses it.
  bool with_equals;
};
constexpr std::array kQtOptions{
    QtOption{"platform", true, false},
    QtOption{"platformpluginpath", true, false},
    QtOption{"platformtheme", true, false},
    QtOption{"plugin", true, false},
    QtOption{"qwindowgeometry", true, false},
    QtOption{"geometry", true, false},
    QtOption{"qwindowtitle", true, false},
    QtOption{"title", true, false},
    QtOption{"qwindowicon", true, false},
    QtOption{"icon", true, false},
    QtOption{"session", true, false},
    QtOption{"display", true, false},
    QtOption{"name", true, false},
    QtOption{"visual", true, false},
    QtOption{"style", true, true},
    QtOption{"stylesheet", true, true},
    QtOption{"qmljsdebugger", true, true},
    QtOption{"reverse", false, false},
    QtOption{"testability", false, false},
    QtOption{"widgetcount", false, false},
    QtOption{"nograb", false, false},
    QtOption{"dograb", false, false},
};

constexpr const char* kHelp = "help";
constexpr const char* kVersion = "version";

struct QtArgument {
  // Points into kQtOptions, which lives as long as the program, so the result may be copied and
  // returned freely.
  const QtOption* option;
  // Empty for "-style", but set to an empty string for "-style=", so that the next argument is not
  // taken as its value.
  std::optional<QString> inline_value;  // given after '='
};

// Qt reads "--platform" as "-platform".
std::optional<QtArgument> AsQtOption(const QString& argument) {
  if (!argument.startsWith('-')) return std::nullopt;
  const QString word = argument.mid(argument.startsWith("--") ? 2 : 1);
  for (const QtOption& option : kQtOptions) {
    const QLatin1StringView name(option.name);
    if (word == name) return QtArgument{&option, std::nullopt};
    // The '=' must follow the name at once, so "stylesheet=a" is not taken for "style". For
    // "style=fusion" the value starts at 5 + 1 = 6.
    if (option.with_equals && word.startsWith(name + '=')) {
      return QtArgument{&option, word.mid(name.size() + 1)};
    }
  }
  return std::nullopt;
}

// "--vers" and "--vers=x" name --version, as GNU's getopt_long reads them.
QString Unabbreviated(const QString& argument) {
  if (!argument.startsWith("--") || argument.size() == 2) return argument;
  const qsizetype equals = argument.indexOf('=');
  // For "--vers=x" the '=' is at 6, so the name is the 4 characters "vers" and the rest "=x",
  // giving "--version=x". Without '=' a length of -1 takes everything.
  const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
  const QString rest = equals < 0 ? QString() : argument.mid(equals);
  std::optional<QString> match;
  for (const char* full : {kHelp, kVersion}) {
    if (name == QLatin1StringView(full)) return argument;
    // Every name starts with an empty one, so "--=x" has to be kept from matching.
    if (!name.isEmpty() && QLatin1StringView(full).startsWith(name)) {
      if (match) return argument;  // ambiguous: left for the parser to refuse
      match = QLatin1StringView(full);
    }
  }
  // An argument that matches nothing stays as typed, so the fault can quote it.
  return match ? "--" + *match + rest : argument;
}

CommandLine Refused(const std::string& fault) {
  CommandLine refused;
  refused.action = CommandLine::Action::kRefuse;
  refused.fault = fault;
  return refused;
}

// QCommandLineParser says what went wrong in its own, translated words; the
// fault is named again here from what it found.
std::string FaultOf(const QCommandLineParser& parser, const QStringList& arguments) {
  // The parser gives names without dashes, so the arguments are searched to tell "--foo" from a
  // letter in a group such as "-hx".
  if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
    const QString& name = unknown.first();
    const QString as_long = "--" + name;
    for (const QString& argument : arguments) {
      if (argument == as_long || argument.startsWith(as_long + '=')) {
        return UnknownOptionText(as_long.toStdString());
      }
    }
    return UnknownShortOptionText(name.toStdString());
  }
  for (const char* own : {kHelp, kVersion}) {
    // With no unknown name, the remaining fault looked for is a value on an option that takes
    // none. "--vers=x" has already been lengthened, so it is reported as "--version".
    const QString with_value = "--" + QLatin1StringView(own) + '=';
    for (const QString& argument : arguments) {
      if (argument.startsWith(with_value))
        return UnexpectedValueText(with_value.chopped(1).toStdString());
    }
  }
  return InvalidCommandLineText();
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  CommandLine command_line;
  // The parser skips the first entry as the program's name. value(0) gives an empty string for an
  // empty list, where indexing would be out of range.
  QStringList own{arguments.value(0)};
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--") {
      // The "--" is copied too, so the parser also stops there; a "-platform" after it counts as
      // an operand.
      own += arguments.mid(i);
      break;
    }
    const std::optional<QtArgument> qt = AsQtOption(argument);
    if (!qt) {
      own += Unabbreviated(argument);
      continue;
    }
    // Options such as -reverse are dropped from `own`, or the parser would refuse them as unknown.
    if (!qt->option->takes_value) continue;
    QString value;
    if (qt->inline_value) {
      value = *qt->inline_value;
    } else if (i + 1 < arguments.size()) {
      // Stepping over the value keeps it from being read as an argument itself: in "-title
      // --help", "--help" is the title.
      value = arguments[++i];
    } else {
      return Refused(MissingValueText(argument.toStdString()));
    }
    const QLatin1StringView name(qt->option->name);
    // Assigned on each occurrence, so a later value replaces an earlier one.
    if (name == QLatin1StringView("platform")) command_line.platform = value;
    if (name == QLatin1StringView("display")) command_line.display = value;
  }

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  const QCommandLineOption help(QStringList{"h", kHelp});
  const QCommandLineOption version(QStringList{"V", kVersion});
  parser.addOptions({help, version});
  if (!parser.parse(own)) return Refused(FaultOf(parser, own));
  // Checked after parsing, so an unknown option is reported before an operand, and before the
  // action is chosen, so "--help datos.txt" is refused.
  if (const QStringList operands = parser.positionalArguments(); !operands.isEmpty()) {
    return Refused(ExtraOperandText(operands.first().toStdString()));
  }

  // Names come in command-line order, spelt short or long as given, hence the lookup in names().
  // "-Vh" shows the version, since the loop stops at the first.
  for (const QString& name : parser.optionNames()) {
    if (help.names().contains(name)) {
      command_line.action = CommandLine::Action::kShowHelp;
      break;
    }
    if (version.names().contains(name)) {
      command_line.action = CommandLine::Action::kShowVersion;
      break;
    }
  }
  return command_line;
}

QStringList ArgumentList(int argc, const char* const* argv) {
  QStringList arguments;
  arguments.reserve(argc);
  // Decodes from the system's local encoding into copies, without needing an application object.
  for (int i = 0; i < argc; ++i) arguments += QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace rolvia
