/*
 * Keeps a list of timed notifications in memory and in a JSON file, and shows those whose time has
 * come. The native calls and the public getters first go through StartOnce, which loads the file
 * and takes what is already due, so the launch intent is settled before anything is answered or
 * changed. From then on the AfterFrame hook runs ShowDue, and TakeDue moves entries from scheduled
 * to shown. Send, Cancel and TakeDue write the changed list back through Save.
 */
#include "platform/native/NotificationManagerStandIn.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"
#include "engine/json/LimitedJson.h"
#include "engine/native/NativeBridge.h"
#include "game/localisation/Utf8Text.h"
#include "game/sdk/native/NativeContract.h"

namespace Platform::Native {

namespace {

namespace NotificationContract = Kestrova::NativeContract::Notifications;
namespace Intent = Kestrova::NativeContract::LaunchIntent;
using nlohmann::json;

constexpr std::size_t kSendArguments = 11;

std::int64_t SystemNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The entire text must be one number in T's range. As int, "12" gives 12, while "12ms", "+5", " 5"
// and "99999999999" give nothing: from_chars takes neither a plus sign nor leading blanks, and it
// reports overflow.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// now + delay, held at the clock's end instead of wrapping round to a time long past.
std::int64_t DueAfter(std::int64_t now, std::int64_t delay) {
  // A negative delay counts as zero. The limit is tested by subtraction because now + delay could
  // itself overflow; this needs a now that is not negative. With now at 1000, a delay of 500 gives
  // 1500, and the largest 64-bit delay gives the largest 64-bit time.
  delay = std::max<std::int64_t>(delay, 0);
  return delay > std::numeric_limits<std::int64_t>::max() - now ? std::numeric_limits<std::int64_t>::max()
                                                                : now + delay;
}

// Empty without a data folder: the list is then kept in memory only.
std::filesystem::path StorePath() {
  std::string data = Engine::Application::dataPath();
  return data.empty() ? std::filesystem::path() : std::filesystem::path(data) / NotificationManagerStandIn::FileName;
}

json ToJson(const DesktopNotification& n) {
  return {{"id", n.id},   {"due", n.dueMs},   {"title", n.title},    {"message", n.message}, {"smallIcon", n.smallIcon},
          {"key", n.key}, {"sound", n.sound}, {"vibrate", n.vibrate}};
}

// A whole number of T's range; a fraction, or a number past the range (1e30), is no such field.
template <class T>
T WholeNumber(const json& item, const char* key, std::optional<T> fallback = std::nullopt) {
  auto it = item.find(key);
  if (it == item.end() && fallback) return *fallback;
  if (it == item.end() || !it->is_number_integer()) throw std::invalid_argument(key);
  // Unsigned values are compared apart, since one above the signed 64-bit maximum would not
  // survive being read as signed. For an int, 3000000000 is parsed as unsigned, exceeds 2147483647
  // and throws.
  if (it->is_number_unsigned() ? it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                               : it->get<std::int64_t>() < std::numeric_limits<T>::min() ||
                                     it->get<std::int64_t>() > std::numeric_limits<T>::max())
    throw std::invalid_argument(key);
  return it->get<T>();
}

// Id, due time, title and message are required; the other fields have defaults when absent. A
// field of the wrong type, such as a number under "key", rejects the whole entry. Both kinds of
// exception end here, so one bad entry does not stop the loop in Load.
std::optional<DesktopNotification> FromJson(const json& item) {
  try {
    DesktopNotification n;
    n.id = WholeNumber<int>(item, "id");
    n.dueMs = WholeNumber<std::int64_t>(item, "due");
    n.title = item.at("title").get<std::string>();
    n.message = item.at("message").get<std::string>();
    n.smallIcon = WholeNumber<int>(item, "smallIcon", 0);
    n.key = item.value("key", std::string());
    n.sound = item.value("sound", true);
    n.vibrate = item.value("vibrate", false);
    return n;
  } catch (const json::exception&) {
    return std::nullopt;
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

}  // namespace

NotificationManagerStandIn::NotificationManagerStandIn(Engine::World& world)
    : world(world), clock(&SystemNowMs), shower([](const DesktopNotification& n) { ShowDesktopNotification(n); }) {}

NotificationManagerStandIn::~NotificationManagerStandIn() {
  // The hook's lambda holds this, so it must not outlive the object; zero means no hook was added.
  if (hook) world.RemovePhaseHook(Engine::FramePhase::AfterFrame, hook);
}

void NotificationManagerStandIn::Register(Engine::NativeRegistry& registry) {
  registry.RegisterClass(NotificationContract::Class)
      .AddStaticVoid(NotificationContract::SendNotification, [this](const Engine::NativeArgs& args) { Send(args); })
      .AddStaticVoid(NotificationContract::CancelNotification, [this](const Engine::NativeArgs& args) { Cancel(args); })
      .AddStaticVoid(NotificationContract::ClearAll, [this](const Engine::NativeArgs&) {
        // Starting first lets notifications that fell due while the game was closed enter shown
        // before it is emptied; otherwise they would turn up there after the clear.
        StartOnce();
        shown.clear();
      });
  registry.RegisterClass(Kestrova::NativeContract::CurrentActivity)
      .AddStatic(Intent::GetBooleanExtra,
                 [this](const Engine::NativeArgs& args) {
                   StartOnce();
                   bool fallback = args.size() > 1 && Engine::NativeArg::ToBool(args[1]);
                   if (args.empty() || args[0] != Intent::FromNotification) return Engine::NativeArg(fallback).Text();
                   return Engine::NativeArg(launchedFrom.has_value()).Text();
                 })
      .AddStatic(Intent::GetStringExtra, [this](const Engine::NativeArgs& args) {
        StartOnce();
        return args.empty() ? std::string() : Extra(args[0]);
      });
  if (!hook) hook = world.AddPhaseHook(Engine::FramePhase::AfterFrame, [this] { ShowDue(); });
}

const std::vector<DesktopNotification>& NotificationManagerStandIn::Scheduled() {
  StartOnce();
  return scheduled;
}

const std::vector<int>& NotificationManagerStandIn::Shown() {
  StartOnce();
  return shown;
}

// Callers run StartOnce first; before that launchedFrom is still empty and every name gives "".
std::string NotificationManagerStandIn::Extra(const std::string& name) const {
  if (!launchedFrom) return "";
  if (name == Intent::Key) return launchedFrom->key;
  if (name == Intent::NotificationTime) return std::to_string(launchedFrom->dueMs);
  return "";
}

void NotificationManagerStandIn::StartOnce() {
  if (started) return;
  // Set before loading, because TakeDue calls the shower, and a shower that asks for Scheduled or
  // Shown comes back here.
  started = true;
  Load();
  std::vector<DesktopNotification> due = TakeDue();
  // TakeDue returns entries by rising due time, so the last is the latest; on a tie it is the one
  // further down the list.
  if (!due.empty()) launchedFrom = due.back();
}

void NotificationManagerStandIn::ShowDue() {
  StartOnce();
  TakeDue();
}

std::vector<DesktopNotification> NotificationManagerStandIn::TakeDue() {
  // Read once for both passes: with a second reading, an entry could fall due between the copy and
  // the erase and be dropped unshown.
  std::int64_t now = clock();
  std::vector<DesktopNotification> due;
  for (const auto& n : scheduled)
    if (n.dueMs <= now) due.push_back(n);
  if (due.empty()) return due;
  std::erase_if(scheduled, [now](const DesktopNotification& n) { return n.dueMs <= now; });
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.dueMs < b.dueMs; });
  // Saved before showing: once the write succeeds, a run that ends in the loop below does not show
  // the same entries again at the next start, though those not yet reached are skipped too.
  Save();
  for (const auto& n : due) {
    shower(n);
    // An id is listed once, at the place of its latest showing: after 1, 2, 1 the list holds 2, 1.
    std::erase(shown, n.id);
    shown.push_back(n.id);
  }
  return due;
}

void NotificationManagerStandIn::Send(const Engine::NativeArgs& args) {
  StartOnce();
  // The count is checked before each index, so a short call gives empty optionals instead of
  // reading past the end. The early return then also covers the reads up to args[9] below.
  auto id = args.size() == kSendArguments ? ParseNumber<int>(args[0]) : std::nullopt;
  auto delay = args.size() == kSendArguments ? ParseNumber<std::int64_t>(args[1]) : std::nullopt;
  auto icon = args.size() == kSendArguments ? ParseNumber<int>(args[4]) : std::nullopt;
  if (!id || !delay || !icon) {
    Engine::Log::Warning(
        "SendNotification needs {} arguments: id, delay in ms and icon number first; nothing scheduled",
        kSendArguments);
    return;
  }
  DesktopNotification n;
  n.id = *id;
  n.dueMs = DueAfter(clock(), *delay);
  // Bytes that are not UTF-8 would make the whole list unwritable (JSON holds text only), so every
  // later notification would be lost at the next start: they become U+FFFD here.
  n.title = Kestrova::SanitizeUtf8(args[2]);
  n.message = Kestrova::SanitizeUtf8(args[3]);
  n.smallIcon = *icon;
  n.sound = Engine::NativeArg::ToBool(args[7]);
  n.vibrate = Engine::NativeArg::ToBool(args[8]);
  n.key = Kestrova::SanitizeUtf8(args[9]);
  // Erasing first keeps a repeated id from being shown twice: the new entry, with its own due
  // time, takes the old one's place.
  std::erase_if(scheduled, [&n](const DesktopNotification& other) { return other.id == n.id; });
  scheduled.push_back(std::move(n));
  Save();
}

void NotificationManagerStandIn::Cancel(const Engine::NativeArgs& args) {
  StartOnce();
  auto id = args.size() == 1 ? ParseNumber<int>(args[0]) : std::nullopt;
  if (!id) return;
  if (std::erase_if(scheduled, [&id](const DesktopNotification& n) { return n.id == *id; }) > 0) Save();
}

void NotificationManagerStandIn::Load() {
  std::filesystem::path path = StorePath();
  if (path.empty()) return;
  try {
    std::optional<std::string> text = Engine::ReadWholeFile(path);
    if (!text) return;
    json document = Engine::ParseLimitedJson(*text, {.maxBytes = std::size_t{1} << 20});
    for (const auto& item : document.at("scheduled")) {
      if (auto n = FromJson(item))
        scheduled.push_back(std::move(*n));
      else
        Engine::Log::Warning("{}: a scheduled notification without id, due time, title or message was skipped",
                             path.string());
    }
  } catch (const json::exception& error) {
    Engine::Log::Warning("{}: not a notification list ({}); starting with none scheduled", path.string(), error.what());
  } catch (const Engine::FileReadError& error) {
    // Not damage: a list written from memory would replace the one the file holds.
    unreadable = true;
    Engine::Log::Warning("Scheduled notifications could not be read ({}); this run's are kept in memory only",
                         error.what());
  } catch (const std::exception& error) {
    Engine::Log::Warning("Scheduled notifications could not be read: {}", error.what());
  }
}

void NotificationManagerStandIn::Save() const {
  json list = json::array();
  for (const auto& n : scheduled) list.push_back(ToJson(n));
  if (StorePath().empty() || unreadable) return;
  try {
    // A failed write is logged and goes no further: the list in memory still works for this run,
    // and the next Save writes all of it again.
    Engine::WriteFileAtomically(StorePath(), json{{"scheduled", list}}.dump(1));
  } catch (const std::exception& error) {
    Engine::Log::Error("Scheduled notifications could not be saved: {}", error.what());
  }
}

}  // namespace Platform::Native
