#pragma once
// Inspector markers: read only by a scene editor, they do nothing while the game runs. Content
// may keep them beside a field's value to say how an editor would show it.
#include <string>

namespace Kestrova::Helpers::Attributes {

struct RangeMinMaxAttribute {
  RangeMinMaxAttribute(float min, float max) : min(min), max(max) {}
  const float min;
  const float max;
};

struct ReadOnlyAttribute {
  explicit ReadOnlyAttribute(std::string conditionBoolField = "", bool conditionBoolNegate = false,
                             std::string conditionIntField = "", int conditionIntValue = 0, bool hide = false)
      : conditionBoolField(std::move(conditionBoolField)),
        conditionBoolNegate(conditionBoolNegate),
        conditionIntField(std::move(conditionIntField)),
        conditionIntValue(conditionIntValue),
        hide(hide) {}
  std::string conditionBoolField;
  bool conditionBoolNegate;
  std::string conditionIntField;
  int conditionIntValue;
  bool hide;
};

struct SceneAttribute {};
struct TagAttribute {};

}  // namespace Kestrova::Helpers::Attributes

namespace Utilities::Attributes {

struct SceneSelectorAttribute {};
struct TagSelectorAttribute {
  bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Utilities::Attributes
