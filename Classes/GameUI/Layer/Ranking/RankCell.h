// One row of a leaderboard list, read from "RankCell.ccbi" (root class "RankCell"): the place,
// the name, the score and the VIP level of a `Rank` row. The ranking dialog uses it for every
// row of its table and for the player's own row at the bottom.
//
// `initWithData` with a row runs "TLNormal": places 1 to 3 show in the big digits, the places
// after them in the small digits, the other label emptied; the VIP picture and digits show for
// a level above 0. The player's own row (id 1) shows the place given by `initMyRank` when one
// was given, the saved name "myName" instead of the row's, both labels in cyan, and follows
// "update_name" while in the scene; any other row turns both labels white again and stops
// following. A null row runs "TLNull" and reads "...": the gap in a list, which follows no
// rename.
// `initWithData` with a `KTUserInfo` (a leaderboard user): place 0 reads "..." with empty
// labels; otherwise the place in the small digits (at 0.8 from place 1000) or the big ones,
// the name cut to 7 characters and the score.
//
// With "code_type" 3 or 6 there are no VIP digits and "vipSprite" stays hidden.
//
// Bound members: "rankNode" (holds the place digits), "heroSprite", "vipNode" (holds the VIP
// digits), "vipSprite", "nameLabel", "powerLabel".
//
// Owned through reference counting; its table cell or dialog holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Sprite.h"

class KTUserInfo;
class Rank;

class RankCell : public Screen<RankCell> {
 public:
  static constexpr const char* kFileName = "RankCell.ccbi";
  static constexpr const char* kClassName = "RankCell";
  static constexpr const char* kGapText = "...";
  // Places up to this one show in the big digits.
  static constexpr int kLastBigPlace = 3;
  // A leaderboard user's place from which the small digits shrink.
  static constexpr int kShrinkPlace = 1000;
  static constexpr float kShrunkScale = 0.8f;
  static constexpr int kCutNameLength = 7;
  static constexpr float kVipScale = 0.5f;

  CREATE_FUNC(RankCell)
  static const Members& members();

  // Fills the row from a leaderboard row, or the gap look for null; the flag is not used.
  void initWithData(Rank* rank, bool unused);
  // Fills the row from a leaderboard user; the flag is not used.
  void initWithData(const KTUserInfo& user, bool unused);
  // The place the player's own row shows, when `placeSet`.
  void initMyRank(int place, bool placeSet);

  [[nodiscard]] bool isMine() const { return isMine_; }
  [[nodiscard]] engine::LabelAtlas* getBigDigits() const { return bigDigits_.get(); }
  [[nodiscard]] engine::LabelAtlas* getSmallDigits() const { return smallDigits_.get(); }
  [[nodiscard]] engine::LabelAtlas* getVipDigits() const { return vipDigits_.get(); }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  RankCell() = default;

 private:
  // The place in the big or the small digits, the other emptied.
  void showPlace(int place);
  void showVip(int level);
  void showMyName();
  void runTimeline(const char* name);
  [[nodiscard]] static engine::LabelAtlas* addDigits(engine::Node* parent, const char* pathKey,
                                                     int width, int height, char first);

  engine::RefPtr<engine::Node> rankNode_;
  engine::RefPtr<engine::Sprite> heroSprite_;
  engine::RefPtr<engine::Node> vipNode_;
  engine::RefPtr<engine::Sprite> vipSprite_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::Label> powerLabel_;
  engine::RefPtr<engine::LabelAtlas> bigDigits_;
  engine::RefPtr<engine::LabelAtlas> smallDigits_;
  engine::RefPtr<engine::LabelAtlas> vipDigits_;
  bool isMine_ = false;
  int myPlace_ = 0;
  bool myPlaceSet_ = false;
};
