/*
 * Keeps diagnostic lines in memory and copies them to stderr and an open log file. All levels pass
 * through write(), which folds a file line equal to the previous one into a count; flushRepeats()
 * writes that count before the next different line or on closing.
 */
#include "engine/log/log.h"

#include <algorithm>

namespace pz {

std::string oneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, so UTF-8 text survives; as a signed char they would be
    // negative and fail this test.
    if (u >= 0x20 && u != 0x7f) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\0') {
      out += "\\0";
    } else {
      constexpr const char* kHex = "0123456789abcdef";
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 0xf];
    }
  }
  return out;
}

Log& Log::get() {
  static Log instance;
  return instance;
}

void Log::write(LogLevel level, std::string_view line) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  lines_.emplace_back(line);
  if (limit_ && lines_.size() > limit_ + limit_ / 4) lines_.erase(lines_.begin(), lines_.end() - long(limit_));
  if (file_) {
    std::string full = std::string(prefix) + std::string(line);
    if (full == last_) {
      ++repeats_;
    } else {
      flushRepeats();
      std::fprintf(file_, "%s\n", full.c_str());
      std::fflush(file_);
      last_ = std::move(full);
    }
  }
  // Repeats folded in the file are not echoed either.
  if (echo_ && !(file_ && repeats_ > 0)) std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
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

void Log::flushRepeats() {
  if (file_ && repeats_ > 0) std::fprintf(file_, "(the line above came %ld more times)\n", repeats_);
  repeats_ = 0;
}

void Log::closeFile() {
  flushRepeats();
  if (file_) std::fclose(file_);
  file_ = nullptr;
  // Otherwise a new file's first line could be folded into the old file's last.
  last_.clear();
}

int Log::countEqual(std::string_view text) const {
  return int(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) { return l == text; }));
}

int Log::countContaining(std::string_view text) const {
  return int(std::count_if(lines_.begin(), lines_.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace pz
