/*
 * Fills one world's NativeRegistry with the handlers that answer the game's native calls.
 * InstallNativeStandIns fetches the registry, has three world services add their own handlers to
 * it, then registers two stateless classes as plain lambdas and passes the world to the mediation
 * installer. The handlers run later, when the game calls a registered name.
 */
#include "platform/native/NativeStandIns.h"

#include <unistd.h>

#include "engine/core/World.h"
#include "engine/native/NativeBridge.h"
#include "game/foundation/settings/Settings.h"
#include "game/sdk/native/NativeContract.h"
#include "platform/mediation/MediationStandIn.h"
#include "platform/native/ConsentDialogStandIn.h"
#include "platform/native/NotificationManagerStandIn.h"
#include "platform/native/PublisherSdkStandIn.h"

namespace Platform {

namespace {

namespace Contract = Kestrova::NativeContract;

void InstallReferrerReceiver(Engine::World& world, Engine::NativeRegistry& registry) {
  registry.RegisterClass(Contract::InstallReferrer::Class)
      .AddStatic(Contract::InstallReferrer::GetReferrer, [&world](const Engine::NativeArgs&) {
        // Read at each call through the captured world, so a changed setting counts at once; the
        // world must outlive this handler.
        std::string referrer = world.Service<Utilities::SettingsStore>().GetString(InstallReferrerSetting, "");
        return referrer.empty() ? std::string(OrganicReferrer) : referrer;
      });
}

void InstallRootCheck(Engine::NativeRegistry& registry) {
  registry.RegisterClass(Contract::RootCheck::Class)
      .AddStatic(Contract::RootCheck::IsDeviceRooted,
                 [](const Engine::NativeArgs&) { return Engine::NativeArg(geteuid() == 0).Text(); });
}

}  // namespace

void InstallNativeStandIns(Engine::World& world) {
  auto& registry = world.Service<Engine::NativeRegistry>();
  world.Service<Native::PublisherSdkStandIn>().Register(registry);
  world.Service<Native::ConsentDialogStandIn>().Register(registry);
  world.Service<Native::NotificationManagerStandIn>().Register(registry);
  InstallReferrerReceiver(world, registry);
  InstallRootCheck(registry);
  Mediation::InstallMediationStandIn(world);
}

}  // namespace Platform
