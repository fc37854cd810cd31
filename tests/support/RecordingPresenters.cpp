/*
 * Takes the place of the registered presenters and keeps each call as a line of text, in order of
 * arrival. The free functions that build those lines also serve a test's expectations, so both
 * sides share one wording. Construction swaps the object into five presenter slots and destruction
 * puts back what was there, so nested recorders must end in reverse order of their making.
 */
#include "support/RecordingPresenters.h"

namespace testing_support {

namespace {

// Pairs come out in ascending goods id, the map's order: 7 with 2 and 3 with 1 give "3 x 1, 7 x
// 2". An empty map gives an empty text.
std::string pairsText(const std::map<int, int>& goods) {
  std::string text;
  for (const auto& [goodsId, count] : goods) {
    if (!text.empty())
      text += ", ";
    text += std::to_string(goodsId) + " x " + std::to_string(count);
  }
  return text;
}

}  // namespace

std::string goodsCall(int goodsId, int count) {
  return "goods " + pairsText({{goodsId, count}});
}

std::string goodsListCall(const std::map<int, int>& goods) {
  return "goods list " + pairsText(goods);
}

std::string weaponCall(int weaponId, int weaponType) {
  return "weapon " + std::to_string(weaponId) + " type " + std::to_string(weaponType);
}

std::string wingmanCall(int wingmanId) {
  return "wingman " + std::to_string(wingmanId);
}

std::string messageCall(const std::string& text) {
  return "message " + text;
}

std::string newsCall(int kind, int value) {
  return "news " + std::to_string(kind) + " " + std::to_string(value);
}

std::string vipUpCall() {
  return "vip up";
}

// Without goods the text stops after the kills, with no trailing comma: "hidden result 5 killed".
std::string hiddenResultCall(int killedEnemies, const std::map<int, int>& goods) {
  std::string text = "hidden result " + std::to_string(killedEnemies) + " killed";
  return goods.empty() ? text : text + ", " + pairsText(goods);
}

RecordingPresenters::RecordingPresenters()
    : replacedGoods_(GoodsPresenter::registered()),
      replacedMessage_(MessagePresenter::registered()),
      replacedNews_(NewsPresenter::registered()),
      replacedVipUp_(VipUpPresenter::registered()),
      replacedHiddenResult_(HiddenResultPresenter::registered()) {
  // The initializers have saved the earlier presenters by now; saving after this point would make
  // the destructor restore this object itself.
  GoodsPresenter::registerPresenter(this);
  MessagePresenter::registerPresenter(this);
  NewsPresenter::registerPresenter(this);
  VipUpPresenter::registerPresenter(this);
  HiddenResultPresenter::registerPresenter(this);
}

RecordingPresenters::~RecordingPresenters() {
  GoodsPresenter::registerPresenter(replacedGoods_);
  MessagePresenter::registerPresenter(replacedMessage_);
  NewsPresenter::registerPresenter(replacedNews_);
  VipUpPresenter::registerPresenter(replacedVipUp_);
  HiddenResultPresenter::registerPresenter(replacedHiddenResult_);
}

std::vector<std::string> RecordingPresenters::calls() const {
  std::vector<std::string> texts;
  for (const Call& call : calls_) texts.push_back(call.text);
  return texts;
}

// Picks by the flag set at recording, not by the text: weapons and wingmen count as goods, a
// hidden result does not, even when it lists some.
std::vector<std::string> RecordingPresenters::goodsCalls() const {
  std::vector<std::string> texts;
  for (const Call& call : calls_) {
    if (call.goods)
      texts.push_back(call.text);
  }
  return texts;
}

std::vector<std::string> RecordingPresenters::messages() const {
  return messages_;
}

// An empty answer means either no message or a last message that was itself empty.
std::string RecordingPresenters::lastMessage() const {
  return messages_.empty() ? std::string() : messages_.back();
}

void RecordingPresenters::clear() {
  calls_.clear();
  messages_.clear();
}

void RecordingPresenters::presentGoods(int goodsId, int count) {
  calls_.push_back({true, goodsCall(goodsId, count)});
}

void RecordingPresenters::presentGoodsList(const std::map<int, int>& goods) {
  calls_.push_back({true, goodsListCall(goods)});
}

void RecordingPresenters::presentWeapon(int weaponId, int weaponType) {
  calls_.push_back({true, weaponCall(weaponId, weaponType)});
}

void RecordingPresenters::presentWingman(int wingmanId) {
  calls_.push_back({true, wingmanCall(wingmanId)});
}

// Kept twice: prefixed among the calls, to show its order among other kinds, and bare for the
// message getters.
void RecordingPresenters::presentMessage(const std::string& text) {
  calls_.push_back({false, messageCall(text)});
  messages_.push_back(text);
}

void RecordingPresenters::presentNews(int kind, int value) {
  calls_.push_back({false, newsCall(kind, value)});
}

void RecordingPresenters::presentVipUp() {
  calls_.push_back({false, vipUpCall()});
}

void RecordingPresenters::presentHiddenResult(int killedEnemies, std::map<int, int> goods) {
  calls_.push_back({false, hiddenResultCall(killedEnemies, goods)});
}

}  // namespace testing_support
