#pragma once
// Values of the preferences store whose stored form is costly to work out (a whole save,
// enciphered): the main thread hands over the input and a function that makes the stored text of
// it, and the store's writer thread calls it and appends the result to the journal, so the frame
// pays for neither. A read before then works the value out on the spot. A value is superseded by
// any later change of its key (or by deleting everything); a superseded value is never written.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class DeferredValue {
 public:
  using Transform = std::function<std::string(const std::string&)>;
  DeferredValue(std::string key, std::string input, Transform transform);

  const std::string& Key() const { return key; }
  // The stored text, worked out once by whichever thread asks first; nothing when the
  // transform threw (what it said is in *error).
  const std::optional<std::string>& Stored(std::string* error = nullptr);

  void Supersede() { superseded.store(true); }
  bool Superseded() const { return superseded.load(); }

 private:
  std::string key, input;
  Transform transform;
  std::once_flag once;
  std::optional<std::string> stored;
  std::string failure;
  std::atomic<bool> superseded{false};
};

using DeferredValuePtr = std::shared_ptr<DeferredValue>;

// What passes between the main thread and the writer: values handed over and not yet taken,
// and the fate of those taken since the main thread last looked.
class DeferredHandover {
 public:
  struct Outcome {
    std::vector<DeferredValuePtr> written, failed;
    bool appended = false;  // a journal line was written
  };

  void Hand(std::vector<DeferredValuePtr> values);
  std::vector<DeferredValuePtr> Take();
  void Report(const std::vector<DeferredValuePtr>& values, bool written, bool appended);
  Outcome TakeOutcome();

 private:
  std::mutex mutex;
  std::vector<DeferredValuePtr> handed;
  Outcome outcome;
};

}  // namespace Engine
