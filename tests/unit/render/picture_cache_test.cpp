/*
 * Checks how picture names become SVG files, and how those files become cached textures. The
 * fixture writes a few small SVGs into a scratch art folder and pairs it with the real emoji
 * folder. Each test then builds its own PictureCache on the headless renderer and asks it for
 * names and box sizes. Results are judged by texture pointers, texture sizes, pixels read back
 * from a captured frame, and counts of log lines. The cache is a local of the test body, so it is
 * destroyed before the fixture's renderer.
 */
#include "engine/render/picture_cache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/shapes.h"
#include "render_fixture.h"

namespace pz::test {
namespace {

class PictureCacheTest : public HeadlessTest {
 protected:
  // The base set-up must run first: it empties the log, which the tests below count lines in, and
  // creates the renderer.
  void SetUp() override {
    HeadlessTest::SetUp();
    // Creates the art folder and its subfolder in one go. It has to come before the writes, since
    // an ofstream does not create folders.
    std::filesystem::create_directories(art() / "stage1");
    write(art() / "door.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                              R"(<rect width="10" height="10" fill="#2050F0"/></svg>)");
    // Only has to exist: the name is resolved to a path but never rasterised. The same goes for
    // face.svg.
    write(art() / "stage1/door.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    write(art() / "tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20">)"
                              R"(<rect width="10" height="20" fill="#F02050"/></svg>)");
    write(art() / "face.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    write(art() / "broken.svg", "this is not a picture");
    // Well-formed, but with no width, height or viewBox to scale from, unlike broken.svg, which is
    // not SVG at all.
    write(art() / "sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>");
  }
  std::filesystem::path art() const { return scratch_.path() / "art"; }
  static void write(const std::filesystem::path& p, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // cache reads it.
    std::ofstream(p) << text;
  }
  PictureDirs dirs() const { return PictureDirs{kEmojiDir, art()}; }

  // Colour at the middle of the picture drawn at its own size.
  SDL_Color middleOf(SDL_Texture* tex, int w, int h) {
    // Draws at the top-left corner without clearing, so a caller that draws more than once must
    // clear the frame itself. The target has its default size, so texture pixels and frame pixels
    // match one to one.
    drawTexture(renderer(), tex, SDL_FRect{0, 0, float(w), float(h)});
    SurfacePtr frame = captureFrame(renderer());
    return pixelAt(frame.get(), w / 2, h / 2);
  }

  ScratchDir scratch_;
};

TEST_F(PictureCacheTest, RasterisesAnEmojiOncePerSize) {
  PictureCache pictures(renderer(), dirs());
  SDL_Texture* small = pictures.texture("emoji:1f600", 48, 48);
  SDL_Texture* large = pictures.texture("emoji:1f600", 96, 96);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_NE(small, large);
  // The same pointer coming back shows that the second request was served from the cache.
  EXPECT_EQ(pictures.texture("emoji:1f600", 48, 48), small);
  EXPECT_EQ(pictures.texture("1f600", 96, 96), large) << "both spellings are one picture";
  // Two sizes make two entries; the repeated request and the other spelling add none.
  EXPECT_EQ(pictures.size(), 2u);

  int w = 0;
  int h = 0;
  SDL_QueryTexture(large, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 96);
  EXPECT_EQ(h, 96);
  // The face is filled with #FFCC4D around its centre.
  const SDL_Color c = middleOf(large, 96, 96);
  EXPECT_TRUE(near(c, {0xFF, 0xCC, 0x4D, 255}, 3)) << str(c);
}

TEST_F(PictureCacheTest, RasterisesOwnArtToFitTheRequestedBox) {
  PictureCache pictures(renderer(), dirs());
  // The expected size is the largest that keeps the viewBox proportions inside the box. For "tall"
  // (10x20) in 80x80 the scale is min(80/10, 80/20) = 4, giving 40x80; for "door" (10x10) in 40x80
  // it is min(4, 8) = 4, giving 40x40.
  const struct {
    const char* name;
    int boxW, boxH;
    int w, h;
    SDL_Color colour;
  } cases[] = {
      {"tall", 40, 80, 40, 80, {0xF0, 0x20, 0x50, 255}},
      {"tall", 80, 80, 40, 80, {0xF0, 0x20, 0x50, 255}},  // proportions are kept
      {"door", 40, 80, 40, 40, {0x20, 0x50, 0xF0, 255}},
  };
  for (const auto& c : cases) {
    SDL_Texture* tex = pictures.texture(c.name, c.boxW, c.boxH);
    ASSERT_NE(tex, nullptr) << c.name;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, c.w) << c.name << " in " << c.boxW << "x" << c.boxH;
    EXPECT_EQ(h, c.h) << c.name << " in " << c.boxW << "x" << c.boxH;
    // Both "tall" cases read the same pixel and expect the same colour, so without this a draw
    // that did nothing would pass on what the previous case left behind.
    clear({0, 0, 0, 255});
    const SDL_Color got = middleOf(tex, w, h);
    EXPECT_TRUE(near(got, c.colour, 2)) << c.name << ": " << str(got);
  }
}

TEST_F(PictureCacheTest, ResolvesNamesToFiles) {
  PictureCache pictures(renderer(), dirs());
  // The rows with no file cover two kinds of refusal. Some names are well formed but have no file,
  // such as "nothing". Others are refused for their form: "../art/door" and "stage1/../door" would
  // both lead to the existing door.svg, yet must give no picture.
  const struct {
    const char* name;
    std::filesystem::path file;  // empty: no picture
  } cases[] = {
      {"emoji:1f600", kEmojiDir / "1f600.svg"},
      {"1f600", kEmojiDir / "1f600.svg"},
      {"1F600", kEmojiDir / "1f600.svg"},
      {"emoji:2764-fe0f", kEmojiDir / "2764.svg"},  // the files drop a lone U+FE0F
      {"emoji:2764-fe0f-200d-1f525", kEmojiDir / "2764-fe0f-200d-1f525.svg"},
      {"1f468-200d-1f469-200d-1f467", kEmojiDir / "1f468-200d-1f469-200d-1f467.svg"},
      {"door", art() / "door.svg"},
      {"stage1/door", art() / "stage1/door.svg"},
      {"face", art() / "face.svg"},  // hex letters only: an art name, not U+FACE
      {"emoji:1f9ff9", {}},
      {"nothing", {}},
      {"emoji:", {}},
      {"emoji:12x4", {}},
      {"", {}},
      {"../art/door", {}},
      {"stage1/../door", {}},
      {"/etc/passwd", {}},
      {"stage1//door", {}},
      {"door.svg", {}},
      {"stage1\\door", {}},
  };
  for (const auto& c : cases) {
    const auto found = pictures.resolve(c.name);
    if (c.file.empty()) {
      EXPECT_FALSE(found.has_value()) << c.name << " -> " << found.value_or("").string();
      EXPECT_FALSE(pictures.exists(c.name)) << c.name;
    } else {
      // The fallback to an empty path makes an unresolved name a plain mismatch, where
      // dereferencing the empty optional would be undefined.
      EXPECT_EQ(found.value_or(""), c.file) << c.name;
      EXPECT_TRUE(pictures.exists(c.name)) << c.name;
    }
  }
}

TEST_F(PictureCacheTest, MissingPictureIsNullAndLoggedOnce) {
  PictureCache pictures(renderer(), dirs());
  EXPECT_EQ(pictures.texture("emoji:1f9ff9", 64, 64), nullptr);
  EXPECT_EQ(pictures.texture("emoji:1f9ff9", 64, 64), nullptr);
  EXPECT_EQ(pictures.texture("emoji:1f9ff9", 32, 32), nullptr);
  // Clearing drops textures but not the memory of what was reported: four failed requests, at two
  // sizes and on both sides of this call, still give one log line.
  pictures.clear();
  EXPECT_EQ(pictures.texture("emoji:1f9ff9", 64, 64), nullptr);
  EXPECT_EQ(log().countContaining("'emoji:1f9ff9' not found"), 1);
  EXPECT_EQ(log().countContaining((kEmojiDir / "1f9ff9.svg").string()), 1)
      << "the message names the file it looked for";
  // A failed lookup takes up no entry.
  EXPECT_EQ(pictures.size(), 0u);
}

TEST_F(PictureCacheTest, UnusablePicturesAreNullAndLoggedOnce) {
  PictureCache pictures(renderer(), dirs());
  // Each row is requested twice and must log its text once. The two "door" rows differ only in
  // size and have a message each, so a bad size is reported separately from another bad size of
  // the same name.
  const struct {
    const char* name;
    int w, h;
    const char* logged;
  } cases[] = {
      {"broken", 64, 64, "broken.svg is not an SVG file"},
      {"sizeless", 64, 64, "sizeless.svg is not a usable SVG"},
      {"../secret", 64, 64, "'../secret' is not a picture name"},
      {"door", 0, 64, "'door': cannot draw it at 0x64"},
      {"door", 64, 100000, "'door': cannot draw it at 64x100000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pictures.texture(c.name, c.w, c.h), nullptr) << c.name;
    EXPECT_EQ(pictures.texture(c.name, c.w, c.h), nullptr) << c.name;
    EXPECT_EQ(log().countContaining(c.logged), 1) << c.logged;
  }
  EXPECT_NE(pictures.texture("door", 64, 64), nullptr) << "a bad size does not spoil the name";
}

TEST_F(PictureCacheTest, StaysWithinItsBudget) {
  // Bytes of one 64x64 texture at four bytes per pixel: 16384. The budget of 32768 therefore holds
  // two, and a third forces one out.
  constexpr std::size_t kOne = 64 * 64 * 4;
  PictureCache pictures(renderer(), dirs(), 2 * kOne);
  SDL_Texture* apple = pictures.texture("emoji:1f34e", 64, 64);
  ASSERT_NE(apple, nullptr);
  // A mark that a re-rasterised texture (even at the same address) would not carry.
  SDL_SetTextureAlphaMod(apple, 77);
  ASSERT_NE(pictures.texture("emoji:1f600", 64, 64), nullptr);
  // This lookup is what decides the eviction. Without it the apple would be the oldest entry and
  // would go when the third picture arrives.
  EXPECT_EQ(pictures.texture("emoji:1f34e", 64, 64), apple) << "still cached, now most recent";
  ASSERT_NE(pictures.texture("emoji:1f436", 64, 64), nullptr);
  EXPECT_EQ(pictures.size(), 2u);
  EXPECT_LE(pictures.bytes(), 2 * kOne);
  // The smiley was least recently used, so it went; the apple stayed.
  Uint8 mark = 0;
  // A freshly made texture has an alpha mod of 255, so reading 77 proves this is the one marked
  // above.
  SDL_GetTextureAlphaMod(pictures.texture("emoji:1f34e", 64, 64), &mark);
  EXPECT_EQ(mark, 77);

  // Frees the textures, so the apple pointer is not used from here on. The cache itself stays
  // usable and rasterises again on request.
  pictures.clear();
  EXPECT_EQ(pictures.size(), 0u);
  EXPECT_EQ(pictures.bytes(), 0u);
  EXPECT_NE(pictures.texture("emoji:1f34e", 64, 64), nullptr);
  EXPECT_EQ(pictures.size(), 1u);
}

}  // namespace
}  // namespace pz::test
