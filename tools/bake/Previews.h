#pragma once

#include <string>
#include <vector>

#include "tools/bake/picture/Packing.h"

namespace bake {

class Report;

/// The pictures whose frame name, file name or sheet matches one of the patterns. Faults go to the report.
std::vector<Exhibit> exhibitPictures(const Studio& studio, const std::vector<std::string>& patterns, double scale,
                                     unsigned threads, Report& report);

/// Pictures written as "WxH: layers".
std::vector<Exhibit> exhibitSketches(const Studio& studio, const std::vector<std::string>& sketches, double scale);

/// The icons whose names match one of the patterns, without the variants of skin tone unless a pattern asks for them.
std::vector<std::string> findIcons(const Studio& studio, const std::vector<std::string>& patterns);

}  // namespace bake
