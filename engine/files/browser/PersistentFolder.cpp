#include "engine/files/browser/PersistentFolder.h"

#include <emscripten.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/files/PersistSchedule.h"
#include "engine/files/WriteDone.h"

// Both report back through the exported functions below. Errors are kept as text on Module so the
// C++ side can log them without passing strings across. (JavaScript: kept from clang-format, which
// would split its operators.)
// clang-format off
EM_JS(void, lawnslide_idbfs_mount, (const char* folder), {
  var path = UTF8ToString(folder);
  var loaded = function(error) {
    Module["lawnslideStorageError"] = error ? String(error.message || error) : "";
    Module["_lawnslide_persistent_folder_loaded"](error ? 0 : 1);
  };
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, loaded);
  } catch (error) {
    loaded(error);
    return;
  }
  var flush = function() { Module["_lawnslide_persistent_folder_flush"](); };
  window.addEventListener("pagehide", flush);
  document.addEventListener("visibilitychange", function() {
    if (document.visibilityState === "hidden") flush();
  });
});

// Starts a sync at the end of this task (after the frame, so that all it wrote goes together), or
// at once when the page is going and no later task may come.
EM_JS(void, lawnslide_idbfs_sync, (int now), {
  var run = function() {
    Module["lawnslideSyncTimer"] = 0;
    Module["_lawnslide_persistent_folder_began"]();
    var ended = function(error) {
      Module["lawnslideStorageError"] = error ? String(error.message || error) : "";
      Module["_lawnslide_persistent_folder_synced"](error ? 0 : 1);
    };
    try {
      FS.syncfs(false, ended);
    } catch (error) {
      setTimeout(function() { ended(error); }, 0);
    }
  };
  if (Module["lawnslideSyncTimer"]) clearTimeout(Module["lawnslideSyncTimer"]);
  if (now) {
    run();
  } else {
    Module["lawnslideSyncTimer"] = setTimeout(run, 0);
  }
});
// clang-format on

namespace Engine {
namespace {

struct Folder {
  std::function<void()> ready;
  PersistSchedule schedule;
  bool usable = false;
  bool warned = false;  // a failing streak is logged once
};

Folder& TheFolder() {
  static Folder folder;
  return folder;
}

std::string StorageError() {
  const char* text = emscripten_run_script_string("String(Module['lawnslideStorageError'] || 'no reason given')");
  return text ? text : "";
}

void Start(PersistSchedule::Next next) {
  Folder& folder = TheFolder();
  if (next == PersistSchedule::Next::Sync) lawnslide_idbfs_sync(0);
  if (next != PersistSchedule::Next::GiveUp || folder.warned) return;
  folder.warned = true;
  Log::Warning("The browser's storage refuses the saved data ({}); the game goes on and tries again at the next save",
               StorageError());
}

}  // namespace

void MountPersistentFolder(const std::filesystem::path& folder, std::function<void()> ready) {
  TheFolder().ready = std::move(ready);
  lawnslide_idbfs_mount(folder.c_str());
}

void SyncPersistentFolder() {
  Folder& folder = TheFolder();
  if (folder.usable) Start(folder.schedule.Request());
}

void DurableWriteDone(const std::filesystem::path& file) {
  Folder& folder = TheFolder();
  if (!folder.usable) return;
  if (!file.empty()) {
    // IDBFS copies a file whose time differs from its stored copy's; a time in milliseconds
    // repeats for two writes in one millisecond, so each write gets one of its own.
    auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::int64_t stamp = folder.schedule.Stamp(now);
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(stamp / 1000);
    times[0].tv_nsec = times[1].tv_nsec = static_cast<long>(stamp % 1000) * 1000000L;
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
  }
  SyncPersistentFolder();
}

}  // namespace Engine

extern "C" {

EMSCRIPTEN_KEEPALIVE void lawnslide_persistent_folder_loaded(int ok) {
  Engine::Folder& folder = Engine::TheFolder();
  // Storage that could not be read is never written: a push would delete what it holds.
  folder.usable = ok != 0;
  if (!ok)
    Engine::Log::Warning("The browser keeps no storage for this page ({}): progress lasts until the page closes",
                         Engine::StorageError());
  if (auto ready = std::exchange(folder.ready, nullptr)) ready();
}

EMSCRIPTEN_KEEPALIVE void lawnslide_persistent_folder_synced(int ok) {
  Engine::Folder& folder = Engine::TheFolder();
  if (ok && folder.warned) {
    folder.warned = false;
    Engine::Log::Info("The browser's storage takes the saved data again");
  }
  Engine::Start(folder.schedule.Ended(ok != 0));
}

// For the browser test: 1 once every change so far is in IndexedDB (no sync waiting or running).
EMSCRIPTEN_KEEPALIVE int lawnslide_persistent_folder_idle() {
  const Engine::PersistSchedule& schedule = Engine::TheFolder().schedule;
  return schedule.Waiting() || schedule.Running() ? 0 : 1;
}

EMSCRIPTEN_KEEPALIVE void lawnslide_persistent_folder_began() { Engine::TheFolder().schedule.Began(); }

// The page is going (or hidden, and perhaps never shown again): a sync waiting for the end of
// the frame starts now. One already running carries what it can; the rest waits for a next visit.
EMSCRIPTEN_KEEPALIVE void lawnslide_persistent_folder_flush() {
  Engine::Folder& folder = Engine::TheFolder();
  if (!folder.usable) return;
  folder.schedule.Request();
  if (folder.schedule.Waiting()) lawnslide_idbfs_sync(1);
}

}  // extern "C"
