#include "engine/files/WriteDone.h"

namespace Engine {

// Written with fsync (or, for a journal line, write() itself): nothing more to keep.
void DurableWriteDone(const std::filesystem::path&) {}

}  // namespace Engine
