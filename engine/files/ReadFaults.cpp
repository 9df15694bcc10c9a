#include "engine/files/ReadFaults.h"

#include <atomic>
#include <mutex>

namespace Engine::ReadFaults {
namespace {
std::atomic<int> fault{0};  // read without the lock on every file read while none is set
std::mutex nameMutex;
std::string faultName;
}  // namespace

void Inject(int errorNumber, std::string fileName) {
  std::lock_guard lock(nameMutex);
  faultName = std::move(fileName);
  fault.store(errorNumber);
}

void Clear() { fault.store(0); }

int For(const std::string& fileName) {
  int error = fault.load();
  if (error == 0) return 0;
  std::lock_guard lock(nameMutex);
  return faultName.empty() || faultName == fileName ? error : 0;
}

}  // namespace Engine::ReadFaults
