// A decorator for the wingman tests: it notes each call it passes on ("move 2" for the decorator
// of row id 2) in `calls()`; its parameter row "exists" for every id above 0. It opens the
// decorators' helpers to the tests.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Base/ClassRegistration.h"

namespace wingman_test {

std::vector<std::string>& calls();

class ProbeDecorator : public WingmanDecorator {
  DECLARE_CLASS(ProbeDecorator)
  std::string getClassName() const override { return CLAZZ; }
  void move(float dt) override;
  void AI(float dt) override;
  void initPoint() override;
  void destroy() override;
  // The helpers of the decorators, for their tests.
  using WingmanDecorator::makeEffect;
  using WingmanDecorator::scaleToHeight;

 protected:
  bool initInfo() override { return getDecoratorId() > 0; }

 private:
  void note(const char* call) const;
};

}  // namespace wingman_test
