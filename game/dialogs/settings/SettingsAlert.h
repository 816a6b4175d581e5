#pragma once

#include <array>

#include "game/ui/AlertBase.h"
#include "vantrel2d/ui/VLTableLayer.h"

namespace game {

/// The dialog behind the home screen's gear. One tab has the switches and the ways to the language chooser, the support
/// and the about page; the other lists our other games. What is switched here is written with the next save.
class SettingsAlert : public AlertBase, public VLTableLayerDataSource {
public:
    ~SettingsAlert() override;
    bool init();
    Node* getBGNode() override;
    void didShow() override;
    using AlertBase::dismiss;
    void dismiss(Animation how) override;

    void showSettingView() { showTab(Tab::Settings); }
    void showMoreGameView() { showTab(Tab::MoreGames); }
    /// Builds everything anew in the current language, on the first tab.
    void refreshUIWhenLanguageChanged();

    void soundAction();
    void musicAction();
    void hintsAction();
    void languageAction();
    void contactAction();
    void aboutAction();

    int tableLayerNumberOfRows(VLTableLayer*) override { return gameCount; }
    float tableLayerHeightForRow(VLTableLayer* table, unsigned row) override;
    VLTableLayerCell* tableLayerCellForRow(VLTableLayer* table, unsigned row) override;

private:
    enum class Tab { Settings, MoreGames };

    struct TabParts {
        MenuItem* button = nullptr;
        Node* highlight = nullptr;
        Node* activeLabel = nullptr;
        Node* inactiveLabel = nullptr;
        /// Built when the tab is first shown.
        Node* view = nullptr;
    };

    void initUI();
    void addTab(Tab tab, const char* name, const char* key, const LanguageFitNumber& size);
    void showTab(Tab tab);
    Node* addView();
    Node* addSettingsView();
    Node* addMoreGamesView();
    void refreshSwitches();

    std::array<TabParts, 2> tabs{};
    Menu* settingsMenu = nullptr;
    MenuItemSprite* soundButton = nullptr;
    MenuItemSprite* musicButton = nullptr;
    MenuItemSprite* hintsButton = nullptr;
    int gameCount = 0;
};

}  // namespace game
