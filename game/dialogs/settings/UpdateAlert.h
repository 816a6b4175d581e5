#pragma once

#include <string>

#include "game/ui/AlertBase.h"

namespace game {

/// A letter that offers a new version of the game or, once that is installed, thanks the player with unlimited lives.
class UpdateAlert : public AlertBase {
public:
    ~UpdateAlert() override;
    bool init(bool isReward);
    Node* getBGNode() override { return makeBackground("AlertBG/UpdateAlertBG.webp"); }

    /// Opens the game's store page; the dialog stays.
    void updateAction();
    void claimAction();
    /// The reward is claimed however its dialog is closed.
    void closeAction() override;

private:
    void addOffer();
    void addReward();
    void addMainButton(const std::string& name, const std::string& key, const LanguageFitNumber& size, Vec2 point,
                       MenuCallback action);

    bool rewardMode = false;
    Node* livesIcon = nullptr;
};

}  // namespace game
