#pragma once
// Every endpoint group the local services server offers.
#include <memory>
#include <vector>

#include "platform/server/ServerModule.h"

namespace LocalServices {

std::vector<std::unique_ptr<ServerModule>> MakeServerModules();

}  // namespace LocalServices
