#include "GameUI/Layer/Mail/MailLayer.h"

namespace {

// A title outside the bar's table: the bar keeps the title picture of its file.
constexpr int kBarOwnTitle = -1;

}  // namespace

MailLayer* MailLayer::createInstance() {
  return make<MailLayer>("MailLayer", "", kBarOwnTitle);
}
