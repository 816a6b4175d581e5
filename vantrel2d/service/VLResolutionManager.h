#pragma once

#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "vantrel2d/service/VLResolution.h"

namespace vantrel2d {

/// Picks the resolution that suits the screen, and derives the design size, content scale and definition from it.
/// The design is 480 units across its short side. The first use fits at once, so the display must have its size by
/// then.
class VLResolutionManager final : public engine::Ref {
public:
    using Resolutions = std::vector<engine::RefPtr<VLResolution>>;

    VLResolutionManager();
    static VLResolutionManager* sharedInstance();

    static bool isLandscapeOrientation();
    /// The 480 wide type of the same aspect.
    static VLResolutionType getFitResolutionType(VLResolutionType type);
    /// Pixels per design unit.
    static float getFitContentScale(VLResolutionType type);
    static float getFitContentScale(VLDefinitionType definition);

    /// How far a display cut-out reaches in from each edge, in design units.
    static float getSafeTopEdge();
    static float getSafeBottomEdge();
    static float getSafeLeftEdge();
    static float getSafeRightEdge();
    static engine::Rect getSafeWinRect();

    /// Adding does not fit again; replacing the list does.
    void addSupportResolutionType(VLResolutionType type);
    void addSupportResolution(VLResolution* resolution);
    void setSupportResolutions(const Resolutions& resolutions);
    const Resolutions& getSupportResolutions() const { return supported; }
    bool isSupportResolution(const VLResolution* resolution) const;
    bool isSupportResolutionType(VLResolutionType type) const;

    /// With continuous layout the design follows the screen's own aspect, between those of `min` and `max`.
    void enableContinuousLayout(VLResolutionType min, VLResolutionType max, bool refit);
    void disableContinuousLayout(bool refit);
    bool isEnableContinuousLayout() const { return continuousLayout; }
    VLResolutionType getMinContinuousResolution() const { return minContinuous; }
    VLResolutionType getMaxContinuousResolution() const { return maxContinuous; }

    /// Fits as if the screen had this size; the zero size goes back to the real one.
    void enableTestFrameSize(engine::Size size);
    engine::Size getEnableTestFrameSize() const { return testFrameSize; }
    engine::Size getSystemFrameSize() const;
    /// The frame size, its long side clamped to the aspects of the continuous layout.
    engine::Size getContinuousFrameSize() const;

    void fitResolution();
    /// Forces a type, supported or not, and gives its content scale.
    float fitResolution(VLResolutionType type);
    void continuousFitResolution();
    void sparseFitResolution();

    VLResolutionType getResolutionType() const { return resolutionType; }
    VLResolutionType getFitResolutionType() const { return fitType; }
    float getFitContentScale() const { return contentScale; }
    VLDefinitionType getDefinition() const { return VLResolution::getDefinition(resolutionType); }
    engine::Size getDesignResolutionSize() const;
    /// The short side of the design over its long side.
    float getPortraitScreenRatio() const;

private:
    /// The least and the greatest long side of the continuous layout, in design units.
    std::pair<float, float> longSideLimits() const;

    VLResolutionType fitType = VLResolutionType::R480x854;
    VLResolutionType resolutionType = VLResolutionType::R480x854;
    float contentScale = 1;
    Resolutions supported;
    bool continuousLayout = true;
    VLResolutionType minContinuous = VLResolutionType::R480x640;
    VLResolutionType maxContinuous = VLResolutionType::R480x1152;
    engine::Size testFrameSize;
};

}  // namespace vantrel2d
