// Placeholder entry point until the play loop lands: prints help.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::puts("lawnslide — a grid puzzle game\nusage: lawnslide [--help]");
    return 0;
  }
  std::puts("lawnslide: the play loop is not built yet; run with --help");
  return 0;
}
