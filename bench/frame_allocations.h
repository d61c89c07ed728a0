#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "bench/allocation_counter.h"

// Heap allocations counted frame by frame, reported with the time per frame.
struct FrameAllocations {
  uint64_t total = 0;
  int64_t framesAllocating = 0;
  uint64_t worstFrame = 0;

  // Runs one frame and counts what it allocated.
  template <class Step>
  void Frame(Step&& step) {
    const uint64_t before = AllocationCount();
    step();
    const uint64_t made = AllocationCount() - before;
    total += made;
    framesAllocating += made > 0;
    worstFrame = std::max(worstFrame, made);
  }

  // The counters over `frames` frames in all.
  void Report(benchmark::State& state, double frames) const {
    state.counters["time_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(total) / frames;
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating) / frames;
    state.counters["worst_frame_allocations"] = static_cast<double>(worstFrame);
  }

  // The usual steady-state measure: `frames` steps per iteration, counted and reported.
  template <class Step>
  static void Measure(benchmark::State& state, int frames, Step&& step) {
    FrameAllocations allocations;
    for (auto _ : state) {
      for (int i = 0; i < frames; ++i) allocations.Frame(step);
    }
    allocations.Report(state, static_cast<double>(frames) * static_cast<double>(state.iterations()));
  }
};
