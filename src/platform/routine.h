// Resumable routines on the one frame loop. Nothing here uses threads: a
// routine runs until it awaits, and the owning Scheduler resumes it on a later
// frame once what it waits for has happened. Tests drive the scheduler with
// made-up frame times, so no game rule reads a clock.
//
//   Routine Blink(Widget& w) { for (;;) { w.on = !w.on; co_await WaitSeconds(0.5f); } }
//   scheduler.Start(Blink(widget));
//
// Compiler note: GCC 12 destroys a capturing lambda twice when the lambda is
// written inside the co_await expression itself
// (`co_await WaitUntil([ptr] { ... })` with a shared_ptr capture is a
// use-after-free). Bind it to a local first:
//   auto ready = [ptr] { return ptr->done; };
//   co_await WaitUntil(ready);
//
// `Task<T>` is a routine that returns a value to the routine that awaits it;
// it starts when awaited. `Completion<T>` is a value set from outside (a
// button click) that a routine can await.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Scheduler;

// A top-level routine. Only a Scheduler runs it; the scheduler owns its frame.
class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended coroutine waits for.
struct WaitCondition {
  float seconds = 0;                 // time still to wait (WaitSeconds)
  std::function<bool()> predicate;   // or a condition to hold (WaitUntil)
  bool nextFrame = false;            // or just the next frame
};

// Owns the routines of one screen (or of the whole game) and advances them once a frame.
class Scheduler {
 public:
  using RoutineId = uint64_t;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  // Destroying the scheduler destroys every routine it still holds.
  ~Scheduler();

  // Starts a routine at once; it runs until its first wait. Answers its id.
  RoutineId Start(Routine routine);
  // Stops a routine where it waits and frees it. Unknown ids are ignored.
  void Stop(RoutineId id);
  void StopAll();
  bool IsRunning(RoutineId id) const;
  size_t Count() const { return roots_.size(); }

  // Advances every waiting routine by one frame of `deltaSeconds` real (or made-up) time.
  void Update(float deltaSeconds);

  // The scheduler whose routine is running now (set while it resumes one).
  static Scheduler* Current() { return current_; }
  // Registers a suspended coroutine of the running routine to be resumed when `condition` holds.
  void Suspend(std::coroutine_handle<> handle, WaitCondition condition);

 private:
  struct Root {
    RoutineId id;
    Routine::Handle handle;
  };
  struct Waiter {
    RoutineId root;
    std::coroutine_handle<> handle;
    WaitCondition condition;
    uint64_t frame;
  };
  void Resume(RoutineId root, std::coroutine_handle<> handle);
  void Finish(RoutineId id);

  std::vector<Root> roots_;
  std::vector<Waiter> waiters_;
  RoutineId nextId_ = 0;
  RoutineId running_ = 0;
  uint64_t frame_ = 0;
  static Scheduler* current_;
};

namespace routine_detail {
struct ConditionAwaiter {
  WaitCondition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) {
    if (Scheduler* s = Scheduler::Current()) s->Suspend(h, std::move(condition));
    else std::terminate();  // awaited outside a scheduler: a programming error
  }
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Waits at least `seconds` of frame time (always at least until the next frame).
inline routine_detail::ConditionAwaiter WaitSeconds(float seconds) {
  WaitCondition c;
  c.seconds = seconds;
  return {std::move(c)};
}
// Waits until the next frame.
inline routine_detail::ConditionAwaiter NextFrame() {
  WaitCondition c;
  c.nextFrame = true;
  return {std::move(c)};
}
// Waits until `predicate` holds; it is checked once a frame.
inline routine_detail::ConditionAwaiter WaitUntil(std::function<bool()> predicate) {
  WaitCondition c;
  c.predicate = std::move(predicate);
  return {std::move(c)};
}

// A value that is set from outside the routine (a button's answer) and can be awaited.
template <typename T>
class Completion {
 public:
  Completion() : state_(std::make_shared<std::optional<T>>()) {}
  void Set(T value) {
    if (!state_->has_value()) *state_ = std::move(value);
  }
  bool IsSet() const { return state_->has_value(); }
  const std::optional<T>& Value() const { return *state_; }

  auto operator co_await() const {
    struct Awaiter {
      std::shared_ptr<std::optional<T>> state;
      bool await_ready() const noexcept { return state->has_value(); }
      void await_suspend(std::coroutine_handle<> h) {
        auto s = state;
        WaitCondition c;
        c.predicate = [s] { return s->has_value(); };
        if (Scheduler* sch = Scheduler::Current()) sch->Suspend(h, std::move(c));
        else std::terminate();
      }
      T await_resume() { return **state; }
    };
    return Awaiter{state_};
  }

 private:
  std::shared_ptr<std::optional<T>> state_;
};

// A routine that produces a value for the routine awaiting it. Lazily started:
// it runs when first awaited, inside the awaiting routine's scheduler.
template <typename T = void>
class Task;

namespace routine_detail {
struct TaskPromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr error;
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      auto c = h.promise().continuation;
      return c ? c : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }
};
}  // namespace routine_detail

template <typename T>
class Task {
 public:
  struct promise_type : routine_detail::TaskPromiseBase {
    std::optional<T> value;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    void return_value(T v) { value = std::move(v); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Task(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  // Runs the task at once. One that finishes without waiting hands straight
  // back (the awaiting routine goes on without being suspended, so a loop of
  // such tasks never deepens the stack); one that waits resumes the awaiting
  // routine when it ends.
  bool await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.resume();
    if (handle_.done()) return false;
    handle_.promise().continuation = awaiting;
    return true;
  }
  T await_resume() {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return std::move(*handle_.promise().value);
  }

 private:
  explicit Task(Handle h) : handle_(h) {}
  Handle handle_;
};

template <>
class Task<void> {
 public:
  struct promise_type : routine_detail::TaskPromiseBase {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    void return_void() {}
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Task(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  // Runs the task at once. One that finishes without waiting hands straight
  // back (the awaiting routine goes on without being suspended, so a loop of
  // such tasks never deepens the stack); one that waits resumes the awaiting
  // routine when it ends.
  bool await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.resume();
    if (handle_.done()) return false;
    handle_.promise().continuation = awaiting;
    return true;
  }
  void await_resume() {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  explicit Task(Handle h) : handle_(h) {}
  Handle handle_;
};
