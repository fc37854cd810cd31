/*
 * Binds the game's interfaces to their implementations, prepares the engine for the first screen
 * and follows the app into and out of the background. applicationDidFinishLaunching runs the
 * private steps in an order where later ones rest on earlier ones: bindings before services are
 * used, a view before its design size, file and texture settings before the logo scene loads. The
 * steps pass no data to each other; what they share lives in singletons such as the director, the
 * file utilities and the services. The background and foreground callbacks mirror each other
 * except for a battle, which is paused but not resumed here.
 */
#include "AppDelegate.h"

#include "Action/ActionStartupClasses.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsTakeBack.h"
#include "Dao/LadderDueWork.h"
#include "Dao/RankList.h"
#include "Dao/WeaponCoefficients.h"
#include "GameUI/Layer/Main/LogoLayer.h"
#include "GameUI/Presenter/AfterGiftScreens.h"
#include "GameUI/Presenter/BattleOutcomeScreens.h"
#include "GameUI/Presenter/BattleScreensPresenter.h"
#include "GameUI/Presenter/EndlessHubOpener.h"
#include "GameUI/Presenter/GoodsDialogPresenter.h"
#include "GameUI/Presenter/GuideOverlaysMaker.h"
#include "GameUI/Presenter/HiddenResultDialogPresenter.h"
#include "GameUI/Presenter/ItemDetailsPresenter.h"
#include "GameUI/Presenter/MainLayerMaker.h"
#include "GameUI/Presenter/NetWaitDialogPresenter.h"
#include "GameUI/Presenter/RoleWeapons.h"
#include "GameUI/Presenter/SpriteClasses.h"
#include "GameUI/Presenter/SpritePools.h"
#include "GameUI/Presenter/ToastPresenter.h"
#include "GameUI/Presenter/VipUpDialogPresenter.h"
#include "GameUI/Presenter/WorldMessageLayerMaker.h"
#include "Service/DataBase/PropertiesBuildChannel.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/ClaimServicesBridge.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GameStageInPlay.h"
#include "Service/Game/GuideServiceProgress.h"
#include "Service/Game/HudCounterRefresh.h"
#include "Service/Game/JniAnalyticsReporter.h"
#include "Service/Game/JniRequestTransport.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerCurrencyWallet.h"
#include "Service/Game/PlayerDiamondWallet.h"
#include "Service/Game/PlayerServiceBalances.h"
#include "Service/Game/PlayerServiceReread.h"
#include "Service/Game/PlayerServiceSlots.h"
#include "Service/Game/PlayerServiceStrength.h"
#include "Service/Game/SceneSwitchRefresh.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/StatisticsServiceTally.h"
#include "Service/Game/UiGameDate.h"
#include "Service/Game/UiNewWeaponsHold.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "Service/Language/LanguageServiceLanguage.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/GLView.h"
#include "engine/platform/ShaderCache.h"
#include "engine/platform/TextureSettings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The screens that present what the rules report, the bridge that takes their analytics, the
// game services their claims use, the player's diamond balance they pay from and the social
// leaderboard that takes the scores and the player service that tells them the player's
// strength, and the panel of the details popup.
void registerPresenters() {
  // A claim in ActivityRewardDao shows its goods through this presenter; without one the goods are
  // still granted, but no list appears.
  GoodsPresenter::registerPresenter(GoodsDialogPresenter::getInstance());
  MessagePresenter::registerPresenter(ToastPresenter::getInstance());
  NetWaitPresenter::registerPresenter(NetWaitDialogPresenter::getInstance());
  // AnalyticsReporter drops a report made while no reporter is registered and does not keep it for
  // later, so this has to be in place before the first rule reports something.
  AnalyticsReporter::registerPresenter(JniAnalyticsReporter::getInstance());
  ClaimServices::registerPresenter(ClaimServicesBridge::getInstance());
  DiamondWallet::registerPresenter(PlayerDiamondWallet::getInstance());
  ScoreReporter::registerPresenter(JniService::getInstance());
  PlayerStrength::registerPresenter(PlayerServiceStrength::getInstance());
  // This presenter and the next are set on the UiService object itself, not in a static registry,
  // so the service exists from here on at the latest.
  UiService::getInstance()->setDetailsPresenter(ItemDetailsPresenter::getInstance());
  UiService::getInstance()->setGiftDialogPresenter(AfterGiftScreens::getInstance());
  BattleScenePresenter::registerPresenter(BattleScreensPresenter::getInstance());
  BattlePools::registerPresenter(SpritePools::getInstance());
  BattleOutcomePresenter::registerPresenter(BattleOutcomeScreens::getInstance());
  BattleSpriteClasses::registerPresenter(SpriteClasses::getInstance());
  NewsPresenter::registerPresenter(WorldMessageManager::getInstance());
  GuideOverlays::registerPresenter(GuideOverlaysMaker::getInstance());
  // The endless hub an endless battle returns to and the hidden section's result.
  EndlessHubPresenter::registerPresenter(EndlessHubOpener::getInstance());
  HiddenResultPresenter::registerPresenter(HiddenResultDialogPresenter::getInstance());
  VipUpPresenter::registerPresenter(VipUpDialogPresenter::getInstance());
}

}  // namespace

// Width, then height. The ratio is 5 to 3 and EXACT_FIT scales each axis by itself, so a screen of
// 1600 x 1200 shows the picture 2 times as wide and 2.5 times as high; nothing is cut off or left
// blank, but shapes are stretched.
const engine::Size AppDelegate::kDesignResolution{800.0f, 480.0f};

// Ties each interface to the singleton that answers for it. A binding that code outside the launch
// needs too belongs here and not in registerPresenters, because a program without the launch calls
// this method alone.
void AppDelegate::registerLayerSeams() {
  LobbyMaker::registerPresenter(MainLayerMaker::getInstance());
  SceneSwitchListener::registerPresenter(SceneSwitchRefresh::getInstance());
  GameDateSource::registerPresenter(UiGameDate::getInstance());
  SaveDictionary::registerPresenter(DictionaryDao::getInstance());
  RequestTransport::registerPresenter(JniRequestTransport::getInstance());
  ReplyGoods::registerPresenter(GoodsTakeBack::getInstance());
  BuildChannel::registerPresenter(PropertiesBuildChannel::getInstance());
  CurrentLanguage::registerPresenter(LanguageServiceLanguage::getInstance());
  StageInPlay::registerPresenter(GameStageInPlay::getInstance());
  HiddenSectionTally::registerPresenter(StatisticsServiceTally::getInstance());
  BattleCounters::registerPresenter(HudCounterRefresh::getInstance());
  PlayerBalances::registerPresenter(PlayerServiceBalances::getInstance());
  CurrencyWallet::registerPresenter(PlayerCurrencyWallet::getInstance());
  SaveReopenListener::registerPresenter(PlayerServiceReread::getInstance());
  GuideProgress::registerPresenter(GuideServiceProgress::getInstance());
  PlayerEquipment::registerPresenter(PlayerServiceSlots::getInstance());
  NewWeaponsHold::registerPresenter(UiNewWeaponsHold::getInstance());
  BattleWeapons::registerPresenter(RoleWeapons::getInstance());
  WeaponFactors::registerPresenter(WeaponCoefficients::getInstance());
  NewsBannerMaker::registerPresenter(WorldMessageLayerMaker::getInstance());
  StartupClasses::registerPresenter(ActionStartupClasses::getInstance());
}

// The attributes are handed over through a static call because no view exists yet. They describe
// the context a view is created with, so they must be set before setUpView makes one; set later,
// they would not change an existing context. Colour takes 4 x 8 = 32 bits, depth and stencil
// together 24 + 8 = 32.
void AppDelegate::initGLContextAttrs() {
  engine::GLContextAttrs attrs;
  attrs.redBits = 8;
  attrs.greenBits = 8;
  attrs.blueBits = 8;
  attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  engine::GLView::setGLContextAttrs(attrs);
}

// Returns true even when the logo scene could not be made; runLogoScene logs that case itself.
bool AppDelegate::applicationDidFinishLaunching() {
  // The seams come before the presenters because registerPresenters already fetches services, and
  // code that runs when they are made may reach through a seam.
  registerLayerSeams();
  registerPresenters();
  // The director needs its view from here on: the design size below is set on the view without a
  // null check.
  setUpView();
  setUpSearchPaths();
  engine::Director::getInstance()->setDisplayStats(false);
  // The size is set before a layer is made, so that the logo scene is laid out in design units and
  // not in screen pixels.
  engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
      kDesignResolution.width, kDesignResolution.height, engine::ResolutionPolicy::EXACT_FIT);
  // Texture settings apply to images loaded after them, so they have to precede the logo scene.
  setUpTextures();
  readProperties();
  // Made now: it observes the screen files' text and image notices before the first screen
  // loads.
  static_cast<void>(LanguageService::getInstance());
  // Asked after LanguageService exists, so that a language answer arriving at once finds the
  // service already made.
  askTheJavaSide();
  // Comes last: the scene loads its files with the search paths, texture settings and cipher
  // switches set above.
  runLogoScene();
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  RankList::getInstance()->outGame();
  engine::Director::getInstance()->stopAnimation();
  SoundService::getInstance()->pauseSound();
  // A battle is paused only if one is running. The foreground callback does not undo this, so the
  // player returns to a paused battle.
  if (GameService::getInstance()->getGameing())
    GameService::getInstance()->pauseGame();
}

void AppDelegate::applicationWillEnterForeground() {
  RankList::getInstance()->inGame();
  // The leaderboard's work the return found due runs in the next frame.
  LadderDueWork::getInstance()->runAfterThisFrame();
  // The leaderboard work queued just above waits for a frame, and frames come again only once the
  // loop has been restarted.
  engine::Director::getInstance()->startAnimation();
  // During a battle the sound stays paused together with the battle; resuming it here would play
  // sound over a standing game.
  if (!GameService::getInstance()->getGameing())
    SoundService::getInstance()->resumeSound();
  // The platform may drop the GL context while the app is in the background, as Android can, and
  // the compiled shader programs go with it; drawing with the old ones would then fail.
  engine::ShaderCache::getInstance()->reloadDefaultShaders();
}

// Keeps a view the platform has already given to the director and makes one only when there is
// none. Either way the view is handed to the director, which for an existing view merely sets it
// again.
void AppDelegate::setUpView() {
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = director->getOpenGLView();
  if (!view)
    view = engine::GLView::create(kViewName);
  director->setOpenGLView(view);
}

void AppDelegate::setUpSearchPaths() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // Paths are tried in order, so a file in the writable folder replaces the packaged one of the
  // same name. The folder name is appended without a separator, which relies on getWritablePath
  // ending in a slash.
  files->setSearchPaths({files->getWritablePath() + "Resources", "Resources"});
}

void AppDelegate::setUpTextures() {
  // Tells the loader that PVR images hold colours already multiplied by their alpha, so that they
  // are blended accordingly. Images exported without that step would show wrong edges and
  // brightness.
  engine::TextureSettings::setPVRImagesHavePremultipliedAlpha(true);
  engine::TextureSettings::setDefaultPixelFormat(engine::PixelFormat::AUTO);
}

// Must run before the first image or map is read. Each switch is only ever turned on here: a value
// of 0 leaves the loader as it is and does not turn reading of enciphered files off.
void AppDelegate::readProperties() {
  PropertiesService* properties = PropertiesService::getInstance();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  if (properties->getIntDataForKey("useEncImage") != 0)
    files->setEncryptedImageReading(true);
  if (properties->getIntDataForKey("useEncMap") != 0)
    files->setEncryptedMapReading(true);
  // The key of the enciphered files is a setting; without one the loader keeps its default.
  files->setCipherKey(properties->getDataForKey("encKey"));
}

// The natives are registered before the questions because the answers come back through them; an
// answer to an unregistered native would have nowhere to go.
void AppDelegate::askTheJavaSide() {
  JniService::registerNatives();
  JniService::getLanguage();
  JniService::getNation();
  JniService::queryIsTodayVideoOver();
}

void AppDelegate::runLogoScene() {
  engine::Scene* scene = engine::Scene::create();
  LogoLayer* logo = LogoLayer::create();
  // Both objects are checked together before either is used, so a failure leaves the director with
  // the scene it had.
  if (!scene || !logo) {
    LOG_NOTE("the logo scene could not be made");
    return;
  }
  scene->addChild(logo);
  engine::Director* director = engine::Director::getInstance();
  // runWithScene is meant for starting the first scene. If the director already has one, the logo
  // scene takes its place instead, so that the old scene does not stay underneath.
  if (director->getTopScene()) {
    director->replaceScene(scene);
  } else {
    director->runWithScene(scene);
  }
}
