/*
 * Shows the languages as a scrolling list and switches the game to the one tapped. addList turns
 * each entry of kChoices into a button and a plate at the same place, and markCurrentLanguage
 * decides which of the two is visible. chooseAction changes and saves the language, then posts the
 * event that this dialog itself listens to in order to mirror its layout. The list stays as it was
 * built; only the marks change.
 */
#include "game/dialogs/settings/LanguageAlert.h"

#include <algorithm>
#include <array>

#include "game/data/player/AppSettings.h"
#include "game/data/player/DataManager.h"
#include "game/dialogs/settings/SettingsAlert.h"
#include "vantrel2d/service/VLEventCenter.h"
#include "vantrel2d/service/VLLanguageManager.h"
#include "vantrel2d/ui/VLScrollLayer.h"
#include "vantrel2d/ui/VLScrollMenu.h"

namespace game {
namespace {

/// A language under its own name. The sizes are those of the name on the button and on the plate.
struct Choice {
    Lang language;
    const char* name;
    const char* font = kDisplayFont;
    float buttonSize = 87;
    float plateSize = 80;
};

/// Row by row, two to a row, in every direction of reading.
constexpr std::array kChoices{
    Choice{Lang::English, "English"},
    Choice{Lang::Russian, "Pусский"},
    Choice{Lang::SimpleChinese, "简体中文", "Font/SourceHanSansCN-Regular.ttf", 80, 72},
    Choice{Lang::TraditionalChinese, "繁體中文", "Font/GenJyuuGothicX-Bold.ttf", 80, 72},
    Choice{Lang::Spanish, "Español"},
    Choice{Lang::Portuguese, "Português"},
    Choice{Lang::German, "Deutsch"},
    Choice{Lang::French, "Français"},
    Choice{Lang::Arabic, "العربية", "Font/NotoNaskhArabic-Bold.ttf", 97, 90},
    Choice{Lang::Italian, "Italiano"},
    Choice{Lang::Japanese, "日本語", "Font/GenJyuuGothicX-Bold.ttf"},
    Choice{Lang::Thai, "ไทย", "Font/Itim-Regular.otf", 100, 90},
    Choice{Lang::Indonesian, "Indonesia"},
};

constexpr Color kButtonColor{167, 70, 101};
constexpr Color kPlateColor{157, 28, 98};
constexpr Size kViewSize{1300, 1310};
// The list is 1850 - 1310 = 540 taller than the view, which is two rows of 270. kRowsAboveView
// depends on this, so the sizes, the pitch and that count have to change together.
constexpr Size kListSize{1300, 1850};
constexpr float kRowPitch = 270;
/// The top rows, which are out of view while the list rests at its lower end.
constexpr int kRowsAboveView = 2;

// Even indexes go to the left column and odd ones to the right. Index 4 is the left one of row 2,
// at x 650 - 341 = 309 and y 1731 - 540 = 1191; index 12, the last, comes down to y 111.
Vec2 placeOf(int index) { return px(kListSize.width / 2 + (index % 2 ? 341 : -341), 1731 - kRowPitch * (index / 2)); }

Node* nameLabel(const Choice& choice, float size, Color color) {
    auto* label = make<LabelExt>(choice.name, choice.font, px(size));
    label->setTextColor(color);
    return label;
}

Node* makeFace(const Choice& choice) {
    Sprite* face = frameSprite("LanguageAlert/btn_off.png");
    face->addChildAt(nameLabel(choice, choice.buttonSize, kButtonColor), face->getContentCenter() + px(0, 4));
    return face;
}

Node* makePlate(const Choice& choice) {
    Sprite* plate = frameSprite("LanguageAlert/btn_on.png");
    plate->setName("chosen");
    Node* tick = plate->addChild(frameSprite("LanguageAlert/choose.png"));
    Node* name = plate->addChild(
        nameLabel(choice, choice.plateSize, choice.language == Lang::Arabic ? kButtonColor : kPlateColor));
    // Tick, gap and name are centred as one group. With a lead of 90 and a name 210 wide, the
    // group starts 150 left of the plate's centre, and the name 90 after that.
    const float lead = tick->getWidth() + px(30);
    const Vec2 start = plate->getContentCenter() - Vec2((lead + name->getWidth()) / 2, 0);
    tick->place(Anchor::Left, start + px(0, 4));
    name->place(Anchor::Left, start + Vec2(lead, px(2)));
    return plate;
}

/// Whole rows fill the view, so only this shows that there are more.
void addScrollMark(VLScrollLayer* list) {
    const Rect view = list->getBoundingBox();
    // A child of the list's parent, so that the mark does not scroll away with the rows.
    Node* mark = list->getParent()->addChild(frameSprite("LanguageAlert/scroll.png"));
    // The callback keeps bare pointers and a copy of the view's box taken now. If the list were
    // moved later, the mark would still follow the old box.
    list->didScrollCallback = [list, mark, view] {
        // 0 is the lower end and 1 the top: with a lowest offset of -540, an offset of -270 gives
        // 0.5. The clamp holds the mark at the ends while the list is pulled beyond them.
        const float up = std::clamp(list->getContentOffset().y / list->minOffsetY(), 0.f, 1.f);
        // The anchor moves along with the position, so the mark's lower edge meets the view's
        // bottom at 0 and its upper edge the view's top at 1. It never sticks out.
        mark->place({0.5f, up}, {view.maxX() + px(12), view.minY() + up * view.size.height});
    };
    // Called once by hand, as the mark has no place until the callback has run.
    list->didScrollCallback(list);
}

}  // namespace

bool LanguageAlert::init() {
    loadSheets({{"AlertLayer/Other/LanguageAlert", VLTextureFormat::PvrZ}, kAlertBaseSheet});
    if (!AlertBase::init()) return false;

    title = addTitle(
        "SettingsAlert-language",
        pxByLanguage(
            136, {{Lang::SimpleChinese, 110}, {Lang::TraditionalChinese, 110}, {Lang::Arabic, 160}, {Lang::Thai, 150}}),
        0);
    closeButton = addCloseButton({});
    // Sets the places of the title and the close button for the present reading direction, so both
    // must exist by now.
    refreshUIWhenLanguageChanged();
    addList();
    // Has to follow addList, which fills the entries; until then button and plate are both
    // visible.
    markCurrentLanguage();
    return true;
}

Node* LanguageAlert::getBGNode() { return makePanel(1.38f); }

void LanguageAlert::addList() {
    auto* list = add(make<VLScrollLayer>(px(kViewSize), px(kListSize)), centered(px(136)) - px(kViewSize.width / 2, 0));
    list->setDirection(VLScrollLayer::Direction::Vertical);
    list->setCascadeOpacity(true);
    auto* menu = list->addChild(make<VLScrollMenu>());
    menu->setMoveToCancenl(px(100));

    for (int index = 0; index < std::ssize(kChoices); ++index) {
        const Choice& choice = kChoices[index];
        auto* button = makeButton(VLLanguageManager::getLanguageCode(choice.language), makeFace(choice),
                                  [this, language = choice.language] { chooseAction(language); });
        entries.push_back({choice.language, menu->addChildAt(button, placeOf(index)),
                           list->addChildAt(makePlate(choice), placeOf(index))});
        // Brings the chosen row into view. Row 0 needs an offset of -540 and row 1 one of -270;
        // from row 2 on the maximum is 0 and the list rests at its lower end.
        if (choice.language == currentLanguage())
            list->setContentOffset(px(0, -kRowPitch * std::max(kRowsAboveView - index / 2, 0)));
    }
    addScrollMark(list);
}

// If the current language has no entry, no plate is shown and every button stays available.
void LanguageAlert::markCurrentLanguage() {
    for (const Entry& entry : entries) {
        const bool isSpoken = entry.language == currentLanguage();
        entry.button->setVisible(!isSpoken);
        entry.plate->setVisible(isSpoken);
    }
}

void LanguageAlert::onEnter() {
    AlertBase::onEnter();
    listen(this, kNotificationChangeLanguage, [this] { refreshUIWhenLanguageChanged(); });
}

void LanguageAlert::refreshUIWhenLanguageChanged() {
    closeButton->setPosition(px(byDirection(1425, 100), 1560));
    title->setPosition(centered(px(byDirection(1651, 1631))));
    // The cast leaves a background that is not a sprite unflipped.
    if (auto* panel = dynamic_cast<Sprite*>(bgNode)) panel->setFlippedX(isRightToLeft());
}

void LanguageAlert::chooseAction(Lang language) {
    // Once the chooser is closing, the settings behind it have been rebuilt and would not follow.
    if (isDismissing()) return;
    // Comes first because markCurrentLanguage compares the entries with the current language. The
    // event goes out last, so listeners find the language, the saved setting and the marks already
    // in agreement.
    VLLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
    DataManager::sharedAppSettings()->setLanguageSetting(language);
    markCurrentLanguage();
    VLEventCenter::sharedInstance()->postEvent(kNotificationChangeLanguage);
}

void LanguageAlert::closeAction() {
    // The cast gives null when something other than the settings opened the chooser, and then
    // there is nothing to rebuild.
    if (auto* opener = dynamic_cast<SettingsAlert*>(getParentAlert())) opener->refreshUIWhenLanguageChanged();
    AlertBase::closeAction();
}

}  // namespace game
