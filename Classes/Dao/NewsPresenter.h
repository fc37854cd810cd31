// The news the rules have the scrolling banner announce (a message kind with its number, such
// as the minutes left before the world boss starts), told to the banner. The rule notifies the
// registered presenter synchronously; with none registered nothing is announced.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class NewsPresenter : public RegisteredPresenter<NewsPresenter> {
 public:
  // The kind of the world boss's start announcement; its number is the minutes left.
  static constexpr int kWorldBossStarts = 100;

  virtual ~NewsPresenter() = default;

  // Notifies the registered presenter, if any.
  static void announce(int kind, int value);

  // Queues the message of the kind with its number for the banner.
  virtual void presentNews(int kind, int value) = 0;
};
