#pragma once

#include "game/ui/AlertBase.h"

namespace game {

/// A page without a panel that explains personalised ads and leads to the ad platform's consent form. It closes by
/// itself once consent is given, and never goes back to a dialog that pushed it.
class PersonalizedAdsAlert : public AlertBase {
public:
    enum class PersonalizedAdsType {
        /// The main button closes the page; a link below it opens the form.
        Information = 1,
        /// For a player who has refused: the main button opens the form.
        Invitation = 2,
    };

    bool init(PersonalizedAdsType type);
    float alertContainerScale() override;
    void onEnter() override;

    void updateConsentsAction();
    void closeAction() override;

private:
    void addCornerButton();
    void addExplanation();
    void addTip(int number);
    void addButtons(PersonalizedAdsType type);
    void adConsentDidUpdate();
};

}  // namespace game
