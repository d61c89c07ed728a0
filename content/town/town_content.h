#pragma once

namespace engine {
class World;
}

namespace content::town {

// The town's data assets (building types, the event hub) and the button group's template.
void RegisterTownContent(engine::World& world);

}  // namespace content::town
