// The battle's sprite lists by what they hold, each node with the faces the frame drives it by
// (see ActorList.h), and the battle's characters with theirs (see FacedNode.h):
//   EnemyList     the live enemies and the queue of joining ones: their behaviour and movement
//                 (`BattleActor`), their terrain contact (`TerrainContactHolder`), the fighter
//                 the aim and the homing bullets choose among (`BattleFighter`);
//   BulletList    the bullets in flight and the queue of new ones (`BattleBullet`);
//   ObstacleList  the obstacles: their hits (`BattleObstacle`), their behaviour (`BattleActor`);
//   PickupList    the dropped props: their taking (`BattlePickup`), their movement;
//   ActorNodeList the debris and the floating texts (`BattleActor`);
//   PlayerCharacter the player's character (`BattleRole`, `TerrainContactHolder`);
//   FriendlyCharacter the friendly character (`BattleActor`, `BattleAlly`).
#pragma once

#include "Service/Game/ActorList.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleAlly.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/BattleFighter.h"
#include "Service/Game/BattleObstacle.h"
#include "Service/Game/BattlePickup.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/FacedNode.h"
#include "Service/Game/TerrainContactHolder.h"

using EnemyList = ActorList<BattleActor, TerrainContactHolder, BattleFighter>;
using BulletList = ActorList<BattleBullet>;
using ObstacleList = ActorList<BattleObstacle, BattleActor>;
using PickupList = ActorList<BattlePickup, BattleActor>;
using ActorNodeList = ActorList<BattleActor>;
using PlayerCharacter = FacedNode<BattleRole, TerrainContactHolder>;
using FriendlyCharacter = FacedNode<BattleActor, BattleAlly>;
