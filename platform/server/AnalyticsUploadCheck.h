#pragma once
// The analytics HTTP API's checks of one upload body, answered the way the real service answers:
//   200 {"code":200,"events_ingested":N,"payload_size_bytes":B,"server_upload_time":T}
//   400 {"code":400,"error":"Invalid JSON request body"}
//   400 {"code":400,"error":"Request missing required field","missing_field":"api_key"}
//   400 {"code":400,"error":"Invalid API key: <the key given>"}
//   400 {"code":400,"error":"Invalid field values on some events",
//        "events_with_invalid_fields":{"time":[3]},"events_with_missing_fields":{"event_type":[5]},
//        "events_with_invalid_id_lengths":{"device_id":[1]}}        (indices into "events")
//   413 {"code":413,"error":"Payload too large"}
// A 400 takes none of the batch's events. The batch may carry "options": {"min_id_length": N}, the
// shortest user_id / device_id taken (MinIdLength when absent).
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace LocalServices {

struct AnalyticsUploadCheck {
  static constexpr std::size_t MaxEventsPerRequest = 2000;
  static constexpr std::size_t MinIdLength = 5;

  int status = 200;
  nlohmann::ordered_json answer;  // the body to send back unless status is 200
  nlohmann::ordered_json events;  // the batch's events, when status is 200

  // apiKey: the key the project was given; an empty one matches nothing.
  static AnalyticsUploadCheck Check(const std::string& body, const std::string& apiKey, std::size_t maxBodyBytes);
  static nlohmann::ordered_json Error(int code, const std::string& error);
  // Constant-time comparison, so the answer's timing tells nothing about the key.
  static bool KeyMatches(const std::string& given, const std::string& expected);
};

}  // namespace LocalServices
