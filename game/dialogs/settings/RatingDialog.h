#pragma once

#include "game/ui/AlertBase.h"

namespace game {

/// A step of asking for the player's opinion. Steps only lead on, and whoever opened the first hears of the last one's
/// end.
class RatingDialog : public AlertBase {
public:
    /// Never goes back to the step before.
    void closeAction() override;

protected:
    /// Gives way to the next step, which takes over the dismiss callbacks.
    void goOnWith(RatingDialog* next);
    /// Closes, and opens the in-app review where there is one, or else the store's rating page.
    void leaveForTheStore();
};

}  // namespace game
