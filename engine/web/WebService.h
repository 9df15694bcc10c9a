#pragma once
// The world's HTTP client: one libcurl multi handle, polled at the start of every frame.
#include <array>
#include <chrono>
#include <memory>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/web/WebRequest.h"

namespace Engine {

class World;

class WebService {
 public:
  explicit WebService(World& world);
  ~WebService();  // running requests complete as aborted, without callbacks
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  void Start(const std::shared_ptr<WebRequest>& request);
  void Abort(WebRequest& request);
  // Moves transfers on and completes finished requests; the frame hook calls it.
  void Poll();
  // Blocks until a transfer has something to do or the wait ends, for loops that have no other
  // reason to wait between frames (the headless runner, tests). Does not poll.
  void WaitForNetwork(std::chrono::milliseconds longest);
  std::size_t RunningCount() const { return running.size(); }

 private:
  struct Transfer {
    Transfer() = default;
    ~Transfer();  // frees the header list
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    std::shared_ptr<WebRequest> request;
    std::array<char, 256> errorBuffer{};  // CURL_ERROR_SIZE
    void* headers = nullptr;              // curl_slist of a POST's headers
  };
  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* request);
  static void Configure(void* easy, WebRequest& request, Transfer& transfer);
  void Finish(void* easy, int curlCode);
  void Release(void* easy);
  World& world;
  void* multi;
  SubscriptionId hook = 0;
  std::unordered_map<void*, std::unique_ptr<Transfer>> running;
};

}  // namespace Engine
