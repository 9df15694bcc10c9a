#pragma once
// The player's data folder in the page: mounted persistent where the browser's storage back end
// is built in, else in memory (progress then lasts as long as the page).
#include <filesystem>
#include <functional>

namespace App {

// Calls `ready` once the folder holds what was stored for it.
void MountDataFolder(const std::filesystem::path& folder, std::function<void()> ready);

}  // namespace App
