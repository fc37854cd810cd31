// The panel of the simpler story map: the skin in use, the equipment slots, the player's power,
// the skin buttons and the guarded start of the stage the battle controller holds.
#include <string>

#include "Dao/ReadyInfoDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Map/MapLayerNew.h"
#include "GameUI/Layer/Map/MapSkinPart.h"
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/Wingman.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"

namespace {

// The equipment slots: knife 0, guns 1 and 2, the drone 5.
constexpr int kWeaponSlots[] = {0, 1, 2};
constexpr int kDroneSlot = 5;
constexpr const char* kPowerFont = "Arial";

}  // namespace

void MapLayerNew::showPower() {
  if (powerLabel_)
    powerLabel_->setString(std::to_string(PlayerService::getInstance()->getPower(false)));
}

void MapLayerNew::initSkinData() {
  if (!powerLabel_ && powerNode_) {
    powerLabel_ = engine::Label::createWithSystemFont("", kPowerFont, kPowerFontSize);
    powerLabel_->setPosition(0.0f, 0.0f);
    powerNode_->addChild(powerLabel_.get());
  }
  showPower();
  MapSkinPart::Nodes nodes;
  nodes.rating = ratingSprite_.get();
  nodes.name = nameLabel_.get();
  nodes.stars = {starSprite1_.get(), starSprite2_.get(), starSprite3_.get(), starSprite4_.get(),
                 starSprite5_.get()};
  nodes.figure = heroImageNode_.get();
  MapSkinPart::show(nodes);
}

WeaponCell* MapLayerNew::weaponCell(int slot) const {
  WeaponCell* const cells[kSlots] = {weaponCCB1_.get(), weaponCCB2_.get(), weaponCCB3_.get(),
                                     weaponCCB4_.get()};
  return slot >= 1 && slot <= kSlots ? cells[slot - 1] : nullptr;
}

void MapLayerNew::initWeaponData() {
  PlayerService* player = PlayerService::getInstance();
  // The second to fourth cells hold the knife and the two guns.
  for (int i = 0; i < 3; ++i) {
    WeaponCell* cell = weaponCell(i + 2);
    const int id = player->getEquipmentWeaponId(kWeaponSlots[i]);
    if (cell && id != 0)
      cell->initView(WeaponsDao::getInstance()->findPlayerWeaponsById(id));
  }
  const ModelArray wingmen = WingmanDao::getInstance()->findAll();
  WeaponCell* drone = weaponCell(1);
  if (drone && !wingmen.empty()) {
    const int id = player->getEquipmentWeaponId(kDroneSlot);
    const auto* first = dynamic_cast<const Wingman*>(wingmen.at(0));
    drone->initView(id != 0 ? WingmanDao::getInstance()->findWingmanData(id)
                            : (first ? first->getWingmanInfo() : nullptr));
  }
  showPower();
}

void MapLayerNew::pushSkinScreen() {
  if (SkinLayer* skins = SkinLayer::createInstance())
    SceneManager::getInstance()->pushScene(skins);
}

void MapLayerNew::onUpgrade(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  pushSkinScreen();
}

void MapLayerNew::onUpStar(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  pushSkinScreen();
}

void MapLayerNew::onStart(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // Guarded, so a second tap before the battle takes over spends nothing more.
  if (!beginClick())
    return;
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  if (!stage) {
    LOG_WARNING("map: no stage is held; nothing starts");
    setClickGuarded(false);
    return;
  }
  if (PlayerService::getInstance()->getPower(false) >= stage->getTuiJianZDL()) {
    startNow();
    return;
  }
  PublicDialog* prompt = PublicDialog::createInstance();
  if (!prompt) {
    setClickGuarded(false);
    return;
  }
  // The prompt may outlive this screen (its right button starts the battle), so it holds it.
  engine::RefPtr<MapLayerNew> self(this);
  prompt->showGoto(EM_PUBLICDIALOG_TYPE_POWER, {}, [self] { self->startNow(); });
  prompt->setCloseCallback([self] { self->setClickGuarded(false); });
  prompt->setName(PublicDialog::kOverlayName);
  SceneManager::getInstance()->addNodeToScene(PublicDialog::kOverlayName, prompt,
                                              engine::Vec2(0, 0));
}

void MapLayerNew::startNow() {
  ReadyInfoDao::getInstance()->setConsumeAllPlayerReady();
  GameService::getInstance()->startGame(true);
  SoundService::getInstance()->pauseBackGroundMuisc();
}
