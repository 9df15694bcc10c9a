#pragma once
// Which source files a set of programs reaches through their includes. A header brings the .cpp
// of the same name with it (that is what links), and a .cpp without a header of its own (one
// that defines what another header declares) comes in once a header of its own folder that it
// includes is reached.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Structure {

// Path ('/' separated, from the source root) → the file's text.
using SourceTexts = std::map<std::string, std::string>;

std::set<std::string> ReachedFrom(const SourceTexts& files, const std::vector<std::string>& rootPrefixes);

}  // namespace Structure
