/*
 * Lets ClassFactory make the sample record classes by name.
 */
#include "Model/Base/SampleRecords.h"

IMPLEMENT_CLASS(SampleNested)
IMPLEMENT_CLASS(SampleConfigInfo)
IMPLEMENT_CLASS(SampleRecord)
IMPLEMENT_CLASS(SampleTree)
IMPLEMENT_CLASS(SampleOther)
