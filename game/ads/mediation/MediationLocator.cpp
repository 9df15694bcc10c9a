/*
 * Looks up the mediation service through the current world on every call.
 */
#include "game/ads/mediation/MediationLocator.h"

#include "engine/core/World.h"

namespace Kestrova {

IMediationService& MediationLocator::Current() { return Engine::World::Current().Service<MediationLocator>().Get(); }

}  // namespace Kestrova
