/*
 * Checks the mapping from the platform's language numbers to the country codes carried in the
 * records.
 */
#include <gtest/gtest.h>

#include "game/foundation/get_location.h"

namespace game {
namespace {

// Numbers outside the table, such as -1 and 999, give US rather than failing.
TEST(GetLocationTest, CodesAsTheRecordsCarryThem) {
  struct Case {
    int language;  // the platform's number
    const char* code;
  } cases[] = {{0, "ZA"}, {4, "BJ"}, {7, "HK"}, {10, "US"}, {16, "JR"}, {31, "SP"},
               {39, "VN"}, {40, "CN"}, {41, "CN"}, {42, "US"}, {43, "US"}, {-1, "US"}, {999, "US"}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetLocation::ToCountryCode(static_cast<SystemLanguage>(c.language)), c.code) << c.language;
  }
  EXPECT_EQ(GetLocation::COUTRY_CODES().size(), 43u);
}

}  // namespace
}  // namespace game
