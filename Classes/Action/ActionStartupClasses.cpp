/*
 * Builds the table of creators that StartupClasses exposes through creators(). Two helpers pair a
 * class's CLAZZ with a creator function, one through the createAction template and the other
 * through the class's own createInstance, while createHeld wraps the create of a sprite type that
 * is entered without a name. The constructor fills the table on the first call of getInstance. It
 * stores names and function addresses only, so no action, behaviour or sprite is made at that
 * point. A new class becomes part of the table only through an entry in the constructor.
 */
#include "Action/ActionStartupClasses.h"

#include "Action/AddCollisionShape.h"
#include "Action/AddEnemy.h"
#include "Action/AddObstacles.h"
#include "Action/AddUserHp.h"
#include "Action/AddWarning.h"
#include "Action/AnimationPlay.h"
#include "Action/ChangeBone.h"
#include "Action/Conveyer.h"
#include "Action/DropProp.h"
#include "Action/DropPropAddGoods.h"
#include "Action/EquipGun.h"
#include "Action/FiredBullets.h"
#include "Action/HideMapTransparent.h"
#include "Action/HurtRole.h"
#include "Action/InertActions.h"
#include "Action/NextGuide.h"
#include "Action/ObstDestroy.h"
#include "Action/ObstUnderAttack_break.h"
#include "Action/PlaySoundAction.h"
#include "Action/ProtectPlay.h"
#include "Action/RandomAction.h"
#include "Action/ScaleMapNode.h"
#include "Action/SetGoalTip.h"
#include "Action/SetTargetValue.h"
#include "Action/ShakeAction.h"
#include "Action/SpeedOffset.h"
#include "Action/SpriteMove.h"
#include "Action/StageFlowActions.h"
#include "Action/Transparent.h"
#include "Action/TryGun.h"
#include "GameUI/Sprite/Bullet/BulletAsphaltBombAction.h"
#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Bullet/BulletBombAction.h"
#include "GameUI/Sprite/Bullet/BulletCollisionAction.h"
#include "GameUI/Sprite/Bullet/BulletShellAction.h"
#include "GameUI/Sprite/Element/ElementBloodSprite.h"
#include "GameUI/Sprite/Element/ElementBodySprite.h"
#include "GameUI/Sprite/Enemy/Attack/EnemyActionAttack.h"
#include "GameUI/Sprite/Enemy/Attack/EnemyActionBulletAttack.h"
#include "GameUI/Sprite/Enemy/Attack/EnemyActionBulletAttackChuan.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionOneWayPatrol.h"
#include "GameUI/Sprite/Enemy/EnemyActionParachute.h"
#include "GameUI/Sprite/Enemy/EnemyActionPatrol.h"
#include "GameUI/Sprite/Enemy/EnemyActionPatrolChuan.h"
#include "GameUI/Sprite/Enemy/EnemyActionWalk.h"
#include "GameUI/Sprite/Enemy/Support/EnemyActionAddBuff.h"
#include "GameUI/Sprite/Enemy/Support/EnemyActionTransform.h"
#include "GameUI/Sprite/Enemy/Support/EnemyActionWait.h"
#include "GameUI/Sprite/Prop/Prop.h"
#include "GameUI/Sprite/Prop/SpProp.h"
#include "GameUI/Sprite/Prop/VampireProp.h"

namespace {

// A sprite's `create` (autoreleased) turned into a registry creator (one reference of its own).
template <typename Sprite>
void* createHeld(const std::string& className) {
  Sprite* made = Sprite::create(className);
  // A failed create is passed on as null, and the check keeps retain from being called on a null
  // pointer.
  if (!made)
    return nullptr;
  // The sprite comes back with only the autorelease pool's claim on it, so without this reference
  // it could be freed when the pool drains. The caller owns the reference and has to release it.
  made->retain();
  // A void pointer keeps no type, so the sprite is first turned into an engine::Ref pointer. Code
  // that takes the result has to cast it back to engine::Ref and not to the sprite type, because
  // the two addresses may differ under multiple inheritance.
  return static_cast<void*>(static_cast<engine::Ref*>(made));
}

template <typename Action>
StartupCreators::Named action() {
  // The creator is the createAction instance for this type, so an action listed this way needs no
  // createInstance for its entry.
  return {Action::CLAZZ, &createAction<Action>};
}

// Serves classes that bring their own static createInstance, whose signature must fit the creator
// held by Named or the entry does not compile.
template <typename Registered>
StartupCreators::Named byOwnName() {
  return {Registered::CLAZZ, &Registered::createInstance};
}

}  // namespace

ActionStartupClasses* ActionStartupClasses::getInstance() {
  // A pointer and not a static object, so no destructor runs at program exit and references handed
  // out by creators() stay valid until then.
  static ActionStartupClasses* instance = new ActionStartupClasses();
  return instance;
}

ActionStartupClasses::ActionStartupClasses() {
  creators_.specialProps = {byOwnName<VampireProp>(), byOwnName<SpProp>()};
  // These five fields take a bare function without a name, since each stands for one fixed sprite
  // type. Taking the address instantiates createHeld for that type, so its create must accept a
  // string.
  creators_.bullet = &createHeld<BulletBaseSprite>;
  creators_.enemy = &createHeld<Enemy>;
  creators_.prop = &createHeld<Prop>;
  creators_.bodyDebris = &createHeld<ElementBodySprite>;
  creators_.blood = &createHeld<ElementBloodSprite>;
  // In the order of the registration; the actions not built yet have no entry.
  creators_.actions = {action<ObstUnderAttack_break>(),
                       action<WinAction>(),
                       action<AnimationPlay>(),
                       action<AddCollisionShape>(),
                       action<TaskNumAdd>(),
                       action<AchievementNumAdd>(),
                       action<ChangeMap>(),
                       action<HurtRole>(),
                       action<SpeedOffset>(),
                       action<Transparent>(),
                       action<Conveyer>(),
                       action<ShakeAction>(),
                       action<ObstDestroy>(),
                       action<LostAction>(),
                       action<AddStarAction>(),
                       action<FiredBullets>(),
                       action<DropPropAddGoods>(),
                       action<SpriteMove>(),
                       action<ProtectPlay>(),
                       action<IsNpc>(),
                       action<ChangeTarget>(),
                       action<AddObstacles>(),
                       action<SetTargetValue>(),
                       action<AddEnemy>(),
                       action<ChangeGunBullet>(),
                       action<HideMapTransparent>(),
                       action<DropProp>(),
                       action<SetGoalTip>(),
                       action<NextGuide>(),
                       action<TryGun>(),
                       action<AddWarning>(),
                       action<PlaySoundAction>(),
                       action<AddUserHp>(),
                       action<RandomAction>(),
                       action<ChangeBone>(),
                       action<EquipGun>(),
                       action<EquipKnife>(),
                       action<HurtObst>(),
                       action<ScaleMapNode>()};
  // Behaviours go in through byOwnName and not action, so each class here and in the bullet list
  // below supplies its own CLAZZ and createInstance.
  creators_.enemyBehaviours = {
      byOwnName<EnemyActionAddBuff>(),      byOwnName<EnemyActionAttack>(),
      byOwnName<EnemyActionBulletAttack>(), byOwnName<EnemyActionBulletAttackChuan>(),
      byOwnName<EnemyActionOneWayPatrol>(), byOwnName<EnemyActionPatrol>(),
      byOwnName<EnemyActionPatrolChuan>(),  byOwnName<EnemyActionTransform>(),
      byOwnName<EnemyActionWalk>(),         byOwnName<EnemyActionWait>(),
      byOwnName<EnemyActionParachute>()};
  creators_.bulletBehaviours = {byOwnName<BulletAsphaltBombAction>(), byOwnName<BulletBombAction>(),
                                byOwnName<BulletCollisionAction>(), byOwnName<BulletShellAction>()};
}
