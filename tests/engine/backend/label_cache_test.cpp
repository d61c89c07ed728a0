/*
 * Counts how often a layout callback runs to tell whether LabelCache reused a label's quads or
 * built them again. Get is given the label's address, a key of what the layout depends on, and the
 * callback; EndFrame closes a frame and drops labels not asked for during it.
 */
#include "engine/backend/windowed/label_cache.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine::testing {
namespace {

// The common starting key. Fields not set here keep their defaults, so a case that changes one of
// them must pick a value other than the default.
LabelCache::Key Base() {
  LabelCache::Key key;
  key.text = "Cash <b>100</b>";
  key.fontSize = 36;
  key.lineSpacing = 1;
  key.rect = Rect(0, 0, 200, 50);
  key.pixelsPerUnit = 1;
  key.color = Color::white();
  key.atlasGeneration = 1;
  return key;
}

// A layout that records that it ran.
LabelCache::Layout Counting(int& runs) {
  // Appends without clearing, so quads left from an earlier layout would show up as a size of 2.
  // The counter is held by reference and must outlive the callback.
  return [&runs](std::vector<LabelCache::Quad>& out) {
    ++runs;
    out.push_back({Rect(0, 0, 10, 10), {0, 0}, {1, 1}, {}});
  };
}

TEST(LabelCacheTest, LaysALabelOutAgainOnlyWhenWhatItWasLaidOutFromChanges) {
  struct Case {
    const char* name;
    std::function<void(LabelCache::Key&)> change;
  };
  const Case cases[] = {
      {"text", [](LabelCache::Key& k) { k.text = "Cash <b>101</b>"; }},
      {"rich text off", [](LabelCache::Key& k) { k.richText = false; }},
      {"font", [](LabelCache::Key& k) { k.font = 1; }},
      {"size", [](LabelCache::Key& k) { k.fontSize = 40; }},
      {"spacing", [](LabelCache::Key& k) { k.lineSpacing = 1.2f; }},
      {"alignment", [](LabelCache::Key& k) { k.alignment = TextAnchor::MiddleCenter; }},
      {"rectangle", [](LabelCache::Key& k) { k.rect = Rect(0, 0, 201, 50); }},
      {"screen scale", [](LabelCache::Key& k) { k.pixelsPerUnit = 0.5f; }},
      {"colour", [](LabelCache::Key& k) { k.color = Color::red(); }},
      {"gradient on", [](LabelCache::Key& k) { k.gradient = true; }},
      {"atlas started over", [](LabelCache::Key& k) { k.atlasGeneration = 2; }},
  };
  for (const Case& c : cases) {
    // A new cache for each case, so a second run can only come from the one field changed.
    LabelCache cache;
    int runs = 0;
    const int label = 0;
    const LabelCache::Key key = Base();
    EXPECT_EQ(cache.Get(&label, key, Counting(runs)).size(), 1u);
    cache.Get(&label, key, Counting(runs));
    EXPECT_EQ(runs, 1) << c.name << ": an unchanged label keeps its layout";
    LabelCache::Key changed = key;
    c.change(changed);
    cache.Get(&label, changed, Counting(runs));
    EXPECT_EQ(runs, 2) << c.name;
    EXPECT_EQ(cache.Get(&label, changed, Counting(runs)).size(), 1u) << c.name << ": laid out afresh, not added to";
  }
}

TEST(LabelCacheTest, ForgetsLabelsNotDrawnInAFrame) {
  LabelCache cache;
  int runs = 0;
  // Labels are told apart by address, so the equal values don't matter.
  const int shown = 0, hidden = 0;
  cache.Get(&shown, Base(), Counting(runs));
  cache.Get(&hidden, Base(), Counting(runs));
  cache.EndFrame();
  cache.Get(&shown, Base(), Counting(runs));
  cache.EndFrame();
  EXPECT_EQ(cache.size(), 1u);
  cache.Get(&hidden, Base(), Counting(runs));
  // Two runs in the first frame, none for the label still shown in the second, and one for the
  // label that was dropped.
  EXPECT_EQ(runs, 3) << "a label drawn again after a frame away is laid out again";
}

}  // namespace
}  // namespace engine::testing
