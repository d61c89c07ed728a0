/*
 * Turns a table of month and day ranges into dated windows for the current year and picks the
 * first that holds the local time. The choice is made once, in Start, which stores it in the
 * static sale fields and endDay; Update only measures the time left to that stored end.
 */
#include "game/services/check_sale_date.h"

#include <cstdio>

namespace game {

namespace {

// Both days are inclusive and belong to the same year, which is why New Year takes two rows.
struct Window {
  const char* name;
  int firstMonth, firstDay, lastMonth, lastDay;
};

// Order settles overlaps: on 24 November both Thanksgiving and Black Friday match, and
// Thanksgiving wins as the earlier row.
constexpr Window kWindows[] = {
    {"Halloween", 10, 29, 10, 31},
    {"Day of the Dead", 11, 1, 11, 2},
    {"Double Date 11.11", 11, 10, 11, 12},
    {"Thanksgiving", 11, 23, 11, 25},
    {"Black Friday & Cyber Monday", 11, 24, 11, 26},
    {"Double Date 12.12", 12, 12, 12, 12},
    {"Christmas", 12, 26, 12, 28},
    {"New Year", 12, 31, 12, 31},
    {"New Year", 1, 1, 1, 2},
};

void SetSprite(const Ref<Image>& image, const SpritePtr& sprite) {
  if (image) image->SetSprite(sprite);
}

}  // namespace

HolydaysData HolydaysData::ForYear(int year) {
  HolydaysData data;
  for (const Window& w : kWindows) {
    const DateTime start{year, w.firstMonth, w.firstDay, 0, 0, 0, 0, DateTimeKind::Local};
    const DateTime last{year, w.lastMonth, w.lastDay, 0, 0, 0, 0, DateTimeKind::Local};
    // AddDays carries over months and years: Halloween ends on 1 November at 00:00, and 31
    // December gives 1 January of the next year.
    data.AddHolydaysData(Holydays(start, last.AddDays(1), w.name));
  }
  return data;
}

std::string CheckSaleDate::FormatCountDown(TimeSpan left) {
  // Rounds down to whole seconds: 90,061,500 ms becomes 90,061 s and reads "25:01:01".
  const std::int64_t seconds = left.totalMilliseconds > 0 ? left.totalMilliseconds / 1000 : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

void CheckSaleDate::Start() {
  if (Prefs::GetInt("NoAds", 0) == 1) {
    if (noadsmain) noadsmain->gameObject()->SetActive(false);
    SetSprite(noadsshop, noAdsPurchased);
    return;
  }
  const DateTime now = Clock::Now();
  const HolydaysData table = HolydaysData::ForYear(now.year);
  for (const Holydays& h : table.holydays) {
    if (now.ToMilliseconds() >= h.StartDay.ToMilliseconds() && now.ToMilliseconds() <= h.EndDay.ToMilliseconds()) {
      Debug::Log(h.NameDay);
      IsSaleDay = true;
      SaleDayName = h.NameDay;
      SetSprite(noadsmain, saleSpriteMain);
      SetSprite(noadsshop, saleSpriteShop);
      endDay = h.EndDay;
      if (countDownText) countDownText->gameObject()->SetActive(true);
      return;
    }
    // Repeated for each window that misses; a later match overwrites it.
    IsSaleDay = false;
    SetSprite(noadsmain, noSaleSpriteMain);
    SetSprite(noadsshop, noSaleSpriteShop);
    if (countDownText) countDownText->gameObject()->SetActive(false);
  }
}

void CheckSaleDate::Update() {
  if (!IsSaleDay) return;
  // countDown itself can go negative after the end; only its text is held at zero.
  countDown = TimeSpan::FromMilliseconds(endDay.ToMilliseconds() - Clock::Now().ToMilliseconds());
  if (countDownText) countDownText->SetText(FormatCountDown(countDown));
}

}  // namespace game
