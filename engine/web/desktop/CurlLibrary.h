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
  decltype(&::curl_share_init) share_init;
  decltype(&::curl_share_setopt) share_setopt;

  // What every transfer of the process shares: the names looked up (for a minute), so a request
  // right after another to the same host asks no name server. An upload started at quit then goes
  // straight out instead of waiting on a lookup a lost answer can hold up for seconds. Null when
  // it could not be made (transfers then look up their names each).
  CURLSH* share = nullptr;

  // The library, opened and initialised once (any thread); nullptr when it cannot be, with
  // *error saying why (the same text every time).
  static const CurlLibrary* Get(std::string* error = nullptr);
};

}  // namespace Engine::Web
