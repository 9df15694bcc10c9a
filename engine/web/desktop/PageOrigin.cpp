#include "engine/web/PageOrigin.h"

namespace Engine::Web {

// The desktop game is no page: its services come from its settings.
std::string PageOrigin() { return {}; }

}  // namespace Engine::Web
