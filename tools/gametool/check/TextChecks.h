#pragma once

#include "tools/gametool/check/Check.h"

namespace gametool {

/// Every language has every text that it shows, with the placeholders of the English one and in characters that its
/// fonts can draw. The keys that the code names are looked for in the code folders beside the asset sources.
void checkTexts(const Findings& findings);

}  // namespace gametool
