// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the command line, the application, its title, the two windows and the
// message loop.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/core/printable.h"
#include "platform/core/stream.h"
#ifdef _WIN32
#include "platform/core/sound_win.h"
#endif
#include "platform/widgets/application.h"
#include "platform/widgets/session.h"
#include "texts/texts.h"
#include "version.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/pictures.h"

namespace {

// The desktop entry, the AppStream component and the icons all go by this name.
constexpr const char* DesktopId = "dk.strimbel.Strimbel";

// Options that Qt reads for itself when the application object is made (it takes them off
// the command line then), e.g. `-platform offscreen` or `-session` from a session manager.
struct ToolkitOption {
  const char* name;
  bool takes_value;
};
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// What the command line asks for: an end at once with an exit status (0 after help or
// version, 1 when they could not be written, 2 after a bad command line), or the window, in a
// language when it names one, with what it tells Qt about the window system.
struct CommandLine {
  std::optional<int> exitStatus;
  std::optional<std::string> language{};
  WindowSystemArguments windowSystem;
  QString lesson{};  // a lesson to open when START is pressed
  std::optional<std::uint32_t> seed{};
};

// Writes the help or the version text: the exit status, 1 (with a message) when the text did
// not arrive, as on a full disk or a closed pipe.
int Print(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) ==
                           std::size_t(bytes.size()) &&
                       std::fflush(stdout) == 0;
  if (written) return 0;
  std::fprintf(stderr, "strimbel: cannot write to the standard output: %s\n", std::strerror(errno));
  return 1;
}

// Reads the command line before anything of the window system starts, so that --help,
// --version and a mistyped option need no display.
CommandLine ReadCommandLine(int argc, char** argv) {
  // A plain core application, for the arguments and the program's name in the usage line;
  // it is gone again before the real one is made.
  const QCoreApplication core(argc, argv);

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      "A teaching instrument for physics and music lessons: two strings with stretched "
      "partials.");
  const QCommandLineOption help({"h", "help"}, "Print this help and exit.");
  const QCommandLineOption version({"v", "version"}, "Print the version number and exit.");
  const QCommandLineOption language(
      "language",
#ifdef _WIN32
      "Show the window in LANGUAGE: da (Danish, the default) or en (English). Without it, "
      "Language= in %APPDATA%\\strimbel\\strimbel.conf or "
      "%ProgramData%\\strimbel\\strimbel.conf.",
#else
      "Show the window in LANGUAGE: da (Danish, the default) or en (English). Without it, "
      "Language= in ~/.config/strimbel/strimbel.conf or /etc/xdg/strimbel/strimbel.conf.",
#endif
      "LANGUAGE");
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(language);
  parser.addPositionalArgument("LESSON", "A lesson file (.strimbel) to open when START is pressed.",
                               "[LESSON]");
  const QCommandLineOption seed(
      "seed",
      "Draw every listening game from SEED (0 to 4294967295): the same game on every machine, "
      "for a whole class or a test.",
      "SEED");
  parser.addOption(seed);
  for (const ToolkitOption& option : ToolkitOptions) {
    QCommandLineOption toolkit(option.name);
    if (option.takes_value) toolkit.setValueName("value");
    toolkit.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(toolkit);
  }

  // What the pupil or a script typed is quoted back only in part and with its control
  // characters escaped: it may be long, or hold a terminal's escape codes.
  const auto quoted = [](const QString& text) {
    return QString::fromStdString(PrintableExcerpt(text.toStdString()));
  };
  QString error;
  if (!parser.parse(QCoreApplication::arguments())) {
    error = parser.unknownOptionNames().isEmpty()
                ? quoted(parser.errorText())
                : QString("Unknown option '%1'.").arg(quoted(parser.unknownOptionNames().first()));
  } else if (parser.positionalArguments().size() > 1) {
    error = QString("Unexpected argument '%1': one lesson at a time.")
                .arg(quoted(parser.positionalArguments().at(1)));
  } else if (parser.isSet(language) &&  // any case: EN, En, en
             !WindowLanguage(parser.value(language).toStdString())) {
    error = QString("Unknown language '%1': use da or en.").arg(quoted(parser.value(language)));
  }
  bool seedRead = true;
  const uint seedValue = parser.isSet(seed) ? parser.value(seed).toUInt(&seedRead) : 0;
  if (error.isEmpty() && !seedRead)
    error = QString("Unknown seed '%1': use a whole number from 0 to 4294967295.")
                .arg(quoted(parser.value(seed)));
  if (!error.isEmpty()) {
    std::fprintf(stderr, "strimbel: %s\nTry 'strimbel --help' for more information.\n",
                 qPrintable(error));
    return {2, {}, {}};
  }
  if (parser.isSet(help)) return {Print(parser.helpText()), {}, {}};
  if (parser.isSet(version)) return {Print(QString("strimbel %1\n").arg(Version::Number)), {}, {}};
  return {
      std::nullopt,
      parser.isSet(language) ? WindowLanguage(parser.value(language).toStdString()) : std::nullopt,
      {parser.value("platform").toStdString(), parser.value("display").toStdString()},
      parser.positionalArguments().isEmpty()
          ? QString()
          : QFileInfo(parser.positionalArguments().first()).absoluteFilePath(),
      parser.isSet(seed) ? std::optional<std::uint32_t>(seedValue) : std::nullopt};
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  KeepWarningsInLogFile();
  UseFreeTypeFontEngine();
#endif
  const CommandLine commandLine = ReadCommandLine(argc, argv);
  if (commandLine.exitStatus) return *commandLine.exitStatus;
  const auto noDisplay = [](const std::string& why) {
    std::fprintf(stderr,
                 "strimbel: no display to open the window on (%s); start it from a desktop "
                 "session\n",
                 why.c_str());
  };
  WindowSystemStart windowSystem(commandLine.windowSystem, noDisplay);
  if (const auto& why = windowSystem.WhyNoDisplay()) {
    noDisplay(*why);
    return 1;
  }
  WithoutSessionBusIfNone();
  DropUnusableScaleFactor();

  UseSoundDevices();

  // The command line wins; else the settings files say, the user's over the machine's.
  std::string language;
  if (commandLine.language) {
    language = *commandLine.language;
  } else {
    const SettingsRead settings = ReadSetting("Language");
    for (const std::string& warning : settings.warnings)
      std::fprintf(stderr, "strimbel: %s\n", warning.c_str());
    const LanguageChoice configured = ConfiguredLanguage(settings.found);
    for (const std::string& warning : configured.warnings)
      std::fprintf(stderr, "strimbel: %s\n", warning.c_str());
    language = configured.language;
  }

  if (commandLine.seed) UseGameSeed(*commandLine.seed);

  TApplication application(argc, argv);
  windowSystem.Started();
  application.UseLanguage(language, ":/translations/strimbel");
  application.SetTitle(Text::ApplicationTitle);
  application.SetVersion(Version::Number);
  application.SetDesktopFileName(DesktopId);
  // The icon is drawn for the window manager (from its SVG, at four sizes) once the window's
  // first frame is on screen: before, it held the window back by two milliseconds or more.
  application.AfterFirstFrame([&application] { application.SetIcon(Picture::ProgramIcon()); });
  TellOfSilence();
  application.CreateForm(Form1);
  if (!commandLine.lesson.isEmpty()) Form1->OpenAtStart(commandLine.lesson);
  application.CreateForm(Form2);
  return application.Run();
}
