/*
 * Fills a table with libcurl's functions, looked up by name at run time, so that callers go
 * through its pointers. Get holds its caller at the startup gate first, then passes FindAll to
 * OpenOnce, which reports a failure through the error string.
 */
#include "engine/web/desktop/CurlLibrary.h"

#include "engine/core/LoadedLibrary.h"
#include "engine/core/StartupGate.h"

namespace Engine::Web {
namespace {

void FindAll(LoadedLibrary& from, CurlLibrary& c) {
  from.Find("curl_easy_init", c.easy_init);
  from.Find("curl_easy_setopt", c.easy_setopt);
  from.Find("curl_easy_getinfo", c.easy_getinfo);
  from.Find("curl_easy_cleanup", c.easy_cleanup);
  from.Find("curl_easy_strerror", c.easy_strerror);
  from.Find("curl_multi_init", c.multi_init);
  from.Find("curl_multi_add_handle", c.multi_add_handle);
  from.Find("curl_multi_remove_handle", c.multi_remove_handle);
  from.Find("curl_multi_perform", c.multi_perform);
  from.Find("curl_multi_poll", c.multi_poll);
  from.Find("curl_multi_wakeup", c.multi_wakeup);
  from.Find("curl_multi_info_read", c.multi_info_read);
  from.Find("curl_multi_cleanup", c.multi_cleanup);
  from.Find("curl_slist_append", c.slist_append);
  from.Find("curl_slist_free_all", c.slist_free_all);
  // Kept local, not in the table: it is needed just here, before the other functions are used.
  decltype(&::curl_global_init) globalInit = nullptr;
  from.Find("curl_global_init", globalInit);
  // After a failed lookup globalInit may still be null, so it is called only when every name was
  // found.
  if (!from.Ok()) return;
  if (CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
    from.Fail("did not initialise (code " + std::to_string(code) + ")");
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string* error) {
  StartupGate::WaitUntilReleased();  // at once after the first frame; the loader lock is llvmpipe's before it
  return OpenOnce("libcurl.so.4", FindAll, error);
}

}  // namespace Engine::Web
