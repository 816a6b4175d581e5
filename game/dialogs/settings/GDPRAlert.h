#pragma once

#include <string>

#include "game/ui/AlertBase.h"

namespace game {

/// The data-protection dialog. Closable, it is the settings' about page, which leads to the terms and the privacy
/// policy. Otherwise it asks for consent to both, and stays until that is given.
///
///     make<GDPRAlert>(false)->showInNode(scene);
class GDPRAlert : public AlertBase {
public:
    bool init(bool closable);
    Node* getBGNode() override { return makePanel(); }

    void termsAction();
    void privacyAction();
    void personalizedAdsAction();
    /// Records the consent with its time, and saves it.
    void confirmAction();

private:
    void addAboutPage();
    void addPageButton(const std::string& name, const std::string& key, Vec2 point, MenuCallback action);
    void addConsentPage();
    void addConsentSentence();
};

}  // namespace game
