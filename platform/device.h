#pragma once
// What the game asks of the phone itself: network, system language and local clock.
// The desktop backend asks the operating system; play scripts drive a scripted one.
#include <cstdint>
#include <string>

namespace pz {

enum class Reachability { None, Mobile, Wifi };

// A local wall-clock time to the second.
struct LocalDateTime {
  int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // Seconds since 1970-01-01T00:00 of this local time, as if it were UTC (for arithmetic).
  int64_t serial() const;
  static LocalDateTime fromSerial(int64_t s);
  // "2026-01-02T09:00"
  std::string text() const;
};

class Device {
 public:
  virtual ~Device() = default;
  virtual Reachability reachability() const = 0;
  // The system language's English name as the phone reports it: "English", "German",
  // "ChineseSimplified", ... or "Unknown".
  virtual std::string systemLanguage() const = 0;
  virtual LocalDateTime now() const = 0;
};

// The real machine: always reachable (a desktop has no carrier), the locale SDL reports,
// the system clock.
class DesktopDevice : public Device {
 public:
  Reachability reachability() const override { return Reachability::Wifi; }
  std::string systemLanguage() const override;
  LocalDateTime now() const override;
};

// A device whose answers a script sets; its clock advances with the frames it is told about.
class ScriptedDevice : public Device {
 public:
  Reachability reachability() const override { return net; }
  std::string systemLanguage() const override { return language; }
  LocalDateTime now() const override { return LocalDateTime::fromSerial(clock_start_ + int64_t(elapsed_)); }
  void setClock(const LocalDateTime& t) {
    clock_start_ = t.serial();
    elapsed_ = 0;
  }
  void advance(double seconds) { elapsed_ += seconds; }

  Reachability net = Reachability::Wifi;
  std::string language = "English";

 private:
  int64_t clock_start_ = LocalDateTime{2026, 1, 1, 9, 0, 0}.serial();
  double elapsed_ = 0;
};

}  // namespace pz
