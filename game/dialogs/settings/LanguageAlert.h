#pragma once

#include <vector>

#include "game/ui/AlertBase.h"

namespace game {

/// The chooser of the game's language. A choice takes effect at once and leaves the dialog open.
class LanguageAlert : public AlertBase {
public:
    bool init();
    Node* getBGNode() override;
    void onEnter() override;

    void chooseAction(Lang language);
    /// Has the settings dialog behind it rebuilt before going back.
    void closeAction() override;

private:
    /// The plate stands in for the button while its language is spoken.
    struct Entry {
        Lang language;
        Node* button;
        Node* plate;
    };

    void addList();
    void markCurrentLanguage();
    void refreshUIWhenLanguageChanged();

    Node* title = nullptr;
    Node* closeButton = nullptr;
    std::vector<Entry> entries;
};

}  // namespace game
