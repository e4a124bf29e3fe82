// Screenshot sharing: the file in the cache folder holds the last share's full screen as a
// 24-bit PNG, and a cache folder that cannot be written costs one clear error, no share,
// and nothing else.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "game/services/service_stack.h"
#include "game/services/share_button.h"
#include "platform/local_share_sheet.h"
#include "platform/url_opener.h"
#include "services_fixture.h"

namespace pz::test {
namespace {

namespace fs = std::filesystem;

// The colour type starts at -1 because 0 is a real PNG value, greyscale.
struct Png {
  int width = 0, height = 0, bitDepth = 0, colourType = -1;
};

// The size and pixel format from the file's header.
Png header(const fs::path& file) {
  // The first 26 bytes reach from the signature to the colour type: width at byte 16, height at
  // 20, bit depth at 24, colour type at 25. The buffer starts zeroed, so a missing file gives a
  // size of 0 by 0.
  std::ifstream in(file, std::ios::binary);
  unsigned char h[26] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  // PNG stores numbers with the high byte first: the bytes 0, 0, 2, 208 give 2 * 256 + 208 = 720.
  auto be = [&](int at) {
    return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
  };
  return {be(16), be(20), h[24], h[25]};
}

// Whether two pictures have the same pixels.
bool samePixels(const fs::path& a, const fs::path& b) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> x(IMG_Load(a.c_str()), SDL_FreeSurface);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> y(IMG_Load(b.c_str()), SDL_FreeSurface);
  // Pictures that cannot be loaded, or that differ in size or pixel format, count as different.
  // The format has to match before raw bytes can be compared.
  if (!x || !y || x->w != y->w || x->h != y->h || x->format->format != y->format->format)
    return false;
  // Compares row by row because a surface may pad its rows: pitch steps to the next row, while
  // only width times bytes per pixel is compared. A 720-pixel row of 24-bit colour is 2160 bytes.
  for (int row = 0; row < x->h; ++row)
    if (std::memcmp(static_cast<char*>(x->pixels) + row * x->pitch,
                    static_cast<char*>(y->pixels) + row * y->pitch,
                    size_t(x->w) * x->format->BytesPerPixel) != 0)
      return false;
  return true;
}

class ShareTest : public ServicesTest {
 protected:
  // Rendering is on because a share needs a real frame to capture. The stack attaches after
  // launch, which creates the engine, and before the scene that uses its services is loaded.
  void start(const std::string& cacheDir = "") {
    launch(true, cacheDir);
    stack = std::make_unique<ServiceStack>(ServiceStack::Mode::Scripted, Settings{},
                                           [this] { return device.now(); });
    stack->attach(*engine_);
    load("svc_demo");
  }
  // The stack is attached to the engine, so it goes first; the base class then destroys the
  // engine.
  void TearDown() override {
    stack.reset();
    ServicesTest::TearDown();
  }
  const std::vector<LocalShareSheet::Record>& shares() { return stack->shareSheet().records(); }

  std::unique_ptr<ServiceStack> stack;
};

TEST_F(ShareTest, TwoSharesLeaveOneFileHoldingTheSecondScreenAs24BitPng) {
  start();
  tap("ShareRecordButton");
  ASSERT_EQ(shares().size(), 1u);
  const fs::path file = fs::path(engine_->cacheDir()) / ShareButton::kFileName;
  EXPECT_EQ(shares()[0].file, file.string());
  const fs::path first = dir() / "first.png";
  // Keeps the first picture outside the cache folder, because the second share writes over the
  // same file.
  fs::copy_file(file, first);

  // Hiding this object changes the screen, so the second picture can be told from the first.
  object("Offer").setActive(false);
  tap("ShareHelpButton");
  ASSERT_EQ(shares().size(), 2u);
  const fs::path expected = dir() / "expected.png";
  // No frame runs between the end of the tap and this call, so the saved frame can be compared
  // with the one that was shared.
  ASSERT_TRUE(engine_->saveFrame(expected.string())) << "the frame the second share captured";

  std::vector<fs::path> inCache;
  for (const auto& e : fs::directory_iterator(engine_->cacheDir())) inCache.push_back(e.path());
  // Comparing the whole listing also catches a temporary file left beside the picture.
  EXPECT_EQ(inCache, (std::vector<fs::path>{file}));
  const Png png = header(file);
  EXPECT_EQ(png.width, 720);
  EXPECT_EQ(png.height, 1280);
  // Eight bits in each of the three channels of colour type 2 make the 24 bits.
  EXPECT_EQ(png.bitDepth, 8);
  EXPECT_EQ(png.colourType, 2) << "RGB without alpha";
  EXPECT_TRUE(samePixels(file, expected)) << "the full screen at the moment of the second share";
  EXPECT_FALSE(samePixels(file, first));
  EXPECT_EQ(shares()[1].text, "Help me BRO! https://play.google.com/store/apps/details?id=app.puzzlora");
}

TEST_F(ShareTest, AnUnwritableCacheFolderCostsOneErrorAndNoShare) {
  // The cache folder would have to be inside a plain file: it can never be made.
  const fs::path blocker = dir() / "blocker";
  std::ofstream(blocker) << "not a folder";
  start((blocker / "cache").string());
  tap("ShareRecordButton");
  EXPECT_TRUE(shares().empty());
  // The count covers the whole log, so it is 1 after the first failed share and 2 after the
  // second.
  EXPECT_EQ(mentioned(ShareButton::kFileName), 1) << "one line says why";
  EXPECT_EQ(mentioned("cannot write screenshot"), 1);
  EXPECT_TRUE(stack->shareSheet().notice().empty())
      << "the player is not told of a picture that is not there";
  frames(30);
  tap("ShareHelpButton");
  EXPECT_EQ(mentioned(ShareButton::kFileName), 2) << "the button stays usable and says so again";
  tap("RateButton");
  EXPECT_EQ(stack->urls().last(), "market://details?id=app.puzzlora") << "the game goes on";
}

TEST_F(ShareTest, RateOpensTheStoreAppOnAPhoneAndTheStorePageElsewhere) {
  start();
  // The cast holds because start() builds the stack in scripted mode; another mode could supply a
  // different opener.
  auto& urls = static_cast<RecordingUrlOpener&>(stack->urls());
  tap("RateButton");
  EXPECT_EQ(urls.last(), "market://details?id=app.puzzlora");
  // From here the opener acts as a device without the store app, so the same button has to end at
  // the web page.
  urls.storeApp = false;
  tap("RateButton");
  EXPECT_EQ(urls.last(), "https://play.google.com/store/apps/details?id=app.puzzlora");
}

}  // namespace
}  // namespace pz::test
