/*
 * Covers the device diagnostics: root and jailbreak checks, recognition of test devices, and the
 * shared test-suite object. Native answers, the file system root and the settings are all replaced
 * by the tests, so the results don't depend on the machine running them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/native/NativeBridge.h"
#include "game/foundation/settings/Settings.h"
#include "game/sdk/diagnostics/KestrovaTestDevices.h"
#include "game/sdk/diagnostics/KestrovaTestSuite.h"
#include "game/sdk/diagnostics/RootChecker.h"
#include "game/sdk/native/NativeContract.h"
#include "tests/support/TestWorld.h"

using namespace Kestrova;

namespace {

class DiagnosticsTest : public ::testing::Test {
 protected:
  Testing::TestWorld t;
  Engine::LogCapture log;
};

TEST_F(DiagnosticsTest, RootCheckIsTheNativeAnswer) {
  EXPECT_FALSE(RootChecker::IsRootedDevice());  // no native side
  bool rooted = true;
  Engine::NativeBridge::RegisterClass(NativeContract::RootCheck::Class)
      .AddStatic(NativeContract::RootCheck::IsDeviceRooted,
                 [&rooted](const auto&) { return Engine::NativeArg(rooted).Text(); });
  EXPECT_TRUE(RootChecker::IsRootedDevice());
  rooted = false;
  EXPECT_FALSE(RootChecker::IsRootedDevice());
}

TEST_F(DiagnosticsTest, JailbreakFilesUnderTheRoot) {
  Testing::TempDir root;
  // The root folder is passed in, so an empty temporary folder stands for a normal device and one
  // created app folder turns the answer to true.
  EXPECT_FALSE(RootChecker::IsJailBroken(root.path()));
  std::filesystem::create_directories(root.path() / "Applications/WinterBoard.app");
  EXPECT_TRUE(RootChecker::IsJailBroken(root.path()));
}

TEST_F(DiagnosticsTest, TestDevicesFromTheSetting) {
  EXPECT_TRUE(KestrovaTestDevices::AdmobTestDevices().empty());
  EXPECT_FALSE(KestrovaTestDevices::IsTestDevice("device-a"));
  std::string id = KestrovaTestDevices::TestDeviceId("device-a");
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id, KestrovaTestDevices::TestDeviceId("device-a"));
  std::string lower = id;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The list has stray spaces and a trailing comma, so entries must be trimmed and empty ones
  // dropped. The id is stored in lower case, so the match must hold whatever letter case
  // TestDeviceId returns.
  Utilities::Settings::SetOverride(KestrovaTestDevices::Setting, " 0123, " + lower + " ,");
  EXPECT_EQ(KestrovaTestDevices::AdmobTestDevices(), (std::vector<std::string>{"0123", lower}));
  EXPECT_TRUE(KestrovaTestDevices::IsTestDevice("device-a"));
  EXPECT_FALSE(KestrovaTestDevices::IsTestDevice("device-b"));
}

TEST_F(DiagnosticsTest, TestSuiteIsOnePersistentObject) {
  KestrovaTestSuite* suite = KestrovaTestSuite::Instance();
  ASSERT_NE(suite, nullptr);
  EXPECT_EQ(KestrovaTestSuite::Instance(), suite);
  EXPECT_EQ(suite->gameObject().GetName(), "KestrovaTestSuite");
  // The button's action fails the test if it runs, so adding a button and stepping a frame must
  // not call it.
  suite->AddButton("Show ad", [] { FAIL() << "buttons are not run"; });
  t.Step();
}

}  // namespace
