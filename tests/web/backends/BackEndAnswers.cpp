/*
 * Joins the stored-value and text-rule answers into one JSON document, and hands each part back to
 * its own checker.
 */
#include "tests/web/backends/BackEndAnswers.h"

#include "tests/web/backends/StoredValues.h"
#include "tests/web/backends/TextAnswers.h"

namespace Testing::BackEndAnswers {

nlohmann::json WriteAll() { return {{"stored", StoredValues::WriteAll()}, {"texts", TextAnswers::WriteAll()}}; }

std::vector<std::string> Faults(const nlohmann::json& written) {
  try {
    std::vector<std::string> faults = StoredValues::Faults(written.at("stored"));
    for (std::string& fault : TextAnswers::Faults(written.at("texts"))) faults.push_back(std::move(fault));
    return faults;
  } catch (const std::exception& e) {
    // Reached when a part is missing or has the wrong shape; faults already gathered are dropped
    // for this one line.
    return {std::string("not what a build writes: ") + e.what()};
  }
}

}  // namespace Testing::BackEndAnswers
