/*
 * Creates headless and windowed render targets and checks what they report: window, surface,
 * output size and scale. The tests use no fixture, so each one makes its own target, and the one
 * that reads the log empties it first.
 */
#include "engine/render/render_target.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace pz::test {
namespace {

TEST(RenderTarget, HeadlessShowsTheLogicalScreenAtAnySize) {
  const struct {
    int w, h;
    // Output pixels per logical pixel, the smaller of width/720 and height/1280. For 1000x1000
    // that is min(1.389, 0.781), so the height decides.
    float scale;
  } cases[] = {
      {720, 1280, 1.0f}, {360, 640, 0.5f}, {1440, 2560, 2.0f}, {1000, 1000, 1000.0f / 1280}};
  for (const auto& c : cases) {
    auto target = RenderTarget::createHeadless(c.w, c.h);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->window(), nullptr);
    ASSERT_NE(target->surface(), nullptr);
    EXPECT_EQ(target->outputSize().x, c.w);
    EXPECT_EQ(target->outputSize().y, c.h);
    int lw = 0;
    int lh = 0;
    SDL_RenderGetLogicalSize(target->renderer(), &lw, &lh);
    EXPECT_EQ(lw, kLogicalWidth);
    EXPECT_EQ(lh, kLogicalHeight);
    EXPECT_NEAR(target->pixelScale(), c.scale, 1e-3) << c.w << "x" << c.h;
  }
}

TEST(RenderTarget, HeadlessRefusesAnImpossibleSize) {
  log().clearLines();
  EXPECT_EQ(RenderTarget::createHeadless(0, 1280), nullptr);
  EXPECT_EQ(log().countContaining("cannot create a 0x1280 headless surface"), 1);
}

TEST(RenderTarget, WindowedOpensUnderTheDummyDriver) {
  // The reverse of the headless target: a window and no surface. 540/720 and 960/1280 both give
  // the scale of 0.75.
  auto target = RenderTarget::createWindowed("Puzzlora", 540, 960);
  ASSERT_NE(target, nullptr);
  EXPECT_NE(target->window(), nullptr);
  EXPECT_EQ(target->surface(), nullptr);
  EXPECT_EQ(target->outputSize().x, 540);
  EXPECT_EQ(target->outputSize().y, 960);
  EXPECT_NEAR(target->pixelScale(), 0.75f, 1e-3);
  target->present();
}

}  // namespace
}  // namespace pz::test
