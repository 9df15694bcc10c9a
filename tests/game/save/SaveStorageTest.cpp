/*
 * Tests how a whole save goes to the preferences store and comes back, through SaveManagerBase on
 * top and SaveController beneath it. A save is written as tagged JSON, enciphered and stored under
 * the hashed "Data" key; loading runs the same steps backwards. Text that can't be read as a whole
 * gives a default save, a single bad member falls to zero, and in both cases the raw text is
 * copied aside before a later save replaces it. The tests plant damaged text directly in the plain
 * store, then compare the loaded data, the log and the copies.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/files/AtomicFile.h"
#include "game/save/managers/SaveManagerBase.h"
#include "game/save/storage/Constants.h"
#include "game/save/storage/SaveController.h"
#include "game/save/storage/StoreCipher.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace CoreScripts::Saves;
using CoreScripts::PlayerData::SaveManagers::SaveManagerBase;
using CoreScripts::PlayerData::SaveModels::SaveData;
using Engine::PlayerPrefs;

class SaveStorageTest : public ::testing::Test {
 protected:
  // The data path is a subfolder because two Saves folders are in play: copies of unreadable saves
  // go to data/Saves, while imports are read from data/../Saves, beside it. The second path goes
  // through data, so that folder has to exist.
  SaveStorageTest() {
    std::filesystem::create_directories(dir.path() / "data");
    Engine::Application::SetDataPath((dir.path() / "data").string());
  }
  std::string StoredSave() { return PlayerPrefs::GetString(SPlayerPrefs::Md5("Data")); }
  std::vector<std::filesystem::path> UnreadableCopies() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a Saves folder that doesn't exist gives an empty list instead of an
    // exception, which is the normal case when nothing was unreadable.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "data" / "Saves", error))
      files.push_back(entry.path());
    return files;
  }
  // Members are destroyed in reverse order, so the folder outlives the world that writes into it.
  Testing::TempDir dir;
  Testing::TestWorld t;
  Engine::LogCapture log;
};

TEST_F(SaveStorageTest, NewInstallStartsWithFiveDiamondsAndCountsItsSaves) {
  SaveManagerBase manager;
  manager.Load();
  EXPECT_EQ(manager.SaveData.ResourcesData.Diamonds, 5u);
  EXPECT_EQ(manager.SaveData.ResourcesData.Money, 0.0);
  EXPECT_EQ(manager.SaveData.ProgressData.currentLevel, 0);
  manager.SaveData.ProgressData.currentLevel = 12;
  manager.Save(false);
  EXPECT_EQ(manager.SaveData.SaveCount, 1u);
  // No synchronised time was known at this save, so the field keeps its -1 and a later save can
  // still fill it in.
  EXPECT_EQ(manager.SaveData.FirstSaveSynchronized, -1.0);

  SaveManagerBase reloaded;
  reloaded.Load();
  EXPECT_EQ(reloaded.SaveData, manager.SaveData);
  EXPECT_TRUE(UnreadableCopies().empty());
  EXPECT_EQ(log.Count("cannot be read"), 0);
}

// The save is enciphered on the store's writer thread; what it stores, and what a restart reads,
// is the same text as enciphering it here.
TEST_F(SaveStorageTest, ASaveEncipheredInTheBackgroundStoresTheSameText) {
  ASSERT_TRUE(PlayerPrefs::SaveAndWait());  // the disk takes writes: the saves below are handed over
  SaveData data;
  data.ProgressData.currentLevel = 41;
  for (int i = 0; i < 3; ++i) {
    ++data.SaveCount;
    ASSERT_TRUE(SaveController::SavePrefData("Data", data));
  }
  ASSERT_TRUE(PlayerPrefs::WaitForWrites());
  // The same text under the same key and vector enciphers to the same result, so stored texts can
  // be compared directly. The count has reached 3 here, so a match also shows that the last of the
  // three queued saves won.
  const std::string expected = SPlayerPrefs::Encrypt(WriteTaggedJson(data));
  EXPECT_EQ(StoredSave(), expected);
  // The second world stands for a restart. It is pointed at the same folder so that it reads what
  // the first one wrote.
  Testing::TestWorld restarted;
  Engine::Application::SetDataPath((dir.path() / "data").string());
  EXPECT_EQ(StoredSave(), expected);
  EXPECT_EQ(SaveController::TryLoadPrefData<SaveData>("Data", nullptr)->SaveCount, 3u);
}

TEST_F(SaveStorageTest, FirstSaveTakesTheSynchronisedTimeOnce) {
  SaveManagerBase manager;
  manager.Load();
  manager.SaveData.LastSaveSynchronized = 1000;
  manager.Save(false);
  // The first save copied 1000 into FirstSaveSynchronized. That field is now set, so 2000 must not
  // replace it, though the save still counts.
  manager.SaveData.LastSaveSynchronized = 2000;
  manager.Save(false);
  EXPECT_EQ(manager.SaveData.FirstSaveSynchronized, 1000);
  EXPECT_EQ(manager.SaveData.SaveCount, 2u);
}

struct Corruption {
  const char* name;
  // A function rather than a finished string, so that Encrypt runs inside the test body, when the
  // fixture's world exists.
  std::string (*make)();
  const char* reason;
};

class UnreadableSave : public SaveStorageTest, public ::testing::WithParamInterface<Corruption> {};

TEST_P(UnreadableSave, GivesADefaultSaveAndKeepsACopy) {
  const std::string raw = GetParam().make();
  PlayerPrefs::SetString(SPlayerPrefs::Md5("Data"), raw);
  SaveManagerBase manager;
  manager.Load();
  EXPECT_EQ(manager.SaveData.ResourcesData.Diamonds, 5u);
  EXPECT_EQ(manager.SaveData.SaveCount, 0u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, GetParam().reason)) << GetParam().name;

  manager.Save(false);  // what the first automatic save does
  auto copies = UnreadableCopies();
  ASSERT_EQ(copies.size(), 1u);
  // A result of 0 from rfind with start 0 means that the name begins with this prefix.
  EXPECT_EQ(copies[0].filename().string().rfind("unreadable-", 0), 0u);
  EXPECT_EQ(Engine::ReadWholeFile(copies[0]), raw);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, copies[0].string()));
  // The copy matters because this save has just replaced the only other place that held the raw
  // text.
  EXPECT_NE(StoredSave(), raw);
}

// The cases fail at successive stages. Truncated drops 8 characters, which is 6 bytes: still good
// Base64, but no longer whole 8-byte blocks. The last two decipher well and fail in the JSON
// parser and at the type tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSave,
    ::testing::Values(
        Corruption{"NotBase64", [] { return std::string("%%% hand-edited %%%"); }, "cannot be deciphered"},
        Corruption{"Truncated", [] { return SPlayerPrefs::Encrypt(WriteTaggedJson(SaveData{})).substr(8); },
                   "cannot be deciphered"},
        Corruption{"NotJson", [] { return SPlayerPrefs::Encrypt("{\"$type\": oops"); }, "malformed JSON"},
        Corruption{"ForeignTypeTag",
                   [] { return SPlayerPrefs::Encrypt(R"({"$type":"System.IO.FileInfo, System.IO"})"); },
                   "unknown type tag"}),
    [](const auto& info) { return std::string(info.param.name); });

// A member of the wrong kind or range costs that member only: the rest of the progress stays.
struct BadMember {
  const char* name;
  const char* member;  // as the stored JSON text holds it
  const char* named;   // the path the warning names
};

class SaveWithABadMember : public SaveStorageTest, public ::testing::WithParamInterface<BadMember> {};

TEST_P(SaveWithABadMember, KeepsEveryOtherMemberWarnsNamingItAndKeepsACopy) {
  SaveData good;
  good.SaveCount = 12;
  good.ProgressData.currentLevel = 7;
  good.ResourcesData.Diamonds = 40;
  good.ResourcesData.Money = 250;
  good.TimersData.SaveTime = 99;
  std::string text = WriteTaggedJson(good);
  const std::string from = std::string("\"") + GetParam().name + "\":";
  std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << text;
  // The old value runs up to the next comma or closing brace, which holds for the plain numbers
  // replaced here but not for nested values. For Diamonds, "Diamonds":40 becomes "Diamonds":-3 and
  // the text around it stays as it was.
  std::size_t end = text.find_first_of(",}", at + from.size());
  text.replace(at, end - at, from + GetParam().member);
  const std::string raw = SPlayerPrefs::Encrypt(text);
  PlayerPrefs::SetString(SPlayerPrefs::Md5("Data"), raw);

  SaveManagerBase manager;
  manager.Load();
  // The bad member becomes zero, neither its earlier value nor a new install's: Diamonds gives 0,
  // not 40 or 5.
  SaveData expected = good;
  if (std::string(GetParam().name) == "SaveCount") expected.SaveCount = 0;
  if (std::string(GetParam().name) == "Diamonds") expected.ResourcesData.Diamonds = 0;
  if (std::string(GetParam().name) == "currentLevel") expected.ProgressData.currentLevel = 0;
  if (std::string(GetParam().name) == "SaveTime") expected.TimersData.SaveTime = 0;
  EXPECT_EQ(manager.SaveData, expected);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, GetParam().named));
  auto copies = UnreadableCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Engine::ReadWholeFile(copies[0]), raw);
}

INSTANTIATE_TEST_SUITE_P(Members, SaveWithABadMember,
                         ::testing::Values(BadMember{"Diamonds", "-3", "$.ResourcesData.Diamonds: number out of range"},
                                           BadMember{"SaveCount", "99999999999", "$.SaveCount: number out of range"},
                                           BadMember{"currentLevel", "\"seven\"",
                                                     "$.ProgressData.currentLevel: expected a whole number"},
                                           BadMember{"SaveTime", "true", "$.TimersData.SaveTime: expected a number"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStorageTest, WithoutADataFolderTheCopyStaysInThePlainStore) {
  // With no folder to put a file in, the copy goes under a preferences key with the same
  // "unreadable-" prefix.
  Engine::Application::SetDataPath("");
  PlayerPrefs::SetString(SPlayerPrefs::Md5("Data"), "garbage");
  SaveManagerBase manager;
  manager.Load();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "preferences key \"unreadable-"));
}

TEST_F(SaveStorageTest, RefusedWriteIsReportedNotThrown) {
  std::ofstream(dir.path() / "file") << "x";
  Engine::Application::SetDataPath((dir.path() / "file").string());  // a file where a folder belongs
  EXPECT_FALSE(SaveController::SavePrefData("Data", SaveData{}));
  // Infinity has no JSON form. Data that can't be written throws, whereas a disk that refuses the
  // write gives false, so callers have two outcomes to handle.
  SaveData broken;
  broken.ResourcesData.Money = std::numeric_limits<double>::infinity();
  EXPECT_THROW((void)SaveController::SavePrefData("Data", broken), SaveWriteError);
}

TEST_F(SaveStorageTest, TypedReadsOfUnreadableValuesGiveZeroNotTheDefault) {
  PlayerPrefs::SetString(SPlayerPrefs::Md5("n"), SPlayerPrefs::Encrypt("seven"));
  // SaveController keeps the default for absent keys and gives zero for a value that is present
  // but unreadable: "seven" reads as 0 here and as the default 5 through SPlayerPrefs.
  EXPECT_EQ(SaveController::GetInt("n", 5), 0);
  EXPECT_EQ(SPlayerPrefs::GetInt("n", 5), 5);
  EXPECT_EQ(SaveController::GetInt("absent", 5), 5);
  EXPECT_EQ(SaveController::GetFloat("n", 2.5f), 0.0f);
  EXPECT_FALSE(SaveController::GetBool("n", true));
  SaveController::SetString("s", "v");
  EXPECT_EQ(SaveController::GetString("s", ""), "v");
  SaveController::DeleteAll();
  EXPECT_FALSE(SaveController::HasKey("s"));
}

TEST_F(SaveStorageTest, ImportsASaveFileInUtf16) {
  SaveData save;
  save.ProgressData.currentLevel = 41;
  // The name is built from key and version. The content is the same tagged JSON as in the store
  // despite the extension, but in UTF-16LE and not enciphered.
  std::filesystem::path file = dir.path() / "Saves" / "SavedData_Data_3.xml";
  Engine::WriteFileAtomically(file, StoreCipher::Utf8ToUtf16Le(WriteTaggedJson(save)));
  EXPECT_EQ(SaveController::LoadPrefDataFromDisk<SaveData>("Data", "3").ProgressData.currentLevel, 41);

  try {
    (void)SaveController::LoadPrefDataFromDisk<SaveData>("Data", "4");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Save by path " + (dir.path() / "data").string() + "/../Saves/SavedData_Data_4.xml doesn't exist!");
  }
  // Key and version become part of a file name, so separators and ".." are refused with
  // invalid_argument, a different exception from the runtime_error for a missing file.
  for (auto [key, version] : {std::pair{"../../etc", "1"}, {"Data", "1/../../x"}, {"a\\b", "1"}, {"Data", ".."}})
    EXPECT_THROW((void)SaveController::LoadPrefDataFromDisk<SaveData>(key, version), std::invalid_argument)
        << key << " " << version;
}

// The using declaration makes GetActualSave public here so that the test can call it directly.
class ManagerProbe : public SaveManagerBase {
 public:
  using SaveManagerBase::GetActualSave;
};

TEST(SaveManagerBase, ActualSaveHasTheLargerCountAndCurrentWinsATie) {
  SaveData current, cloud;
  current.SaveCount = 3;
  cloud.SaveCount = 4;
  ManagerProbe probe;
  // Addresses are compared because the method returns a reference to one of its arguments, not a
  // copy. A count of 4 beats 3, and at 3 against 3 the current save stays.
  EXPECT_EQ(&probe.GetActualSave(current, cloud), &cloud);
  cloud.SaveCount = 3;
  EXPECT_EQ(&probe.GetActualSave(current, cloud), &current);
}

}  // namespace
