#pragma once
// How far a request's bytes have come, read before any worker takes the connection: the head
// (up to the blank line) and the body its Content-Length declares.
#include <cstddef>
#include <string>

namespace LocalServices {

struct RequestProgress {
  enum class State {
    Incomplete,    // more bytes to come
    Complete,      // the whole request is here (or its body is left to the worker: chunked, large)
    TooLarge,      // the declared body is over the limit: 413 without reading it
    HeadTooLarge,  // no end of the head within the limit: 431
    Continue,      // "Expect: 100-continue" within the limit: answer 100 and drop the header
  };
  State state = State::Incomplete;
  std::size_t headEnd = 0;  // just past the blank line, once it has come
};

inline constexpr std::size_t kMaxRequestHead = 64 * 1024;
// A declared body larger than this is read by the worker, under the same deadline, so that the
// connections waiting here hold little memory each.
inline constexpr std::size_t kMaxBufferedBody = 64 * 1024;

RequestProgress InspectRequest(const std::string& bytes, std::size_t bodyLimit);

// The request without its "Expect:" header line, once 100 Continue has been sent for it.
void DropExpectHeader(std::string& bytes);

}  // namespace LocalServices
