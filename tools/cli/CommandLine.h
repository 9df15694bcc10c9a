#pragma once
// What every lawnslide binary's command line shares: --version, and one exit rule. --help and
// --version print and exit 0; a usage error prints one line naming the program and exits 2, so
// scripts can tell "you called me wrong" from "the work failed" (1).
#include <CLI/CLI.hpp>
#include <iosfwd>
#include <optional>

namespace Tools::Cli {

inline constexpr int UsageError = 2;

void AddVersion(CLI::App& app);
int Exit(const CLI::App& app, const CLI::ParseError& error, std::ostream& out, std::ostream& err);
// Parses, and on a parse error or --help/--version returns the exit code to end with.
std::optional<int> Parse(CLI::App& app, int argc, char** argv);

}  // namespace Tools::Cli
