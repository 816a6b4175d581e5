#pragma once

#include <string>

#include "game/dialogs/settings/RatingDialog.h"

namespace game {

/// A rating prompt in two steps: whether the player likes the game, and if so, whether they will say it in the store.
class RateAlert : public RatingDialog {
public:
    /// The source says who opened the prompt; it is only handed on to the second step.
    bool init(bool isQuestion, const std::string& source);
    Node* getBGNode() override { return makePanel(); }

    void likeAction();
    void dislikeAction();
    void rateAction();
    void laterAction() { closeAction(); }

private:
    void addQuestion();
    void addRequest();
    void addText(const std::string& key, const LanguageFitNumber& size, float y, float height);
    void addAnswer(bool agrees, const std::string& name, const std::string& key, const LanguageFitNumber& size,
                   MenuCallback action);

    bool questionStep = true;
    std::string sourceText;
};

}  // namespace game
