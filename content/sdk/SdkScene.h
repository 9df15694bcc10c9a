#pragma once
// The SDK scene, first in the build: the persistent SDK object ("KestrovaPlugin" with the native
// bridge and the facade). It restores the privacy choices, asks for consent on a first start, and
// loads the next scene (the boot scene) when the consent step is over. Beside it the persistent
// "MopubReceiver", which fetches the placement prices at once.
namespace Content::Sdk {

inline constexpr const char* kSceneName = "Sdk";

void BuildSdkScene();

}  // namespace Content::Sdk
