#include "engine/core/app/device_identifier.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Ids must never change between releases, so they are pinned to digests
// computed independently (sha256sum). Lengths straddle the padding boundaries.
TEST(DeviceIdentifierTest, IsThePinnedDigestOfApplicationAndMachineId) {
  struct Case {
    std::string machineId;
    std::string application;
    const char* id;
  };
  const Case cases[] = {
      {"0123456789abcdef0123456789abcdef", "com.ondrel.kerbsprint", "7007b18042de894072b099e65a43340b"},
      {"fedcba9876543210fedcba9876543210", "com.ondrel.kerbsprint", "dcfebc25c2912764957f6c7f23d7988d"},
      {"0123456789abcdef0123456789abcdef", "com.other.game", "2ed278767ef2a09f64e76bafbd2989b5"},
      {"b", "a", "6783a31eabf68ccc0660f935c0826282"},
      {"b", std::string(53, 'x'), "138bf05d2c94b38b75ce2a405015d3e9"},   // 55 bytes: one block
      {"b", std::string(54, 'x'), "e3ca18aacd96b06f98ff154b848a7a9b"},   // 56 bytes: length spills
      {"b", std::string(62, 'x'), "7d78b3feb31c6abe034a3fb3fdd71dd8"},   // exactly one block of data
      {"b", std::string(100, 'x'), "86c4911125ad65de1331f53affa2388b"},  // two blocks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.application.size());
    EXPECT_EQ(DeviceIdentifierFromMachineId(c.machineId, c.application), c.id);
  }
}

TEST(DeviceIdentifierTest, IgnoresSurroundingWhitespaceAndFallsBackWhenEmpty) {
  EXPECT_EQ(DeviceIdentifierFromMachineId(" 0123456789abcdef0123456789abcdef\n", "com.ondrel.kerbsprint"),
            "7007b18042de894072b099e65a43340b");
  for (const char* empty : {"", "\n", " \t\r\n"}) {
    EXPECT_EQ(DeviceIdentifierFromMachineId(empty, "com.ondrel.kerbsprint"), kUnknownDeviceIdentifier);
  }
}

}  // namespace
}  // namespace engine
