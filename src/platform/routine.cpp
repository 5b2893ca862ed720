/*
 * Runs coroutines on the caller's thread: Start resumes a routine up to its first wait, Suspend
 * files that wait under the running root, and Update resumes it once the wait is over. Ended and
 * stopped roots alike go through Finish, which drops their waits and frees the frame.
 */
#include "platform/routine.h"

#include <algorithm>
#include <cstdio>

Scheduler* Scheduler::current_ = nullptr;

void Routine::promise_type::unhandled_exception() {
  // A routine that throws ends; the rest of the game goes on.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Routine stopped by an error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Routine stopped by an unknown error\n");
  }
}

Scheduler::~Scheduler() { StopAll(); }

Scheduler::RoutineId Scheduler::Start(Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  RoutineId id = ++nextId_;
  roots_.push_back({id, h});
  Resume(id, h);
  return id;
}

void Scheduler::Resume(RoutineId root, std::coroutine_handle<> handle) {
  // Saved and put back because a routine may start another while it runs; otherwise the outer
  // one's next wait would be filed under the inner id.
  Scheduler* prevScheduler = current_;
  RoutineId prevRoot = running_;
  current_ = this;
  running_ = root;
  handle.resume();
  current_ = prevScheduler;
  running_ = prevRoot;
  // Looked up afresh, as the routine may have started or stopped others, which moves the entries.
  auto it = std::find_if(roots_.begin(), roots_.end(), [root](const Root& r) { return r.id == root; });
  if (it != roots_.end() && it->handle.done()) Finish(root);
}

void Scheduler::Suspend(std::coroutine_handle<> handle, WaitCondition condition) {
  waiters_.push_back({running_, handle, std::move(condition), frame_});
}

void Scheduler::Finish(RoutineId id) {
  std::erase_if(waiters_, [id](const Waiter& w) { return w.root == id; });
  auto it = std::find_if(roots_.begin(), roots_.end(), [id](const Root& r) { return r.id == id; });
  if (it == roots_.end()) return;
  Routine::Handle h = it->handle;
  // Erased before the frame is destroyed, so a local's destructor that asks about this id finds it
  // gone.
  roots_.erase(it);
  h.destroy();  // destroys the frames of the tasks it awaited too
}

void Scheduler::Stop(RoutineId id) { Finish(id); }

void Scheduler::StopAll() {
  while (!roots_.empty()) Finish(roots_.back().id);
  waiters_.clear();
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::any_of(roots_.begin(), roots_.end(), [id](const Root& r) { return r.id == id; });
}

void Scheduler::Update(float deltaSeconds) {
  uint64_t frame = ++frame_;
  // Take the waiters that were registered before this frame; routines resumed
  // now that wait again are registered for a later frame.
  std::vector<Waiter> ready;
  for (size_t i = 0; i < waiters_.size();) {
    Waiter& w = waiters_[i];
    if (w.frame >= frame) {
      ++i;
      continue;
    }
    bool go;
    if (w.condition.predicate) {
      go = w.condition.predicate();
    } else if (w.condition.nextFrame) {
      go = true;
    } else {
      // A wait of 0.5 at 0.2 a frame leaves 0.3, 0.1, then -0.1 and ends on the third frame; the
      // overshoot is dropped.
      w.condition.seconds -= deltaSeconds;
      go = w.condition.seconds <= 0;
    }
    if (go) {
      ready.push_back(std::move(w));
      waiters_.erase(waiters_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (auto& w : ready) {
    // Finish cannot reach entries already moved to ready, so this check keeps a destroyed frame
    // from being resumed.
    if (!IsRunning(w.root)) continue;  // stopped by an earlier routine this frame
    Resume(w.root, w.handle);
  }
}
