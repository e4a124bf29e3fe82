#pragma once
// Every key the game keeps in the store, in one place. Keys are case-sensitive and
// spelled as stored; absent integers read 0 and absent strings "".
#include <string>

namespace pz::keys {

inline constexpr const char* Score = "Score";  // energy balance; never clamped
inline constexpr const char* IQ = "IQ";
inline constexpr const char* NewBie = "NewBie";
inline constexpr const char* IsFirst = "IsFirst";
inline constexpr const char* GameLanguage = "game_language";  // string
inline constexpr const char* Music = "Music";                 // string: "off" mutes
inline constexpr const char* Menu = "Menu";                   // string: "on" / "off"
inline constexpr const char* HasPlayed = "HasPlayed";
inline constexpr const char* AlreadyAuthenticated = "AlreadyAuthenticated";
inline constexpr const char* NoMotion = "PlayWithoutMotion";  // 1: the on-screen motion pad

// Hint bought for the level with global number n (1 .. 80).
inline std::string hint(int globalLevel) { return "Promp" + std::to_string(globalLevel); }
// A number picker's value: "Number" for the first picker, "Number<n>" for the others.
inline std::string picker(int n) { return n == 0 ? "Number" : "Number" + std::to_string(n); }

}  // namespace pz::keys

namespace pz {

class Store;

inline constexpr int kLevelsPerStage = 40;

// Stage-1 level k is k, stage-2 level k is 40 + k.
inline constexpr int globalLevel(int stage, int k) { return (stage - 1) * kLevelsPerStage + k; }

// Per-frame write-back: a script that owns a key reads it into its field at start,
// changes only the field, and writes the field back every frame.
void cacheKey(Store& store, const std::string& key, int& field);
void writeBack(Store& store, const std::string& key, int field);

}  // namespace pz
