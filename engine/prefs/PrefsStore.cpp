#include "engine/prefs/PrefsStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/KeptCopies.h"
#include "engine/json/LimitedJson.h"
#include "engine/prefs/PrefsJournal.h"

namespace Engine {

namespace {

constexpr std::size_t kKeptCopies = 5;
// A save of a few KB every 3 s: the journal is folded into the file every few minutes of play.
constexpr std::size_t kLinesPerJournal = 64;

}  // namespace

PrefsStore::PrefsStore(World& world)
    : world(world), failures("Preferences", "the game goes on from memory and tries again at the next save") {}

PrefsStore::~PrefsStore() {
  if (readFailure) {
    if (dirty || !unsent.empty())
      Log::Error(
          "Quitting with the preferences file unreadable ({}): this run's changes are not written, and the file "
          "is left as it was",
          *readFailure);
    return;
  }
  // Deferred values are written first, or come back to be written here.
  Save();
  writer.Drain();
  CollectResults();
  if (dirty && !Save())
    Log::Error("Quitting while saves fail ({}): what changed since the last good save is lost", failures.Detail());
  // Leave one whole file behind; the writer's destructor waits for it.
  if (journal && !failures.Failing()) Compact();
}

std::filesystem::path PrefsStore::FilePath() const {
  const std::string& dir = world.App().dataPath;
  return dir.empty() ? std::filesystem::path{} : std::filesystem::path(dir) / "prefs.json";
}

void PrefsStore::EnsureLoaded() {
  std::filesystem::path file = FilePath();
  if (loaded && file == loadedFrom) return;
  // The data path was set (or changed) after first use: start from that folder's file.
  writer.Drain();  // nothing in flight still writes to the old journal
  handover.TakeOutcome();
  deferred.clear();
  unsent.clear();
  journalWorks = false;
  values.clear();
  changed.clear();
  deletedAll = false;
  loaded = true;
  loadedFrom = file;
  dirty = false;
  journal.reset();
  readFailure.reset();
  if (file.empty()) return;
  try {
    Load(file);
    LoadJournal(file);
  } catch (const FileReadError& e) {
    ReadFailed(e);
    return;
  }
  journal.emplace(file);
  if (!Journal::Files(file).empty()) Compact();  // what earlier runs left in journals
}

// A file that cannot be opened or read is not damaged: it may hold all of the player's progress.
// Nothing is written for the rest of the run (a journal or a fold would bury it under defaults);
// the next start reads it again.
void PrefsStore::ReadFailed(const FileReadError& e) {
  values.clear();
  readFailure = e.Reason();
  Log::Error(
      "Preferences cannot be read ({}); the game goes on from defaults in memory, writes nothing and leaves "
      "the file as it is",
      e.what());
}

void PrefsStore::Load(const std::filesystem::path& file) {
  std::optional<std::string> text = ReadWholeFile(file);
  if (!text) return;
  nlohmann::json doc = ParseLimitedJsonOrDiscarded(*text, {.maxBytes = std::size_t{16} << 20});
  if (doc.is_discarded() || !doc.is_object()) {
    KeepAside(file, "not a JSON object");
    return;
  }
  LoadEntries(file, doc);
}

void PrefsStore::LoadEntries(const std::filesystem::path& file, const nlohmann::json& doc) {
  std::string unreadable;
  std::size_t count = 0;
  for (auto& [key, entry] : doc.items()) {
    if (auto value = PrefsJournal::ReadEntry(entry)) {
      values[key] = std::move(*value);
      continue;
    }
    // Key names only: the values may be anything.
    if (++count <= 3) unreadable += (unreadable.empty() ? "\"" : ", \"") + key + "\"";
  }
  if (count == 0) return;
  if (count > 3) unreadable += fmt::format(" and {} more", count - 3);
  KeepCopy(file,
           fmt::format("{} entr{} of a kind the store does not keep: {}", count, count == 1 ? "y" : "ies", unreadable));
}

void PrefsStore::LoadJournal(const std::filesystem::path& file) {
  for (const Journal::File& part : Journal::Files(file)) {
    bool torn = false;
    std::size_t unreadable = 0;
    for (const std::string& line : Journal::Lines(part.path, &torn))
      if (!PrefsJournal::Apply(line, values)) ++unreadable;
    // A line cut short by the end of a run was never reported as written.
    if (torn)
      Log::Info("Preferences journal {}: the last change of an interrupted run is left out", part.path.string());
    if (unreadable) KeepCopy(part.path, fmt::format("{} change(s) it cannot read", unreadable));
  }
}

void PrefsStore::KeepAside(const std::filesystem::path& file, const std::string& why) {
  std::string error;
  auto aside = Engine::KeepAside({file, ".bad", kKeptCopies}, false, &error);
  Log::Warning("Preferences file {} is unreadable ({}); {} and starting empty", file.string(), why,
               aside ? "kept as " + aside->string() : "it cannot be moved aside (" + error + ")");
}

void PrefsStore::KeepCopy(const std::filesystem::path& file, const std::string& why) {
  std::string error;
  auto aside = Engine::KeepAside({file, ".bad", kKeptCopies}, true, &error);
  Log::Warning("Preferences file {} has {}; they are left out, the rest is read, and {}", file.string(), why,
               aside ? "a copy of the file is kept as " + aside->string() : "no copy could be kept (" + error + ")");
}

void PrefsStore::Changed(const std::string& key) {
  changed.insert(key);
  dirty = true;
}

std::string PrefsStore::ChangeLines() const {
  std::string lines = deletedAll ? PrefsJournal::DeleteAllLine() : "";
  for (const std::string& key : changed) {
    auto it = values.find(key);
    lines += it == values.end() ? PrefsJournal::DeleteLine(key) : PrefsJournal::SetLine(key, it->second);
  }
  return lines;
}

bool PrefsStore::Save() {
  EnsureLoaded();
  CollectResults();
  if (!journal) {
    unsent.clear();  // nothing to write: a deferred value is made when it is read
    return !readFailure;
  }
  if (!dirty) return !failures.Failing();
  // Whether the disk takes writes is only known from a write: until then, and while it refuses
  // them, everything is written here so the answer is this write's own.
  if (!journalWorks) MakeDeferredHere();
  if (std::string lines = ChangeLines(); !lines.empty()) {
    try {
      std::lock_guard lock(journalMutex);
      journal->Append(lines);
    } catch (const FileWriteError& e) {
      failures.Failed(e);  // the changes stay marked: the next Save writes them again
      journalWorks = false;
      return false;
    }
    failures.Succeeded();
    journalWorks = true;
  }
  changed.clear();
  deletedAll = false;
  dirty = false;
  HandDeferred();
  AfterAppend();
  return true;
}

void PrefsStore::AfterAppend() {
  std::unique_lock lock(journalMutex);
  if (journal->SyncDue()) writer.Submit("sync", [path = journal->CurrentPath()] { Journal::Sync(path); });
  bool full = journal->LinesInCurrent() >= kLinesPerJournal;
  lock.unlock();
  if (full) Compact();
}

void PrefsStore::MakeDeferredHere() {
  for (const DeferredValuePtr& value : std::exchange(unsent, {})) SettleDeferred(value, true);
}

void PrefsStore::HandDeferred() {
  if (unsent.empty()) return;
  handover.Hand(std::exchange(unsent, {}));
  writer.Submit("deferred", [this] { WriteDeferred(); });
}

// On the writer thread. The value is made outside the lock, so a Save() on the main thread
// meanwhile waits for no cipher; a value superseded before its line is written is left out.
void PrefsStore::WriteDeferred() {
  std::vector<DeferredValuePtr> taken = handover.Take();
  for (const DeferredValuePtr& value : taken)
    if (!value->Superseded()) value->Stored();
  std::filesystem::path syncPath;
  {
    std::lock_guard lock(journalMutex);
    std::string lines;
    for (const DeferredValuePtr& value : taken)
      if (!value->Superseded() && value->Stored()) lines += PrefsJournal::SetLine(value->Key(), *value->Stored());
    if (!lines.empty()) {
      try {
        journal->Append(lines);
      } catch (const FileWriteError&) {
        handover.Report(taken, false, false);
        throw;
      }
    }
    handover.Report(taken, true, !lines.empty());
    if (!lines.empty() && journal->SyncDue()) syncPath = journal->CurrentPath();
  }
  if (!syncPath.empty()) Journal::Sync(syncPath);
}

// On the main thread, once the writer is done with a value (or without it): the store holds the
// stored text as any other value, and writes it again at the next Save when asked.
void PrefsStore::SettleDeferred(const DeferredValuePtr& value, bool writeAgain) {
  auto it = deferred.find(value->Key());
  if (it == deferred.end() || it->second != value) return;  // superseded meanwhile
  deferred.erase(it);
  std::string error;
  if (const std::optional<std::string>& stored = value->Stored(&error)) {
    values[value->Key()] = *stored;
    if (writeAgain) Changed(value->Key());
    return;
  }
  Log::Error("Preferences value \"{}\" cannot be stored ({}); it is left out", value->Key(), error);
  if (values.erase(value->Key()) > 0 || writeAgain) Changed(value->Key());
}

void PrefsStore::Supersede(const std::string& key) {
  auto it = deferred.find(key);
  if (it == deferred.end()) return;
  it->second->Supersede();
  std::erase(unsent, it->second);
  deferred.erase(it);
  Changed(key);  // its line, or the line that deletes it, must follow the deferred one
}

void PrefsStore::Compact() {
  std::uint64_t before = 0;
  {
    std::lock_guard lock(journalMutex);
    before = journal->Rotate();
  }
  writer.Submit("compact", [file = loadedFrom, before] { Journal::Compact(file, before, &PrefsJournal::Fold); });
}

void PrefsStore::CollectResults() {
  DeferredHandover::Outcome outcome = handover.TakeOutcome();
  for (auto& [name, result] : writer.TakeResults()) {
    if (name == "deferred" && !result.ok) {
      failures.Failed(*result.error);
      journalWorks = false;
    } else if (name == "deferred" && outcome.appended) {
      failures.Succeeded();
      journalWorks = true;
    }
    if (name != "compact") continue;  // a failed flush of the journal leaves it in the page cache
    if (!result.ok && !compactionFailing)
      Log::Warning("Preferences journal not folded into the file ({}); the journal keeps every change",
                   result.error->what());
    compactionFailing = !result.ok;
  }
  for (const DeferredValuePtr& value : outcome.written) SettleDeferred(value, false);
  for (const DeferredValuePtr& value : outcome.failed) SettleDeferred(value, true);
}

bool PrefsStore::SaveDurably() {
  EnsureLoaded();
  MakeDeferredHere();  // nothing of this save waits for the writer thread
  if (!Save()) return false;
  if (!journal) return true;
  std::filesystem::path path;
  {
    std::lock_guard lock(journalMutex);
    path = journal->CurrentPath();
  }
  if (path.empty() || Journal::Sync(path)) return true;
  Log::Warning(
      "Preferences journal {} could not be flushed to the disk; the change is written but a power cut may "
      "lose it",
      path.string());
  return true;
}

bool PrefsStore::SaveAndWait() {
  Save();
  return WaitForWrites();
}

bool PrefsStore::WaitForWrites() {
  writer.Drain();
  CollectResults();
  return !failures.Failing();
}

std::optional<std::string> PrefsStore::ReadFailure() {
  EnsureLoaded();
  return readFailure;
}

std::optional<std::string> PrefsStore::WriteFailure() {
  CollectResults();
  return failures.Reason();
}

void PrefsStore::SetStringInBackground(const std::string& key, std::string input, DeferredValue::Transform transform) {
  EnsureLoaded();
  Supersede(key);
  values.erase(key);
  changed.erase(key);  // the deferred line is the key's last
  auto value = std::make_shared<DeferredValue>(key, std::move(input), std::move(transform));
  deferred[key] = value;
  unsent.push_back(std::move(value));
  dirty = true;
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
  EnsureLoaded();
  Supersede(key);
  values[key] = value;
  Changed(key);
}
void PrefsStore::SetInt(const std::string& key, int value) {
  EnsureLoaded();
  Supersede(key);
  values[key] = value;
  Changed(key);
}
void PrefsStore::SetFloat(const std::string& key, float value) {
  EnsureLoaded();
  Supersede(key);
  values[key] = value;
  Changed(key);
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) {
  EnsureLoaded();
  if (auto later = deferred.find(key); later != deferred.end()) return later->second->Stored().value_or(defaultValue);
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  auto* s = std::get_if<std::string>(&it->second);
  return s ? *s : defaultValue;
}
int PrefsStore::GetInt(const std::string& key, int defaultValue) {
  EnsureLoaded();
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  auto* i = std::get_if<int>(&it->second);
  return i ? *i : defaultValue;
}
float PrefsStore::GetFloat(const std::string& key, float defaultValue) {
  EnsureLoaded();
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  auto* f = std::get_if<float>(&it->second);
  return f ? *f : defaultValue;
}
bool PrefsStore::HasKey(const std::string& key) {
  EnsureLoaded();
  return values.contains(key) || deferred.contains(key);
}
void PrefsStore::DeleteKey(const std::string& key) {
  EnsureLoaded();
  Supersede(key);
  if (values.erase(key) > 0) Changed(key);
}
void PrefsStore::DeleteAll() {
  EnsureLoaded();
  for (auto& [key, value] : deferred) value->Supersede();
  deferred.clear();
  unsent.clear();
  values.clear();
  changed.clear();
  deletedAll = true;
  dirty = true;
}

namespace {
PrefsStore& Store() { return World::Current().Service<PrefsStore>(); }
}  // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetStringInBackground(const std::string& key, std::string input, DeferredValue::Transform transform) {
  Store().SetStringInBackground(key, std::move(input), std::move(transform));
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }
bool PlayerPrefs::SaveAndWait() { return Store().SaveAndWait(); }
bool PlayerPrefs::SaveDurably() { return Store().SaveDurably(); }
bool PlayerPrefs::WaitForWrites() { return Store().WaitForWrites(); }
std::optional<std::string> PlayerPrefs::WriteFailure() { return Store().WriteFailure(); }
std::optional<std::string> PlayerPrefs::ReadFailure() { return Store().ReadFailure(); }

}  // namespace Engine
