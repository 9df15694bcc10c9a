/*
 * Checks where the device identifier, the system language and the decimal mark come from. The
 * identifier is a keyed hash of the machine id if there is one, otherwise an id generated once and
 * kept in the data folder. The language comes from an override or else from the environment, and
 * the decimal mark from a locale name. Temporary folders, a simulated read error and saved
 * environment variables keep the tests off the machine's real settings.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/device/Culture.h"
#include "engine/device/SystemInfo.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/ReadFaults.h"
#include "tests/support/TestWorld.h"

using Engine::AppSpecificIdFromMachineId;
using Engine::DeviceInfo;
using Engine::StoredDeviceId;
using Engine::SystemInfo;

namespace {

// The temporary stream closes at the end of the statement, so the text is in the file on return.
// Earlier content is replaced.
void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(DeviceIdTest, MachineIdIsHashedWithTheGamesKey) {
  // HMAC-SHA-256(key = machine id, "lawnslide"), first 16 bytes, computed independently.
  EXPECT_EQ(AppSpecificIdFromMachineId("0123456789abcdef0123456789abcdef\n"), "2322592d30b3b8b5fe80a78f6ed0f639");
  // Only the last digit differs from the id above, and the hash must change with it.
  EXPECT_NE(AppSpecificIdFromMachineId("0123456789abcdef0123456789abcdee"), "2322592d30b3b8b5fe80a78f6ed0f639");
}

// The last two texts show the form that is required: 16 digits are too few, and 32 uppercase ones
// are refused as well.
TEST(DeviceIdTest, TextThatIsNoMachineIdGivesNothing) {
  for (const char* text : {"", "uninitialized\n", "00000000000000000000000000000000", "0123456789abcdef",
                           "0123456789ABCDEF0123456789ABCDEF"})
    EXPECT_EQ(AppSpecificIdFromMachineId(text), "") << text;
}

TEST(DeviceIdTest, GeneratedIdIsKeptInTheDataFolderAndADamagedOneReplaced) {
  Testing::TempDir dir;
  std::string first = StoredDeviceId(dir.path());
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(StoredDeviceId(dir.path()), first);
  EXPECT_EQ(*Engine::ReadWholeFile(dir.path() / "device-id"), first + "\n");

  // Nine characters instead of 32 digits and a line end, as an interrupted write might leave. The
  // replacement must be stored too, or the next call would give yet another id.
  WriteText(dir.path() / "device-id", "half-writ");
  Engine::LogCapture log;
  std::string replaced = StoredDeviceId(dir.path());
  EXPECT_EQ(replaced.size(), 32u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "damaged"));
  EXPECT_EQ(StoredDeviceId(dir.path()), replaced);
}

TEST(DeviceIdTest, AnIdFileThatCannotBeOpenedIsLeftAsItIs) {
  Testing::TempDir dir;
  std::string kept = StoredDeviceId(dir.path());
  {
    // Opening the id file fails with EACCES until the scope ends. Such an error says nothing about
    // the content, so the file must not be rewritten as a damaged one would be; the last check
    // reads the old id again.
    Engine::ReadFaults::Scope refused(EACCES, "device-id");
    Engine::LogCapture log;
    EXPECT_NE(StoredDeviceId(dir.path()), kept);  // this run only
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Permission denied"));
  }
  EXPECT_EQ(StoredDeviceId(dir.path()), kept);
}

TEST(DeviceIdTest, WithoutADataFolderEachRunGetsAFreshId) { EXPECT_NE(StoredDeviceId(""), StoredDeviceId("")); }

class DeviceInfoTest : public ::testing::Test {
 protected:
  Testing::TempDir dir;
  Testing::TestWorld t;
  DeviceInfo& info() { return t.world().Service<DeviceInfo>(); }
};

TEST_F(DeviceInfoTest, IdentifierComesFromTheMachineIdWhenThereIsOne) {
  WriteText(dir.path() / "machine-id", "0123456789abcdef0123456789abcdef\n");
  info().SetMachineIdFile(dir.path() / "machine-id");
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "2322592d30b3b8b5fe80a78f6ed0f639");
}

// The second world stands for a later start of the game. It has its own DeviceInfo, so the absent
// machine id file is set again, and the id can only match by way of the file in dir.
TEST_F(DeviceInfoTest, IdentifierFallsBackToTheStoredOneAndStaysStableAcrossRuns) {
  Engine::Application::SetDataPath(dir.path().string());
  info().SetMachineIdFile(dir.path() / "absent");
  std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
  Testing::TestWorld nextRun;
  Engine::Application::SetDataPath(dir.path().string());
  nextRun.world().Service<DeviceInfo>().SetMachineIdFile(dir.path() / "absent");
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

// Clears the three locale variables for each test and puts them back afterwards, since the
// environment is shared by the whole process.
class LocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to an empty text, so TearDown can
      // restore either state. The value is copied before unsetenv, which may invalidate the
      // pointer from getenv.
      saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (auto& [name, value] : saved) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  Testing::TestWorld t;
};

// Variables are added from the weakest to the strongest: LANG, LC_MESSAGES, LC_ALL. The answer
// changes after each setenv, so the environment is read on every call and not once at the start.
TEST_F(LocaleTest, FirstSetVariableWinsInPosixOrder) {
  EXPECT_EQ(SystemInfo::systemLanguage(), "");
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(SystemInfo::systemLanguage(), "de_DE.UTF-8");
  setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
  EXPECT_EQ(SystemInfo::systemLanguage(), "ru_RU.UTF-8");
  setenv("LC_ALL", "", 1);  // set but empty does not count
  EXPECT_EQ(SystemInfo::systemLanguage(), "ru_RU.UTF-8");
  setenv("LC_ALL", "fr_FR", 1);
  EXPECT_EQ(SystemInfo::systemLanguage(), "fr_FR");
}

TEST_F(LocaleTest, OverrideBeatsTheEnvironmentUntilCleared) {
  setenv("LANG", "de_DE.UTF-8", 1);
  SystemInfo::SetSystemLanguageOverride("uk_UA");
  EXPECT_EQ(SystemInfo::systemLanguage(), "uk_UA");
  SystemInfo::SetSystemLanguageOverride(std::nullopt);
  EXPECT_EQ(SystemInfo::systemLanguage(), "de_DE.UTF-8");
}

}  // namespace

namespace {

TEST(CultureTest, DecimalMarkFollowsTheLocale) {
  EXPECT_EQ(Engine::Culture::DecimalSeparatorOf(""), ".");
  EXPECT_EQ(Engine::Culture::DecimalSeparatorOf("C.UTF-8"), ".");
  EXPECT_EQ(Engine::Culture::DecimalSeparatorOf("en_US.UTF-8"), ".");
  EXPECT_EQ(Engine::Culture::DecimalSeparatorOf("de_DE.UTF-8"), ",");
  EXPECT_EQ(Engine::Culture::DecimalSeparatorOf("ru_RU"), ",");
  {
    // Overrides nest: leaving the inner scope brings back de_DE, and leaving the outer one brings
    // back no override at all.
    Engine::ScopedCulture german("de_DE");
    EXPECT_EQ(Engine::Culture::DecimalSeparator(), ",");
    {
      Engine::ScopedCulture english("en_GB");
      EXPECT_EQ(Engine::Culture::DecimalSeparator(), ".");
    }
    EXPECT_EQ(Engine::Culture::CurrentLocale(), "de_DE");
  }
  EXPECT_EQ(Engine::Culture::LocaleOverride(), std::nullopt);
}

}  // namespace
