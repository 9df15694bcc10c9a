/*
 * Gives command-line programs a shared version flag and exit rule. Parse catches what CLI11
 * throws, which includes --help and --version as well as real errors, and returns the code from
 * Exit; an empty result means carry on.
 */
#include "tools/cli/CommandLine.h"

#include <iostream>
#include <optional>
#include <string>

#ifndef LAWNSLIDE_VERSION
#error "LAWNSLIDE_VERSION comes from the build (lawnslide_options)"
#endif

namespace Tools::Cli {

void AddVersion(CLI::App& app) {
  app.set_version_flag("--version", std::string(app.get_name()) + " " LAWNSLIDE_VERSION);
}

int Exit(const CLI::App& app, const CLI::ParseError& error, std::ostream& out, std::ostream& err) {
  if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(error, out, err);
  std::string what = error.what();
  // CLI11 messages can span lines; joining them keeps the error on one.
  for (char& c : what)
    if (c == '\n') c = ' ';
  err << app.get_name() << ": " << what << " (see --help)\n";
  return UsageError;
}

std::optional<int> Parse(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return Exit(app, e, std::cout, std::cerr);
  }
  return std::nullopt;
}

}  // namespace Tools::Cli
