// Weapon icons by upgrade stage: turns a weapon id into the frame name of its icon, loading the
// image sheets the icon needs on the way, and makes plain sprites from image names. The battle
// screen, the result and reward screens and the lobby show a weapon's picture through it.
//
// A knife (a weapon of type WeaponsDao::kKnifeType) has one icon, "wuqi_jinzhan_<id>.png", from
// the sheet "armature/UIWeapon/wuqi_jinzhan_<id>/wuqi_jinzhan_<id>0.plist". A gun has one icon
// per stage s (weaponIconStage): "wuqi_qiang_<id>_<s>.png"; its armature file
// "wuqi_qiang_<id>_<s>.ExportJson" is read first, then the sheets "wuqi_qiang_<id>_gx.plist" and
// "wuqi_qiang_<id>_<s>.plist", in that order, all in "armature/UIWeapon/wuqi_qiang_<id>/". A
// sheet or armature already loaded costs only the lookup, so the call may be repeated for
// every icon shown; one the package lacks is a note and the name is answered all the same.
//
// A process-wide instance made on first use and never freed. GL thread only.
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

class GoodsSprite : public engine::Ref {
 public:
  [[nodiscard]] static GoodsSprite* getInstance();

  // The icon's frame name of the weapon at `level` (0: the weapon's own level), its sheets
  // loaded; empty (logged) when the save cannot be read. A weapon without a row shows as a gun
  // at level 0.
  std::string getGunsImage(const int& weaponId, int level);
  // A new sprite of the image: a frame of that name in the frame cache (a weapon's icon from
  // getGunsImage), else the picture file (`engine::Sprite::create`); the number is not used.
  [[nodiscard]] engine::Sprite* getGoodsSprite(std::string imageName, int unused);

 private:
  GoodsSprite() = default;
};
