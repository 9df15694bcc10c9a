/*
 * Keeps one process-wide error number in an atomic, so any thread may ask for it.
 */
#include "engine/files/WriteFaults.h"

#include <atomic>

namespace Engine::WriteFaults {
namespace {
std::atomic<int> fault{0};
}

void Inject(int errorNumber) { fault.store(errorNumber); }
void Clear() { fault.store(0); }
int Active() { return fault.load(); }

}  // namespace Engine::WriteFaults
