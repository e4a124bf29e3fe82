#pragma once
// Values a play script reads: literals, store keys, fields, object state, engine and
// service state, log counts and variables.
#include <string>
#include <variant>

#include "app/play/script_literal.h"
#include "app/play/script_target.h"

namespace pz::play {

// key:NAME (integer, 0 when absent) or skey:NAME (string, empty when absent).
struct StoreKey {
  std::string name;
  bool text = false;
  bool operator==(const StoreKey&) const = default;
};

// The prefix of an object or component query such as pos:OBJ.
enum class ObjectProperty {
  Position,       // pos:
  WorldPosition,  // wpos:
  Scale,          // scale:
  X,              // x:
  Y,              // y:
  WorldX,         // wx:
  WorldY,         // wy:
  Label,          // text:
  Sprite,         // sprite:
  Alpha,          // alpha:
  Copies,         // copies:
  Routines,       // routines: (on a component)
  Clip,           // clip:
};

struct ObjectQuery {
  ObjectProperty property = ObjectProperty::Position;
  Target target;
  bool operator==(const ObjectQuery&) const = default;
};

enum class EngineWord {
  TimeScale,         // timescale
  Volume,            // volume
  Scene,             // scene
  Cursor,            // cursor
  Language,          // language
  SignedIn,          // signed-in
  Videos,            // videos
  Notifications,     // notifications
  NextNotification,  // next-notification
  Shares,            // shares
  ShareSubject,      // share-subject
  ShareText,         // share-text
  ShareFile,         // share-file
  Url,               // url
};

struct EngineState {
  EngineWord word = EngineWord::TimeScale;
  bool operator==(const EngineState&) const = default;
};

// log:"TEXT" (lines equal to TEXT) or log~:"TEXT" (lines containing TEXT).
struct LogCount {
  std::string text;
  bool containing = false;
  bool operator==(const LogCount&) const = default;
};

enum class ServiceQuery {
  Score,          // score:ID
  ScorePosts,     // score-posts:ID
  Unlocked,       // unlocked:ID
  ProgressPosts,  // progress-posts:ID
};

// A game-service query; `id` is the identifier name, not its configured value.
struct ServiceCount {
  ServiceQuery query = ServiceQuery::Score;
  std::string id;
  bool operator==(const ServiceCount&) const = default;
};

enum class ServiceScreen { Leaderboard, Leaderboards, Achievements };

// screens:SCREEN, how often that screen was opened.
struct ScreenCount {
  ServiceScreen screen = ServiceScreen::Leaderboard;
  bool operator==(const ScreenCount&) const = default;
};

// $NAME, remembered by an earlier `let NAME = VALUE`.
struct Variable {
  std::string name;
  bool operator==(const Variable&) const = default;
};

using Value = std::variant<Null, Number, Text, Vector, StoreKey, MemberRef, ObjectQuery,
                           EngineState, LogCount, ServiceCount, ScreenCount, Variable>;

}  // namespace pz::play
