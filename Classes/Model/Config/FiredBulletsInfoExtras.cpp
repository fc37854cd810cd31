/*
 * Copies a record by running the default constructor first, so the object is set up before
 * copyWiteOther fills it from the source.
 */
#include "Model/Config/FiredBulletsInfo.h"

FiredBulletsInfo::FiredBulletsInfo(const FiredBulletsInfo& other) : FiredBulletsInfo() {
  copyWiteOther(&other);
}
