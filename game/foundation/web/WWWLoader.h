#pragma once
// WWWLoader: fetches the text behind a web address with an HTTP GET and hands the outcome to a
// callback. One long-lived loader object ("WWWLoader", kept across scene loads) is made on first
// use; several loads may run at once, each in a routine of its own.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/web/WebRequest.h"

namespace Game::Scripts::Tools::WWWLoaderTool {

enum class WWWLoaderResultStatus { Success = 0, Fail = 1 };

struct WWWLoaderResult {
  WWWLoaderResultStatus Status = WWWLoaderResultStatus::Fail;
  std::string Result;  // the body on success; empty on failure
};

class WWWLoader final : public Engine::Component {
 public:
  using Callback = std::function<void(WWWLoaderResult)>;

  // Starts a load and returns at once. breakTime is the time limit, truncated to whole seconds
  // (0 means no limit). Network errors, running out of time and non-2xx answers all reach
  // callback as Fail with an empty Result.
  // maxAnswerBytes: a longer answer is a Fail (see engine/web/WebRequest.h).
  static void Load(std::string link, float breakTime, Callback callback,
                   std::size_t maxAnswerBytes = Engine::WebRequest::DefaultMaxAnswerBytes);
  // breakTime as the request's whole seconds; what does not fit (negative, not a number, beyond
  // an int) becomes 0, no limit.
  static int TimeLimitSeconds(float breakTime);

 private:
  static WWWLoader& Instance();
  Engine::Routine Loading(std::string link, float breakTime, Callback callback, std::size_t maxAnswerBytes);
};

}  // namespace Game::Scripts::Tools::WWWLoaderTool
