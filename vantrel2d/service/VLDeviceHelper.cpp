/*
 * Answers questions about the device by calling static methods of a Java class, and works out the
 * area free of cut-outs from the insets it reports. The SDK version and the insets are kept in one
 * shared KnownFacts after the first call, while the other answers are fetched anew each time.
 */
#include "vantrel2d/service/VLDeviceHelper.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/bridge/Bridge.h"
#include "engine/core/Singleton.h"
#include "engine/render/Display.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {
namespace {

constexpr char kJavaClass[] = "Vantrel2D/Utility/VLDeviceHelper";

/// The order in which the Java side lists the safe insets.
enum Edge { kBottom, kLeft, kRight, kTop, kEdgeCount };

/// The answers that do not change while the app runs.
struct KnownFacts {
    // A negative value means not asked yet, so an answer of 0 is kept as well.
    int sdkVersion = -1;
    std::optional<std::vector<int>> safeInsets;
};

const std::vector<int>& safeInsets() {
    auto& insets = singleton<KnownFacts>().safeInsets;
    // An empty list is also remembered, since the optional then holds a value; Java isn't asked
    // again.
    if (!insets) insets = callJava<std::vector<int>>(kJavaClass, "getSafeInsets", "()[I");
    return *insets;
}

}  // namespace

bool VLDeviceHelper_Android::isChineseTraditionalSystem() {
    return callJava<bool>(kJavaClass, "isChineseTraditionalSystem", "()Z");
}

bool VLDeviceHelper_Android::isAndroidCutoutEnabled() {
    return callJava<bool>(kJavaClass, "isAndroidCutoutEnabled", "()Z");
}

float VLDeviceHelper_Android::getDeviceFPS() { return callJava<float>(kJavaClass, "getDeviceFPS", "()F"); }

int VLDeviceHelper_Android::getSDKVersion() {
    int& version = singleton<KnownFacts>().sdkVersion;
    if (version < 0) version = callJava<int>(kJavaClass, "getSDKVersion", "()I");
    return version;
}

Rect VLDeviceHelper_Android::getAnroidSafeAreaRect() {
    const Size visible = display().getDesignSize();
    // Fewer than four insets would make the indexing below run past the end, so the whole visible
    // area is returned instead.
    if (!isAndroidCutoutEnabled() || safeInsets().size() < kEdgeCount) return {{}, visible};

    // A black bar beside the viewport already takes up part of an inset.
    const Size frame = display().getFrameSize();
    const Rect viewport = display().getViewport();
    // Gives the frame pixels by which an inset reaches into the viewport, never less than 0.
    const auto reach = [](Edge edge, float bar) { return std::max(static_cast<float>(safeInsets()[edge]) - bar, 0.f); };
    const float scaleX = viewport.size.width / visible.width;
    const float scaleY = viewport.size.height / visible.height;
    // Dividing by the scale turns pixels into design units: an inset of 80 with a bar of 30 and a
    // scale of 2 gives 25.
    const float left = reach(kLeft, viewport.minX()) / scaleX;
    const float right = reach(kRight, frame.width - viewport.maxX()) / scaleX;
    const float bottom = reach(kBottom, viewport.minY()) / scaleY;
    const float top = reach(kTop, frame.height - viewport.maxY()) / scaleY;
    return {left, bottom, visible.width - left - right, visible.height - bottom - top};
}

}  // namespace vantrel2d
