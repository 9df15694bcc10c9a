// lawnslide-icon: renders the game's icon as PNG files for the hicolor theme (run by the build).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/AppIcon.h"
#include "engine/render/PngCodec.h"
#include "tools/cli/CommandLine.h"

int main(int argc, char** argv) {
  CLI::App cli{"lawnslide-icon — renders the game's icon as SIZExSIZE/apps/NAME.png files", "lawnslide-icon"};
  Tools::Cli::AddVersion(cli);
  std::string out = "icons";
  std::string name = "lawnslide";
  std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256, 512};
  cli.add_option("--out", out, "Folder that receives the SIZExSIZE/apps/ folders");
  cli.add_option("--name", name, "File name of the icon, without .png");
  // The range check runs on each element, so one bad size refuses the whole list. A list that is
  // given replaces the default one: --sizes 16,48 draws two icons.
  cli.add_option("--sizes", sizes, "Sizes in pixels")->check(CLI::Range(16, 1024))->delimiter(',');
  if (auto exitCode = Tools::Cli::Parse(cli, argc, argv)) return *exitCode;
  try {
    for (int size : sizes) {
      std::string folder = std::to_string(size) + "x" + std::to_string(size);
      // With the default options, size 48 goes to icons/48x48/apps/lawnslide.png. A standard
      // exception leaves the loop for the handler below and ends in exit code 1, so the build sees
      // the failure; sizes already written stay on disk.
      Engine::WritePngFile(std::filesystem::path(out) / folder / "apps" / (name + ".png"), Content::DrawAppIcon(size));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lawnslide-icon: %s\n", e.what());
    return 1;
  }
  return 0;
}
