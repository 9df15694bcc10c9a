#pragma once
// The log of one file's failed writes: a streak of failures is logged once per kind of failure
// (no space, read-only, …), not once per attempt, and its end once. It also remembers the reason
// of the streak for whoever must tell the player.
#include <optional>
#include <set>
#include <string>
#include <system_error>

namespace Engine {

class FileWriteError;

class WriteFailureLog {
 public:
  // what: the thing written, e.g. "Preferences"; consequence: what the program does meanwhile.
  WriteFailureLog(std::string what, std::string consequence);

  void Failed(const FileWriteError& error);
  void Succeeded();

  bool Failing() const { return reason.has_value(); }
  // The system's reason of the current streak ("No space left on device"), if failing.
  const std::optional<std::string>& Reason() const { return reason; }
  // The last error in full (step and file), if failing.
  const std::string& Detail() const { return detail; }

 private:
  std::string what, consequence;
  std::optional<std::string> reason;
  std::string detail;
  std::set<int> kindsLogged;
};

}  // namespace Engine
