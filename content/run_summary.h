#pragma once
#include <string>

namespace engine {
class World;
}

namespace content {

// What a delivery run has done so far, one line: packages delivered of the level's customers,
// crashes, play time, whether the end of the road was reached, the last puzzle a customer took
// back ("puzzle m01 done") with the run's puzzle cash, then the traffic cars made and out. Says
// so when no run is on.
std::string RunSummary(engine::World& world);

// Whether the current run's vehicle has reached its level's end of the road.
bool ReachedEndOfRoad();

}  // namespace content
