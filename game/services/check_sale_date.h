#pragma once
#include <string>
#include <vector>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/base/game_namespace.h"

namespace game {

// One holiday window: from StartDay 00:00 to EndDay, the day after its last day, 00:00 (inclusive).
class Holydays {
 public:
  Holydays(DateTime start, DateTime end, std::string name)
      : StartDay(start), EndDay(end), NameDay(std::move(name)) {}
  DateTime StartDay;
  DateTime EndDay;
  std::string NameDay;
};

class HolydaysData {
 public:
  std::vector<Holydays> holydays;
  void AddHolydaysData(Holydays _holydays) { holydays.push_back(std::move(_holydays)); }
  // The nine windows of `year`, in the order they are tried (the first match wins).
  static HolydaysData ForYear(int year);
};

// The no-ads offer as a sale around the holidays. On start, on the clock's local time: with "NoAds"
// at 1 the main menu's button hides and the shop's shows the bought picture (IsSaleDay untouched);
// else the first window holding now sets IsSaleDay, SaleDayName, the sale pictures, endDay and
// shows the countdown, and no window leaves the no-sale pictures and hides it. Every frame while a
// sale runs the countdown reads the time left as total hours, "38:00:00" for 1 day 14 hours, and
// stops at "00:00:00" once the window has ended.
class CheckSaleDate : public Behaviour {
 public:
  static inline bool IsSaleDay = false;
  static inline std::string SaleDayName;

  Ref<Image> noadsmain;
  Ref<Image> noadsshop;
  SpritePtr saleSpriteShop, noSaleSpriteShop, saleSpriteMain, noSaleSpriteMain, noAdsPurchased;
  Ref<Text> countDownText;
  DateTime endDay;
  TimeSpan countDown;

  // "hh:mm:ss" of a span, hours in total, never below zero.
  static std::string FormatCountDown(TimeSpan left);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
