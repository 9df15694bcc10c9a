/*
 * Checks a settings object that is loaded on first access from a path built from its namespace and
 * class name. A loaded asset is remembered and returned from then on, while a failed load is
 * logged and tried again at the next access. The fixture counts factory runs, which separates a
 * real load from a remembered one, and quitting stops new loads without dropping what was loaded
 * before.
 */
#include <gtest/gtest.h>

#include "game/foundation/singletons/SingletonScriptableObject.h"
#include "tests/support/TestWorld.h"

using Engine::LogCapture;
using Engine::LogLevel;

namespace GameLogic::LevelLogic {

class TuningProbe : public Kestrova::Helpers::Singletons::SingletonScriptableObject<TuningProbe> {
 public:
  // The default differs from the speeds of 2.5 and 3 used below, so reading 2.5 proves that the
  // asset was loaded and not merely constructed.
  float speed = 1.0f;
};

}  // namespace GameLogic::LevelLogic

namespace {

using GameLogic::LevelLogic::TuningProbe;

class SingletonScriptableObjectTest : public ::testing::Test {
 protected:
  void AddAsset(float speed) {
    // Only registers the factory. It runs when the asset is loaded, so the counter stays at zero
    // until an access needs it.
    t.world().Assets().AddAsset(TuningProbe::AssetPath(), [this, speed] {
      ++factoryRuns;
      auto asset = std::make_unique<TuningProbe>();
      asset->speed = speed;
      return asset;
    });
  }
  // Declared before the world, so it outlives the factories stored there that refer to it.
  int factoryRuns = 0;
  LogCapture log;
  Testing::TestWorld t;
};

TEST_F(SingletonScriptableObjectTest, LoadsFromTheFolderOfItsNamespace) {
  EXPECT_EQ(TuningProbe::AssetPath(), "GameLogic/LevelLogic/TuningProbe");
  AddAsset(2.5f);
  ASSERT_NE(TuningProbe::Instance(), nullptr);
  EXPECT_FLOAT_EQ(TuningProbe::Instance()->speed, 2.5f);
  EXPECT_TRUE(TuningProbe::IsInstanced());
  EXPECT_EQ(factoryRuns, 1);
}

TEST_F(SingletonScriptableObjectTest, MissingAssetIsLoggedAtEveryAccessUntilItAppears) {
  EXPECT_FALSE(TuningProbe::IsInstanced());
  EXPECT_EQ(TuningProbe::Instance(), nullptr);
  EXPECT_EQ(TuningProbe::Instance(), nullptr);
  EXPECT_EQ(log.Count("TuningProbe cannot be instanced."), 2);
  AddAsset(3.0f);
  TuningProbe* loaded = TuningProbe::Instance();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(TuningProbe::Instance(), loaded);
  // The two failed accesses ran no factory and the access after the load reuses the object, which
  // leaves a single run.
  EXPECT_EQ(factoryRuns, 1);
  EXPECT_EQ(log.Count("cannot be instanced."), 2);
}

TEST_F(SingletonScriptableObjectTest, AnotherAssetTypeAtThePathIsNotTaken) {
  // The path matches but the type does not, and this counts as a missing asset with the same
  // error.
  t.world().Assets().AddText(TuningProbe::AssetPath(), "not settings");
  EXPECT_EQ(TuningProbe::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "TuningProbe cannot be instanced."));
}

TEST_F(SingletonScriptableObjectTest, AfterQuitAMissingAssetIsNoLongerLoaded) {
  t.world().NotifyQuit();
  // The asset is registered and could be loaded, so the null below is due to the quit notice
  // alone.
  AddAsset(1.0f);
  EXPECT_EQ(TuningProbe::Instance(), nullptr);
  EXPECT_EQ(factoryRuns, 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonScriptableObjectTest, AnAssetLoadedBeforeQuitStaysAvailable) {
  AddAsset(1.0f);
  TuningProbe* loaded = TuningProbe::Instance();
  t.world().NotifyQuit();
  EXPECT_EQ(TuningProbe::Instance(), loaded);
}

}  // namespace
