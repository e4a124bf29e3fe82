/*
 * Pairs enumerators with the words a play script writes for them, one table per enum, and answers
 * lookups in both directions from that table. The toWord overloads go through wordOf, which uses
 * the enumerator's number as the row index; fromWord and wordChoices walk the rows from the front.
 * Because number and row must agree, an enum and its table have to change together. The tables are
 * constants, so calls share no mutable state and need no order.
 */
#include "app/play/script_words.h"

#include <array>
#include <utility>

namespace pz::play {
namespace {

// Declared without a body, so using an enum that has no table below stops the build.
template <class E>
struct Words;

// N is written by hand for each table. Too many rows do not compile, and too few leave empty words
// at the end, which complete() rejects.
template <class E, std::size_t N>
using Table = std::array<std::pair<E, std::string_view>, N>;

// Two-part commands are joined with '-' here, while Recorder writes "device language" with a
// space. Plain "expect" belongs to ExpectCompare.
template <>
struct Words<CommandKind> {
  static constexpr Table<CommandKind, 46> table{{
      {CommandKind::Seed, "seed"},
      {CommandKind::Key, "key"},
      {CommandKind::DeviceLanguage, "device-language"},
      {CommandKind::DeviceNet, "device-net"},
      {CommandKind::DeviceClock, "device-clock"},
      {CommandKind::ServiceSignin, "service-signin"},
      {CommandKind::ServicePlayer, "service-player"},
      {CommandKind::ServiceAds, "service-ads"},
      {CommandKind::ServiceAdsResult, "service-ads-result"},
      {CommandKind::Start, "start"},
      {CommandKind::Load, "load"},
      {CommandKind::Restart, "restart"},
      {CommandKind::Kill, "kill"},
      {CommandKind::Frames, "frames"},
      {CommandKind::Wait, "wait"},
      {CommandKind::Steps, "steps"},
      {CommandKind::Tap, "tap"},
      {CommandKind::QuickTap, "quick-tap"},
      {CommandKind::Press, "press"},
      {CommandKind::Move, "move"},
      {CommandKind::Release, "release"},
      {CommandKind::Drag, "drag"},
      {CommandKind::Touches, "touches"},
      {CommandKind::Pinch, "pinch"},
      {CommandKind::Swipe, "swipe"},
      {CommandKind::Accel, "accel"},
      {CommandKind::Axis, "axis"},
      {CommandKind::PressKey, "press-key"},
      {CommandKind::Call, "call"},
      {CommandKind::Set, "set"},
      {CommandKind::Show, "show"},
      {CommandKind::Hide, "hide"},
      {CommandKind::ContactBegin, "contact-begin"},
      {CommandKind::ContactEnd, "contact-end"},
      {CommandKind::Collide, "collide"},
      {CommandKind::ExpectShown, "expect-shown"},
      {CommandKind::ExpectHidden, "expect-hidden"},
      {CommandKind::ExpectVisible, "expect-visible"},
      {CommandKind::ExpectInvisible, "expect-invisible"},
      {CommandKind::ExpectDestroyed, "expect-destroyed"},
      {CommandKind::ExpectCompare, "expect"},
      {CommandKind::ExpectLog, "expect-log"},
      {CommandKind::ExpectNoLog, "expect-no-log"},
      {CommandKind::Let, "let"},
      {CommandKind::Screenshot, "screenshot"},
      {CommandKind::Print, "print"},
  }};
};

// Capitalised, unlike the command words, and matched by exact case. Recorder::open looks the
// phone's language up here and records "Unknown" when nothing matches, so renaming a word changes
// what recordings say.
template <>
struct Words<DeviceLanguage> {
  static constexpr Table<DeviceLanguage, 11> table{{
      {DeviceLanguage::English, "English"},
      {DeviceLanguage::German, "German"},
      {DeviceLanguage::Russian, "Russian"},
      {DeviceLanguage::French, "French"},
      {DeviceLanguage::Chinese, "Chinese"},
      {DeviceLanguage::ChineseSimplified, "ChineseSimplified"},
      {DeviceLanguage::ChineseTraditional, "ChineseTraditional"},
      {DeviceLanguage::Japanese, "Japanese"},
      {DeviceLanguage::Spanish, "Spanish"},
      {DeviceLanguage::Italian, "Italian"},
      {DeviceLanguage::Unknown, "Unknown"},
  }};
};

// Recorder::begin spells these three words out itself instead of calling toWord, so a change here
// must be made there too.
template <>
struct Words<Network> {
  static constexpr Table<Network, 3> table{{
      {Network::None, "none"},
      {Network::Mobile, "mobile"},
      {Network::Wifi, "wifi"},
  }};
};

template <>
struct Words<VideoResult> {
  static constexpr Table<VideoResult, 3> table{{
      {VideoResult::Finished, "finished"},
      {VideoResult::Skipped, "skipped"},
      {VideoResult::Failed, "failed"},
  }};
};

// Recorder::render also writes these words literally: "out" when two fingers end further apart
// than they began, "in" when closer.
template <>
struct Words<PinchDirection> {
  static constexpr Table<PinchDirection, 2> table{{
      {PinchDirection::Out, "out"},
      {PinchDirection::In, "in"},
  }};
};

template <>
struct Words<SwipeDirection> {
  static constexpr Table<SwipeDirection, 2> table{{
      {SwipeDirection::Left, "left"},
      {SwipeDirection::Right, "right"},
  }};
};

template <>
struct Words<InputAxis> {
  static constexpr Table<InputAxis, 2> table{{
      {InputAxis::Horizontal, "horizontal"},
      {InputAxis::Vertical, "vertical"},
  }};
};

// Letter keys are lower case, and matching is exact: "w" is found, "W" is not.
template <>
struct Words<KeyName> {
  static constexpr Table<KeyName, 17> table{{
      {KeyName::Space, "space"}, {KeyName::W, "w"},         {KeyName::A, "a"},   {KeyName::S, "s"},
      {KeyName::D, "d"},         {KeyName::R, "r"},         {KeyName::Q, "q"},   {KeyName::E, "e"},
      {KeyName::Z, "z"},         {KeyName::X, "x"},         {KeyName::Left, "left"},
      {KeyName::Right, "right"}, {KeyName::Up, "up"},       {KeyName::Down, "down"},
      {KeyName::Ctrl, "ctrl"},   {KeyName::Shift, "shift"}, {KeyName::Escape, "escape"},
  }};
};

// Lookup compares the whole word, so "<" is not mistaken for the start of "<=", whatever the order
// of the rows.
template <>
struct Words<CompareOp> {
  static constexpr Table<CompareOp, 6> table{{
      {CompareOp::Equal, "=="},
      {CompareOp::NotEqual, "!="},
      {CompareOp::Less, "<"},
      {CompareOp::LessEqual, "<="},
      {CompareOp::Greater, ">"},
      {CompareOp::GreaterEqual, ">="},
  }};
};

// The words stand without the colon that follows them in a script, so for pos:OBJ a caller has to
// cut out "pos" before asking fromWord.
template <>
struct Words<ObjectProperty> {
  static constexpr Table<ObjectProperty, 13> table{{
      {ObjectProperty::Position, "pos"},
      {ObjectProperty::WorldPosition, "wpos"},
      {ObjectProperty::Scale, "scale"},
      {ObjectProperty::X, "x"},
      {ObjectProperty::Y, "y"},
      {ObjectProperty::WorldX, "wx"},
      {ObjectProperty::WorldY, "wy"},
      {ObjectProperty::Label, "text"},
      {ObjectProperty::Sprite, "sprite"},
      {ObjectProperty::Alpha, "alpha"},
      {ObjectProperty::Copies, "copies"},
      {ObjectProperty::Routines, "routines"},
      {ObjectProperty::Clip, "clip"},
  }};
};

// ServiceHooks::value answers the words from "signed-in" down to "url"; the first five fall to its
// default of 0.
template <>
struct Words<EngineWord> {
  static constexpr Table<EngineWord, 14> table{{
      {EngineWord::TimeScale, "timescale"},
      {EngineWord::Volume, "volume"},
      {EngineWord::Scene, "scene"},
      {EngineWord::Cursor, "cursor"},
      {EngineWord::Language, "language"},
      {EngineWord::SignedIn, "signed-in"},
      {EngineWord::Videos, "videos"},
      {EngineWord::Notifications, "notifications"},
      {EngineWord::NextNotification, "next-notification"},
      {EngineWord::Shares, "shares"},
      {EngineWord::ShareSubject, "share-subject"},
      {EngineWord::ShareText, "share-text"},
      {EngineWord::ShareFile, "share-file"},
      {EngineWord::Url, "url"},
  }};
};

template <>
struct Words<ServiceQuery> {
  static constexpr Table<ServiceQuery, 4> table{{
      {ServiceQuery::Score, "score"},
      {ServiceQuery::ScorePosts, "score-posts"},
      {ServiceQuery::Unlocked, "unlocked"},
      {ServiceQuery::ProgressPosts, "progress-posts"},
  }};
};

// "leaderboard" and "leaderboards" name different screens one letter apart, which the whole-word
// comparison keeps separate.
template <>
struct Words<ServiceScreen> {
  static constexpr Table<ServiceScreen, 3> table{{
      {ServiceScreen::Leaderboard, "leaderboard"},
      {ServiceScreen::Leaderboards, "leaderboards"},
      {ServiceScreen::Achievements, "achievements"},
  }};
};

// Every table lists each enumerator once, in declaration order, so a value indexes its word
// and a forgotten entry fails to compile.
template <class E>
constexpr bool complete() {
  const auto& table = Words<E>::table;
  // Row i must hold enumerator number i, so two swapped rows fail the first test. A row left out
  // shifts those after it or leaves an empty word at the end, and fails as well.
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].first != static_cast<E>(i) || table[i].second.empty()) return false;
  }
  return true;
}

template <class E>
std::string_view wordOf(E value) {
  // Checked here because each toWord overload instantiates this function, so building this file
  // verifies every table.
  static_assert(complete<E>());
  // at() throws std::out_of_range for a number beyond the table instead of reading past it. Wifi
  // is number 2 and gives the third word.
  return Words<E>::table.at(static_cast<std::size_t>(value)).second;
}

}  // namespace

std::string_view toWord(CommandKind value) {
  return wordOf(value);
}
std::string_view toWord(DeviceLanguage value) {
  return wordOf(value);
}
std::string_view toWord(Network value) {
  return wordOf(value);
}
std::string_view toWord(VideoResult value) {
  return wordOf(value);
}
std::string_view toWord(PinchDirection value) {
  return wordOf(value);
}
std::string_view toWord(SwipeDirection value) {
  return wordOf(value);
}
std::string_view toWord(InputAxis value) {
  return wordOf(value);
}
std::string_view toWord(KeyName value) {
  return wordOf(value);
}
std::string_view toWord(CompareOp value) {
  return wordOf(value);
}
std::string_view toWord(ObjectProperty value) {
  return wordOf(value);
}
std::string_view toWord(EngineWord value) {
  return wordOf(value);
}
std::string_view toWord(ServiceQuery value) {
  return wordOf(value);
}
std::string_view toWord(ServiceScreen value) {
  return wordOf(value);
}

template <class E>
std::optional<E> fromWord(std::string_view word) {
  // Compares case and length exactly. An empty word finds nothing, since complete() refuses empty
  // entries.
  for (const auto& [e, w] : Words<E>::table) {
    if (w == word) return e;
  }
  return std::nullopt;
}

template <class E>
std::string wordChoices() {
  const auto& table = Words<E>::table;
  std::string out;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // For three words, i = 1 makes i + 1 equal 2 and adds a comma, while i = 2 makes it 3 and adds
    // " or ". Two words give "out or in", without a comma.
    if (i > 0) out += i + 1 == table.size() ? " or " : ", ";
    out += table[i].second;
  }
  return out;
}

// The template bodies live in this file, so other files link against the instantiations made here.
// A new enum needs a line below as well as a table and a toWord overload.
#define PZ_PLAY_WORDS(E)                                        \
  template std::optional<E> fromWord<E>(std::string_view word); \
  template std::string wordChoices<E>();

PZ_PLAY_WORDS(CommandKind)
PZ_PLAY_WORDS(DeviceLanguage)
PZ_PLAY_WORDS(Network)
PZ_PLAY_WORDS(VideoResult)
PZ_PLAY_WORDS(PinchDirection)
PZ_PLAY_WORDS(SwipeDirection)
PZ_PLAY_WORDS(InputAxis)
PZ_PLAY_WORDS(KeyName)
PZ_PLAY_WORDS(CompareOp)
PZ_PLAY_WORDS(ObjectProperty)
PZ_PLAY_WORDS(EngineWord)
PZ_PLAY_WORDS(ServiceQuery)
PZ_PLAY_WORDS(ServiceScreen)

#undef PZ_PLAY_WORDS

}  // namespace pz::play
