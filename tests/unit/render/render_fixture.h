#pragma once
// Shared set-up for the render tests: a headless target, the real fonts and emoji, scratch
// folders, and pixel reads from the frame.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/log.h"
#include "engine/render/render_target.h"
#include "engine/render/screenshot.h"
#include "tests/paths/test_paths.h"

namespace pz::test {

inline const std::string kNotoRegular = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
inline const std::string kNotoBold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
// The first face of the collection is the Japanese one.
inline const std::string kCjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// The shipped faces, cut at build time to the characters the game shows.
inline const std::string kShippedFonts = assetDir() + "/fonts/";
inline const std::filesystem::path kEmojiDir =
    std::filesystem::path(sourceDir()) / "node_modules/@twemoji/svg";

// A fresh folder under the system temp dir, removed with the object.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("pz_render_") + info->test_suite_name() + "_" + info->name() +
                       "_" + std::to_string(::getpid());
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One headless 720 x 1280 frame per test, cleared to black.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log().clearLines();
    target_ = RenderTarget::createHeadless();
    ASSERT_NE(target_, nullptr);
    clear({0, 0, 0, 255});
  }
  SDL_Renderer* renderer() const { return target_->renderer(); }
  void clear(SDL_Color c) {
    SDL_SetRenderDrawColor(renderer(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer());
  }

  std::unique_ptr<RenderTarget> target_;
};

// RGB of one pixel of a 24-bit capture.
inline SDL_Color pixelAt(const SDL_Surface* rgb, int x, int y) {
  const auto* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
  return SDL_Color{p[0], p[1], p[2], 255};
}

inline bool near(SDL_Color a, SDL_Color b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

inline std::string str(SDL_Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace pz::test
