#pragma once
// lawnslide-server as a child process of the test, on a free port of 127.0.0.1: started by the
// constructor (which waits for its "listening" line), stopped by the destructor, and also when
// the test process dies, so it never outlives the test.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {LAWNSLIDE_SERVER_BINARY, "--port", "0"});
    int out[2];
    if (pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<char*> argv;
      for (auto& a : arguments) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    ReadPort(out[0]);
    // Whatever it prints later is read and dropped, so it never blocks on a full pipe.
    drain = std::thread([fd = out[0]] {
      char buffer[4096];
      while (read(fd, buffer, sizeof buffer) > 0) {
      }
      close(fd);
    });
  }
  ~ServerProcess() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    if (drain.joinable()) drain.join();
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return port; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

 private:
  // "lawnslide-server listening on http://127.0.0.1:PORT (...)"
  void ReadPort(int fd) {
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    auto colon = line.rfind(':', line.find(" ("));
    if (colon != std::string::npos) port = std::atoi(line.c_str() + colon + 1);
  }

  pid_t pid = -1;
  int port = 0;
  std::thread drain;
};

}  // namespace Testing
