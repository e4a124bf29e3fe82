/*
 * Checks how a chain of fonts turns text into pictures: which face supplies each character, where
 * lines break and align, and when a finished image is reused or dropped. Tests that look at
 * textures give the chain a renderer; those that need only coverage, line lists or plain surfaces
 * pass nullptr. Expected widths are measured with SDL_ttf directly, so they do not depend on the
 * chain being tested. The captured log shows whether a missing glyph or an unreadable file was
 * reported, and how often.
 */
#include "engine/render/font_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render_fixture.h"

namespace pz::test {
namespace {

class FontChainTest : public HeadlessTest {
 protected:
  // Order matters here: a character that several faces have is drawn from the first suitable one.
  // The flag marks a bold face, and the CJK face comes last as the fallback.
  std::vector<FontFace> gameFaces() const {
    return {{kNotoRegular, false}, {kNotoBold, true}, {kCjkRegular, false}};
  }
  // The shipped chain, as the engine builds it.
  static std::vector<FontFace> shippedFaces() {
    const std::string& f = kShippedFonts;
    // The third field ties a face to a language. The Chinese faces stand before the Japanese ones,
    // so Japanese text gets its own shapes only when setLanguage("JA") overrides the list order.
    return {{f + "NotoSans-Bold.ttf", true},          {f + "NotoSansSC-Bold.otf", true, "ZH"},
            {f + "NotoSansJP-Bold.otf", true, "JA"},  {f + "NotoSans-Regular.ttf", false},
            {f + "NotoSansSC-Regular.otf", false, "ZH"}, {f + "NotoSansJP-Regular.otf", false, "JA"}};
  }
  static std::string pixels(SDL_Surface* s) {
    // A null surface gives an empty string, so two failed drawings would compare equal; callers
    // must assert that a reference is not empty first.
    if (!s) return {};
    std::string out;
    // Rows are copied one by one because pitch may exceed the four bytes per pixel times the
    // width, and the padding bytes are not part of the picture.
    for (int y = 0; y < s->h; ++y)
      out.append(static_cast<const char*>(s->pixels) + y * s->pitch, std::size_t(s->w) * 4);
    return out;
  }

  // Width of utf8 in one font file, straight from the font library.
  static int widthIn(const std::string& file, const char* utf8, int size) {
    // SDL_ttf counts its initialisations, so this Init and the Quit below balance out and leave
    // the library running for a chain that is alive at the same time.
    TTF_Init();
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    // Stays -1 when the file cannot be opened, a value that no measured text width equals.
    int w = -1;
    if (f) TTF_SizeUTF8(f, utf8, &w, nullptr);
    TTF_CloseFont(f);
    TTF_Quit();
    return w;
  }

  // Leftmost and rightmost inked column in rows [top, bottom) of a text surface.
  static std::pair<int, int> inkColumns(SDL_Surface* s, int top, int bottom) {
    // With no ink in the rows the result is {width, -1}, so lo > hi tells the caller that nothing
    // was found.
    int lo = s->w;
    int hi = -1;
    for (int y = top; y < bottom; ++y) {
      const auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        // The top byte of a pixel is taken as its alpha; 64 of 255 or less counts as no ink, which
        // leaves out the faintest smoothed edges.
        if ((row[x] >> 24) > 64) lo = std::min(lo, x), hi = std::max(hi, x);
      }
    }
    return {lo, hi};
  }
};

TEST_F(FontChainTest, CoversEveryScriptOfTheGameAndReportsWhatIsMissing) {
  FontChain fonts(nullptr, gameFaces());
  for (char32_t c : {U'A', U'é', U'Ж', U'ё', U'猜', U'ひ', U'カ', U'。'}) {
    EXPECT_TRUE(fonts.covers(c)) << unsigned(c);
  }
  for (char32_t c : {char32_t(0x1F600), char32_t(0xE000)}) {
    EXPECT_FALSE(fonts.covers(c)) << unsigned(c);
  }
  // The newline and the tab have no glyph to draw, yet must not be reported as missing.
  EXPECT_EQ(fonts.missingGlyphs("Жук猜ひ\n\tok"), std::vector<char32_t>{});
  EXPECT_EQ(fonts.missingGlyphs("Hi \xF0\x9F\x98\x80 \xEE\x80\x80 and \xF0\x9F\x98\x80 again"),
            (std::vector<char32_t>{0x1F600, 0xE000}))
      << "each missing character once, in order";
}

TEST_F(FontChainTest, EachCharacterComesFromTheFirstFontThatHasIt) {
  // The fallback font has Latin letters too, but much wider ones: the width shows which font
  // drew them.
  FontChain fonts(renderer(), gameFaces());
  const int latin = widthIn(kNotoRegular, "Hello", 48);
  const int cjk = widthIn(kCjkRegular, "猜", 48);
  // If both fonts gave "Hello" the same width, the checks below would pass whichever of them drew
  // it.
  ASSERT_NE(latin, widthIn(kCjkRegular, "Hello", 48));
  TextStyle style;
  style.sizePx = 48;
  EXPECT_EQ(fonts.text("Hello", style).width, latin);
  // The widths simply add up: the Latin run and the CJK run are each measured in their own font
  // and stand side by side.
  EXPECT_EQ(fonts.text("Hello猜", style).width, latin + cjk);
  EXPECT_EQ(log().countContaining("no font in the chain has a glyph"), 0);

  style.bold = true;
  EXPECT_EQ(fonts.text("Hello", style).width, widthIn(kNotoBold, "Hello", 48))
      << "bold text takes the bold face first";
}

TEST_F(FontChainTest, DrawingAMissingGlyphIsLoggedOncePerCharacter) {
  FontChain fonts(renderer(), {{kNotoRegular, false}});
  TextStyle style;
  EXPECT_NE(fonts.text("A猜B", style).texture, nullptr);
  EXPECT_NE(fonts.text("猜猜", style).texture, nullptr);
  // The character occurs three times over two different texts, so the chain's record of what it
  // has logged must outlast a single call.
  EXPECT_EQ(log().countContaining("no font in the chain has a glyph for U+731C"), 1);
}

TEST_F(FontChainTest, WrapsLongTextInEveryScriptWithinTheWidth) {
  FontChain fonts(renderer(), gameFaces());
  TextStyle style;
  style.sizePx = 36;
  // A CJK face is taller than the Latin one, so a line's height depends on the text.
  const int latinLine = fonts.text("Ag", style).height;
  // One CJK character is enough to raise the whole line to the taller face's height, hence the
  // separate reference for the cases marked cjk.
  const int cjkLine = fonts.text("Ag猜", style).height;
  ASSERT_GT(latinLine, 0);
  const struct {
    const char* text;
    int wrap;
    bool cjk;
  } cases[] = {
      {"The quick brown fox jumps over the lazy dog and keeps on running far away", 300, false},
      {"Съешь же ещё этих мягких французских булок, да выпей чаю", 300, false},
      {"猜猜看这是什么东西我们一起来猜一猜吧", 300, true},  // no spaces at all
      {"ひらがなとカタカナをいっしょにつかいます。", 250, true},
      {"Mixed 猜猜看 text with Жук and ひらがな in one sentence", 280, true},
      {"Supercalifragilisticexpialidociously", 120, false},  // one word wider than the line
  };
  for (const auto& c : cases) {
    style.wrapWidth = c.wrap;
    const TextImage image = fonts.text(c.text, style);
    ASSERT_NE(image.texture, nullptr) << c.text;
    // The width is a hard limit: the single long word has to be cut inside itself to fit in 120.
    EXPECT_LE(image.width, c.wrap) << c.text;
    EXPECT_GT(image.width, c.wrap / 2) << c.text << ": lines are filled";
    const int oneLine = c.cjk ? cjkLine : latinLine;
    EXPECT_GE(image.height, 2 * oneLine) << c.text;
    // Zero turns wrapping off. The style is shared by all cases, so each round sets the width
    // again before use.
    style.wrapWidth = 0;
    EXPECT_EQ(fonts.text(c.text, style).height, oneLine) << c.text << " unwrapped is one line";
  }
}

TEST_F(FontChainTest, ChineseAndJapaneseEachDrawInTheirOwnFace) {
  // 骨 is drawn differently in Chinese and in Japanese; each language takes its own face first
  // and its own bold, never a regular face thickened.
  FontChain fonts(nullptr, shippedFaces());
  for (bool bold : {false, true}) {
    TextStyle style;
    style.sizePx = 64;
    style.bold = bold;
    const std::string weight = bold ? "Bold" : "Regular";
    // A chain of just one face serves as the reference picture, since no language choice can
    // affect it.
    FontChain sc(nullptr, {{kShippedFonts + "NotoSansSC-" + weight + ".otf", bold}});
    FontChain jp(nullptr, {{kShippedFonts + "NotoSansJP-" + weight + ".otf", bold}});
    const std::string scBone = pixels(sc.renderSurface("骨", style).get());
    const std::string jpBone = pixels(jp.renderSurface("骨", style).get());
    ASSERT_FALSE(scBone.empty());
    // The two shapes must differ, or the checks below would hold even if setLanguage did nothing.
    ASSERT_NE(scBone, jpBone);
    fonts.setLanguage("ZH");
    EXPECT_EQ(pixels(fonts.renderSurface("骨", style).get()), scBone) << weight;
    fonts.setLanguage("JA");
    EXPECT_EQ(pixels(fonts.renderSurface("骨", style).get()), jpBone) << weight;
  }
}

TEST_F(FontChainTest, BreaksLinesWhereTheLanguageAllows) {
  FontChain fonts(nullptr, shippedFaces());
  TextStyle style;
  style.sizePx = 40;
  // Each case: the text, a width that makes it wrap, a line start and a line end that must
  // never occur.
  const struct {
    const char* language;
    const char* text;
    int wrap;
    std::vector<std::string> neverStarts;
    std::vector<std::string> neverEnds;
  } cases[] = {
      // The no-break spaces the French rules put in: "30 fois !" and "2 kg" stay whole.
      {"FR", "Pompe exactement 30\u00A0fois\u202F! Il pèse 2\u00A0kg\u202F!", 330,
       {"fois", "!", "kg"}, {"30", "2"}},
      {"JA", "こんにちは！問題を読んで正しい答えをタップしよう。迷ったら「ヒント」をタップ。", 420,
       {"。", "！", "」", "っ", "ッ", "ー"}, {"「"}},
      {"JA", "ぼくが6歳のとき、弟はぼくの半分の年だった。いまぼくは26歳。弟は何歳？", 300,
       {"歳", "？", "、", "。"}, {"6", "2"}},
      {"ZH", "袋子里有10颗红弹珠和10颗蓝弹珠。不看的话，至少要拿出几颗，才能保证有两颗同色？", 360,
       {"，", "。", "？", "颗"}, {"1", "0"}},
  };
  for (const auto& c : cases) {
    fonts.setLanguage(c.language);
    style.wrapWidth = c.wrap;
    const std::vector<std::string> lines = fonts.lines(c.text, style);
    // A text that fits on one line has no break, and the checks below would prove nothing.
    ASSERT_GE(lines.size(), 2u) << c.text;
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      joined += lines[i];
      // rfind(s, 0) can match only at position 0, so this is a starts-with test.
      for (const std::string& s : c.neverStarts)
        EXPECT_NE(lines[i].rfind(s, 0), 0u) << c.language << " line " << i << ": " << lines[i];
      // The size is compared first because size() - e.size() would wrap round to a huge position
      // on a shorter line, and compare would throw. Forbidding "2" and "6" as line ends keeps both
      // the digits of 26 together and the number joined to 歳.
      for (const std::string& e : c.neverEnds)
        EXPECT_FALSE(lines[i].size() >= e.size() &&
                     lines[i].compare(lines[i].size() - e.size(), e.size(), e) == 0)
            << c.language << " line " << i << ": " << lines[i];
    }
    std::string expected = c.text;
    // Only plain spaces are removed, as one may vanish at a break. The no-break spaces are other
    // bytes in UTF-8 and stay, so losing one would fail the comparison.
    std::erase(expected, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, expected) << "nothing lost or added but spaces at a break";
  }
}

TEST_F(FontChainTest, WrappedLinesAreBalanced) {
  // Filled greedily, "dice." would stand alone on the last line.
  FontChain fonts(nullptr, shippedFaces());
  TextStyle style;
  style.sizePx = 40;
  const std::string text = "Add up the dots on the top and the bottom faces of all five dice.";
  style.wrapWidth = 0;
  const int full = fonts.renderSurface(text, style)->w;
  // Just too narrow for one line, so exactly two are needed and a greedy fill would push only the
  // last word down.
  style.wrapWidth = full - 20;
  const std::vector<std::string> lines = fonts.lines(text, style);
  ASSERT_EQ(lines.size(), 2u);
  const double shorter = double(std::min(lines[0].size(), lines[1].size()));
  // Byte counts equal letters in this ASCII text. A greedy split gives 59 and 5, a ratio of about
  // 0.08; breaking after "top and" gives 30 and 34, about 0.88.
  EXPECT_GT(shorter / double(std::max(lines[0].size(), lines[1].size())), 0.7)
      << lines[0] << " | " << lines[1];
}

TEST_F(FontChainTest, NewlinesBreakLinesAndEmptyTextHasNoTexture) {
  FontChain fonts(renderer(), gameFaces());
  TextStyle style;
  const int oneLine = fonts.text("Ag", style).height;
  EXPECT_EQ(fonts.text("first\nsecond\nthird", style).height, 3 * oneLine);
  // The empty line between the two newlines takes a full line's height.
  EXPECT_EQ(fonts.text("gap\n\nafter", style).height, 3 * oneLine);
  style.wrapWidth = 1000;
  EXPECT_EQ(fonts.text("first\nsecond", style).height, 2 * oneLine) << "also when wrapping";

  const TextImage empty = fonts.text("", style);
  EXPECT_EQ(empty.texture, nullptr);
  EXPECT_EQ(empty.width, 0);
}

TEST_F(FontChainTest, AlignsEachLineWithinTheWidestOne) {
  FontChain fonts(renderer(), gameFaces());
  TextStyle style;
  style.sizePx = 40;
  const struct {
    TextAlign align;
    double expectedCentre;  // of the short line, as a fraction of the width
  } cases[] = {{TextAlign::Left, 0.0}, {TextAlign::Center, 0.5}, {TextAlign::Right, 1.0}};
  for (const auto& c : cases) {
    style.align = c.align;
    int height = 0;
    SurfacePtr s = fonts.renderSurface("a much longer first line\nx", style, &height);
    ASSERT_NE(s, nullptr);
    // Both lines are equally high, so the lower half of the text holds only the short line "x".
    const auto [lo, hi] = inkColumns(s.get(), height / 2, height);
    // Without this, a blank lower half would give lo = width and hi = -1, whose centre is about
    // 0.5 and would pass as centred.
    ASSERT_LE(lo, hi);
    const double centre = (lo + hi) / 2.0 / s->w;
    // The tolerance covers half the width of the "x" itself, whose middle cannot lie exactly on
    // the image's edge.
    EXPECT_NEAR(centre, c.expectedCentre, 0.05) << "align " << int(c.align);
  }
}

// A runaway text (a broken table cell) is drawn only as far as a screen could show it, so its
// image is bounded and it stays in the cache instead of being laid out again every frame.
TEST_F(FontChainTest, AHugeTextMakesAnImageNoLargerThanAScreenCouldShow) {
  FontChain fonts(renderer(), gameFaces());
  std::string words;
  while (words.size() < 50'000) words += "word 単語 слово ";
  const struct {
    const char* name;
    int wrapWidth;
  } cases[] = {{"wrapped", 600}, {"one line", 0}};
  for (const auto& c : cases) {
    TextStyle style;
    style.sizePx = 32;
    style.wrapWidth = c.wrapWidth;
    int height = 0;
    SurfacePtr s = fonts.renderSurface(words, style, &height);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_LE(s->w, 4096) << c.name;
    EXPECT_LE(s->h, 4096) << c.name;
    EXPECT_GT(s->h, 0) << c.name;
    // Only the top rows are scanned, at most 40; the minimum keeps the scan inside a surface that
    // is lower than that.
    const auto [lo, hi] = inkColumns(s.get(), 0, std::min(s->h, 40));
    EXPECT_LT(lo, hi) << c.name << ": the start of the text is drawn";
    TextImage first = fonts.text(words, style);
    EXPECT_NE(first.texture, nullptr) << c.name;
    EXPECT_EQ(fonts.text(words, style).texture, first.texture) << c.name << ": kept in the cache";
  }
}

TEST_F(FontChainTest, CachesByTextAndStyle) {
  FontChain fonts(renderer(), gameFaces());
  TextStyle style;
  SDL_Texture* white = fonts.text("Level 12", style).texture;
  ASSERT_NE(white, nullptr);
  // The same pointer means the stored texture came back instead of a newly drawn one. The
  // different pointers below show that colour and boldness are both part of the key.
  EXPECT_EQ(fonts.text("Level 12", style).texture, white);
  TextStyle red = style;
  red.color = {255, 0, 0, 255};
  SDL_Texture* redTexture = fonts.text("Level 12", red).texture;
  EXPECT_NE(redTexture, white);
  TextStyle bold = style;
  bold.bold = true;
  EXPECT_NE(fonts.text("Level 12", bold).texture, white);
  EXPECT_NE(fonts.text("Level 12", bold).texture, redTexture);
}

TEST_F(FontChainTest, TextIsDrawnInItsColourOverTransparency) {
  FontChain fonts(renderer(), gameFaces());
  TextStyle style;
  style.sizePx = 64;
  style.color = {10, 200, 30, 255};
  SurfacePtr s = fonts.renderSurface("I", style);
  ASSERT_NE(s, nullptr);
  Uint8 maxAlpha = 0;
  Uint8 minAlpha = 255;
  bool allInColour = true;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      // The pitch is in bytes, so it is divided by 4 to index 32-bit pixels. SDL_GetRGBA reads the
      // channels by the surface's own format, whatever their order.
      SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g,
                  &b, &a);
      maxAlpha = std::max(maxAlpha, a);
      minAlpha = std::min(minAlpha, a);
      // The colour of a fully transparent pixel is never seen, so it is not checked.
      if (a > 0 && (r != 10 || g != 200 || b != 30)) allInColour = false;
    }
  }
  EXPECT_EQ(maxAlpha, 255);
  EXPECT_EQ(minAlpha, 0);
  EXPECT_TRUE(allInColour) << "edges fade by alpha, never by darkening";
}

TEST_F(FontChainTest, UnreadableFontIsLoggedAndSkipped) {
  FontChain fonts(renderer(), {{"/nonexistent/Nothing.ttf", false}, {kNotoRegular, false}});
  EXPECT_TRUE(fonts.covers(U'A'));
  TextStyle style;
  EXPECT_NE(fonts.text("still drawn", style).texture, nullptr);
  // Both covers() and text() have consulted the chain by now, yet the failure is reported a single
  // time.
  EXPECT_EQ(log().countContaining("cannot read font /nonexistent/Nothing.ttf"), 1);
}

// The web fetches a language's faces when it is first shown: until the file is written the
// chain draws the rest of the text and leaves the awaited script out (no boxes), and only
// the shown language's faces are awaited.
TEST_F(FontChainTest, AFaceThatArrivesLaterIsAwaitedLeftOutThenDrawn) {
  ScratchDir dir;
  const std::string later = (dir.path() / "NotoSansJP-Regular.otf").string();
  // The fourth field marks a face that may arrive later: its absent file is awaited quietly,
  // whereas the unmarked one in the test above is logged as unreadable.
  FontChain fonts(renderer(), {{kNotoRegular, false}, {later, false, "JA", true}});
  TextStyle style;
  style.sizePx = 48;
  const int latin = widthIn(kNotoRegular, "IQ ", 48);
  // Measured in the file that is copied to the awaited path below, so it is the width those
  // letters must add once they are drawn.
  const int cjk = widthIn(kCjkRegular, "日本", 48);

  fonts.setLanguage("EN");
  EXPECT_FALSE(fonts.waiting()) << "English awaits no Japanese face";
  EXPECT_TRUE(fonts.awaited().empty());
  fonts.setLanguage("JA");
  EXPECT_TRUE(fonts.waiting());
  EXPECT_EQ(fonts.awaited(), std::vector<std::string>{later});
  EXPECT_EQ(fonts.text("IQ 日本", style).width, latin) << "the Japanese letters are left out";
  EXPECT_EQ(fonts.text("日本", style).texture, nullptr);
  EXPECT_EQ(log().countContaining("no font in the chain has a glyph"), 0);
  EXPECT_EQ(log().countContaining("cannot read font"), 0);

  // The call alone proves nothing: the chain must look for the file again and keep waiting while
  // it is absent.
  fonts.arrived();
  EXPECT_TRUE(fonts.waiting()) << "nothing was written yet";
  std::filesystem::copy_file(kCjkRegular, later);
  fonts.arrived();
  EXPECT_FALSE(fonts.waiting());
  EXPECT_TRUE(fonts.awaited().empty());
  // This same text was drawn and cached without its Japanese letters above, so the full width
  // appears only if the arrival discards that image.
  EXPECT_EQ(fonts.text("IQ 日本", style).width, latin + cjk)
      << "the cached picture without them is dropped";
  EXPECT_TRUE(fonts.covers(U'日'));
}

}  // namespace
}  // namespace pz::test
