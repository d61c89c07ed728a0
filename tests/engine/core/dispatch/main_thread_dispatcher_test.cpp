/*
 * Checks how jobs queued from several threads are run by Drain: in the order they were queued,
 * with failures reported instead of stopping the batch. A job enqueued while a drain is running
 * belongs to the next one, so a drain ends even when a job requeues itself. The thread that
 * constructs the dispatcher counts as the main thread until BindToCurrentThread moves that role.
 */
#include "engine/core/dispatch/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(MainThreadDispatcherTest, RunsJobsInEnqueueOrder) {
  MainThreadDispatcher dispatcher;
  std::vector<int> order;
  // Each job copies i but refers to order, so the recorded values show the order of running and
  // not the loop's last i.
  for (int i = 0; i < 5; ++i) dispatcher.Enqueue([&order, i] { order.push_back(i); });
  dispatcher.Enqueue(nullptr);  // dropped
  EXPECT_EQ(dispatcher.size(), 5u);
  EXPECT_TRUE(order.empty());  // nothing runs before Drain

  EXPECT_EQ(dispatcher.Drain(), 5);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(dispatcher.size(), 0u);
  EXPECT_EQ(dispatcher.Drain(), 0);
}

TEST(MainThreadDispatcherTest, EnqueueFromManyThreadsLosesNothingAndKeepsEachThreadsOrder) {
  constexpr int kThreads = 8;
  constexpr int kJobsPerThread = 2000;
  MainThreadDispatcher dispatcher;
  std::vector<std::vector<int>> seen(kThreads);  // only touched on the main thread
  {
    // Leaving this scope joins the jthreads, so all 8 * 2000 = 16000 jobs are queued before size()
    // is read below.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&dispatcher, &seen, t] {
        for (int i = 0; i < kJobsPerThread; ++i) dispatcher.Enqueue([&seen, t, i] { seen[t].push_back(i); });
      });
    }
  }
  EXPECT_EQ(dispatcher.size(), static_cast<std::size_t>(kThreads * kJobsPerThread));
  EXPECT_EQ(dispatcher.Drain(), kThreads * kJobsPerThread);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kJobsPerThread)) << "thread " << t;
    // Order is checked per producer only; how jobs of different threads interleave is left open.
    for (int i = 0; i < kJobsPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST(MainThreadDispatcherTest, WorkEnqueuedByAJobRunsOnTheNextDrain) {
  MainThreadDispatcher dispatcher;
  int runs = 0;
  // Re-enqueues itself forever: each drain must still end.
  std::function<void()> again = [&] {
    ++runs;
    dispatcher.Enqueue(again);
  };
  dispatcher.Enqueue(again);
  // The result is 1, not 2: the copy queued during this drain stays behind, as size() shows below.
  EXPECT_EQ(dispatcher.Drain(), 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(dispatcher.size(), 1u);
  EXPECT_EQ(dispatcher.Drain(), 1);
  EXPECT_EQ(runs, 2);
}

TEST(MainThreadDispatcherTest, ThrowingJobsAreReportedAndTheRestStillRun) {
  MainThreadDispatcher dispatcher;
  std::vector<std::string> errors;
  dispatcher.SetErrorHandler([&](const std::string& message) { errors.push_back(message); });
  std::vector<int> ran;
  dispatcher.Enqueue([&] { ran.push_back(1); });
  dispatcher.Enqueue([] { throw std::runtime_error("save failed"); });
  dispatcher.Enqueue([&] { ran.push_back(2); });
  // An int is not a std::exception and has no what(), so the handler gets a fixed text instead.
  dispatcher.Enqueue([] { throw 42; });
  dispatcher.Enqueue([&] { ran.push_back(3); });

  // Jobs that throw count as well: 3 that finish plus 2 that fail.
  EXPECT_EQ(dispatcher.Drain(), 5);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "save failed");
  EXPECT_EQ(errors[1], "unknown exception");
}

TEST(MainThreadDispatcherTest, AThrowingHandlerDoesNotStopTheBatch) {
  MainThreadDispatcher dispatcher;
  dispatcher.SetErrorHandler([](const std::string&) { throw std::logic_error("handler"); });
  bool ranAfter = false;
  dispatcher.Enqueue([] { throw std::runtime_error("job"); });
  dispatcher.Enqueue([&] { ranAfter = true; });
  EXPECT_EQ(dispatcher.Drain(), 2);
  EXPECT_TRUE(ranAfter);
}

TEST(MainThreadDispatcherTest, MainThreadIsTheConstructorsUntilRebound) {
  MainThreadDispatcher dispatcher;
  EXPECT_TRUE(dispatcher.IsMainThread());
  bool otherIsMain = true;
  // The flag starts true, so a false can only come from the thread, and join() lets this thread
  // read the plain bool without a race.
  std::thread([&] { otherIsMain = dispatcher.IsMainThread(); }).join();
  EXPECT_FALSE(otherIsMain);

  bool reboundIsMain = false;
  std::thread([&] {
    dispatcher.BindToCurrentThread();
    reboundIsMain = dispatcher.IsMainThread();
  }).join();
  EXPECT_TRUE(reboundIsMain);
  // Binding moves the role instead of sharing it, so the constructing thread has lost it until it
  // binds itself again.
  EXPECT_FALSE(dispatcher.IsMainThread());
  dispatcher.BindToCurrentThread();
  EXPECT_TRUE(dispatcher.IsMainThread());
}

}  // namespace
}  // namespace engine
