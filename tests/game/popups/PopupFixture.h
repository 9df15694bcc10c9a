/*
 * Sets up what the popup tests share: test popup classes, a builder for their object trees, and a
 * fixture that fills the asset store and starts the popup system. The constructor registers the
 * system's template, one template per popup class and the list that maps class names to template
 * names, and only then calls the two Init functions, which depend on them. The helper methods step
 * the world until a popup reaches a given state, or give up after a number of frames.
 */
#pragma once
// A world with the popup system started over a small registry of test popups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game/popups/Animation/FallingAnimationBehaviourPopup.h"
#include "game/popups/Animation/ScalingAnimationBehaviourPopup.h"
#include "game/popups/BackPressHandler.h"
#include "game/popups/BasePopup.h"
#include "game/popups/Helpers/ListOfPopupsAtTheResources.h"
#include "game/popups/Helpers/PopupTemplate.h"
#include "game/popups/PopupController/PopupController.h"
#include "game/popups/PopupSystem.h"
#include "tests/support/TestWorld.h"

namespace PopupTests {

using namespace PopupSystemAsset::Core::Scripts;
using Helpers::PopupLocation;
using Helpers::PopupTemplate;
using ::testing::ElementsAre;

// Counts its hooks.
class SmallPopup : public BasePopup {
 public:
  // Public so that tests can read them directly. The back key and CloseAll also end in OnPressNo,
  // so no counts those closes as well.
  int initializing = 0, yes = 0, no = 0, disposing = 0;

 protected:
  void Initializing() override { ++initializing; }
  void OnPressYes() override { ++yes; }
  void OnPressNo() override { ++no; }
  void Disposing() override { ++disposing; }
};

// These subclasses add nothing but a type of their own: popups are looked up by exact class, so
// each one can be open beside the others.
class OtherPopup : public SmallPopup {};
class DerivedPopup : public SmallPopup {};
class AnimatedPopup : public SmallPopup {};
class MissingPopup : public SmallPopup {};  // listed nowhere

// A full-screen popup root with a 400 × 300 window panel in the middle.
template <class T>
Engine::GameObject* BuildPopup(Engine::GameObject* parent, bool fallAndScale = false) {
  using namespace Engine::UI;
  Engine::GameObject* root = Engine::GameObject::Create(Engine::ShortTypeName<T>(), parent);
  // Stretched over its parent, so the root has the full screen height that the falling distance is
  // measured from.
  root->AddComponent<RectTransform>()->Stretch();
  auto* popup = root->AddComponent<T>();
  if (fallAndScale) {
    root->AddComponent<Animation::FallingAnimationBehaviourPopup>();
    root->AddComponent<Animation::ScalingAnimationBehaviourPopup>();
  }
  Engine::GameObject* window = Engine::GameObject::Create("Window", root);
  auto* rect = window->AddComponent<RectTransform>();
  rect->sizeDelta = {400, 300};
  window->AddComponent<Image>();
  // The animation tests read position and scale from this rectangle, so it must be the window and
  // not the root.
  popup->windowRectTransform = rect;
  return root;
}

class PopupFixture : public ::testing::Test {
 protected:
  // Registry entries: name, class name, priority.
  explicit PopupFixture(std::vector<PopupLocation> entries = DefaultEntries()) {
    Engine::Log::SetConsoleEnabled(false);
    auto& store = t.world().Assets();
    // Has to be in the store before PopupSystem::Init runs; without this template no controller is
    // created and Instance() stays null.
    store.AddTemplate(PopupSystem::TemplateName, [](Engine::GameObject* parent) {
      Engine::GameObject* root = Engine::GameObject::Create("PopupSystem", parent);
      root->AddComponent<Engine::UI::RectTransform>();
      root->AddComponent<Engine::UI::Canvas>();
      auto* controller = root->AddComponent<PopupController::PopupController>();
      Engine::GameObject* popups = Engine::GameObject::Create("Popups", root);
      auto* rect = popups->AddComponent<Engine::UI::RectTransform>();
      rect->Stretch();
      // Opened popups become children of this object.
      controller->popupsParent = rect;
      return root;
    });
    AddPopupTemplate<SmallPopup>("SmallPopupTemplate");
    AddPopupTemplate<OtherPopup>("OtherPopupTemplate");
    AddPopupTemplate<DerivedPopup>("DerivedPopupTemplate");
    AddPopupTemplate<AnimatedPopup>("AnimatedPopupTemplate", true);
    // The entries are captured by copy because the constructor's parameter is gone by the time a
    // later load may call this factory.
    store.AddAsset(Helpers::ListOfPopupsAtTheResources::ResourceName, [entries] {
      auto list = std::make_unique<Helpers::ListOfPopupsAtTheResources>();
      list->popups = entries;
      return list;
    });
    BackPressHandler::Init();
    PopupSystem::Init();
  }

  static std::vector<PopupLocation> DefaultEntries() {
    // Priority -1 keeps a template out of the timed preloading, so it is loaded when its popup is
    // first opened and tests do not depend on preload timing.
    return {{Engine::FullTypeName<SmallPopup>(), "SmallPopupTemplate", -1},
            {Engine::FullTypeName<OtherPopup>(), "OtherPopupTemplate", -1},
            {Engine::FullTypeName<DerivedPopup>(), "DerivedPopupTemplate", -1},
            {Engine::FullTypeName<AnimatedPopup>(), "AnimatedPopupTemplate", -1}};
  }

  template <class T>
  void AddPopupTemplate(const std::string& name, bool fallAndScale = false) {
    // The flag is copied into both lambdas, since they run long after this call has returned.
    t.world().Assets().AddAsset(name, [fallAndScale] {
      return PopupTemplate::Make<T>(
          [fallAndScale](Engine::GameObject* parent) { return BuildPopup<T>(parent, fallAndScale); });
    });
  }

  PopupController::PopupController& Controller() {
    // The cast result is dereferenced unchecked, so this may be called only while PopupSystem has
    // an instance, which the constructor sets up.
    return *dynamic_cast<PopupController::PopupController*>(PopupSystem::Instance());
  }
  Managers::LonelyPopupsManager::ILonelyPopupsManager& Queue() { return *Controller().GetLonelyPopupsManager(); }
  int Count() { return Controller().GetAmountActivePopups(); }

  // Steps until the popup has reported itself opened (true) or maxFrames ran.
  bool StepUntilOpened(BasePopup* popup, int maxFrames = 60) {
    // OpenedEvent fires once, so for a popup that has already opened a new listener would wait in
    // vain until maxFrames ran out.
    if (popup->IsAvailableForBackPressing()) return true;
    // Shared with the listener, which stays on the popup when the frames run out before it opens.
    auto opened = std::make_shared<bool>(false);
    popup->OpenedEvent.Add([opened] { *opened = true; });
    return t.StepUntil([&] { return *opened; }, maxFrames);
  }
  // Steps until the popup's object is gone (true) or maxFrames ran.
  bool StepUntilDestroyed(BasePopup* popup, int maxFrames = 60) {
    // A Ref notices the destruction of the object, which the raw pointer cannot show.
    Engine::Ref<BasePopup> ref(popup);
    return t.StepUntil([&] { return !ref; }, maxFrames);
  }
  // The key is down for exactly one frame. The release gets no step here, so step the world before
  // pressing again.
  void PressBack() {
    t.world().Service<Engine::Input>().PushKey(Engine::kBackKey, true);
    t.Step();
    t.world().Service<Engine::Input>().PushKey(Engine::kBackKey, false);
  }

  // Owns the popups, so pointers to them are valid at most until the test ends. As a member it is
  // ready before the constructor's body fills its asset store.
  Testing::TestWorld t;
};

}  // namespace PopupTests
