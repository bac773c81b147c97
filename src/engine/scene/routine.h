#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace vornly {

/// Names a started routine; 0 names none.
using RoutineId = uint64_t;

/// What a routine waits for. Kept trivial: g++ 12 frees other temporaries twice inside a `co_await`.
struct Wait {
  enum class Kind { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame };

  Kind kind = Kind::Frame;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
/// Scaled time; at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
/// Keeps counting at time scale 0.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// After the frame is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Work that spans frames: hand it to `Component::StartRoutine`, or await it from another routine.
/// Take parameters by value, and hold objects in a `Ref` across a wait. Do not write one as a lambda that
/// captures: the captures die before the routine does.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
        return done.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    /// Logs the fault; the routine ends there.
    void unhandled_exception();

    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {}

  std::coroutine_handle<> frame() const { return frame_; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

}  // namespace vornly
