/*
 * Turns calendar dates into seconds and back, and answers for the desktop's language and clock.
 * serial() and fromSerial() undo each other for valid dates, since both count days in years that
 * start in March, which puts the leap day last. systemLanguage() and now() ask SDL and the C
 * library afresh on each call.
 */
#include "platform/device.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <map>

namespace pz {

namespace {
// Days from civil date (Howard Hinnant's algorithm), proleptic Gregorian.
int64_t daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  // March counts as month 0 and January as 10. For 1970-01-01 the year has become 1969, so era is
  // 4, doy 306 and doe 135080, and 4 * 146097 + 135080 - 719468 gives day 0.
  const unsigned doy = (153 * unsigned(m + (m > 2 ? -3 : 9)) + 2) / 5 + unsigned(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}
}  // namespace

int64_t LocalDateTime::serial() const {
  return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::fromSerial(int64_t s) {
  // Rounds down rather than towards zero, so rem stays within 0..86399: s = -1 gives day -1 and
  // 23:59:59.
  int64_t days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
  int64_t rem = s - days * 86400;
  int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  LocalDateTime t;
  t.day = int(doy - (153 * mp + 2) / 5 + 1);
  t.month = int(mp < 10 ? mp + 3 : mp - 9);
  t.year = int(int64_t(yoe) + era * 400 + (t.month <= 2));
  t.hour = int(rem / 3600);
  t.minute = int(rem % 3600 / 60);
  t.second = int(rem % 60);
  return t;
}

std::string LocalDateTime::text() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d", year, month, day, hour, minute);
  return buf;
}

std::string DesktopDevice::systemLanguage() const {
  static const std::map<std::string, std::string> names = {
      {"en", "English"}, {"de", "German"},   {"ru", "Russian"}, {"fr", "French"},
      {"ja", "Japanese"}, {"es", "Spanish"}, {"it", "Italian"}};
  std::string result = "Unknown";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // Only the first preferred locale counts: if its language is not in the table the answer is
    // "Unknown", whatever comes second. Chinese is split by country, and without one it is
    // simplified.
    if (locales[0].language) {
      std::string lang = locales[0].language;
      std::string country = locales[0].country ? locales[0].country : "";
      if (lang == "zh") {
        result = (country == "TW" || country == "HK" || country == "MO") ? "ChineseTraditional" : "ChineseSimplified";
      } else if (auto it = names.find(lang); it != names.end()) {
        result = it->second;
      }
    }
    SDL_free(locales);
  }
  return result;
}

LocalDateTime DesktopDevice::now() const {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace pz
