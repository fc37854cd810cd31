// A character's aim (the arm, head and second-gun bones) and its bone hit tests.
#include <string>

#include "GameUI/Sprite/ColliderBox.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/GameService.h"
#include "Util/OrientedBoundingBox.h"

namespace {

// The bones that turn with the aim; a name the armature lacks is skipped, one listed twice
// turns twice as the battle has always done.
constexpr const char* kArmBones[] = {
    "G2",          "shou1",       "qiang",        "G2zjq",        "shou1zjq",     "G2jq",
    "shou1jq",     "jianbang1",   "shoubi1",      "shou2",        "shoubi2",      "shoubi2jq",
    "shou2zjq",    "shoubi2zjq",  "G1",           "tou",          "jqr_shou1zjq", "jqr_shou1jq",
    "jqr_shou1sq", "jqr_dabi1sq", "jqr_dabi1zjq", "jqr_dabi1jq",  "qiang",        "jqr_jian1",
    "shou1_sq",    "shouzhi_sq",  "jian1_b_sq",   "shou2_sq",     "shouzhi_dq",   "shou1_dq",
    "jian1_b_dq",  "shou2_dq",    "shou1_zjq",    "jian1_b_zjq",  "shou2_zjq",    "shou1_jgq",
    "jian1_b_jgq", "shouzhi_jgq", "shou2_jgq",    "shouzhi2_zjq", "jian2_sq",     "jian2_dq",
    "shou2_zjq",   "jian2_jgq",   "jian2_zjq",    "jianbang1",    "jian1_b_dq",   "shou1_dq",
    "sc_qiang1",   "shou1_2q",    "shou1_dq1"};
constexpr const char* kHeadBones[] = {"tou"};
constexpr const char* kSecondGunBones[] = {"sc_shoubi", "sc_shoubi1", "sc_jian",  "sc_shou",
                                           "sc_qiang2", "sc_shou3",   "sc_shou1", "sc_gebo"};

// The head follows the aim by the golden ratio, from the nearer horizontal.
constexpr float kHeadShare = 0.618f;
// The shoulder point of a character without a shoulder collider.
const engine::Vec2 kNoShoulder(0.0f, -1000.0f);
// The character's box and bodies are tested unturned, about their centre.
const engine::Vec2 kCentre(0.5f, 0.5f);

// Times a shield bone sent a bullet back, in the whole process.
int deflections = 0;

// The head's turn for an arm aimed at `aim` degrees. Between 180 and 270 it is 180 + aim x
// 0.618, as the battle has always turned it.
float headRotation(float aim) {
  // In this quarter and the next the head leans less than the arm: 50 gives 30.9, and 130 is 50
  // short of 180, so it gives 180 - 30.9 = 149.1.
  if (aim > 0.0f && aim <= 90.0f)
    return aim * kHeadShare;
  if (aim > 90.0f && aim <= 180.0f)
    return 180.0f - (180.0f - aim) * kHeadShare;
  if (aim > 180.0f && aim <= 270.0f)
    return 180.0f + aim * kHeadShare;
  if (aim > 270.0f && aim <= 360.0f)
    return 360.0f - (360.0f - aim) * kHeadShare;
  // Reached by 0, by negative angles and by those above 360: the head stays level, as no angle is
  // wrapped into range here.
  return 0.0f;
}

template <std::size_t N>
void findBones(const RoleBaseSprite& role, const char* const (&names)[N],
               std::vector<engine::Bone*>& bones) {
  // Clearing first lets the search run again on the same list without keeping bones from an
  // earlier one.
  bones.clear();
  for (const char* name : names) {
    if (engine::Bone* bone = role.getMainBone(name))
      bones.push_back(bone);
  }
}

}  // namespace

// Until this has run the three lists are empty, and setArmRotation stores its angle without
// turning a bone.
void RoleBaseSprite::initBones() {
  findBones(*this, kArmBones, armBones_);
  findBones(*this, kHeadBones, headBones_);
  findBones(*this, kSecondGunBones, secondGunBones_);
}

void RoleBaseSprite::setArmRotation(float degrees) {
  // The comparison is with the stored angle, not with the bones, so an angle stored before
  // initBones ran is not applied by asking for it again.
  if (degrees == curArmRotation_)
    return;
  curArmRotation_ = degrees;
  for (engine::Bone* bone : armBones_) bone->setRotation(degrees);
  const float head = headRotation(degrees);
  // The head has to come after the arm: "tou" stands in both tables, so the loop above has just
  // given it the full angle and this one replaces it with the reduced one.
  for (engine::Bone* bone : headBones_) bone->setRotation(head);
  if (!secondGun_)
    return;
  for (engine::Bone* bone : secondGunBones_) bone->setRotation(degrees);
}

engine::Vec2 RoleBaseSprite::getArmAnchorPoint(bool /*withGun*/) const {
  const engine::Bone* shoulder = getMainBone(kShoulderBone);
  const engine::ColliderDetector* colliders = shoulder ? shoulder->getColliderDetector() : nullptr;
  if (!colliders)
    return kNoShoulder;
  for (const engine::ColliderBody& body : colliders->getColliderBodyList()) {
    // A body without calculated vertices has no box to take a centre from, so the next one is
    // tried.
    if (body.getCalculatedVertexList().empty())
      continue;
    const engine::Rect box = colliderBoxOf(body, *this);
    return engine::Vec2(box.getMidX(), box.getMidY());
  }
  return kNoShoulder;
}

// The first body that meets the test decides, in the order of getHitBones: a shield behind an
// unshielded body that also meets it does not count. Without a hit `shieldHit` keeps its value,
// and null means the caller makes no difference between shields and other bones.
template <class Meets>
bool RoleBaseSprite::anyBodyMeets(const Meets& meets, bool* shieldHit) const {
  for (const HitBone& bone : getHitBones()) {
    for (const engine::ColliderBody& body : bone.colliders->getColliderBodyList()) {
      if (body.getCalculatedVertexList().empty() || !meets(colliderBoxOf(body, *this)))
        continue;
      if (shieldHit)
        *shieldHit = bone.shield;
      return true;
    }
  }
  return false;
}

bool RoleBaseSprite::collisionCheck(const BulletContact& contact) {
  const engine::Rect box = getBoundingBox();
  // These cheap tests spare the walk over the bones, and they also bind the result: a body
  // reaching outside the character's box cannot be hit there.
  if (!contact.bulletNode.isVisible() ||
      !GameService::getInstance()->isInVisibleRange(box, false) ||
      !box.intersectsRect(contact.bulletBox))
    return false;
  bool shieldHit = false;
  const auto meetsBullet = [&contact](const engine::Rect& body) {
    return body.intersectsRect(contact.bulletBox);
  };
  if (!anyBodyMeets(meetsBullet, &shieldHit))
    return false;
  if (!shieldHit)
    return true;
  contact.bullet.reverseType();
  // The callback gets the count before this deflection is added, so the first one in the process
  // reports 0.
  if (deflectCallback_)
    deflectCallback_(deflections);
  ++deflections;
  return false;
}

bool RoleBaseSprite::collisionCheck(const engine::Rect& rect, float angle,
                                    const engine::Vec2& anchor) {
  const GameService* battle = GameService::getInstance();
  const engine::Rect box = getBoundingBox();
  const auto meetsRect = [&](const engine::Rect& body) {
    return OrientedBoundingBox::IsNodeOverlapsToNode(rect, angle, anchor, body, 0.0f, kCentre);
  };
  // The whole box is tested before the single bodies, with the same turned rectangle. The null
  // leaves shields without effect here: a shield body counts as an ordinary hit.
  return battle->getGameing() && battle->isInVisibleRange(box, false) && meetsRect(box) &&
         anyBodyMeets(meetsRect, nullptr);
}

// The bone must be one of this character's own, since its bodies are mirrored and placed by this
// character. The other's collisionCheck does the rest, so its conditions hold here too: outside a
// running battle the answer is false. Angle 0 is right because the collider box is already
// upright.
bool RoleBaseSprite::collisionCheckWithBoneAndRole(engine::Bone* bone, RoleBaseSprite* other) {
  const engine::ColliderDetector* colliders = bone ? bone->getColliderDetector() : nullptr;
  if (!colliders || !other)
    return false;
  for (const engine::ColliderBody& body : colliders->getColliderBodyList()) {
    if (!body.getCalculatedVertexList().empty() &&
        other->collisionCheck(colliderBoxOf(body, *this), 0.0f, engine::Vec2()))
      return true;
  }
  return false;
}

// Unlike the test against a role, this one asks neither for a running battle nor for the visible
// range; two upright boxes that intersect are enough.
bool RoleBaseSprite::collisionCheckWithBoneAndObstacles(engine::Bone* bone,
                                                        ObstaclesBase* obstacle) {
  const engine::ColliderDetector* colliders = bone ? bone->getColliderDetector() : nullptr;
  if (!colliders || !obstacle)
    return false;
  const engine::Rect target = obstacle->getBoundingBox();
  for (const engine::ColliderBody& body : colliders->getColliderBodyList()) {
    if (!body.getCalculatedVertexList().empty() &&
        colliderBoxOf(body, *this).intersectsRect(target))
      return true;
  }
  return false;
}
