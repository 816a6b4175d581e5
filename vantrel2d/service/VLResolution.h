#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vantrel2d {

/// A portrait resolution. The hundreds of the code are its definition class and the last digit is its aspect.
enum class VLResolutionType {
    // clang-format off
    R480x640 = 1,  R720x960 = 101,  R1080x1440 = 201, R1620x2160 = 301,
    R480x720 = 2,  R720x1080 = 102, R1080x1620 = 202, R1620x2430 = 302,
    R480x800 = 3,  R720x1200 = 103, R1080x1800 = 203, R1620x2700 = 303,
    R480x854 = 4,  R720x1280 = 104, R1080x1920 = 204, R1620x2880 = 304,
    R480x960 = 5,  R720x1440 = 105, R1080x2160 = 205, R1620x3240 = 305,
    R480x1039 = 6, R720x1558 = 106, R1080x2338 = 206, R1620x3506 = 306,
    R480x1152 = 7, R720x1728 = 107, R1080x2592 = 207, R1620x3888 = 307,
    // clang-format on
};

/// A class of resolutions that share their portrait width.
enum class VLDefinitionType { None = 0, D480P = 1, D720P = 2, D1080P = 3, D1620P = 4 };

/// The catalogue of resolutions, and one of them as an object. An unlisted type counts as 480 x 854 of no definition.
class VLResolution final : public engine::Ref {
public:
    explicit VLResolution(VLResolutionType type) : type(type) {}

    static float getPortraitWidth(VLResolutionType type) { return getPortraitWidth(getDefinition(type)); }
    static float getPortraitWidth(VLDefinitionType definition);
    static float getPortraitHeight(VLResolutionType type);
    /// Turned on its side when the screen is, unless `portrait` is set.
    static engine::Size getSize(VLResolutionType type, bool portrait);
    /// Such as "720x1280".
    static std::string getDescription(VLResolutionType type);
    static VLDefinitionType getDefinition(VLResolutionType type);
    /// The 480 wide type of the same aspect.
    static VLResolutionType getAspect(VLResolutionType type);
    /// The seven types of a definition, from the squarest to the tallest.
    static std::vector<VLResolutionType> getResolutions(VLDefinitionType definition);

    VLResolutionType getResolutionType() const { return type; }
    void setResolutionType(VLResolutionType newType) { type = newType; }
    engine::Size getResolutionSize() const { return getSize(type, false); }
    float getResolutionWidth() const { return getResolutionSize().width; }
    float getResolutionHeight() const { return getResolutionSize().height; }
    std::string getDescription() const { return getDescription(type); }

    VLResolution& operator=(VLResolutionType newType);
    VLResolution& operator=(const VLResolution* other);

    bool isEqual(VLResolutionType other) const { return type == other; }
    bool isEqual(const VLResolution& other) const { return type == other.type; }
    bool isEqual(const VLResolution* other) const { return other && type == other->type; }
    bool operator==(VLResolutionType other) const { return isEqual(other); }
    bool operator==(const VLResolution& other) const { return isEqual(other); }
    bool operator==(const VLResolution* other) const { return isEqual(other); }

private:
    VLResolutionType type;
};

}  // namespace vantrel2d
