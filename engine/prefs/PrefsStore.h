#pragma once
// The engine's plain key-value preferences: strings, ints and floats, one JSON file in the data
// folder (Application::dataPath()/prefs.json; memory only while no data path is set). Set* change
// memory; Save() appends the changed entries to a journal beside the file (prefs.json.journal.<n>)
// with one write() and no fsync, so no frame waits for the disk and once Save() returns a killed
// process has lost nothing. A writer thread flushes the journal to the disk and now and then folds
// it into prefs.json (atomically: temp file, fsync, rename); so does the world's end.
// SetStringInBackground leaves the costly making of a value's stored text (a save, enciphered)
// and its journal line to that thread as well: a read before it is done makes the text on the
// spot, and a failed write puts the value back for the next Save() to write in line.
// A write the disk refuses never ends the program: the values stay in memory, the failure is
// logged once per kind and the next Save() writes them again. A file that cannot be opened or read
// is never touched: the run goes on from defaults in memory (ReadFailure()). A torn file is moved
// aside under a time-stamped name (prefs.json.<time>-nn.bad, the newest few kept) and the store
// starts empty; a file or journal with entries it cannot read keeps the others and a copy of the
// whole file goes aside. Both warn.
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/files/AtomicFile.h"
#include "engine/files/BackgroundWriter.h"
#include "engine/files/Journal.h"
#include "engine/files/WriteFailureLog.h"
#include "engine/prefs/DeferredValues.h"

namespace Engine {

class World;

class PrefsStore {
 public:
  explicit PrefsStore(World& world);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  // The stored string is transform(input), made on the writer thread (it must be safe to call
  // there). Until written, Save()'s answer is whether writes have been working; a write refused
  // later shows in WriteFailure() and the next Save() writes the value again.
  void SetStringInBackground(const std::string& key, std::string input, DeferredValue::Transform transform);
  // A value stored under another type reads as the default, as a typed store would.
  std::string GetString(const std::string& key, const std::string& defaultValue = "");
  int GetInt(const std::string& key, int defaultValue = 0);
  float GetFloat(const std::string& key, float defaultValue = 0.0f);
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Whether the changes are written (to the journal); never throws, never waits for the disk.
  // The first write of a store, and every write while writes fail, makes deferred values here.
  bool Save();
  // Save(), then wait until the writer thread has flushed and folded what it was given.
  bool SaveAndWait();
  // Save() with every change made and appended here, then the journal flushed to the disk before
  // it returns (one fdatasync): for the rare change that must outlast a power cut or a kill the
  // moment after it is shown. Does not wait for the writer thread.
  bool SaveDurably();
  bool WaitForWrites();

  std::filesystem::path FilePath() const;
  // The reason writes are failing ("No space left on device"), if they are.
  std::optional<std::string> WriteFailure();
  // Why the file (or a journal) could not be opened or read at start ("Permission denied"), if
  // it could not: the store then holds defaults in memory and writes nothing until the next run.
  std::optional<std::string> ReadFailure();

 private:
  using Value = std::variant<std::string, int, float>;
  void EnsureLoaded();
  void Changed(const std::string& key);
  void Supersede(const std::string& key);
  void MakeDeferredHere();
  void HandDeferred();
  void WriteDeferred();
  void SettleDeferred(const DeferredValuePtr& value, bool writeAgain);
  void AfterAppend();
  std::string ChangeLines() const;
  void Compact();
  void CollectResults();
  void Load(const std::filesystem::path& file);
  void ReadFailed(const FileReadError& e);
  void LoadEntries(const std::filesystem::path& file, const nlohmann::json& doc);
  void LoadJournal(const std::filesystem::path& file);
  void KeepAside(const std::filesystem::path& file, const std::string& why);
  void KeepCopy(const std::filesystem::path& file, const std::string& why);
  World& world;
  WriteFailureLog failures;
  std::map<std::string, Value> values;
  std::filesystem::path loadedFrom;
  bool loaded = false;
  std::optional<std::string> readFailure;
  bool dirty = false;
  std::set<std::string> changed;  // keys set or deleted since the last Save
  bool deletedAll = false;
  std::mutex journalMutex;  // the writer thread appends deferred values too
  std::optional<Journal> journal;
  bool journalWorks = false;                         // the last append worked
  std::map<std::string, DeferredValuePtr> deferred;  // keys whose stored text may not exist yet
  std::vector<DeferredValuePtr> unsent;              // set since the last Save
  DeferredHandover handover;
  bool compactionFailing = false;
  BackgroundWriter writer;  // last: its destructor runs the final write before the rest goes
};

// Static facade on the current world's store.
class PlayerPrefs {
 public:
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetStringInBackground(const std::string& key, std::string input, DeferredValue::Transform transform);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();
  static bool SaveAndWait();
  static bool SaveDurably();
  static bool WaitForWrites();
  static std::optional<std::string> WriteFailure();
  static std::optional<std::string> ReadFailure();
};

}  // namespace Engine
