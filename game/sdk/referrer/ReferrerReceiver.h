#pragma once
// The install referrer and what kind of install it tells of. Creating a ReferrerReceiver asks the
// native install-referrer receiver for the referrer text ("utm_source=google-play&utm_medium=organic")
// and classifies it:
//   "organic"   utm_medium=organic
//   "kestrova"  otherwise, a tolv_banner key (the publisher's own cross-promotion)
//   "сampaign"  otherwise, a campaignId or utm_campaign key (first letter: Cyrillic es, U+0441)
//   "other"     anything else, and a missing referrer
// The text comes from outside the game: it is only split and compared, never decoded or used as
// an address, path or command.
#include <map>
#include <string>

namespace Kestrova::ReferrerReceiver {

class ReferrerReceiver {
 public:
  static constexpr const char* Organic = "organic";
  // The first letter of the name and of the text is the Cyrillic small letter es (U+0441): the
  // value reported to analytics has always been spelt so, and reports are grouped by it.
  static constexpr const char* Сampaign = "\u0441ampaign";
  static constexpr const char* Kestrova = "kestrova";
  static constexpr const char* Other = "other";
  static constexpr const char* UtmMedium = "utm_medium";
  static constexpr const char* UtmCampaign = "utm_campaign";
  static constexpr const char* TolvBanner = "tolv_banner";
  static constexpr const char* CampaignId = "campaignId";
  static constexpr const char* EmptyReferrer = "EMPTY_REFERRER";

  // Reads the referrer from the native side and classifies it.
  ReferrerReceiver();

  const std::string& GetFullReferrerString() const { return fullReferrerString; }
  const std::string& GetTypeReferrer() const { return typeReferrer; }

  // "a=1&b=2" → {a: 1, b: 2}: pieces without '=' are skipped, the first occurrence of a key wins,
  // text after a second '=' is dropped, escapes are not decoded.
  static std::map<std::string, std::string> SplitString(const std::string& str);
  // The type of a referrer text ("other" for "EMPTY_REFERRER").
  static std::string Classify(const std::string& referrer);

 private:
  std::string fullReferrerString = EmptyReferrer;
  std::string typeReferrer = Other;
};

}  // namespace Kestrova::ReferrerReceiver
