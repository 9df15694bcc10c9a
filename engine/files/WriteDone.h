#pragma once
// The one place the engine's file writers report a durable change as complete (a whole file
// written, a journal appended to, journal files removed), so that every store gets the same
// promise without knowing where it runs. The desktop has nothing more to do: the change is on the
// disk already. The browser's files live in memory and reach IndexedDB only through a sync, so
// there this stamps the file's time and asks for one (browser/PersistentFolder.h).
#include <filesystem>

namespace Engine {

// `file`: the file written or appended to; empty when files were only removed.
void DurableWriteDone(const std::filesystem::path& file);

}  // namespace Engine
