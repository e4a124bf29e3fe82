/*
 * Small structs passed and returned by value, so operators leave their operands unchanged.
 * Equality compares floats exactly, and both moveTowards functions return the goal itself once it
 * is within reach, so a caller can detect arrival with ==.
 */
#pragma once
// Small value types shared by the engine and the game.
#include <cmath>

namespace pz {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  Vec3 mul(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec2 xy() const { return {x, y}; }
};

// Moves `from` toward `to` by at most `maxDelta`, never overshooting.
inline Vec3 moveTowards(Vec3 from, Vec3 to, float maxDelta) {
  Vec3 d = to - from;
  float len = d.length();
  // From (0, 0, 0) to (3, 4, 0) with maxDelta 1, len is 5 and the step is a fifth of d, giving
  // (0.6, 0.8, 0). The zero test still matters when maxDelta is negative, where it prevents a
  // division by zero.
  if (len <= maxDelta || len == 0) return to;
  return from + d * (maxDelta / len);
}

inline float moveTowards(float from, float to, float maxDelta) {
  if (std::fabs(to - from) <= maxDelta) return to;
  return from + (to > from ? maxDelta : -maxDelta);
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

}  // namespace pz
