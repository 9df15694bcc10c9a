#pragma once
// SoundsList: the sound library, a settings asset ("SoundsListAsset") listing every named sound.
// Its static members keep one library per world (the process's one world in the game): load it,
// index it by name and answer lookups. Until a library is handed over (Init, or a loader's event
// through OnFinishLoadingHandler) lookups answer from an empty placeholder library, whose one
// item is the sound named "fake".
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Resources.h"
#include "game/sound/SoundsDataBaseScript/SoundItem.h"

namespace SoundAndMusicTools::SoundsDataBaseScript {

class SoundsList : public Engine::ScriptableObject {
 public:
  static constexpr const char* AssetName = "SoundsListAsset";
  static constexpr const char* FakeName = "fake";

  std::vector<SoundItem> All;

  // Loads the asset at once and hands it to OnFinishLoadingHandler.
  static void Init();
  // Makes list the library, indexes it and marks the library initialised. An absent list is
  // logged and changes nothing: lookups keep answering from the placeholder.
  static void OnFinishLoadingHandler(SoundsList* list);
  // Rebuilds the name index over the current library (the argument is not read).
  static void DictionaryBuilding(SoundsList* list);
  // Loads the asset, makes it current and indexes it, without marking the library initialised.
  static SoundsList* FastInit();
  static SoundsList* Current();
  static SoundsList* DummyInit();

  // Once initialised: the first item of that name, or null; before: the placeholder item (null
  // until Current or DummyInit has run).
  static const SoundItem* Get(const std::string& name);
  // The item at that position of Current()->All; null outside it.
  static const SoundItem* Get(int id);
  static int GetId(const std::string& name);  // -1 when absent
  static std::vector<std::string> AllNames();

  static bool IsInited();

 private:
  struct State {
    Engine::Ref<SoundsList> current;
    bool isInited = false;
    std::unordered_map<std::string, std::size_t> dictionaryAll;  // name → position in current->All
    std::unique_ptr<SoundsList> dummy;
    std::unique_ptr<SoundItem> dummySoundItem;
  };
  static State& S();
};

}  // namespace SoundAndMusicTools::SoundsDataBaseScript
