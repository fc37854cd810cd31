/*
 * Records the calls that reach a decorator: each override runs the base decorator first and then
 * appends the call's name and the decorator's id to one static list, which tests read and must
 * clear themselves.
 */
#include "GameUI/Sprite/Wingman/ProbeDecorator.h"

namespace wingman_test {

std::vector<std::string>& calls() {
  static std::vector<std::string> list;
  return list;
}

IMPLEMENT_CLASS(ProbeDecorator)

void ProbeDecorator::move(float dt) {
  WingmanDecorator::move(dt);
  note("move");
}

void ProbeDecorator::AI(float dt) {
  WingmanDecorator::AI(dt);
  note("AI");
}

void ProbeDecorator::initPoint() {
  WingmanDecorator::initPoint();
  note("initPoint");
}

void ProbeDecorator::destroy() {
  WingmanDecorator::destroy();
  note("destroy");
}

void ProbeDecorator::note(const char* call) const {
  calls().push_back(call + std::string(" ") + std::to_string(getDecoratorId()));
}

}  // namespace wingman_test
