#include "vantrel2d/service/VLResolutionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/Display.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/service/VLDeviceHelper.h"
#include "vantrel2d/value/VLNumber.h"

namespace vantrel2d {
namespace {

using Resolutions = VLResolutionManager::Resolutions;

constexpr float kDesignShortSide = 480;
/// Aspects that differ by no more than this count as the same in the sparse fit.
constexpr float kAspectTolerance = 0.002f;

float shortSide(Size size) { return std::min(size.width, size.height); }

float longSide(Size size) { return std::max(size.width, size.height); }

float portraitRatio(Size size) { return shortSide(size) / longSide(size); }

bool isSameSize(Size a, Size b) {
    return VLNumber::isFloatEqual(a.width, b.width) && VLNumber::isFloatEqual(a.height, b.height);
}

Size withLongAxis(Size size, float length) {
    (VLResolutionManager::isLandscapeOrientation() ? size.width : size.height) = length;
    return size;
}

/// The type of the first resolution with the least distance. The list must not be empty.
template <class Distance>
VLResolutionType nearest(const Resolutions& resolutions, Distance distance) {
    return (*std::ranges::min_element(resolutions, {}, distance))->getResolutionType();
}

Resolutions nearestInAspect(const Resolutions& resolutions, Size frame) {
    const auto aspect = [](Size size) {
        return VLResolutionManager::isLandscapeOrientation() ? size.height / size.width : size.width / size.height;
    };
    Resolutions candidates;
    float best = 0;
    for (const auto& resolution : resolutions) {
        const float difference = std::abs(aspect(frame) - aspect(resolution->getResolutionSize()));
        if (!candidates.empty() && std::abs(best - difference) <= kAspectTolerance) {
            candidates.push_back(resolution);
        } else if (candidates.empty() || difference < best) {
            candidates = {resolution};
            best = difference;
        }
    }
    return candidates;
}

}  // namespace

VLResolutionManager::VLResolutionManager() {
    addSupportResolutionType(VLResolutionType::R720x1280);
    addSupportResolutionType(VLResolutionType::R1080x1920);
    fitResolution();
}

VLResolutionManager* VLResolutionManager::sharedInstance() { return &singleton<VLResolutionManager>(); }

bool VLResolutionManager::isLandscapeOrientation() {
    const Size frame = display().getFrameSize();
    return frame.width > frame.height;
}

VLResolutionType VLResolutionManager::getFitResolutionType(VLResolutionType type) {
    return VLResolution::getAspect(type);
}

float VLResolutionManager::getFitContentScale(VLResolutionType type) {
    return VLResolution::getPortraitWidth(type) / kDesignShortSide;
}

float VLResolutionManager::getFitContentScale(VLDefinitionType definition) {
    return VLResolution::getPortraitWidth(definition) / kDesignShortSide;
}

Rect VLResolutionManager::getSafeWinRect() { return VLDeviceHelper::getAnroidSafeAreaRect(); }

float VLResolutionManager::getSafeTopEdge() {
    return std::max(display().getDesignSize().height - getSafeWinRect().maxY(), 0.f);
}

float VLResolutionManager::getSafeBottomEdge() { return getSafeWinRect().minY(); }

float VLResolutionManager::getSafeLeftEdge() { return getSafeWinRect().minX(); }

float VLResolutionManager::getSafeRightEdge() {
    return std::max(display().getDesignSize().width - getSafeWinRect().maxX(), 0.f);
}

void VLResolutionManager::addSupportResolutionType(VLResolutionType type) {
    addSupportResolution(makeOwned<VLResolution>(type));
}

void VLResolutionManager::addSupportResolution(VLResolution* resolution) {
    if (resolution && !isSupportResolution(resolution)) supported.emplace_back(resolution);
}

void VLResolutionManager::setSupportResolutions(const Resolutions& resolutions) {
    supported = resolutions;
    std::erase(supported, nullptr);
    fitResolution();
}

bool VLResolutionManager::isSupportResolution(const VLResolution* resolution) const {
    return resolution && isSupportResolutionType(resolution->getResolutionType());
}

bool VLResolutionManager::isSupportResolutionType(VLResolutionType type) const {
    return std::ranges::any_of(supported, [type](const VLResolution* resolution) { return resolution->isEqual(type); });
}

void VLResolutionManager::enableContinuousLayout(VLResolutionType min, VLResolutionType max, bool refit) {
    min = getFitResolutionType(min);
    max = getFitResolutionType(max);
    const bool changed = !continuousLayout || min != minContinuous || max != maxContinuous;
    continuousLayout = true;
    minContinuous = min;
    maxContinuous = max;
    if (refit && changed) continuousFitResolution();
}

void VLResolutionManager::disableContinuousLayout(bool refit) {
    if (std::exchange(continuousLayout, false) && refit) sparseFitResolution();
}

void VLResolutionManager::enableTestFrameSize(Size size) {
    testFrameSize = size;
    fitResolution();
}

Size VLResolutionManager::getSystemFrameSize() const {
    return isSameSize(testFrameSize, {}) ? display().getFrameSize() : testFrameSize;
}

std::pair<float, float> VLResolutionManager::longSideLimits() const {
    return std::minmax(
        {VLResolution::getPortraitHeight(minContinuous), VLResolution::getPortraitHeight(maxContinuous)});
}

Size VLResolutionManager::getContinuousFrameSize() const {
    const Size frame = getSystemFrameSize();
    if (!continuousLayout) return frame;
    const auto [least, greatest] = longSideLimits();
    const float unitsPerPixel = kDesignShortSide / shortSide(frame);
    const float length = longSide(frame) * unitsPerPixel;
    const float clamped = std::clamp(length, least, greatest);
    return clamped == length ? frame : withLongAxis(frame, clamped / unitsPerPixel);
}

void VLResolutionManager::fitResolution() {
    if (continuousLayout) {
        continuousFitResolution();
    } else {
        sparseFitResolution();
    }
}

float VLResolutionManager::fitResolution(VLResolutionType type) {
    resolutionType = type;
    fitType = getFitResolutionType(type);
    contentScale = getFitContentScale(type);
    return contentScale;
}

void VLResolutionManager::continuousFitResolution() {
    const Size frame = getContinuousFrameSize();
    const auto widthError = [&](const VLResolution* resolution) {
        return std::abs(VLResolution::getPortraitWidth(resolution->getResolutionType()) - shortSide(frame));
    };
    const auto aspectError = [&](VLResolutionType type) {
        return std::abs(portraitRatio(VLResolution::getSize(type, true)) - portraitRatio(frame));
    };

    VLResolutionType best = supported.empty() ? VLResolutionType::R480x854 : nearest(supported, widthError);
    const auto [least, greatest] = longSideLimits();
    for (const VLResolutionType type : VLResolution::getResolutions(VLResolution::getDefinition(best))) {
        const float length = VLResolution::getPortraitHeight(getFitResolutionType(type));
        if (length >= least && length <= greatest && aspectError(type) < aspectError(best)) best = type;
    }
    fitResolution(best);
}

void VLResolutionManager::sparseFitResolution() {
    logLine("Warning: We recommend use recommended continuousFitResolution instead of sparseFitResolution!");
    logLine("Warning: Call enableContinuousLayout to enable continuousFitResolution!");
    if (supported.empty()) {
        logLine("Warning: Fit Resolution Failed! No Resolution Available!");
        return;
    }

    const Size frame = getSystemFrameSize();
    const auto isExact = [&](const VLResolution* resolution) {
        return isSameSize(resolution->getResolutionSize(), frame);
    };
    const auto widthError = [&](const VLResolution* resolution) {
        return std::abs(resolution->getResolutionWidth() - frame.width);
    };
    const auto exact = std::ranges::find_if(supported, isExact);
    fitResolution(exact != supported.end() ? (*exact)->getResolutionType()
                                           : nearest(nearestInAspect(supported, frame), widthError));
}

Size VLResolutionManager::getDesignResolutionSize() const {
    const Size design = VLResolution::getSize(fitType, false);
    if (!continuousLayout) return design;
    const Size frame = getSystemFrameSize();
    const auto [least, greatest] = longSideLimits();
    return withLongAxis(design, std::clamp(longSide(frame) * shortSide(design) / shortSide(frame), least, greatest));
}

float VLResolutionManager::getPortraitScreenRatio() const { return portraitRatio(getDesignResolutionSize()); }

}  // namespace vantrel2d
