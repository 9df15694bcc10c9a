#pragma once
// Loads the remote experiment configuration: an HTTP GET of webAddress + "/" + configFileName.
// The address is the setting "experiment_url" (empty by default: no experiment server, so the
// request fails at once). The answer's body lands in RequstResult; nothing in the game reads it
// yet. Failures are quiet: RequstResult stays "" and onComplete still runs — also when the
// server never answers, after the setting "experiment_timeout" seconds (30) of real time.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/web/WebRequest.h"

namespace Kestrova {

class ExperimentNetworkManager : public Engine::Component {
 public:
  static constexpr const char* AddressSetting = "experiment_url";
  static constexpr const char* TimeoutSetting = "experiment_timeout";
  static constexpr double DefaultTimeout = 30;
  static constexpr const char* MaxAnswerBytesSetting = "experiment_max_answer_bytes";
  static constexpr std::size_t DefaultMaxAnswerBytes = 64 << 10;

  std::string webAddress;
  std::string configFileName = "config.txt";
  std::string RequstResult;
  Engine::RoutineHandle LoadingProcess{};

  std::string FullAddress() const { return webAddress + "/" + configFileName; }
  // Stops a request still running (without calling its onComplete) and starts a new one.
  void BeginLoading(std::function<void()> onComplete);

 protected:
  void OnCreate() override;
  void OnDestroy() override;  // a request still running is abandoned

 private:
  Engine::Routine Loading(std::function<void()> onComplete);
  std::shared_ptr<Engine::WebRequest> request;
};

}  // namespace Kestrova
