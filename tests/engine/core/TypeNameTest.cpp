/*
 * Checks that a type's full name joins its namespaces with dots instead of colons, and that its
 * short name drops them.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeName.h"

namespace GameLogic::LevelLogic {
struct LevelLogicSettings {};
}  // namespace GameLogic::LevelLogic

TEST(TypeNameTest, DottedNamespaceAndShortName) {
  EXPECT_EQ(Engine::FullTypeName<GameLogic::LevelLogic::LevelLogicSettings>(),
            "GameLogic.LevelLogic.LevelLogicSettings");
  EXPECT_EQ(Engine::ShortTypeName<GameLogic::LevelLogic::LevelLogicSettings>(), "LevelLogicSettings");
}
