#pragma once

// From a certain level on, each result adds to a counter of the player's, and a full counter brings an interstitial.

namespace game {

enum class LevelResult { Win, Fail };

/// Has an ad loaded if winning this level would fill the counter.
void prepareInterstitialFor(int level);
/// Counts a result, and shows the ad that is due. If none can be shown, the counter stays full.
void paceInterstitials(int level, LevelResult result);

}  // namespace game
