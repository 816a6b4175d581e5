#include "vantrel2d/service/VLResolution.h"

#include "engine/core/Text.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace vantrel2d {
namespace {

constexpr int kDefinitionCount = 4;
constexpr int kAspectCount = 7;
constexpr int kCodesPerDefinition = 100;

constexpr float kWidths[kDefinitionCount] = {480, 720, 1080, 1620};
// Not every row is an exact multiple of the first.
constexpr float kHeights[kDefinitionCount][kAspectCount] = {
    {640, 720, 800, 854, 960, 1039, 1152},
    {960, 1080, 1200, 1280, 1440, 1558, 1728},
    {1440, 1620, 1800, 1920, 2160, 2338, 2592},
    {2160, 2430, 2700, 2880, 3240, 3506, 3888},
};

int rowOf(VLResolutionType type) { return static_cast<int>(type) / kCodesPerDefinition; }

int columnOf(VLResolutionType type) { return static_cast<int>(type) % kCodesPerDefinition - 1; }

int rowOf(VLDefinitionType definition) { return static_cast<int>(definition) - 1; }

bool isListed(VLResolutionType type) {
    return rowOf(type) < kDefinitionCount && columnOf(type) >= 0 && columnOf(type) < kAspectCount;
}

bool isListed(VLDefinitionType definition) {
    return definition >= VLDefinitionType::D480P && definition <= VLDefinitionType::D1620P;
}

}  // namespace

float VLResolution::getPortraitWidth(VLDefinitionType definition) {
    return kWidths[isListed(definition) ? rowOf(definition) : 0];
}

float VLResolution::getPortraitHeight(VLResolutionType type) {
    if (!isListed(type)) type = VLResolutionType::R480x854;
    return kHeights[rowOf(type)][columnOf(type)];
}

Size VLResolution::getSize(VLResolutionType type, bool portrait) {
    const Size upright(getPortraitWidth(type), getPortraitHeight(type));
    return portrait || !VLResolutionManager::isLandscapeOrientation() ? upright : Size(upright.height, upright.width);
}

std::string VLResolution::getDescription(VLResolutionType type) {
    return format("%dx%d", static_cast<int>(getPortraitWidth(type)), static_cast<int>(getPortraitHeight(type)));
}

VLDefinitionType VLResolution::getDefinition(VLResolutionType type) {
    return isListed(type) ? static_cast<VLDefinitionType>(rowOf(type) + 1) : VLDefinitionType::None;
}

VLResolutionType VLResolution::getAspect(VLResolutionType type) {
    return isListed(type) ? static_cast<VLResolutionType>(columnOf(type) + 1) : VLResolutionType::R480x854;
}

std::vector<VLResolutionType> VLResolution::getResolutions(VLDefinitionType definition) {
    std::vector<VLResolutionType> types;
    if (!isListed(definition)) return types;
    for (int aspect = 1; aspect <= kAspectCount; ++aspect) {
        types.push_back(static_cast<VLResolutionType>(rowOf(definition) * kCodesPerDefinition + aspect));
    }
    return types;
}

VLResolution& VLResolution::operator=(VLResolutionType newType) {
    type = newType;
    return *this;
}

VLResolution& VLResolution::operator=(const VLResolution* other) { return other ? *this = other->type : *this; }

}  // namespace vantrel2d
