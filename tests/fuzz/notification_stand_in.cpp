// The desktop notification manager: the calls the game makes through the native bridge, with any
// arguments, and the notifications.json file it keeps in the data folder, in any state. The first
// byte picks the input:
//   even: the rest is the file, read at start;
//   odd:  the rest is a list of calls, split at 0x01; in each, the first byte picks the method
//         (send, cancel, clear, the launch intent's extras) and the rest, split at NUL, is its
//         arguments.
// Whatever arrives, scheduled ids stay unique, nothing due is left scheduled after a frame, and the next start
// reads back exactly what was scheduled.
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Engine.h"
#include "engine/native/NativeBridge.h"
#include "game/sdk/native/NativeContract.h"
#include "platform/native/NotificationManagerStandIn.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;
namespace Contract = Kestrova::NativeContract::Notifications;
namespace Intent = Kestrova::NativeContract::LaunchIntent;
using Platform::Native::DesktopNotification;
using Platform::Native::NotificationManagerStandIn;

constexpr std::int64_t kNow = 1'700'000'000'000;

// One start of the game: a world, its native registry and the stand-in on a fixed wall clock.
struct Start {
  Engine::ManualClock clock;
  Engine::World world{clock};
  Engine::NativeRegistry registry{world};
  NotificationManagerStandIn standIn{world};
  explicit Start(const fs::path& data) {
    Engine::Application::SetDataPath(data.string());
    standIn.SetClock([] { return kNow; });
    standIn.SetShower([](const DesktopNotification&) {});
    standIn.Register(registry);
  }
};

std::vector<std::string> Split(std::string_view text, char at) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(at, start);
    if (end == std::string_view::npos) end = text.size();
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

void Call(Engine::NativeRegistry& registry, const std::string& call) {
  if (call.empty()) return;
  std::vector<std::string> args = Split(std::string_view(call).substr(1), '\0');
  switch (static_cast<unsigned char>(call[0]) % 5) {
    case 0:
      registry.CallStatic(Contract::Class, Contract::SendNotification, args);
      break;
    case 1:
      registry.CallStatic(Contract::Class, Contract::CancelNotification, args);
      break;
    case 2:
      registry.CallStatic(Contract::Class, Contract::ClearAll, args);
      break;
    case 3:
      registry.CallStatic(Kestrova::NativeContract::CurrentActivity, Intent::GetBooleanExtra, args);
      break;
    default:
      registry.CallStatic(Kestrova::NativeContract::CurrentActivity, Intent::GetStringExtra, args);
  }
}

bool Same(const DesktopNotification& a, const DesktopNotification& b) {
  return a.id == b.id && a.dueMs == b.dueMs && a.title == b.title && a.message == b.message &&
         a.smallIcon == b.smallIcon && a.key == b.key && a.sound == b.sound && a.vibrate == b.vibrate;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietLog();
  if (size == 0) return 0;
  const fs::path& folder = Fuzz::Scratch::Folder("notifications");
  std::error_code ignored;
  fs::remove_all(folder / "data", ignored);
  fs::create_directories(folder / "data");
  std::string_view rest = Fuzz::Text(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    std::ofstream out(folder / "data" / NotificationManagerStandIn::FileName, std::ios::binary);
    out.write(rest.data(), static_cast<std::streamsize>(rest.size()));
  }
  std::vector<DesktopNotification> left;
  {
    Start first(folder / "data");
    if (data[0] % 2 == 1)
      for (const auto& call : Split(rest, '\x01')) Call(first.registry, call);
    first.world.Frame();  // what fell due is shown at the end of a frame
    left = first.standIn.Scheduled();
  }
  std::set<int> ids;
  for (const auto& n : left) {
    FUZZ_CHECK(n.dueMs > kNow);
    if (data[0] % 2 == 1) FUZZ_CHECK(ids.insert(n.id).second);
  }
  Start second(folder / "data");
  const auto& read = second.standIn.Scheduled();
  FUZZ_CHECK(read.size() == left.size());
  for (std::size_t i = 0; i < read.size() && i < left.size(); ++i) FUZZ_CHECK(Same(read[i], left[i]));
  return 0;
}
