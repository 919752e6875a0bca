/*
 * Reads the command line, builds the desktop platform and its window, and runs the game until it
 * ends. Options write straight into the settings, which are then checked as a whole before
 * anything is opened. A bad command line exits with 2, a failure after that with EXIT_FAILURE.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/Host.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Failure.h"

namespace {

constexpr int EXIT_USAGE = 2;

// The options keep references to the fields of `settings` and fill them during parsing, so
// `settings` must live until then.
void addSettings(CLI::App& options, platform::Settings& settings) {
  options.add_flag("--transfer", settings.transfer, "Open the dialog that moves the save data to another device");

  const auto bareHost = [](const std::string& value) {
    return value.find_first_of("/?#@ ") == value.npos ? "" : "give a bare host, as in example.test:8443";
  };
  const auto server = [&](const char* name, std::string& value, const char* type, const char* help) {
    return options.add_option(name, value, help)->type_name(type)->group("Servers (none by default)");
  };
  server("--domain", settings.domain, "HOST", "The web API, save transfer, own advertisements and links")
      ->check(bareHost);
  server("--push-domain", settings.pushDomain, "HOST", "The APNs registration")->check(bareHost);
  server("--fcm-domain", settings.fcmDomain, "HOST", "The FCM token upload")->check(bareHost);
  server("--corporate-domain", settings.corporateDomain, "HOST", "The privacy page")->check(bareHost);
  server("--id-sync-host", settings.idSyncHost, "HOST", "The ad network whose links stay inside a web view")
      ->check(bareHost);
  server("--social-page", settings.socialPage, "URL", "The social-media page");
  // The environment variable is read only if the option is not on the command line.
  server("--attribution-key", settings.attributionKey, "KEY", "The attribution service's API key")
      ->envname("TAMRICK_ATTRIBUTION_KEY");
  // The file must exist when the options are parsed. The emptied description keeps the validator's
  // own label out of the help text.
  server("--ca-file", settings.caFile, "PEM", "Trust these certificate authorities in place of the system's")
      ->check(CLI::ExistingFile.description(""));
}

/// A command line that names a server's task but not the server fails like any other bad option.
void requireServers(const platform::Settings& settings) {
  if (settings.transfer && settings.domain.empty()) {
    throw CLI::ValidationError("--transfer", "needs a server to move the save through; name it with --domain HOST");
  }
}

int refuse(const CLI::ParseError& error) {
  std::cerr << "tamrick: " << error.what() << "\nRun tamrick --help to see the options.\n";
  return EXIT_USAGE;
}

}  // namespace

int main(int argc, char** argv) {
  platform::Settings settings;
  std::string saveFolder;
  CLI::App options("タムリック: help a very tall schoolboy out of everyday troubles.", "tamrick");
  options.set_version_flag("--version", "tamrick " + platform::Manifest::ofThisBuild().versionNumber);
  options.add_option("--save-dir", saveFolder, "Where to save (default: $XDG_DATA_HOME/tamrick)")->type_name("DIR");
  bool wholeLog = false;
  options.add_flag("--log", wholeLog, "Print the game's whole log, not only what needs your attention");
  addSettings(options, settings);

  try {
    options.parse(argc, argv);
    // Runs inside the same try block, so its ValidationError is refused in the same way as a
    // parsing error.
    requireServers(settings);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as CLI::Success, which derives from ParseError. This
    // handler must stay first, or they would be reported as errors and exit with 2.
    return options.exit(request);
  } catch (const CLI::ParseError& error) {
    return refuse(error);
  }
  try {
    // The save folder first, so that a game that cannot start says so before its window opens.
    platform::DesktopPlatform desktop(
        settings, saveFolder.empty() ? platform::DesktopPlatform::defaultStorageFolder() : saveFolder, wholeLog);
    platform::Window window("タムリック", platform::DeviceFacts::desktop().window, desktop.paths.data + "/tamrick.png");
    // The Host is a temporary and is gone at the end of this statement, before the window and then
    // the platform that it refers to are destroyed.
    Host(window, desktop).run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Reached by exceptions from the set-up and from the running game alike.
    platform::tellFailure("タムリック", error.what());
    return EXIT_FAILURE;
  }
}
