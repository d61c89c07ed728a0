/*
 * Turns the constant skin table into loadable item assets and preview models, and checks the
 * result. Registration only stores builders; an item is built by MakeItem when LoadSkinCatalogue
 * asks for it, and takes its model or skin from the current world's templates. A part that
 * MakeItem can't find stays null without an error there. CheckSkinCatalogue reports it later,
 * throwing at the first problem it meets, so it needs the loaded items, the record and the
 * finished grid containers.
 */
#include "content/frontend/skin_catalogue.h"

#include <memory>
#include <stdexcept>

#include "content/templates/vehicle_looks.h"
#include "content/templates/vehicles.h"
#include "content/ui/picture.h"
#include "engine/core/world/world.h"
#include "game/foundation/authoring.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace content::frontend {

using namespace engine;
using game::EquipmentType;

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("content/frontend/skin_catalogue.cpp: " + what); }

const char* KindName(EquipmentType type) {
  switch (type) {
    case EquipmentType::Hat: return "Hat";
    case EquipmentType::Body: return "Body";
    // Vehicle leaves the switch for the last return, which also gives a value outside the enum a
    // name.
    case EquipmentType::Vehicle: break;
  }
  return "Vehicle";
}

const char* RarityName(game::ItemRarity rarity) {
  switch (rarity) {
    case game::ItemRarity::Bronze: return "Bronze";
    case game::ItemRarity::Silver: return "Silver";
    case game::ItemRarity::Gem: break;
  }
  return "Gem";
}

// A linear search by id; null means that no vehicle spec has it, and ColorOf then falls back to
// white.
const VehicleSpec* SpecOf(const std::string& id) {
  for (const VehicleSpec& spec : kVehicles) {
    if (id == spec.vehicleID) return &spec;
  }
  return nullptr;
}

// The item's colour: its skin's paint, or the vehicle's body colour.
Color ColorOf(const game::PlayerEquipment& item) {
  // MakeItem sets skinMaterial only for hats and bodies, so a vehicle goes on to its spec's
  // colour.
  if (item.skinMaterial) return item.skinMaterial->color();
  if (const VehicleSpec* spec = SpecOf(item.itemID)) return Color(spec->r, spec->g, spec->b, 1);
  return Color::white();
}

// A 128x128 icon: the item's colour in the shape of its kind.
SpritePtr Icon(const game::PlayerEquipment& item) {
  const Color c = ColorOf(item);
  const Color dark(0.12f, 0.12f, 0.15f, 1);
  ui::Picture p(128, 128);
  switch (item.type) {
    case EquipmentType::Hat:
      p.Disc({64, 52}, 34, Color(0.95f, 0.8f, 0.65f, 1));  // the face under the hat
      // Picture y grows upward: the crown spans 66 to 104, above the face centred at 52, and the
      // brim below overlaps the crown's lower edge.
      p.RoundedRect({30, 66}, {98, 104}, 18, c);
      p.RoundedRect({22, 62}, {106, 74}, 6, c);
      break;
    case EquipmentType::Body:
      p.Polygon({{34, 16}, {94, 16}, {94, 82}, {114, 70}, {122, 92}, {88, 112}, {40, 112}, {6, 92}, {14, 70}, {34, 82}}, c);
      break;
    case EquipmentType::Vehicle:
      p.RoundedRect({10, 34}, {118, 70}, 10, c);
      p.RoundedRect({30, 64}, {92, 96}, 10, c);
      p.Disc({34, 34}, 14, dark);
      p.Disc({94, 34}, 14, dark);
      break;
  }
  return p.ToSprite("skin_icon_" + item.itemID);
}

std::unique_ptr<game::PlayerEquipment> MakeItem(const SkinEntry& entry, const TemplateStore& templates) {
  auto item = std::make_unique<game::PlayerEquipment>();
  item->itemID = entry.id;
  item->type = entry.type;
  item->rarity = entry.rarity;
  item->isDefault = entry.isDefault;
  // The rarity's numeric value is the index, so kRarityPrice must keep the enum's order: the
  // Silver "van01" gets 6000.
  item->buyPrice = kRarityPrice[static_cast<int>(entry.rarity)];
  if (entry.type == EquipmentType::Vehicle) {
    item->pfVehicleModel = templates.Find(PreviewModelName(entry.id));
    item->previewScale = Vector3(0.8f, 0.8f, 0.8f);
  } else {
    const std::string skin = std::string(entry.type == EquipmentType::Hat ? "HeadSkin_" : "BodySkin_") + entry.id;
    const Template* tmpl = templates.Find(skin);
    // A missing template or renderer leaves both skin fields null; the icon is then white, and
    // CheckSkinCatalogue names the item.
    if (SkinnedMeshRenderer* renderer = tmpl ? tmpl->Get<SkinnedMeshRenderer>() : nullptr) {
      item->equipmentSkinRenderer = renderer;
      item->skinMaterial = renderer->sharedMaterial();
    }
  }
  // Comes after the fields above because Icon reads the type, the id and the skin material.
  item->itemIcon = Icon(*item);
  return item;
}

// Looks only in the table of the item's own kind, so a hat whose id stands only among bodySkins is
// not found.
bool InTable(const game::DeliveryDataTransferObj& record, const game::PlayerEquipment& item) {
  switch (item.type) {
    case EquipmentType::Hat:
      for (const auto& row : record.headSkins) {
        if (row.skinId == item.itemID) return true;
      }
      return false;
    case EquipmentType::Body:
      for (const auto& row : record.bodySkins) {
        if (row.skinId == item.itemID) return true;
      }
      return false;
    case EquipmentType::Vehicle:
      for (const auto& row : record.vehicleSkins) {
        if (row.skinID() == item.itemID) return true;
      }
      return false;
  }
  return false;
}

}  // namespace

// Recurses through the children present at the time of the call; a child added later is not
// reached.
void SetLayerDeep(GameObject* go, int layer) {
  go->SetLayer(layer);
  for (int i = 0; i < go->transform()->childCount(); ++i) SetLayerDeep(go->transform()->GetChild(i)->gameObject(), layer);
}

std::string SkinAssetName(const std::string& id) { return "Skin_" + id; }
std::string PreviewModelName(const std::string& vehicleID) { return "PreviewModel_" + vehicleID; }

void RegisterSkinCatalogue(World& world) {
  for (const VehicleSpec& spec : kVehicles) {
    // The builder keeps its own copy of the spec, so it does not depend on the loop's reference.
    world.templates().Register(PreviewModelName(spec.vehicleID), [spec](GameObject& root) {
      VehicleLook look;
      look.shape = static_cast<VehicleShape>(spec.shape);
      look.paint = game::authoring::Paint(std::string(spec.vehicleID) + "_PreviewPaint", Color(spec.r, spec.g, spec.b, 1));
      BuildVehicleLook(root.transform(), look);
      // Must follow BuildVehicleLook, so that the parts it has just added get the layer too.
      SetLayerDeep(&root, kSkinPreviewLayer);
    });
  }
  for (const SkinEntry& entry : kSkinCatalogue) {
    // The templates come from the world that is current when the item is built, not from the
    // `world` passed here.
    world.assets().Register(SkinAssetName(entry.id), [entry] { return MakeItem(entry, World::current()->templates()); });
  }
}

std::vector<Ref<game::PlayerEquipment>> LoadSkinCatalogue() {
  std::vector<Ref<game::PlayerEquipment>> items;
  for (const SkinEntry& entry : kSkinCatalogue) {
    auto* item = Assets::Load<game::PlayerEquipment>(SkinAssetName(entry.id));
    if (!item) Fail(std::string("item '") + entry.id + "' is not registered");
    items.emplace_back(item);
  }
  return items;
}

void CheckSkinCatalogue(const std::vector<Ref<game::PlayerEquipment>>& items, const game::DeliveryDataTransferObj& record,
                        const std::vector<game::SkinStoreContainer>& containers) {
  // Counts the default items per kind, indexed by the kind's numeric value.
  int defaults[3] = {0, 0, 0};
  for (const Ref<game::PlayerEquipment>& ref : items) {
    if (!ref) Fail("the catalogue holds an empty entry");
    const game::PlayerEquipment& item = *ref;
    const std::string name = "item '" + item.itemID + "'";
    if (!InTable(record, item)) Fail(name + ": no " + KindName(item.type) + " of that id in the hand-over record's tables");
    if (item.buyPrice <= 0) Fail(name + ": buyPrice " + std::to_string(item.buyPrice) + " is not positive");
    if (item.type == EquipmentType::Vehicle && !item.pfVehicleModel) Fail(name + ": pfVehicleModel is missing");
    if (item.type != EquipmentType::Vehicle && (!item.equipmentSkinRenderer || !item.skinMaterial)) {
      Fail(name + ": equipmentSkinRenderer or skinMaterial is missing");
    }
    if (item.isDefault) ++defaults[static_cast<int>(item.type)];
    for (const Ref<game::PlayerEquipment>& other : items) {
      // Stopping at the item itself compares it with earlier entries only, so a pair is checked
      // once: the third item is held against the first two.
      if (other.get() == ref.get()) break;
      if (other && other->itemID == item.itemID) Fail(name + ": itemID is not unique");
      // For example "cap" and "helmet", both Bronze hats, must have equal prices, while "hair", a
      // Silver hat, may differ.
      if (other && other->type == item.type && other->rarity == item.rarity && other->buyPrice != item.buyPrice) {
        Fail(name + ": buyPrice " + std::to_string(item.buyPrice) + " differs from " + std::to_string(other->buyPrice) +
             " of '" + other->itemID + "', the same kind and rarity");
      }
    }
  }
  for (int kind = 0; kind < 3; ++kind) {
    if (defaults[kind] != 1) {
      Fail(std::string("kind ") + KindName(static_cast<EquipmentType>(kind)) + " has " + std::to_string(defaults[kind]) +
           " default items, not one");
    }
    // All nine pairs of kind and rarity need a grid, even one without items: the catalogue has no
    // Gem hat, yet a missing Hat Gem grid throws.
    for (int rarity = 0; rarity < 3; ++rarity) {
      bool found = false;
      // An entry whose container is null does not count as a grid.
      for (const game::SkinStoreContainer& c : containers) found = found || (static_cast<int>(c.equipmentType) == kind &&
                                                                            static_cast<int>(c.itemRarity) == rarity && c.container);
      if (!found) {
        Fail(std::string("no grid container for ") + KindName(static_cast<EquipmentType>(kind)) + " " +
             RarityName(static_cast<game::ItemRarity>(rarity)));
      }
    }
  }
}

}  // namespace content::frontend
