/*
 * Draws rounded rectangles, circles and textures on the headless frame and compares single pixels
 * of the capture with expected colours. Each check follows the same path: draw through the
 * renderer, capture the frame, probe points chosen from the shape's geometry. Loops that draw
 * several cases clear the frame before each one, since leftovers would blend with or hide the next
 * shape.
 */
#include "engine/render/shapes.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace pz::test {
namespace {

class ShapesTest : public HeadlessTest {
 protected:
  SurfacePtr frame() { return captureFrame(renderer()); }

  // A solid w x h texture of one colour.
  TexturePtr solid(int w, int h, SDL_Color c) {
    // A 32-bit format with an alpha channel, so that the colour's alpha reaches the texture. The
    // texture gets its own copy of the pixels, and the surface can go when the function returns.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return TexturePtr(SDL_CreateTextureFromSurface(renderer(), s.get()));
  }
};

constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kFill{200, 120, 40, 255};

TEST_F(ShapesTest, RoundedRectFillsInsideAndRoundsItsCorners) {
  // Covers x 100 to 400 and y 200 to 320. The top-left arc is centred on (140, 240) with radius
  // 40: the probe (104, 204) is about 51 away and stays black, while (115, 215) is about 35 away
  // and is filled.
  ASSERT_TRUE(fillRoundedRect(renderer(), {100, 200, 300, 120}, 40, kFill));
  SurfacePtr f = frame();
  const struct {
    int x, y;
    SDL_Color expected;
    const char* where;
  } cases[] = {
      {250, 260, kFill, "centre"},
      {103, 260, kFill, "left edge, middle"},
      {250, 203, kFill, "top edge, middle"},
      {396, 316, kBlack, "just outside the middle, right"},
      {250, 323, kBlack, "below"},
      {104, 204, kBlack, "cut-off top-left corner"},
      {395, 315, kBlack, "cut-off bottom-right corner"},
      {115, 215, kFill, "inside the top-left arc"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(near(pixelAt(f.get(), c.x, c.y), c.expected, 0))
        << c.where << ": " << str(pixelAt(f.get(), c.x, c.y));
  }
}

TEST_F(ShapesTest, EdgesFadeAcrossAPixel) {
  // The left edge falls halfway through pixel column 100, so that column should be partly covered.
  ASSERT_TRUE(fillRoundedRect(renderer(), {100.5f, 100, 200, 100}, 10, {255, 255, 255, 255}));
  SurfacePtr f = frame();
  // Along the middle row: black, then some grey step, then white.
  bool sawGrey = false;
  // Row 150 is halfway down, clear of the rounded corners, so any grey comes from the straight
  // left edge.
  for (int x = 96; x < 106; ++x) {
    const Uint8 v = pixelAt(f.get(), x, 150).r;
    if (v > 20 && v < 235) sawGrey = true;
  }
  EXPECT_TRUE(sawGrey);
}

TEST_F(ShapesTest, TranslucentFillsHaveNoSeams) {
  // A seam (a doubled or a skipped column or row where the inner pieces meet) shows as a
  // pixel brighter or darker than the rest of the inside.
  const struct {
    SDL_FRect rect;
    float radius;
  } cases[] = {
      {{40, 40, 100, 60}, 12}, {{40.5f, 40.25f, 100.3f, 60.7f}, 12.4f}, {{10, 10, 300, 40}, 20}};
  for (const auto& c : cases) {
    clear(kBlack);
    // Half opacity is what makes seams visible: over black a single layer gives about 128, a
    // doubled one about 192 and a gap 0.
    ASSERT_TRUE(fillRoundedRect(renderer(), c.rect, c.radius, {255, 255, 255, 128}));
    SurfacePtr f = frame();
    // The centre of the same frame is the reference, so the test checks evenness and not the exact
    // blended value.
    const SDL_Color inside =
        pixelAt(f.get(), int(c.rect.x + c.rect.w / 2), int(c.rect.y + c.rect.h / 2));
    int odd = 0;
    // Rows and columns well inside the rim, crossing every inner boundary.
    for (int y = int(c.rect.y) + 3; y < int(c.rect.y + c.rect.h) - 3; ++y) {
      // Starts 2 pixels before the left inner boundary and ends 2 past the right one. In the first
      // case the boundaries are at 52 and 128, so x runs from 50 to 130.
      for (int x = int(c.rect.x + c.radius) - 2; x <= int(c.rect.x + c.rect.w - c.radius) + 2;
           ++x) {
        if (!near(pixelAt(f.get(), x, y), inside, 1)) ++odd;
      }
    }
    EXPECT_EQ(odd, 0) << "rect at " << c.rect.x << "," << c.rect.y;
  }
}

TEST_F(ShapesTest, CircleFillsItsDisc) {
  ASSERT_TRUE(fillCircle(renderer(), {360, 640}, 50, kFill));
  SurfacePtr f = frame();
  // Probes lie about 3 pixels or more from the rim, clear of its soft edge, which allows an exact
  // match. On the diagonal, (393, 673) is 46.7 from the centre and inside; (400, 680) is 56.6 away
  // and outside.
  const struct {
    int x, y;
    SDL_Color expected;
  } cases[] = {{360, 640, kFill},  {360, 593, kFill},  {407, 640, kFill}, {393, 673, kFill},
               {360, 587, kBlack}, {413, 640, kBlack}, {400, 680, kBlack}};
  for (const auto& c : cases) {
    EXPECT_TRUE(near(pixelAt(f.get(), c.x, c.y), c.expected, 0))
        << c.x << "," << c.y << ": " << str(pixelAt(f.get(), c.x, c.y));
  }
}

TEST_F(ShapesTest, DrawTextureAppliesOpacityTintAndRotation) {
  TexturePtr white = solid(100, 20, {255, 255, 255, 255});
  ASSERT_NE(white, nullptr);
  // The bar covers x 100 to 200 and y 200 to 220, with its centre at (150, 210). Turned by 90
  // degrees it covers x 140 to 160 and y 160 to 260, so (150, 245) becomes white and (190, 210)
  // black. An opacity of 0.5 and a tint alpha of 128 both give about 128 over black.
  const struct {
    float rotation, alpha;
    SDL_Color tint;
    SDL_Point probe;
    SDL_Color expected;
  } cases[] = {
      {0, 1.0f, kWhite, {150, 210}, {255, 255, 255, 255}},
      {0, 0.5f, kWhite, {150, 210}, {128, 128, 128, 255}},
      {0, 1.0f, {255, 0, 0, 255}, {150, 210}, {255, 0, 0, 255}},
      {0, 1.0f, {255, 255, 255, 128}, {150, 210}, {128, 128, 128, 255}},
      {0, 0.0f, kWhite, {150, 210}, kBlack},
      {0, 1.0f, kWhite, {150, 245}, kBlack},                 // below the bar
      {90, 1.0f, kWhite, {150, 245}, {255, 255, 255, 255}},  // turned upright about its centre
      {90, 1.0f, kWhite, {190, 210}, kBlack},
  };
  for (const auto& c : cases) {
    clear(kBlack);
    // One texture serves all the cases, so a tint or opacity left over from an earlier draw would
    // show up here.
    ASSERT_TRUE(
        drawTexture(renderer(), white.get(), {100, 200, 100, 20}, c.rotation, c.alpha, c.tint));
    SurfacePtr f = frame();
    const SDL_Color got = pixelAt(f.get(), c.probe.x, c.probe.y);
    EXPECT_TRUE(near(got, c.expected, 2))
        << "rotation " << c.rotation << " alpha " << c.alpha << " at " << c.probe.x << ","
        << c.probe.y << ": " << str(got);
  }
  // A null texture is refused with false, the same value a caller would check for any failed draw.
  EXPECT_FALSE(drawTexture(renderer(), nullptr, {0, 0, 10, 10}));
}

}  // namespace
}  // namespace pz::test
