/*
 * Builds a dialog with two tabs, one for the settings and one for a table of other games. initUI
 * makes both tabs and is run by init as well as after a change of language. showTab builds a tab's
 * view when it is first needed and afterwards only shows or hides it. The switches draw their
 * state from the saved settings, and the table asks this class for its cells. didShow and dismiss
 * use settingsMenu without a check, so the settings view has to exist before either runs.
 */
#include "game/dialogs/settings/SettingsAlert.h"

#include <cmath>
#include <string>

#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "game/app/SoundManager.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/AppSettings.h"
#include "game/data/player/DataManager.h"
#include "game/dialogs/settings/GDPRAlert.h"
#include "game/dialogs/settings/LanguageAlert.h"
#include "game/dialogs/settings/MoreGameTableCell.h"
#include "game/dialogs/settings/SettingsSheet.h"
#include "game/platform/PromoteManager.h"
#include "vantrel2d/service/VLAppHelper.h"

namespace game {
namespace {

// The values compete only among siblings: the two tab values inside alertMenu, ViewMenu inside a
// view, and the last two inside the container, where they lift the highlight and the labels over
// the views.
enum class Z { OtherTab = 1, ChosenTab = 2, ViewMenu = 10, Highlight = 19, TabLabel = 20 };

constexpr float kSwitchesY = 1328;
constexpr int kRowsInView = 3;

Sprite* flippedSprite(const char* frame, bool flipped) {
    Sprite* sprite = frameSprite(frame);
    sprite->setFlippedX(flipped);
    return sprite;
}

// The picture is found by the button's name and state, such as "SettingAlert/btn_music_on.png". A
// switch therefore needs its name before this is called, and the name must match the picture
// files.
void showSwitch(MenuItemSprite* button, bool isOn) {
    button->setNormalImage(
        frameSprite(format("SettingAlert/btn_%s_%s.png", button->getName().c_str(), isOn ? "on" : "off")));
}

/// A wide button with an icon and a caption, which the name stands for as well.
MenuItem* makeMenuButton(const std::string& name, const LanguageFitNumber& size, MenuCallback action) {
    Sprite* face = frameSprite("SettingAlert/btn_menu.png");
    const Vec2 iconPlace = px(byDirection(205, 834), 145);
    face->addChildAt(frameSprite("SettingAlert/" + name + "_icon.png"), iconPlace);
    auto* caption = localizedLabel("SettingsAlert-" + name, {.size = size,
                                                             .color = kWhite,
                                                             .outline = {{Color(23, 108, 223), std::trunc(px(4))}},
                                                             .lineSpacing = px(-20),
                                                             .fitWidth = px(byDirection(620, 550))});
    // The caption starts beside the icon and runs in reading direction. From the left it begins at
    // 205 + 140 = 345 and may reach 965; from the right it begins at 834 - 212 = 622 and may reach
    // down to 72.
    face->addChild(caption)->place(leadingAnchor(), iconPlace + byDirection(px(140, 6), px(-212, -5)));
    return makeButton(name, face, std::move(action));
}

LanguageFitNumber contactSize() {
    return pxByLanguage(110, {{Lang::Russian, 96},
                              {Lang::German, 90},
                              {Lang::French, 90},
                              {Lang::Arabic, 130},
                              {Lang::Japanese, 100},
                              {Lang::Thai, 130},
                              {Lang::Indonesian, 95}});
}

LanguageFitNumber aboutSize() {
    return pxByLanguage(
        110,
        {{Lang::Arabic, 130}, {Lang::Italian, 96}, {Lang::Japanese, 85}, {Lang::Thai, 130}, {Lang::Indonesian, 95}});
}

}  // namespace

SettingsAlert::~SettingsAlert() {
    // The games' pictures leave the texture cache together with the dialog. The path comes from
    // the function that the cells load by, so the two match.
    for (const auto& item : PromoteManager::sharedInstance()->getItems())
        textures().remove(MoreGameTableCell::pictureFileOf(*item));
}

bool SettingsAlert::init() {
    loadSheets({kSettingsSheet, kAlertBaseSheet});
    if (!AlertBase::init()) return false;
    initUI();
    return true;
}

Node* SettingsAlert::getBGNode() { return makeBackground("AlertBG/SettingsAlertBG.webp", 2.2f); }

void SettingsAlert::initUI() {
    addTab(Tab::Settings, "settings-tab", "SettingsAlert-title",
           pxByLanguage(80, {{Lang::Portuguese, 70}, {Lang::German, 78}, {Lang::Thai, 90}}));
    addTab(Tab::MoreGames, "games-tab", "SettingsAlert-more",
           pxByLanguage(80, {{Lang::Thai, 90}, {Lang::Indonesian, 50}}));
    addCloseButton(mirrored(px(1411, 1694)));
    // Has to come after both tabs, because showTab sets the parts of each of them without a null
    // check.
    showSettingView();
}

void SettingsAlert::refreshUIWhenLanguageChanged() {
    // The background is the same in every language.
    for (Node* child : containerNode->getChildren())
        if (child != bgNode && child != alertMenu) child->removeFromParent();
    // The menu node itself is kept and only emptied, since initUI adds the new tab buttons and the
    // close button to it.
    alertMenu->removeAllChildren();
    // The old parts point to nodes that have just been removed. With a stale view pointer showTab
    // would also take the view as built and not make a new one.
    tabs = {};
    initUI();
}

// Like the dialog's own menu, that of the settings acts only while the dialog stands still.

void SettingsAlert::didShow() {
    settingsMenu->setEnabled(true);
    AlertBase::didShow();
}

void SettingsAlert::dismiss(Animation how) {
    settingsMenu->setEnabled(false);
    AlertBase::dismiss(how);
}

// Tabs

void SettingsAlert::addTab(Tab tab, const char* name, const char* key, const LanguageFitNumber& size) {
    // The offset is a logical one: settings come first in reading order, so they are on the left
    // when reading from the left and on the right otherwise.
    const float x = px(tab == Tab::Settings ? -294 : 294);
    // Gives the side on screen. For the settings tab the offset is -294: a reading sign of 1
    // leaves it negative, so left, and -1 turns it to 294, so right.
    const bool isLeft = readingSign() * x < 0;
    TabParts& parts = tabs[static_cast<std::size_t>(tab)];

    // The two pictures are drawn for opposite sides, the plain one for the right and the chosen
    // one for the left, which is why their flips are opposite too.
    parts.button = make<MenuItemSprite>(flippedSprite("SettingAlert/tab_unchoose.png", isLeft),
                                        flippedSprite("SettingAlert/tab_choose.png", !isLeft),
                                        withClick([this, tab] { showTab(tab); }));
    parts.button->setName(name);
    alertMenu->addChildAt(parts.button, centered(px(1694), x));
    parts.highlight = add(flippedSprite("SettingAlert/tab_choosed.png", !isLeft), centered(px(1685)), Z::Highlight);

    // The label sits slightly nearer the middle than its tab, at 0.91 * 294, or about 268.
    const Vec2 place = centered(px(1698), 0.91f * x);
    const float room = px(450);
    // Both labels have the same key and place and differ in look only; showTab makes one of them
    // visible at a time.
    parts.activeLabel =
        add(localizedLabel(key, {.size = size, .effect = TextEffect::Body, .fitWidth = room}), place, Z::TabLabel);
    parts.inactiveLabel =
        add(localizedLabel(key, {.size = size, .color = Color(42, 131, 207), .fitWidth = room}), place, Z::TabLabel);
}

void SettingsAlert::showTab(Tab tab) {
    TabParts& chosen = tabs[static_cast<std::size_t>(tab)];
    // Built on first use, so the table of games and its pictures cost nothing until that tab is
    // opened.
    if (!chosen.view) chosen.view = tab == Tab::Settings ? addSettingsView() : addMoreGamesView();

    for (TabParts& parts : tabs) {
        const bool isChosen = &parts == &chosen;
        // The chosen tab cannot be tapped again. Its pressed picture is then held by selected()
        // below, not by a touch.
        parts.button->setEnabled(!isChosen);
        isChosen ? parts.button->selected() : parts.button->unselected();
        parts.button->setZOrder(isChosen ? Z::ChosenTab : Z::OtherTab);
        parts.highlight->setVisible(isChosen);
        parts.activeLabel->setVisible(isChosen);
        parts.inactiveLabel->setVisible(!isChosen);
        // A tab that has not been opened yet has no view.
        if (parts.view) parts.view->setVisible(isChosen);
    }
}

// The view has the container's size, so that places worked out for the container hold inside it
// too. The cascading opacity lets its content fade along with it.
Node* SettingsAlert::addView() {
    Node* view = containerNode->addChild(make<Node>());
    view->setContentSize(containerNode->getContentSize());
    view->setCascadeOpacity(true);
    return view;
}

// The settings

Node* SettingsAlert::addSettingsView() {
    Node* view = addView();
    view->addChildAt(frameSprite("SettingAlert/bg.png"), centered(px(kSwitchesY)));
    settingsMenu = view->addChild(make<Menu>(), Z::ViewMenu);
    // Off until didShow turns it on, so that a tap during the opening animation does nothing.
    settingsMenu->setEnabled(false);

    const auto addSwitch = [this](const char* name, float x, MenuCallback action) {
        // Starts with an empty node for a picture; refreshSwitches puts in the real one.
        auto* button = make<ScaleMenuItem>(make<Node>(), nullptr, std::move(action));
        button->setName(name);
        return settingsMenu->addChildAt(button, centered(px(kSwitchesY), px(x)));
    };
    musicButton = addSwitch("music", -381, [this] { musicAction(); });
    soundButton = addSwitch("sound", 0, [this] { soundAction(); });
    hintsButton = addSwitch("hints", 381, [this] { hintsAction(); });
    // Needs all three buttons, with their names set, and gives them their first pictures.
    refreshSwitches();

    const LanguageFitNumber languageSize = pxByLanguage(110, {{Lang::Thai, 130}});
    settingsMenu->addChildAt(makeMenuButton("language", languageSize, [this] { languageAction(); }), centered(px(908)));
    settingsMenu->addChildAt(makeMenuButton("contact", contactSize(), [this] { contactAction(); }), centered(px(606)));
    settingsMenu->addChildAt(makeMenuButton("about", aboutSize(), [this] { aboutAction(); }), centered(px(304)));

    const std::string version = "v" + DataManager::sharedAppInfo()->localAppVersionStr();
    // Anchored at its lower right corner, so a longer version number grows to the left and not
    // over the edge.
    view->addChild(numberLabel(version, {.size = px(55), .effect = TextEffect::Body}))
        ->place(Anchor::BottomRight, {view->getWidth() - px(96), px(120)});
    return view;
}

// Redraws all three from the saved settings instead of flipping a picture, so what is shown cannot
// drift from what is stored. Each action calls it after its change.
void SettingsAlert::refreshSwitches() {
    const AppSettings* switches = DataManager::sharedAppSettings();
    showSwitch(soundButton, switches->getIsEffectSoundOn());
    showSwitch(musicButton, switches->getIsBackgroundSoundOn());
    showSwitch(hintsButton, switches->getIsNotificationOn());
}

void SettingsAlert::soundAction() {
    AppSettings* switches = DataManager::sharedAppSettings();
    switches->setIsEffectSoundOn(!switches->getIsEffectSoundOn());
    SoundManager::playButtonEffect();  // after the switch, so that it is heard only when sound has come on
    refreshSwitches();
}

void SettingsAlert::musicAction() {
    SoundManager::playButtonEffect();
    AppSettings* switches = DataManager::sharedAppSettings();
    switches->setIsBackgroundSoundOn(!switches->getIsBackgroundSoundOn());
    // Reads the value after the change: turning the switch on starts the music at once, turning it
    // off stops it.
    if (switches->getIsBackgroundSoundOn())
        SoundManager::playMapBGM();
    else
        SoundManager::stopBGM();
    refreshSwitches();
}

void SettingsAlert::hintsAction() {
    SoundManager::playButtonEffect();
    AppSettings* switches = DataManager::sharedAppSettings();
    switches->setIsNotificationOn(!switches->getIsNotificationOn());
    refreshSwitches();
}

void SettingsAlert::languageAction() { pushAlert(make<LanguageAlert>()); }

void SettingsAlert::contactAction() { VLAppHelper::showContactEmail(); }

// With true the alert is the closable about page; with false it would ask for consent.
void SettingsAlert::aboutAction() { pushAlert(make<GDPRAlert>(true)); }

// More games

Node* SettingsAlert::addMoreGamesView() {
    Node* view = addView();
    // Taken once, when the view is built, and used below for both the scrolling and the empty
    // case.
    gameCount = static_cast<int>(PromoteManager::sharedInstance()->getItems().size());

    const Size row = MoreGameTableCell::cellSize();
    // Exactly three rows are visible, 3 * 475 = 1425 high, and the table takes its rows from this
    // dialog.
    auto* table = make<VLTableLayer>(Size(row.width, kRowsInView * row.height), this);
    table->place(Anchor::Center, centered(px(850)));
    table->setDirection(VLScrollLayer::Direction::Vertical);
    table->setMaxBounceDistanceY(px(50));
    table->setSwallowTouch(false);
    table->setCascadeOpacity(true);
    // Up to three rows fit into the view, so there is nothing to scroll.
    if (gameCount <= kRowsInView) table->disableTouch();
    view->addChild(table);

    // The table stays in place without rows, and a picture and a text fill the space instead.
    if (gameCount == 0) {
        view->addChildAt(frameSprite("SettingAlert/no_games.png"), centered(px(1000)));
        view->addChildAt(localizedLabel("SettingsAlert-nogames",
                                        {.size = px(84), .effect = TextEffect::Body, .fitBox = px(Size(1150, 280))}),
                         centered(px(350)));
    }
    return view;
}

float SettingsAlert::tableLayerHeightForRow(VLTableLayer*, unsigned) { return MoreGameTableCell::cellSize().height; }

// A cell is identified by its row number, so one made for row 2 is only ever asked for again as
// row 2. A reused cell is still reloaded, to match the present promotion list; if there is none,
// or it is of another type, a new one is made.
VLTableLayerCell* SettingsAlert::tableLayerCellForRow(VLTableLayer* table, unsigned row) {
    const int index = static_cast<int>(row);
    auto* cell = dynamic_cast<MoreGameTableCell*>(table->dequeueReusableCellWithIdentifier(std::to_string(index)));
    if (!cell) return make<MoreGameTableCell>(index);
    cell->reload(index);
    return cell;
}

}  // namespace game
