/*
 * Decides from the bytes received so far whether a request can be handed on, must be refused or
 * needs more data. InspectRequest keeps no state: it finds the blank line, looks up the few
 * headers that matter and can be called again on the same, longer buffer. DropExpectHeader uses
 * the same lookup to cut one line out of that buffer.
 */
#include "platform/server/RequestHead.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace LocalServices {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The value of the first header line named `name` (without the blanks around it), and where its
// line starts.
std::optional<std::string_view> Header(std::string_view head, std::string_view name, std::size_t* lineStart = nullptr) {
  // Starting at the first CRLF skips the request line. The head passed in ends with the last
  // header's CRLF, where the size test stops: in "GET / HTTP/1.1\r\nHost: a\r\n" the CRLF at 23
  // plus 2 equals the size, 25.
  for (std::size_t at = head.find("\r\n"); at != std::string_view::npos && at + 2 < head.size();
       at = head.find("\r\n", at + 2)) {
    std::string_view line = head.substr(at + 2);
    line = line.substr(0, line.find("\r\n"));
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !SameLetters(line.substr(0, colon), name)) continue;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    if (lineStart) *lineStart = at + 2;
    return value;
  }
  return std::nullopt;
}

bool Contains(std::string_view text, std::string_view word) {
  return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         }) != text.end();
}

}  // namespace

RequestProgress InspectRequest(const std::string& bytes, std::size_t bodyLimit) {
  using State = RequestProgress::State;
  std::size_t blank = bytes.find("\r\n\r\n");
  if (blank == std::string::npos) return {bytes.size() > kMaxRequestHead ? State::HeadTooLarge : State::Incomplete, 0};
  if (blank > kMaxRequestHead) return {State::HeadTooLarge, 0};
  std::size_t headEnd = blank + 4;
  // Keeps the last header's own CRLF but not the blank line, so each header line ends the same
  // way.
  std::string_view head(bytes.data(), blank + 2);
  if (auto coding = Header(head, "Transfer-Encoding"); coding && Contains(*coding, "chunked"))
    return {State::Complete, headEnd};  // its length is not known ahead: the worker reads and limits it
  std::size_t length = 0;
  if (auto declared = Header(head, "Content-Length")) {
    // The whole value must be digits that fit: "12abc" stops early and an overflowing number sets
    // error.
    auto [end, error] = std::from_chars(declared->data(), declared->data() + declared->size(), length);
    if (error != std::errc() || end != declared->data() + declared->size())
      return {State::Complete, headEnd};  // httplib answers a malformed length itself
  }
  // Tested before Expect, so a client that asks first is refused instead of being told to send an
  // oversized body.
  if (length > bodyLimit) return {State::TooLarge, headEnd};
  if (auto expect = Header(head, "Expect"); expect && Contains(*expect, "100-continue"))
    return {State::Continue, headEnd};
  // The subtraction cannot wrap, as headEnd lies within bytes. With no Content-Length, length is 0
  // and the request is complete at once; with 500 declared and 200 here, it is not.
  if (length > kMaxBufferedBody || bytes.size() - headEnd >= length) return {State::Complete, headEnd};
  return {State::Incomplete, headEnd};
}

void DropExpectHeader(std::string& bytes) {
  std::size_t blank = bytes.find("\r\n\r\n");
  if (blank == std::string::npos) return;
  std::size_t start = 0;
  if (!Header(std::string_view(bytes.data(), blank + 2), "Expect", &start)) return;
  // Removes the line with its CRLF, 22 bytes for "Expect: 100-continue". If it was the last
  // header, the previous line's CRLF now precedes the blank line.
  bytes.erase(start, bytes.find("\r\n", start) + 2 - start);
}

}  // namespace LocalServices
