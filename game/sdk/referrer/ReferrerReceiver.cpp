#include "game/sdk/referrer/ReferrerReceiver.h"

#include "engine/native/NativeBridge.h"
#include "game/sdk/native/NativeContract.h"

namespace Kestrova::ReferrerReceiver {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

ReferrerReceiver::ReferrerReceiver() {
  namespace Contract = NativeContract::InstallReferrer;
  std::string referrer = Engine::NativeBridge::CallStaticString(Contract::Class, Contract::GetReferrer);
  // No answer at all (no native side) is a missing referrer too.
  if (referrer.empty() || referrer == EmptyReferrer) return;
  typeReferrer = Classify(referrer);
  fullReferrerString = referrer;
}

std::map<std::string, std::string> ReferrerReceiver::SplitString(const std::string& str) {
  std::map<std::string, std::string> pairs;
  for (const std::string& piece : Split(str, '&')) {
    std::vector<std::string> parts = Split(piece, '=');
    if (parts.size() >= 2) pairs.emplace(parts[0], parts[1]);  // emplace keeps the first occurrence
  }
  return pairs;
}

std::string ReferrerReceiver::Classify(const std::string& referrer) {
  if (referrer == EmptyReferrer) return Other;
  auto pairs = SplitString(referrer);
  if (auto medium = pairs.find(UtmMedium); medium != pairs.end() && medium->second == Organic) return Organic;
  if (pairs.contains(TolvBanner)) return Kestrova;
  if (pairs.contains(CampaignId) || pairs.contains(UtmCampaign)) return Сampaign;
  return Other;
}

}  // namespace Kestrova::ReferrerReceiver
