// The short message a rule or a service has the player read (a refusal, a warning, a feature or
// a chapter opened), told to the screens. The rule notifies the registered presenter
// synchronously where the message belongs in its effects; GameUI implements it with the toast.
// With no presenter registered the message is not shown.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <string>

#include "Util/RegisteredPresenter.h"

class MessagePresenter : public RegisteredPresenter<MessagePresenter> {
 public:
  virtual ~MessagePresenter() = default;

  // Notifies the registered presenter, if any, of the message.
  static void show(const std::string& text);

  // The text, already localised, shown the standard way: for the default time, at once, without
  // blocking touches and without a callback.
  virtual void presentMessage(const std::string& text) = 0;
};
