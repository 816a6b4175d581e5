#pragma once

#include <string>

#include "game/dialogs/settings/RatingDialog.h"

namespace game {

/// Asks a player who gave fewer than five stars what is wrong. The answers are neither stored nor sent.
class FeedbackAlert : public RatingDialog {
public:
    /// The category of a choice from 1 to 6; empty for any other number.
    static std::string getFeedbackString(int choice);

    bool init();
    Node* getBGNode() override;

    void submitAction() { closeAction(); }

private:
    void addChoice(int choice);
};

}  // namespace game
