/*
 * Draws known shapes, then checks the frame as saved to a PNG and as captured in memory. One test
 * reads the file back, one captures a letterboxed output and goes on drawing, and one tries paths
 * that cannot be written. Expected pixels use a tolerance of 0, as solid fills and PNG both keep
 * colours exact.
 */
#include "engine/render/screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/shapes.h"
#include "render_fixture.h"

namespace pz::test {
namespace {

class ScreenshotTest : public HeadlessTest {
 protected:
  ScratchDir scratch_;
};

constexpr SDL_Color kFill{30, 160, 90, 255};

TEST_F(ScreenshotTest, SavesTheWholeFrameAsPng) {
  // Centred on the screen: 160 + 400/2 = 360 and 440 + 400/2 = 640, the pixel probed below.
  ASSERT_TRUE(fillRoundedRect(renderer(), {160, 440, 400, 400}, 48, kFill));
  const std::string path = (scratch_.path() / "frame.png").string();
  ASSERT_TRUE(saveScreenshot(renderer(), path));

  SurfacePtr loaded(IMG_Load(path.c_str()));
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 720);
  EXPECT_EQ(loaded->h, 1280);
  // pixelAt steps three bytes per pixel, while the loaded surface may have another layout, so it
  // is converted first.
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
  EXPECT_TRUE(near(pixelAt(rgb.get(), 360, 640), kFill, 0)) << str(pixelAt(rgb.get(), 360, 640));
  EXPECT_TRUE(near(pixelAt(rgb.get(), 10, 10), {0, 0, 0, 255}, 0));
}

TEST_F(ScreenshotTest, LetterboxedOutputIsCapturedWholeAndLeftAsItWas) {
  // A square output shows the portrait screen between bars at the left and right.
  auto square = RenderTarget::createHeadless(1000, 1000);
  ASSERT_NE(square, nullptr);
  SDL_Renderer* r = square->renderer();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  // SDL clears the whole output here, bars included, while the fill below is confined to the
  // logical screen.
  SDL_RenderClear(r);
  SDL_SetRenderDrawColor(r, kFill.r, kFill.g, kFill.b, 255);
  SDL_Rect screen{0, 0, kLogicalWidth, kLogicalHeight};
  SDL_RenderFillRect(r, &screen);

  SurfacePtr f = captureFrame(r);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->w, 1000);
  EXPECT_EQ(f->h, 1000);
  EXPECT_TRUE(near(pixelAt(f.get(), 500, 500), kFill, 0));
  EXPECT_TRUE(near(pixelAt(f.get(), 5, 500), {0, 0, 0, 255}, 0)) << "bar";

  // The logical size must survive the capture, or later drawing would land in the wrong place and
  // at the wrong scale.
  int lw = 0;
  int lh = 0;
  SDL_RenderGetLogicalSize(r, &lw, &lh);
  EXPECT_EQ(lw, kLogicalWidth);
  EXPECT_EQ(lh, kLogicalHeight);
  // Drawing after the capture still lands on the letterboxed screen.
  SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
  SDL_Rect corner{0, 0, 10, 10};
  SDL_RenderFillRect(r, &corner);
  f = captureFrame(r);
  // Width of the left bar: 1000 * 720 / 1280 is 562 in integers, and (1000 - 562) / 2 = 219. The
  // 10-unit corner square covers about 7.8 output pixels, so 2 pixels past the bar is well inside
  // it.
  const int left = (1000 - 1000 * kLogicalWidth / kLogicalHeight) / 2;
  EXPECT_TRUE(near(pixelAt(f.get(), left + 2, 2), {255, 255, 255, 255}, 0));
  EXPECT_TRUE(near(pixelAt(f.get(), 2, 2), {0, 0, 0, 255}, 0));
}

TEST_F(ScreenshotTest, UnwritablePlacesFailCleanly) {
  const std::filesystem::path file = scratch_.path() / "a-file";
  std::ofstream(file) << "x";
  const struct {
    std::filesystem::path path;
    const char* why;
  } cases[] = {
      {scratch_.path() / "missing" / "shot.png", "folder does not exist"},
      {scratch_.path(), "path is a folder"},
      {file / "shot.png", "parent is a file"},
  };
  for (const auto& c : cases) {
    // Needed for the count below: the scratch folder's path is a prefix of the other two, so the
    // message left by the first case would also match in the second.
    log().clearLines();
    EXPECT_FALSE(saveScreenshot(renderer(), c.path.string())) << c.why;
    EXPECT_EQ(log().countContaining("cannot write screenshot " + c.path.string()), 1) << c.why;
  }
  // A failed save must neither create the missing folder nor replace the folder it was pointed at.
  EXPECT_FALSE(std::filesystem::exists(scratch_.path() / "missing"));
  EXPECT_TRUE(std::filesystem::is_directory(scratch_.path()));
}

}  // namespace
}  // namespace pz::test
