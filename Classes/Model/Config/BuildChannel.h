// The build's channel as the records read it (`ChannelColumn`): the "code_type" of the
// properties file, which the properties service reads; the start-up registers the source. With
// none registered the build is no channel build (code type 0).
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class BuildChannel : public RegisteredPresenter<BuildChannel> {
 public:
  virtual ~BuildChannel() = default;

  // The registered source's code type, 0 without one.
  static int registeredCodeType();

  // The build's "code_type" as an integer.
  virtual int codeType() = 0;
};
