/*
 * Draws the little driver from tinted squares and circles and gives it an animator with four
 * looping poses. The pose table feeds both the clips and the controller's states, and the integer
 * "AnimIndex" selects among them from any state. The clips reach the shapes by path, so the table,
 * the paths in PoseClip and the object names in ScreenDriver have to agree.
 */
#include <memory>

#include "content/scenes/screens/screen_kit.h"
#include "engine/ui/ui.h"

namespace content::screens {

using namespace engine;

namespace {

const Color kSkin{0.98f, 0.8f, 0.64f, 1};
const Color kShirt{0.2f, 0.55f, 0.95f, 1};
const Color kTrousers{0.2f, 0.24f, 0.35f, 1};
const Color kCap{0.95f, 0.3f, 0.25f, 1};

struct Pose {
  const char* name;
  float leftArm, rightArm;  // degrees about the shoulder: 0 hangs down, the left arm rises
                            // with negative angles, the right with positive
  float head;               // degrees of tilt
  float bob;                // how far the figure bounces
};
// A pose's index in this table is the "AnimIndex" value that selects it, so reordering the rows
// changes what each number shows.
constexpr Pose kPoses[] = {
    {"Cheer0", -150, 150, 0, 8},    // both arms up
    {"Cheer1", -165, 35, 8, 6},     // one fist up
    {"Cheer2", -100, 100, -6, 10},  // arms out
    {"Sad", -12, 12, 18, 0},        // arms down, head hung
};

// Equal keys at both ends make a constant curve, which holds an angle through the whole 0.8 clip.
AnimationCurve Hold(float value) { return AnimationCurve{{{0, value}, {1, value}}}; }

AnimationClipPtr PoseClip(const Pose& pose) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = pose.name;
  clip->length = 0.8f;
  clip->loop = true;
  // Paths start below the object with the animator, so they repeat the child names "Body",
  // "LeftArm", "RightArm" and "Head" exactly.
  clip->AddCurve("Body/LeftArm", AnimatedProperty::LocalEulerZ, Hold(pose.leftArm));
  clip->AddCurve("Body/RightArm", AnimatedProperty::LocalEulerZ, Hold(pose.rightArm));
  clip->AddCurve("Body/Head", AnimatedProperty::LocalEulerZ, Hold(pose.head));
  // Up and back down within one loop: Cheer0 goes 0, 8, 0, while Sad, with a bob of 0, stands
  // still. Start and end agree, so the loop has no jump.
  clip->AddCurve("Body", AnimatedProperty::LocalPositionY,
                 AnimationCurve{{{0, 0}, {0.4f, pose.bob}, {0.8f, 0}}});
  return clip;
}

// Arms hang from their shoulder: the pivot at the top.
void Arm(const ScreenKit& kit, const char* name, Transform* body, float x) {
  Image* arm = Picture(name, body, kit.sprites.white, {x, 34}, {15, 60}, kShirt);
  arm->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
  Picture("Hand", arm->transform(), kit.sprites.circle, {0, -31}, {20, 20}, kSkin);  // at the arm's end
}

}  // namespace

Animator* ScreenDriver(const ScreenKit& kit, Transform* parent, Vector2 position) {
  auto controller = std::make_shared<AnimatorController>("ScreenDriver");
  controller->AddInt("AnimIndex");
  for (int i = 0; i < static_cast<int>(std::size(kPoses)); ++i) {
    controller->AddState(kPoses[i].name, PoseClip(kPoses[i]));
    AnimatorTransition& to = controller->AddAnyStateTransition(kPoses[i].name);
    to.Equals("AnimIndex", static_cast<float>(i));
    // The condition stays true while its pose plays; without this, the any-state transition could
    // keep restarting that same pose.
    to.canTransitionToSelf = false;
  }

  GameObject* root = CreateUIObject("Driver", parent);
  root->GetComponent<RectTransform>()->SetAnchoredPosition(position);
  root->GetComponent<RectTransform>()->SetSizeDelta({140, 170});
  // The shapes all hang from Body, so its bounce moves the whole figure while the root keeps the
  // position the caller gave.
  GameObject* body = CreateUIObject("Body", root->transform());
  Picture("Legs", body->transform(), kit.sprites.white, {0, -52}, {44, 50}, kTrousers);
  Picture("Torso", body->transform(), kit.sprites.white, {0, 2}, {56, 72}, kShirt);
  Arm(kit, "LeftArm", body->transform(), -31);
  Arm(kit, "RightArm", body->transform(), 31);
  Image* head = Picture("Head", body->transform(), kit.sprites.circle, {0, 42}, {54, 54}, kSkin);
  // The pivot lies near the chin, a tenth of the way up, so the head tilts about the neck and
  // takes the cap and eyes with it.
  head->GetComponent<RectTransform>()->SetPivot({0.5f, 0.1f});
  Picture("Cap", head->transform(), kit.sprites.white, {0, 18}, {56, 14}, kCap);
  Picture("EyeL", head->transform(), kit.sprites.circle, {-10, 2}, {8, 8}, palette::kInk);
  Picture("EyeR", head->transform(), kit.sprites.circle, {10, 2}, {8, 8}, palette::kInk);
  return root->AddComponent<Animator>(controller);
}

}  // namespace content::screens
