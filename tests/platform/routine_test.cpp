/*
 * Drives coroutines through a Scheduler with made-up frame times, so no test waits for a real
 * clock. Start runs a routine at once up to its first wait, and Update then resumes the waiting
 * ones. Routines report through references to locals of the test, which must live as long as the
 * routine can still run.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Never finishes by itself: it ends only when it is stopped or its scheduler is destroyed.
Routine CountEvery(float seconds, int& counter) {
  for (;;) {
    co_await WaitSeconds(seconds);
    ++counter;
  }
}

TEST(Routine, WaitSecondsFollowsMadeUpFrameTime) {
  Scheduler s;
  int count = 0;
  s.Start(CountEvery(1.0f, count));
  // The waits end at 1.0 s and 2.0 s; the third would need 3.0 s. Steps of 0.25 are exact in a
  // float, so no rounding shifts the count.
  for (int i = 0; i < 10; ++i) s.Update(0.25f);  // 2.5 s
  EXPECT_EQ(count, 2);
}

Task<int> Answer(Completion<int> c) {
  int v = co_await c;
  co_return v * 2;
}

Routine AwaitAnswer(Completion<int> c, std::vector<std::string>& log) {
  log.push_back("asked");
  int v = co_await Answer(c);
  log.push_back("answer " + std::to_string(v));
}

TEST(Routine, TaskChainWaitsForAnOutsideAnswer) {
  Scheduler s;
  Completion<int> c;
  std::vector<std::string> log;
  s.Start(AwaitAnswer(c, log));
  s.Update(0.1f);
  s.Update(0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"asked"});
  // The routine holds copies of `c`, yet the answer reaches it: copies share one state. Answer
  // doubles the 21 to 42.
  c.Set(21);
  s.Update(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"asked", "answer 42"}));
  EXPECT_EQ(s.Count(), 0u);
}

Task<void> Throws() {
  // Waiting first makes the error arise during Update, not inside Start, and it must still reach
  // the routine's catch block.
  co_await NextFrame();
  throw std::runtime_error("boom");
}

Routine CatchesTaskError(bool& caught) {
  try {
    co_await Throws();
  } catch (const std::runtime_error&) {
    caught = true;
  }
}

TEST(Routine, TaskErrorReachesTheAwaitingRoutine) {
  Scheduler s;
  bool caught = false;
  s.Start(CatchesTaskError(caught));
  s.Update(0.016f);
  EXPECT_TRUE(caught);
}

Task<int> Immediately(int v) { co_return v; }
Task<int> SometimesWaits(int v) {
  // With 5000 tasks this waits at 1000, 2000, 3000, 4000 and 5000, so five frames are enough and
  // the test's limit of ten only guards against a hang.
  if (v % 1000 == 0) co_await NextFrame();
  co_return v;
}
Routine SumsManyTasks(int count, int64_t& sum, bool waits) {
  for (int i = 1; i <= count; ++i) {
    int v = 0;
    if (waits) {
      v = co_await SometimesWaits(i);
    } else {
      v = co_await Immediately(i);
    }
    sum += v;
  }
}

TEST(Routine, ALongLoopOfTasksDoesNotDeepenTheStack) {
  // A rival's release awaits a task per part slot; hundreds of thousands of
  // tasks that finish at once must run in constant stack, also without the
  // compiler's tail calls (the sanitizer build).
  Scheduler s;
  int64_t sum = 0;
  s.Start(SumsManyTasks(300000, sum, false));
  // Checked without any Update: tasks that never wait all finish inside Start. The sum,
  // 45000150000, needs 64 bits.
  EXPECT_EQ(sum, int64_t{300000} * 300001 / 2);
  EXPECT_EQ(s.Count(), 0u);
  int64_t sum2 = 0;
  s.Start(SumsManyTasks(5000, sum2, true));
  for (int f = 0; f < 10 && s.Count() > 0; ++f) s.Update(0.1f);
  EXPECT_EQ(sum2, int64_t{5000} * 5001 / 2);
  EXPECT_EQ(s.Count(), 0u);
}

TEST(Routine, StoppingAndDestroyingFreeWaitingRoutines) {
  int count = 0;
  {
    Scheduler s;
    auto id = s.Start(CountEvery(0.5f, count));
    s.Start(CountEvery(0.5f, count));
    s.Stop(id);
    s.Update(1.0f);
    // One second covers two waits of 0.5 s, yet the remaining routine counts once: its next wait
    // begins only in this update. The stopped one adds nothing.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(s.Count(), 1u);
  }
  // Destroyed with a routine still waiting: ASan would report a leak or use after free.
  SUCCEED();
}

Routine NextFrameOnce(int& frames) {
  co_await NextFrame();
  ++frames;
  co_await NextFrame();
  ++frames;
}

TEST(Routine, NextFrameResumesOncePerFrame) {
  Scheduler s;
  int frames = 0;
  s.Start(NextFrameOnce(frames));
  EXPECT_EQ(frames, 0);
  s.Update(0.01f);
  EXPECT_EQ(frames, 1);
  s.Update(0.01f);
  EXPECT_EQ(frames, 2);
}

}  // namespace
