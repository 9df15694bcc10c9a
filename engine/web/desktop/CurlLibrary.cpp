#include "engine/web/desktop/CurlLibrary.h"

#include <mutex>

#include "engine/core/LoadedLibrary.h"
#include "engine/core/StartupGate.h"

namespace Engine::Web {
namespace {

// Transfers run on several threads at once: the share is used under a lock per kind of data.
std::mutex& ShareLock(curl_lock_data data) {
  static std::mutex locks[CURL_LOCK_DATA_LAST];
  return locks[data >= 0 && data < CURL_LOCK_DATA_LAST ? data : 0];
}
void LockShare(CURL*, curl_lock_data data, curl_lock_access, void*) { ShareLock(data).lock(); }
void UnlockShare(CURL*, curl_lock_data data, void*) { ShareLock(data).unlock(); }

// Never cleaned up: transfers of ended worlds may still use it while the program exits.
CURLSH* MakeShare(const CurlLibrary& c) {
  CURLSH* share = c.share_init();
  if (!share) return nullptr;
  bool ok = c.share_setopt(share, CURLSHOPT_LOCKFUNC, &LockShare) == CURLSHE_OK &&
            c.share_setopt(share, CURLSHOPT_UNLOCKFUNC, &UnlockShare) == CURLSHE_OK &&
            c.share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS) == CURLSHE_OK;
  return ok ? share : nullptr;  // a half-made share is left alone rather than used
}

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
  from.Find("curl_share_init", c.share_init);
  from.Find("curl_share_setopt", c.share_setopt);
  decltype(&::curl_global_init) globalInit = nullptr;
  from.Find("curl_global_init", globalInit);
  if (!from.Ok()) return;
  if (CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    from.Fail("did not initialise (code " + std::to_string(code) + ")");
    return;
  }
  c.share = MakeShare(c);
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string* error) {
  StartupGate::WaitUntilReleased();  // at once after the first frame; the loader lock is llvmpipe's before it
  return OpenOnce("libcurl.so.4", FindAll, error);
}

}  // namespace Engine::Web
