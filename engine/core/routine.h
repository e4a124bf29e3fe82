#pragma once
// Timed routines as C++20 coroutines. A routine runs eagerly up to its first wait and
// then resumes from the owning world's scheduler:
//   Routine Spawn() { co_await seconds(1); X.setActive(false); }
#include <coroutine>
#include <cstdint>
#include <utility>

namespace pz {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;          // scaled game time, for Seconds
    uint64_t suspendedFrame = 0;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Kept alive after the end so the scheduler, not the routine, frees the frame.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  // Gives up ownership of the frame (to the scheduler).
  Handle release() { return std::exchange(h_, {}); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// The clock the awaiters read; set by the world that runs the routines.
struct RoutineClock {
  double scaledTime = 0;
  uint64_t frame = 0;
  static RoutineClock*& current();
};

struct SecondsAwaiter {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct FrameAwaiter {
  WaitKind kind;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits this many seconds of scaled game time (resumes on a later frame, never the same one).
inline SecondsAwaiter seconds(double s) { return {s}; }
// Waits until the routine phase of the next frame.
inline FrameAwaiter nextFrame() { return {WaitKind::NextFrame}; }
// Waits until this frame has been rendered.
inline FrameAwaiter endOfFrame() { return {WaitKind::EndOfFrame}; }

}  // namespace pz
