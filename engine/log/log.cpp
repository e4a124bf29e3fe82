#include "engine/log/log.h"

#include <algorithm>

namespace pz {

Log& Log::get() {
  static Log instance;
  return instance;
}

void Log::write(LogLevel level, std::string_view line) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  lines_.emplace_back(line);
  if (echo_) std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
  if (file_) {
    std::fprintf(file_, "%s%.*s\n", prefix, int(line.size()), line.data());
    std::fflush(file_);
  }
}

bool Log::openFile(const std::string& path) {
  closeFile();
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) {
    warning("cannot open log file " + path);
    return false;
  }
  return true;
}

void Log::closeFile() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

int Log::countEqual(std::string_view text) const {
  return int(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) { return l == text; }));
}

int Log::countContaining(std::string_view text) const {
  return int(std::count_if(lines_.begin(), lines_.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace pz
