#pragma once
// libcurl, opened the first time a transfer runs (on its worker thread) instead of by the loader
// before main(): with the thirty-odd libraries it needs it cost every start 10-15 ms, and the
// first web request comes after the first frame anyway.
#include <curl/curl.h>

#include <string>

namespace Engine::Web {

struct CurlLibrary {
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_strerror) easy_strerror;
  decltype(&::curl_multi_init) multi_init;
  decltype(&::curl_multi_add_handle) multi_add_handle;
  decltype(&::curl_multi_remove_handle) multi_remove_handle;
  decltype(&::curl_multi_perform) multi_perform;
  decltype(&::curl_multi_poll) multi_poll;
  decltype(&::curl_multi_wakeup) multi_wakeup;
  decltype(&::curl_multi_info_read) multi_info_read;
  decltype(&::curl_multi_cleanup) multi_cleanup;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;

  // The library, opened and initialised once (any thread); nullptr when it cannot be, with
  // *error saying why (the same text every time).
  static const CurlLibrary* Get(std::string* error = nullptr);
};

}  // namespace Engine::Web
