// DateTime::ToString and DateTime::Parse: one tokenizer for both directions.
#include <array>
#include <cctype>

#include "engine/core/clock/date_time.h"

namespace engine {
namespace {

// Writing and parsing share this table; the index is the month minus one. The short forms rely on
// no two names having the same first three letters.
constexpr std::array<std::string_view, 12> kMonthNames = {"January", "February", "March",     "April",
                                                          "May",     "June",     "July",      "August",
                                                          "September", "October", "November", "December"};
// In the order of Weekday, Sunday first, because the index is compared with the value of
// DayOfWeek.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// A run of one specifier letter, or a piece of literal text.
struct Token {
  char letter = 0;  // 0 for literal text
  // Length of the run, which sets the number of digits or the form of a name.
  int count = 0;
  // A view into the format string, valid only while that text lives.
  std::string_view literal;
};

// Case matters: M is the month and m the minute, and the capital T of an ISO format is plain text.
bool IsSpecifier(char c) { return std::string_view("yMdHhmsft").find(c) != std::string_view::npos; }

// Returns the token starting at `pos` and moves `pos` past it.
Token NextToken(std::string_view format, std::size_t& pos) {
  const char c = format[pos];
  if (c == '\\') {
    // A backslash that ends the format has nothing to escape and stands for itself.
    const std::size_t start = pos + 1 < format.size() ? pos + 1 : pos;
    pos = start + 1;
    return {0, 0, format.substr(start, 1)};
  }
  if (c == '\'' || c == '"') {
    const std::size_t close = format.find(c, pos + 1);
    // An unclosed quote runs to the end of the format. Inside quotes a backslash or the other kind
    // of quote is ordinary text.
    const std::size_t end = close == std::string_view::npos ? format.size() : close;
    const Token token{0, 0, format.substr(pos + 1, end - pos - 1)};
    pos = close == std::string_view::npos ? end : end + 1;
    return token;
  }
  if (IsSpecifier(c)) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == c) ++end;
    const Token token{c, static_cast<int>(end - pos), {}};
    pos = end;
    return token;
  }
  return {0, 0, format.substr(pos++, 1)};
}

void AppendNumber(std::string& out, long long value, int minDigits) {
  std::string digits = std::to_string(value);
  // Pads but never cuts: 2024 with three digits asked for stays 2024.
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// Hours 0 and 12 both show as 12, and 13 shows as 1.
int Hour12(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Parsing state: each field may be given once, or again with the same value.
class Fields {
 public:
  enum Field { kYear, kMonth, kDay, kHour24, kHour12, kPm, kMinute, kSecond, kMillisecond, kWeekday, kCount };

  bool Set(Field field, int value) {
    // A repeated field has to agree: for "yyyy yy", the text "2024 24" passes because both give
    // 2024, while "2024 23" fails.
    if (set_[field] && values_[field] != value) return false;
    set_[field] = true;
    values_[field] = value;
    return true;
  }
  bool has(Field field) const { return set_[field]; }
  int get(Field field, int fallback) const { return set_[field] ? values_[field] : fallback; }

 private:
  std::array<int, kCount> values_{};
  std::array<bool, kCount> set_{};
};

// A cursor over the text being parsed. Literal, LiteralIgnoreCase and Name leave the position
// alone on a mismatch, so alternatives can be tried in turn. Number may already have consumed
// digits when it fails, so its caller has to give up.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool done() const { return pos_ == text_.size(); }

  // Between minDigits and maxDigits digits, as many as there are; no more
  // than nine, so the value fits an int.
  std::optional<int> Number(int minDigits, int maxDigits) {
    int value = 0;
    int digits = 0;
    while (digits < maxDigits && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      if (digits == 9) return std::nullopt;
      value = value * 10 + (text_[pos_++] - '0');
      ++digits;
    }
    if (digits < minDigits) return std::nullopt;
    return value;
  }

  bool Literal(std::string_view expected) {
    // substr stops at the end of the text, so text that ends too early compares unequal.
    if (text_.substr(pos_, expected.size()) != expected) return false;
    pos_ += expected.size();
    return true;
  }

  bool LiteralIgnoreCase(std::string_view expected) {
    if (!EqualsIgnoreCase(text_.substr(pos_, expected.size()), expected)) return false;
    pos_ += expected.size();
    return true;
  }

  // Index of the name found at the current position (full or first three letters).
  template <std::size_t N>
  std::optional<int> Name(const std::array<std::string_view, N>& names, bool abbreviated) {
    for (std::size_t i = 0; i < N; ++i) {
      if (LiteralIgnoreCase(abbreviated ? names[i].substr(0, 3) : names[i])) return static_cast<int>(i);
    }
    return std::nullopt;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The split is at 50: 49 gives 2049 and 50 gives 1950.
int ExpandTwoDigitYear(int year) { return year < 50 ? 2000 + year : 1900 + year; }

// Consumes the text one format token stands for and records its value. False means a mismatch or a
// conflict with an earlier field, and Parse stops there. Ranges are not checked here: month 13 is
// recorded and refused later by IsValid.
bool ReadToken(const Token& token, Reader& in, Fields& fields) {
  using F = Fields;
  const int n = token.count;
  // Doubled numeric specifiers take exactly two digits, single ones up to two.
  const auto twoDigits = [&](F::Field field, int offset = 0) {
    // Longer runs such as HHH also read two digits, in step with the cap in ToString.
    const std::optional<int> value = in.Number(n == 1 ? 1 : 2, 2);
    return value && fields.Set(field, *value + offset);
  };
  switch (token.letter) {
    case 0:
      return in.Literal(token.literal);
    case 'y': {
      if (n <= 2) {
        const std::optional<int> value = in.Number(n, 2);
        return value && fields.Set(F::kYear, ExpandTwoDigitYear(*value));
      }
      // yyy takes three or four digits, since ToString writes 2024 in full for it; yyyyy takes
      // exactly five, as in "02024".
      const std::optional<int> value = in.Number(n, std::max(n, 4));
      return value && fields.Set(F::kYear, *value);
    }
    case 'M':
      if (n >= 3) {
        const std::optional<int> index = in.Name(kMonthNames, n == 3);
        return index && fields.Set(F::kMonth, *index + 1);
      }
      return twoDigits(F::kMonth);
    case 'd':
      if (n >= 3) {
        const std::optional<int> index = in.Name(kDayNames, n == 3);
        return index && fields.Set(F::kWeekday, *index);
      }
      return twoDigits(F::kDay);
    case 'H': return twoDigits(F::kHour24);
    case 'h': return twoDigits(F::kHour12);
    case 'm': return twoDigits(F::kMinute);
    case 's': return twoDigits(F::kSecond);
    case 'f': {
      std::optional<int> value = in.Number(n, n);
      if (!value) return false;
      // Up to three digits are milliseconds; further ones are finer than we keep.
      int ms = *value;
      // The digits are a fraction of a second, so their count sets the scale: "5" for f becomes
      // 500, and "123456" for ffffff becomes 123.
      for (int i = n; i < 3; ++i) ms *= 10;
      for (int i = 3; i < n; ++i) ms /= 10;
      return fields.Set(F::kMillisecond, ms);
    }
    case 't':
      // A single t takes one letter only; the M of "AM" would be left for the next token.
      if (in.LiteralIgnoreCase(n == 1 ? "A" : "AM")) return fields.Set(F::kPm, 0);
      if (in.LiteralIgnoreCase(n == 1 ? "P" : "PM")) return fields.Set(F::kPm, 1);
      return false;
  }
  return false;
}

}  // namespace

std::string DateTime::ToString(std::string_view format) const {
  // Rolls over and clamps the fields first. The month and weekday can then index the name tables,
  // and AppendNumber gets no negative value.
  const DateTime t = FromMilliseconds(ToMilliseconds(), kind);
  std::string out;
  for (std::size_t pos = 0; pos < format.size();) {
    const Token token = NextToken(format, pos);
    const int n = token.count;
    switch (token.letter) {
      case 0: out += token.literal; break;
      case 'y':
        if (n <= 2) {
          AppendNumber(out, t.year % 100, n);
        } else {
          AppendNumber(out, t.year, n);
        }
        break;
      case 'M':
        if (n >= 3) {
          out += n == 3 ? kMonthNames[t.month - 1].substr(0, 3) : kMonthNames[t.month - 1];
        } else {
          AppendNumber(out, t.month, n);
        }
        break;
      case 'd':
        if (n >= 3) {
          const std::string_view name = kDayNames[static_cast<int>(t.DayOfWeek())];
          out += n == 3 ? name.substr(0, 3) : name;
        } else {
          AppendNumber(out, t.day, n);
        }
        break;
      // Capped at two digits, the most that parsing accepts for these fields.
      case 'H': AppendNumber(out, t.hour, std::min(n, 2)); break;
      case 'h': AppendNumber(out, Hour12(t.hour), std::min(n, 2)); break;
      case 'm': AppendNumber(out, t.minute, std::min(n, 2)); break;
      case 's': AppendNumber(out, t.second, std::min(n, 2)); break;
      case 'f': {
        std::string digits;
        AppendNumber(digits, t.millisecond, 3);
        // Cuts or extends on the right, as suits a fraction, without rounding: 7 ms is "007",
        // which f writes as "0" and fffff as "00700".
        digits.resize(static_cast<std::size_t>(n), '0');
        out += digits;
        break;
      }
      case 't': out += t.hour < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM"); break;
    }
  }
  return out;
}

std::string DateTime::ToIsoString() const {
  // Only Utc leaves a mark. Local and Unspecified give the same text, which ParseIso reads back as
  // Unspecified.
  return ToString("yyyy-MM-ddTHH:mm:ss.fff") + (kind == DateTimeKind::Utc ? "Z" : "");
}

// Walks the format token by token, collecting fields from the text, then settles the hour and
// checks the finished date. The kind comes from the caller and is not read from the text.
std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format, DateTimeKind kind) {
  using F = Fields;
  Reader in(text);
  Fields fields;
  for (std::size_t pos = 0; pos < format.size();) {
    if (!ReadToken(NextToken(format, pos), in, fields)) return std::nullopt;
  }
  // Text left over after the last token is a mismatch too.
  if (!in.done()) return std::nullopt;

  int hour = fields.get(F::kHour24, 0);
  if (fields.has(F::kHour12)) {
    const int hour12 = fields.get(F::kHour12, 0);
    if (hour12 < 1 || hour12 > 12) return std::nullopt;
    // 12 % 12 is 0, so 12 AM is hour 0 and 12 PM is hour 12, while 1 PM is 13.
    const int fromTwelve = hour12 % 12 + (fields.get(F::kPm, 0) ? 12 : 0);
    // With both hour forms present they must name the same hour, as 13 and 01 PM do.
    if (fields.has(F::kHour24) && fromTwelve != hour) return std::nullopt;
    hour = fromTwelve;
  } else if (fields.has(F::kPm) && fields.has(F::kHour24) && (hour >= 12) != (fields.get(F::kPm, 0) == 1)) {
    // A 24-hour value has to fall in the half of the day that was named: 14 with AM is refused.
    return std::nullopt;
  }

  const DateTime result{fields.get(F::kYear, 1),   fields.get(F::kMonth, 1),       fields.get(F::kDay, 1), hour,
                        fields.get(F::kMinute, 0), fields.get(F::kSecond, 0), fields.get(F::kMillisecond, 0), kind};
  // Nothing rolls over in parsing: 30 February is refused here, not turned into a day in March.
  if (!result.IsValid()) return std::nullopt;
  // A weekday name only checks the date and never sets it. The test follows IsValid because
  // DayOfWeek would roll an impossible date over to another day.
  if (fields.has(F::kWeekday) && static_cast<int>(result.DayOfWeek()) != fields.get(F::kWeekday, 0)) {
    return std::nullopt;
  }
  return result;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  const bool utc = !text.empty() && text.back() == 'Z';
  if (utc) text.remove_suffix(1);
  const DateTimeKind kind = utc ? DateTimeKind::Utc : DateTimeKind::Unspecified;
  // Parse has to use up the whole text, so a fraction makes this attempt fail and the longer
  // format is tried. That one needs exactly three digits: ".5" is refused.
  if (auto t = Parse(text, "yyyy-MM-ddTHH:mm:ss", kind)) return t;
  return Parse(text, "yyyy-MM-ddTHH:mm:ss.fff", kind);
}

}  // namespace engine
