#pragma once
// The ad layer's content: the house-ad templates the desktop mediation stand-in shows.
namespace Engine {
class ResourceStore;
}

namespace Content::Ads {

void InstallAdsContent(Engine::ResourceStore& store);

}  // namespace Content::Ads
