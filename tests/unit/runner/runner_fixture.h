#pragma once
// Runs play scripts in this process against the built assets and keeps what the runner
// printed, line by line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/play/runner.h"
#include "tests/paths/test_paths.h"

namespace pz::test {

struct RunOutput {
  int code = -1;
  std::vector<std::string> lines;

  bool has(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  bool mentions(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::string last() const { return lines.empty() ? "" : lines.back(); }
};

// A whole file's bytes ("" when it cannot be read).
inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::ostream& operator<<(std::ostream& os, const RunOutput& r) {
  os << "exit " << r.code << ", printed:\n";
  for (const auto& l : r.lines) os << "  " << l << "\n";
  return os;
}

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("pz-runner-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Writes a script into this test's folder; returns its path.
  std::string script(const std::string& name, const std::string& text) {
    std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // One of the deliberately broken scripts kept with the sources.
  static std::string badScript(const std::string& name) {
    return sourceDir() + "/tests/scenarios/bad/" + name;
  }

  // Runs the files with standard output sent to a file, then reads it back.
  RunOutput run(const std::vector<std::string>& files, const std::string& dataDir = "") {
    const std::string captured = (dir_ / "stdout.txt").string();
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int fd = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(fd, 0);
    ::dup2(fd, 1);
    ::close(fd);
    RunOutput out;
    out.code = play::runFiles(files, {assetDir(), dataDir});
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    std::ifstream in(captured);
    for (std::string line; std::getline(in, line);) out.lines.push_back(line);
    return out;
  }

  std::filesystem::path dir_;
};

}  // namespace pz::test
