#pragma once
// One parsed line of a play script: what to do, with typed arguments.
#include <cstdint>
#include <string>
#include <variant>

#include "app/play/script_target.h"
#include "app/play/script_value.h"

namespace pz::play {

// Each kind's arguments are the CommandArgs alternative named after the arrow.
enum class CommandKind {
  // Setup
  Seed,              // seed N -> SeedArgs
  Key,               // key NAME = 5 | "text" -> KeyArgs
  DeviceLanguage,    // device language NAME -> LanguageArgs
  DeviceNet,         // device net none|mobile|wifi -> NetArgs
  DeviceClock,       // device clock YYYY-MM-DDTHH:MM -> ClockArgs
  ServiceSignin,     // service signin ok|fail -> SigninArgs
  ServicePlayer,     // service player NAME ID underage|adult -> PlayerArgs
  ServiceAds,        // service ads ready|not-ready -> AdsArgs
  ServiceAdsResult,  // service ads result finished|skipped|failed -> AdsResultArgs
  // Game
  Start,    // start -> NoArgs
  Load,     // load SCENE -> SceneArgs
  Restart,  // restart -> NoArgs
  Kill,     // kill -> NoArgs
  Frames,   // frames N -> CountArgs
  Wait,     // wait SECONDS -> WaitArgs
  Steps,    // steps N -> CountArgs
  // Input
  Tap,       // tap OBJ -> ObjectArgs
  QuickTap,  // quick-tap OBJ -> ObjectArgs (press and release between the same two frames)
  Press,     // press OBJ|X,Y -> PressArgs
  Move,      // move OBJ|X,Y [frames N] -> MoveArgs
  Release,   // release -> NoArgs
  Drag,      // drag OBJ to OBJ|X,Y [frames N] -> DragArgs
  Touches,   // touches N [frames M] -> TouchesArgs
  Pinch,     // pinch OBJ out|in PIXELS [frames N] -> PinchArgs
  Swipe,     // swipe left|right [frames N] -> SwipeArgs
  Accel,     // accel X,Y,Z | accel rest -> AccelArgs
  Axis,      // axis horizontal|vertical V -> AxisArgs
  PressKey,  // press-key KEY [frames N|down|up] -> PressKeyArgs
  // Direct
  Call,          // call TARGET.HANDLER -> CallArgs
  Set,           // set TARGET.FIELD = VALUE -> SetArgs
  Show,          // show OBJ -> ObjectArgs
  Hide,          // hide OBJ -> ObjectArgs
  ContactBegin,  // contact-begin OBJ with OBJ -> PairArgs
  ContactEnd,    // contact-end OBJ with OBJ -> PairArgs
  Collide,       // collide OBJ with OBJ -> PairArgs
  // Checks
  ExpectShown,      // expect shown OBJ -> ObjectArgs
  ExpectHidden,     // expect hidden OBJ -> ObjectArgs
  ExpectVisible,    // expect visible OBJ -> ObjectArgs
  ExpectInvisible,  // expect invisible OBJ -> ObjectArgs
  ExpectDestroyed,  // expect destroyed OBJ -> ObjectArgs
  ExpectCompare,    // expect VALUE OP VALUE -> CompareArgs
  ExpectLog,        // expect log "TEXT" -> LogArgs
  ExpectNoLog,      // expect no-log "TEXT" -> LogArgs
  Let,              // let NAME = VALUE -> LetArgs
  Screenshot,       // screenshot FILE.png -> ScreenshotArgs
  Print,            // print VALUE -> PrintArgs
};

enum class DeviceLanguage {
  English,
  German,
  Russian,
  French,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Spanish,
  Italian,
  Unknown,
};

enum class Network { None, Mobile, Wifi };
enum class VideoResult { Finished, Skipped, Failed };
enum class PinchDirection { Out, In };
enum class SwipeDirection { Left, Right };
enum class InputAxis { Horizontal, Vertical };
// The desktop keys of platform/desktop_keys.cpp, by the names scripts write.
enum class KeyName { Space, W, A, S, D, R, Q, E, Z, X, Left, Right, Up, Down, Ctrl, Shift, Escape };
// A key tapped for some frames, or put down or let up until the script says otherwise.
enum class KeyHold { Frames, Down, Up };
enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// A local wall-clock time to the minute, already checked to be a real date.
struct LocalTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  bool operator==(const LocalTime&) const = default;
};

// Logical pixels of the 720 x 1280 portrait screen, origin top left.
struct ScreenPoint {
  double x = 0;
  double y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Where a pointer goes: an object's centre or a screen point.
using Place = std::variant<Target, ScreenPoint>;

struct NoArgs {
  bool operator==(const NoArgs&) const = default;
};
struct SeedArgs {
  std::uint64_t seed = 0;
  bool operator==(const SeedArgs&) const = default;
};
struct KeyArgs {
  std::string name;
  std::variant<std::int64_t, std::string> value;
  bool operator==(const KeyArgs&) const = default;
};
struct LanguageArgs {
  DeviceLanguage language = DeviceLanguage::English;
  bool operator==(const LanguageArgs&) const = default;
};
struct NetArgs {
  Network network = Network::Wifi;
  bool operator==(const NetArgs&) const = default;
};
struct ClockArgs {
  LocalTime time;
  bool operator==(const ClockArgs&) const = default;
};
struct SigninArgs {
  bool succeeds = true;
  bool operator==(const SigninArgs&) const = default;
};
struct PlayerArgs {
  std::string name;
  std::string id;
  bool underage = false;
  bool operator==(const PlayerArgs&) const = default;
};
struct AdsArgs {
  bool ready = true;
  bool operator==(const AdsArgs&) const = default;
};
struct AdsResultArgs {
  VideoResult result = VideoResult::Finished;
  bool operator==(const AdsResultArgs&) const = default;
};
// load
struct SceneArgs {
  std::string scene;
  bool operator==(const SceneArgs&) const = default;
};
// frames, steps: a positive count.
struct CountArgs {
  int count = 1;
  bool operator==(const CountArgs&) const = default;
};
struct WaitArgs {
  double seconds = 0;
  bool operator==(const WaitArgs&) const = default;
};
// tap, show, hide and the expect shown / hidden / visible / invisible / destroyed checks.
struct ObjectArgs {
  Target object;
  bool operator==(const ObjectArgs&) const = default;
};
struct PressArgs {
  Place at;
  bool operator==(const PressArgs&) const = default;
};
struct MoveArgs {
  Place to;
  int frames = 1;
  bool operator==(const MoveArgs&) const = default;
};
struct DragArgs {
  Target from;
  Place to;
  int frames = 10;
  bool operator==(const DragArgs&) const = default;
};
struct TouchesArgs {
  int fingers = 1;
  int frames = 1;
  bool operator==(const TouchesArgs&) const = default;
};
struct PinchArgs {
  Target object;
  PinchDirection direction = PinchDirection::Out;
  double pixels = 0;
  int frames = 10;
  bool operator==(const PinchArgs&) const = default;
};
struct SwipeArgs {
  SwipeDirection direction = SwipeDirection::Left;
  int frames = 6;
  bool operator==(const SwipeArgs&) const = default;
};
// `accel rest` is stored as its reading, (0,-1,0).
struct AccelArgs {
  double x = 0;
  double y = -1;
  double z = 0;
  bool operator==(const AccelArgs&) const = default;
};
struct AxisArgs {
  InputAxis axis = InputAxis::Horizontal;
  double value = 0;
  bool operator==(const AxisArgs&) const = default;
};
struct PressKeyArgs {
  KeyName key = KeyName::Space;
  KeyHold hold = KeyHold::Frames;
  int frames = 1;  // KeyHold::Frames: held down for that many frames
  bool operator==(const PressKeyArgs&) const = default;
};
struct CallArgs {
  MemberRef handler;
  bool operator==(const CallArgs&) const = default;
};
struct SetArgs {
  MemberRef field;
  Value value;
  bool operator==(const SetArgs&) const = default;
};
// contact-begin, contact-end, collide.
struct PairArgs {
  Target first;
  Target second;
  bool operator==(const PairArgs&) const = default;
};
struct CompareArgs {
  Value left;
  CompareOp op = CompareOp::Equal;
  Value right;
  bool operator==(const CompareArgs&) const = default;
};
// expect log, expect no-log.
struct LogArgs {
  std::string text;
  bool operator==(const LogArgs&) const = default;
};
struct LetArgs {
  std::string name;
  Value value;
  bool operator==(const LetArgs&) const = default;
};
// A relative path without `..`, ending in .png.
struct ScreenshotArgs {
  std::string file;
  bool operator==(const ScreenshotArgs&) const = default;
};
struct PrintArgs {
  Value value;
  bool operator==(const PrintArgs&) const = default;
};

using CommandArgs =
    std::variant<NoArgs, SeedArgs, KeyArgs, LanguageArgs, NetArgs, ClockArgs, SigninArgs,
                 PlayerArgs, AdsArgs, AdsResultArgs, SceneArgs, CountArgs, WaitArgs, ObjectArgs,
                 PressArgs, MoveArgs, DragArgs, TouchesArgs, PinchArgs, SwipeArgs, AccelArgs,
                 AxisArgs, PressKeyArgs, CallArgs, SetArgs, PairArgs, CompareArgs, LogArgs, LetArgs,
                 ScreenshotArgs, PrintArgs>;

struct Command {
  CommandKind kind = CommandKind::Start;
  CommandArgs args;
  // 1-based line in the file, for FILE:LINE messages.
  int line = 0;
  // The line as written, without its comment and surrounding spaces.
  std::string text;

  // The arguments of this kind of command (throws std::bad_variant_access on a mismatch).
  template <class A>
  const A& as() const {
    return std::get<A>(args);
  }

  bool operator==(const Command&) const = default;
};

}  // namespace pz::play
