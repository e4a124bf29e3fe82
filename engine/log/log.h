#pragma once
// Plain-text diagnostics: every line goes to stderr, to the log file when one is
// open, and to an in-memory list that tests and play scripts read.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace pz {

enum class LogLevel { Info, Warning, Error };

// text with its control characters written out ("\n", "\t", "\0", "\x1b"), so a message
// quoting outside input stays on one line and is not cut short at a NUL.
std::string oneLine(std::string_view text);

class Log {
 public:
  // The process-wide log.
  static Log& get();

  // Writes one line exactly as given (the game's diagnostic lines are compared verbatim).
  void info(std::string_view line) { write(LogLevel::Info, line); }
  // Warnings and errors carry a prefix on stderr and in the file, not in the list.
  void warning(std::string_view line) { write(LogLevel::Warning, line); }
  void error(std::string_view line) { write(LogLevel::Error, line); }
  void write(LogLevel level, std::string_view line);

  // Appends to this file from now on; returns false (and says so) when it cannot be opened.
  bool openFile(const std::string& path);
  void closeFile();
  // Stops echoing to stderr (play runs keep their own output tidy).
  void setEcho(bool on) { echo_ = on; }

  // How many lines the in-memory list keeps (the oldest go first); 0 keeps every line.
  // Tests keep all; the game keeps the last few thousand, since some diagnostics repeat
  // every frame for as long as a condition holds.
  void setMemoryLimit(size_t lines) { limit_ = lines; }
  const std::vector<std::string>& lines() const { return lines_; }
  void clearLines() { lines_.clear(); }
  // Number of lines equal to / containing text.
  int countEqual(std::string_view text) const;
  int countContaining(std::string_view text) const;

 private:
  std::vector<std::string> lines_;
  void flushRepeats();
  std::FILE* file_ = nullptr;
  bool echo_ = true;
  size_t limit_ = 0;
  std::string last_;     // the last line written to the file
  long repeats_ = 0;     // times it came again since; the file says so once, not each time
};

inline Log& log() { return Log::get(); }

}  // namespace pz
