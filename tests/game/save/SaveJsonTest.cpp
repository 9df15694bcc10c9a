/*
 * Pins down the tagged JSON text of a save in both directions. WriteTaggedJson and ReadTaggedJson
 * are checked against a fixed golden text, then against each other with a save full of extreme
 * values. Handwritten texts cover what the reader tolerates (missing, unknown and null sections)
 * and what makes it refuse the whole read with a SaveFormatError. The writer has its own refusal,
 * SaveWriteError, for numbers that JSON cannot hold.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/save/json/SaveJson.h"

namespace {

using namespace CoreScripts::Saves;
using CoreScripts::PlayerData::SaveModels::SaveData;
using TimeManagement::Core::TypeTimer;
using TimeManagement::Core::Saves::TimerObject;
using TimeManagement::Core::Saves::TimersData;

// What a brand-new install writes with its first save (5 diamonds, count 1).
constexpr const char* kDefaultSaveText =
    R"({"$type":"CoreScripts.PlayerData.SaveModels.SaveData, lawnslide","FirstSaveSynchronized":-1.0,)"
    R"("LastSaveSynchronized":-1.0,"SaveCount":1,)"
    R"("ResourcesData":{"$type":"CoreScripts.PlayerData.SaveModels.PlayerDatas.PlayerResourcesData, lawnslide",)"
    R"("NoAds":false,"Diamonds":5,"Money":0.0,)"
    R"("MoneyBox":{"$type":"CoreScripts.PlayerData.SaveModels.MoneyBoxData, lawnslide","Availability":false,)"
    R"("TimeOfWorkingMoneyBox":0.0,"CoinsInMoneyBox":0.0,"X2IsUsed":false}},)"
    R"("ProgressData":{"$type":"CoreScripts.PlayerData.SaveModels.PlayerDatas.PlayerProgressData, lawnslide",)"
    R"("currentLevel":0},)"
    R"("StatisticData":{"$type":"CoreScripts.PlayerData.SaveModels.PlayerDatas.PlayerStatisticData, lawnslide",)"
    R"("IsFirstPlay":false,"Session":0},)"
    R"("TimersData":{"$type":"TimeManagement.Core.Saves.TimersData, lawnslide",)"
    R"("Timers":{"$type":"List<TimeManagement.Core.Saves.TimerObject>, lawnslide","$values":[]},"SaveTime":0.0}})";

// Must stay in step with kDefaultSaveText: the two values set here appear there as "Diamonds":5
// and "SaveCount":1, and the rest of that text comes from the member defaults.
SaveData BrandNewSave() {
  SaveData save;
  save.ResourcesData.Diamonds = 5;
  save.SaveCount = 1;
  return save;
}

// An empty args still makes a list, which is different from the null TimerProperties that FullSave
// sets on one timer.
std::shared_ptr<TimerObject> MakeTimer(double start, double end, std::vector<std::int32_t> args) {
  auto timer = std::make_shared<TimerObject>();
  timer->Initialize(TypeTimer::NewModuleBuilding, start, end,
                    std::make_shared<std::vector<std::int32_t>>(std::move(args)));
  return timer;
}

// A save with every member away from its default.
SaveData FullSave() {
  SaveData save;
  save.FirstSaveSynchronized = 1700000000.25;
  save.LastSaveSynchronized = 1700000123.5;
  // The largest 32-bit unsigned value, 2 to the power 32 minus 1. One more is among the refused
  // texts below.
  save.SaveCount = 4294967295u;
  save.ResourcesData.NoAds = true;
  // The largest 64-bit unsigned value. A double cannot hold it exactly, so it would come back
  // changed if the number passed through one on the way.
  save.ResourcesData.Diamonds = 18446744073709551615ull;
  // 0.1 has no exact binary form, so this checks that the short text "0.1" still reads back as the
  // same double.
  save.ResourcesData.Money = 0.1;
  // The values are given by position, so a change in the order of the fields would shift them.
  save.ResourcesData.MoneyBox = {true, 12.75, 1e-300, true};
  // Written as a subtraction because 2147483648 does not fit in an int, and the minus sign would
  // be applied only after the literal is read.
  save.ProgressData.currentLevel = -2147483647 - 1;
  save.StatisticData = {true, 2147483647};
  auto running = MakeTimer(50, 150, {1, -2, 3});
  auto paused = MakeTimer(10, 20, {});
  // The second argument is the moment of the pause, which the round trip test expects back as
  // PauseTime 15.
  paused->SetPause(true, 15);
  auto done = MakeTimer(1, 2, {});
  // Makes the pointer null so that the writer has to produce "TimerProperties":null.
  done->TimerProperties.reset();
  done->Stop(5);
  // The order matters: the round trip test finds the paused timer at index 1 and the stopped one
  // at index 2.
  save.TimersData.Timers = {running, paused, done};
  save.TimersData.SaveTime = 1e20;
  return save;
}

// Both directions are compared with a fixed text, because a round trip alone would still pass if
// writer and reader changed the format together.
TEST(SaveJson, BrandNewSaveMatchesTheGoldenText) {
  EXPECT_EQ(WriteTaggedJson(BrandNewSave()), kDefaultSaveText);
  EXPECT_EQ(ReadTaggedJson<SaveData>(kDefaultSaveText), BrandNewSave());
}

TEST(SaveJson, EveryMemberSurvivesARoundTrip) {
  SaveData original = FullSave();
  std::string text = WriteTaggedJson(original);
  SaveData back = ReadTaggedJson<SaveData>(text);
  EXPECT_EQ(back, original);
  // Writing the copy again must give the same bytes, so nothing drifts when a save is loaded and
  // stored repeatedly.
  EXPECT_EQ(WriteTaggedJson(back), text);
  // The timer state is restored, not cleared: a paused timer stays paused, a done one done.
  ASSERT_EQ(back.TimersData.Timers.size(), 3u);
  EXPECT_TRUE(back.TimersData.Timers[1]->IsPause());
  EXPECT_EQ(back.TimersData.Timers[1]->PauseTime(), 15.0);
  EXPECT_TRUE(back.TimersData.Timers[2]->IsDone());
  EXPECT_EQ(back.TimersData.Timers[2]->TimerProperties, nullptr);
  EXPECT_NE(text.find(R"("TimerProperties":null)"), std::string::npos);
  EXPECT_NE(text.find(R"("TimerProperties":{"$type":"Int32[], lawnslide","$values":[1,-2,3]})"), std::string::npos);
  // The comma is part of the search, so a longer form such as 0.10000000000000001 would not match.
  EXPECT_NE(text.find(R"("Money":0.1,)"), std::string::npos);
  EXPECT_NE(text.find(R"("SaveTime":1e+20)"), std::string::npos);
}

TEST(SaveJson, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  // "Future" holds an object of its own, so skipping an unknown member has to pass over nested
  // content too. MoneyBox is absent inside a section that is present, so defaults apply at each
  // depth and not just at the root.
  SaveData save = ReadTaggedJson<SaveData>(
      R"({"$type":"CoreScripts.PlayerData.SaveModels.SaveData, lawnslide","SaveCount":3,"Future":{"x":1},)"
      R"("ResourcesData":{"$type":"CoreScripts.PlayerData.SaveModels.PlayerDatas.PlayerResourcesData, lawnslide",)"
      R"("Money":2.5}})");
  EXPECT_EQ(save.SaveCount, 3u);
  EXPECT_EQ(save.FirstSaveSynchronized, -1.0);
  EXPECT_EQ(save.ResourcesData.Money, 2.5);
  EXPECT_EQ(save.ResourcesData.MoneyBox, CoreScripts::PlayerData::SaveModels::MoneyBoxData{});
  EXPECT_TRUE(save.TimersData.Timers.empty());
}

// Null is accepted for a whole section, whereas a null number is refused, as the NullNumber case
// below shows.
TEST(SaveJson, NullSectionsAreReadAsDefaultSections) {
  SaveData save =
      ReadTaggedJson<SaveData>(R"({"$type":"CoreScripts.PlayerData.SaveModels.SaveData, lawnslide","SaveCount":7,)"
                               R"("ResourcesData":null,"ProgressData":null,"StatisticData":null,"TimersData":null})");
  SaveData expected;
  expected.SaveCount = 7;
  EXPECT_EQ(save, expected);
}

// where is a piece of the expected error message: either the reason or the path of the offending
// member, such as ResourcesData.Money.
struct BadText {
  const char* name;
  std::string text;
  const char* where;
};

// members is pasted in as raw JSON after the type tag, without a trailing comma. The two closing
// braces end the resources section and the root.
std::string WithResources(const std::string& members) {
  return R"({"$type":"CoreScripts.PlayerData.SaveModels.SaveData, lawnslide","ResourcesData":{"$type":)"
         R"("CoreScripts.PlayerData.SaveModels.PlayerDatas.PlayerResourcesData, lawnslide",)" +
         members + "}}";
}

class SaveJsonRejects : public ::testing::TestWithParam<BadText> {};

// An exception of another type is not caught here, so googletest reports it as a failure of the
// case.
TEST_P(SaveJsonRejects, TheWholeRead) {
  try {
    (void)ReadTaggedJson<SaveData>(GetParam().text);
    // FAIL records the failure and returns from the test. It throws nothing, so the catch below
    // does not see it.
    FAIL() << "read succeeded";
  } catch (const SaveFormatError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().where), std::string::npos) << e.what();
  }
}

// The cases run from broken syntax through type tags to single members. A correct tag in second
// place is refused, and so is a known tag that belongs to another record. In TimersNotAList a bare
// array stands where the tagged object with "$values" belongs. googletest builds the test names
// from name, so each must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveJsonRejects,
    ::testing::Values(
        BadText{"Malformed", R"({"$type":)", "malformed JSON"}, BadText{"NotAnObject", "[1,2]", "expected an object"},
        BadText{"TypeNotFirst", R"({"SaveCount":1,"$type":"CoreScripts.PlayerData.SaveModels.SaveData, lawnslide"})",
                "\"$type\" must be the first member"},
        BadText{"ArbitraryTypeName", R"({"$type":"System.Diagnostics.Process, System"})", "unknown type tag"},
        BadText{"OtherRecordAtTheRoot", R"({"$type":"TimeManagement.Core.Saves.TimersData, lawnslide","SaveTime":0.0})",
                "where a"},
        BadText{"MoneyAsText", WithResources(R"("Money":"5")"), "ResourcesData.Money"},
        BadText{"NegativeDiamonds", WithResources(R"("Diamonds":-1)"), "ResourcesData.Diamonds"},
        BadText{"FractionalDiamonds", WithResources(R"("Diamonds":5.5)"), "ResourcesData.Diamonds"},
        BadText{"SaveCountBeyond32Bits",
                R"({"$type":"CoreScripts.PlayerData.SaveModels.SaveData, lawnslide","SaveCount":4294967296})",
                "SaveCount: number out of range"},
        BadText{"TimersNotAList",
                R"({"$type":"CoreScripts.PlayerData.SaveModels.SaveData, lawnslide","TimersData":)"
                R"({"$type":"TimeManagement.Core.Saves.TimersData, lawnslide","Timers":[]}})",
                "TimersData.Timers"},
        BadText{"NullNumber",
                R"({"$type":"CoreScripts.PlayerData.SaveModels.SaveData, lawnslide","LastSaveSynchronized":null})",
                "LastSaveSynchronized"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveJson, WriterRefusesNumbersItCouldNotReadBack) {
  SaveData save;
  save.ResourcesData.Money = std::nan("");
  EXPECT_THROW((void)WriteTaggedJson(save), SaveWriteError);
  // Back to a valid number, so that the second exception can come only from SaveTime.
  save.ResourcesData.Money = 0;
  save.TimersData.SaveTime = INFINITY;
  EXPECT_THROW((void)WriteTaggedJson(save), SaveWriteError);
}

}  // namespace
