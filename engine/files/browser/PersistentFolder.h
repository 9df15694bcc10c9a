#pragma once
// The player's data folder in the browser: emscripten's in-memory files, mirrored to IndexedDB
// (IDBFS) so that they outlast the page. Every file keeps its name and bytes; the stores write
// there exactly as on the desktop and never see the mirror. Each durable write asks for a sync
// (engine/files/WriteDone.h); syncs run one at a time, and writes that come during one are
// carried by exactly one more. A sync is one IndexedDB transaction, so a page closed or reloaded
// during it finds the previous complete set of files, never a file torn in half. The page's
// going (pagehide, or hidden) also asks for one, for whatever a last frame wrote.
//
// Link with -lidbfs.js.
#include <filesystem>
#include <functional>

namespace Engine {

// Mounts IDBFS on `folder` (made if missing), loads what IndexedDB holds for it, then calls
// `ready` once, from the browser's event loop; the boot waits for it before anything reads the
// folder. Without usable storage (IndexedDB refused, private windows in some browsers) `ready`
// still comes, after one warning: the game then plays from memory for the life of the page.
void MountPersistentFolder(const std::filesystem::path& folder, std::function<void()> ready);

// Pushes the folder's changes out to IndexedDB, coalesced as above; nothing before the mount is
// ready or when storage is not usable.
void SyncPersistentFolder();

}  // namespace Engine
