#include "sdk/identity/install_id.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>

namespace sdk {
namespace {

std::string Trimmed(std::string s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string RandomUuid() {
  std::random_device device;
  std::uniform_int_distribution<int> nibble(0, 15);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    int n = nibble(device);
    if (i == 12) n = 4;                 // version 4
    if (i == 16) n = 8 | (n & 3);       // the variant's bits
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    id += kHex[n];
  }
  return id;
}

std::string RandomInstallationId() {
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 9);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  std::string id = std::to_string(ms) + "-";
  for (int i = 0; i < 19; ++i) id += static_cast<char>('0' + (i == 0 ? 1 + digit(device) % 9 : digit(device)));
  return id;
}

std::string PersistedId(const std::optional<std::filesystem::path>& file, const std::function<std::string()>& make,
                        std::string* error) {
  if (!file) return make();
  {
    std::ifstream in(*file);
    std::string text;
    if (in && std::getline(in, text) && !Trimmed(text).empty()) return Trimmed(text);
  }
  std::string id = make();
  std::error_code ec;
  if (!file->parent_path().empty()) std::filesystem::create_directories(file->parent_path(), ec);
  // Written aside, then moved in place: a crash never leaves half an id.
  const std::filesystem::path temp = file->string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << id << "\n";
    if (!out) {
      if (error) *error = file->string() + ": cannot be written";
      return id;
    }
  }
  std::filesystem::rename(temp, *file, ec);
  if (ec && error) *error = file->string() + ": " + ec.message();
  return id;
}

}  // namespace sdk
