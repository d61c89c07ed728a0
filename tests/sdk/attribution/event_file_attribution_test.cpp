/*
 * Checks that EventFileAttribution records each call as one line of JSON, in call order, and that
 * ReadEventFile gives those lines back. The tests cover a file that is appended to across
 * instances, a file shared by several threads, and the mode with no file, where the lines are kept
 * in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/attribution/event_file_attribution.h"
#include "tests/harness/temp_dir.h"

namespace sdk {
namespace {

TEST(EventFileAttributionTest, EachCallIsOneFlushedLineInItsOrder) {
  engine::testing::TempDir dir;
  // The "sub" folder does not exist in the new temporary folder, so it has to be created on the
  // way to the file.
  const auto file = dir / "sub" / "events.jsonl";
  {
    EventFileAttribution events(file, "1700000000000-1");
    events.SetCustomerUserId("u1");
    events.SendEvent("open_app", {{"type", "open_app"}, {"country", "VN"}});
    events.LogAdRevenue("AdMob", "GoogleAdMob", 0.5, "USD", {{"z", "1"}, {"a", "2"}});
    events.LogSocialAppEvent("fb_mobile_activate_app", 0, {{"fb_content_type", "open_app"}});
    // Flushed: readable before the file is closed.
    const std::vector<std::string> lines = ReadEventFile(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"({"call":"set_customer_user_id","id":"u1"})");
    EXPECT_EQ(lines[1], R"({"call":"send_event","name":"open_app","parameters":{"type":"open_app","country":"VN"}})");
    // Parsed as ordered_json because the plain json type sorts its keys and would put "a" before
    // "z", hiding the order that was written.
    EXPECT_EQ(nlohmann::ordered_json::parse(lines[2])["parameters"].dump(), R"({"z":"1","a":"2"})");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["name"], "fb_mobile_activate_app");
    EXPECT_EQ(events.Lines(), lines);
  }
  // A later run appends.
  EventFileAttribution again(file, "1700000000000-1");
  // Four lines from the first instance plus this one make the five expected below; a file that was
  // truncated on opening would give one.
  again.StartAdRevenue();
  EXPECT_EQ(ReadEventFile(file).size(), 5u);
  EXPECT_EQ(ReadEventFile(dir / "missing.jsonl").size(), 0u);
}

TEST(EventFileAttributionTest, CallsFromManyThreadsNeverShareALine) {
  engine::testing::TempDir dir;
  EventFileAttribution events(dir / "events.jsonl", "1-1");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&events, t] {
      // Four threads with 200 events each give 800 lines. Two writes mixed into one line would
      // show up as a wrong count or as text that does not parse.
      for (int i = 0; i < 200; ++i) events.SendEvent("e", {{"thread", std::to_string(t)}, {"i", std::to_string(i)}});
    });
  }
  for (std::thread& t : threads) t.join();
  const std::vector<std::string> lines = ReadEventFile(dir / "events.jsonl");
  ASSERT_EQ(lines.size(), 800u);
  for (const std::string& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

TEST(EventFileAttributionTest, WithoutAFileTheLinesStayInMemory) {
  // With no file, Lines() is the one place to read the calls back from.
  EventFileAttribution events(std::nullopt, "1-1");
  events.SetAnalyticsUserId("u1");
  EXPECT_EQ(events.Lines(), (std::vector<std::string>{R"({"call":"set_analytics_user_id","id":"u1"})"}));
  EXPECT_EQ(events.InstallationId(), "1-1");
}

}  // namespace
}  // namespace sdk
