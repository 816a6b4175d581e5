#pragma once

#include <array>
#include <string>

#include "game/dialogs/settings/RatingDialog.h"

namespace game {

/// The rating prompt that the home screen opens by itself. Five stars lead to the store, fewer to the feedback form;
/// either way the player is not asked again.
class InviteRateAlert : public RatingDialog {
public:
    static constexpr int kMaxStars = 5;

    bool init();
    Node* getBGNode() override { return makeBackground("AlertBG/InviteRateAlertBG.webp"); }

    void starAction(int stars);
    void rateAction();

private:
    void addStar(int number, Menu* targets);
    void addButtons();
    Node* addRateButton(const std::string& name, const std::string& key, const LanguageFitNumber& size);
    void refresh();

    /// 0 until a star is tapped.
    int starCount = 0;
    std::array<Node*, kMaxStars> litStars{};
    Node* tapHint = nullptr;
    AutoLocalizeLabel* resultText = nullptr;
    Node* greyRatePicture = nullptr;
    Node* rateButton = nullptr;
    Node* storeRateButton = nullptr;
};

}  // namespace game
