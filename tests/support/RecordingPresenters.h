// Recording stand-ins for the presenters through which rules and services have something shown
// (goods received, the reveal of a weapon or a wingman, a message, the banner's news, the VIP-up
// popup, a hidden section's result), so that a rule's test sees what the rule asked to show
// without any screen. While a `RecordingPresenters` lives, it is the registered presenter of
// each of those interfaces; its end registers again the ones it replaced.
//
// Each call is recorded as a short text, in call order across all the presenters, as the
// `...Call` functions below write it:
//   presentGoods(2, 100)                       "goods 2 x 100"
//   presentGoodsList({{1, 5000}, {2, 50}})     "goods list 1 x 5000, 2 x 50"
//   presentWeapon(110, 2)                      "weapon 110 type 2"
//   presentWingman(301)                        "wingman 301"
//   presentMessage("text")                     "message text"
//   presentNews(100, 5)                        "news 100 5"
//   presentVipUp()                             "vip up"
//   presentHiddenResult(12, {{1, 300}})        "hidden result 12 killed, 1 x 300"
// GL thread only, as the presenters are.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Dao/GoodsPresenter.h"
#include "Dao/MessagePresenter.h"
#include "Dao/NewsPresenter.h"
#include "Service/Game/HiddenResultPresenter.h"
#include "Service/Game/VipUpPresenter.h"

namespace testing_support {

std::string goodsCall(int goodsId, int count);
std::string goodsListCall(const std::map<int, int>& goods);
std::string weaponCall(int weaponId, int weaponType);
std::string wingmanCall(int wingmanId);
std::string messageCall(const std::string& text);
std::string newsCall(int kind, int value);
std::string vipUpCall();
std::string hiddenResultCall(int killedEnemies, const std::map<int, int>& goods);

class RecordingPresenters : private GoodsPresenter,
                            private MessagePresenter,
                            private NewsPresenter,
                            private VipUpPresenter,
                            private HiddenResultPresenter {
 public:
  RecordingPresenters();
  ~RecordingPresenters() override;
  RecordingPresenters(const RecordingPresenters&) = delete;
  RecordingPresenters& operator=(const RecordingPresenters&) = delete;

  // Every call so far, in order.
  std::vector<std::string> calls() const;
  // The goods presenter's calls so far (goods, goods lists, reveals), in order.
  std::vector<std::string> goodsCalls() const;
  // The texts of the messages so far, in order.
  std::vector<std::string> messages() const;
  // The text of the last message; "" when none was shown.
  std::string lastMessage() const;
  // Forgets the calls so far.
  void clear();

 private:
  struct Call {
    bool goods;  // made to the goods presenter
    std::string text;
  };

  void presentGoods(int goodsId, int count) override;
  void presentGoodsList(const std::map<int, int>& goods) override;
  void presentWeapon(int weaponId, int weaponType) override;
  void presentWingman(int wingmanId) override;
  void presentMessage(const std::string& text) override;
  void presentNews(int kind, int value) override;
  void presentVipUp() override;
  void presentHiddenResult(int killedEnemies, std::map<int, int> goods) override;

  std::vector<Call> calls_;
  std::vector<std::string> messages_;
  GoodsPresenter* replacedGoods_;
  MessagePresenter* replacedMessage_;
  NewsPresenter* replacedNews_;
  VipUpPresenter* replacedVipUp_;
  HiddenResultPresenter* replacedHiddenResult_;
};

}  // namespace testing_support
