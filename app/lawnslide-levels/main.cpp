// lawnslide-levels: the level file tool (see --help).
#include <iostream>

#include "tools/levels/LevelsTool.h"

int main(int argc, char** argv) { return Tools::Levels::RunLevelsTool(argc, argv, std::cout, std::cerr); }
