#pragma once
// A field that holds the name of a sound of the library; it reads and writes as a plain string.
#include <string>

namespace SoundAndMusicTools::SoundsDataBaseScript {

struct SoundName {
  std::string Name;
  SoundName() = default;
  SoundName(std::string name) : Name(std::move(name)) {}  // NOLINT: converts like the text it holds
  SoundName(const char* name) : Name(name) {}             // NOLINT
  operator const std::string&() const { return Name; }    // NOLINT
};

}  // namespace SoundAndMusicTools::SoundsDataBaseScript
