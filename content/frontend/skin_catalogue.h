#pragma once
#include <string>
#include <vector>

#include "engine/core/object/ref.h"
#include "game/foundation/equipment.h"
#include "game/frontend/skins/skin_store_container.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace game {
class DeliveryDataTransferObj;
}

namespace content::frontend {

// One item of the skin shop. Its id is the id a level looks up in the hand-over record's tables
// (vehicleSkins, headSkins, bodySkins), so the next level wears it.
struct SkinEntry {
  const char* id;
  game::EquipmentType type;
  game::ItemRarity rarity;
  bool isDefault;
};
inline constexpr SkinEntry kSkinCatalogue[] = {
    {"cap", game::EquipmentType::Hat, game::ItemRarity::Bronze, true},
    {"helmet", game::EquipmentType::Hat, game::ItemRarity::Bronze, false},
    {"hair", game::EquipmentType::Hat, game::ItemRarity::Silver, false},
    {"shirt", game::EquipmentType::Body, game::ItemRarity::Bronze, true},
    {"jacket", game::EquipmentType::Body, game::ItemRarity::Silver, false},
    {"overall", game::EquipmentType::Body, game::ItemRarity::Gem, false},
    {"car01", game::EquipmentType::Vehicle, game::ItemRarity::Bronze, true},
    {"van01", game::EquipmentType::Vehicle, game::ItemRarity::Silver, false},
    {"scooter01", game::EquipmentType::Vehicle, game::ItemRarity::Gem, false},
};
// Every item of a rarity costs the same.
inline constexpr int kRarityPrice[] = {2000, 6000, 15000};
// The hat the skin store hint gives away.
inline constexpr const char* kFreeHatID = "helmet";

// Where the equipped ids are kept.
inline constexpr const char* kEquippedHeadKey = "EquippedHead";
inline constexpr const char* kEquippedBodyKey = "EquippedBody";
inline constexpr const char* kEquippedVehicleKey = "EquippedVehicle";

// The render layer the skin shop's preview camera alone sees.
inline constexpr int kSkinPreviewLayer = 21;

std::string SkinAssetName(const std::string& id);            // the item's data asset: "Skin_<id>"
std::string PreviewModelName(const std::string& vehicleID);  // its preview model: "PreviewModel_<id>"

// The object and everything below it on `layer`.
void SetLayerDeep(engine::GameObject* go, int layer);

// The preview vehicle models and the items' data assets (made on first load, from the skin and
// vehicle templates, so register after the vehicle templates).
void RegisterSkinCatalogue(engine::World& world);

// The items in catalogue order.
std::vector<engine::Ref<game::PlayerEquipment>> LoadSkinCatalogue();

// Throws std::runtime_error naming the item or grid when the catalogue does not hold together:
// an id missing from the record's table of its kind, a kind with no default or several, unequal
// prices within a kind and rarity, or a non-positive price; a kind and rarity without a grid.
void CheckSkinCatalogue(const std::vector<engine::Ref<game::PlayerEquipment>>& items,
                        const game::DeliveryDataTransferObj& record,
                        const std::vector<game::SkinStoreContainer>& containers);

}  // namespace content::frontend
