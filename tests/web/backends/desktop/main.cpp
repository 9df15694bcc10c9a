// lawnslide-backend-answers: the desktop half of the back-end round trip with the browser.
//   write        prints every ciphered stored value and the text rules' answers for fixed inputs, as JSON
//   check FILE   reads such JSON (written by the browser) and says what does not decipher or differs
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/web/backends/BackEndAnswers.h"

namespace {

int Check(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << file << ": cannot be read\n";
    return 2;
  }
  nlohmann::json written;
  try {
    written = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    std::cerr << file << ": not JSON (" << e.what() << ")\n";
    return 2;
  }
  std::vector<std::string> faults = Testing::BackEndAnswers::Faults(written);
  for (const std::string& fault : faults) std::cerr << file << ": " << fault << "\n";
  if (faults.empty()) std::cout << "every stored value deciphers and every answer agrees\n";
  return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "The desktop half of the back-end round trip: writes the game's ciphered values and text rules' "
      "answers from fixed inputs, or checks what another build wrote"};
  app.require_subcommand(1);
  app.add_subcommand("write", "print every stored value and answer as JSON");
  std::string file;
  app.add_subcommand("check", "check FILE; exit 1 if a value does not decipher or an answer differs")
      ->add_option("FILE", file, "JSON written by the other build")
      ->required();
  CLI11_PARSE(app, argc, argv);
  if (app.got_subcommand("write")) {
    std::cout << Testing::BackEndAnswers::WriteAll().dump(2) << "\n";
    return 0;
  }
  return Check(file);
}
