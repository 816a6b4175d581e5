/*
 * Lays out samples of the game's shared widgets in a dialog and takes a picture of each
 * arrangement. Most stops call showSample, which puts up a plain scene with a SampleAlert on it,
 * then fill the dialog through one of its layOut methods or add nodes from outside. They wait
 * before the picture is taken. Some samples first change the current user's coins, lives or
 * boosters, so that the widgets have different states to show.
 */
#include "engine/core/Text.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "game/app/LoadingCloud.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/ui/AlertBase.h"
#include "game/ui/AutoCenterNode.h"
#include "game/ui/ClippingRectangleNodeExt.h"
#include "game/ui/DashLine.h"
#include "game/ui/DateUtils.h"
#include "game/ui/HSLSprite.h"
#include "game/ui/LabelAnimated.h"
#include "game/ui/PropMenuItem.h"
#include "game/ui/ReddotMenuItem.h"
#include "game/ui/ShineSprite.h"
#include "game/ui/SimpleTextButton.h"
#include "tools/gametool/tour/Tour.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"
#include "vantrel2d/ui/VLScrollPageLayer.h"
#include "vantrel2d/ui/VLTableLayer.h"

namespace gametool {
namespace {

// Texts that the widgets bring themselves, so that every language has them.
constexpr const char* kShortKey = "RouletteAlert-button";
constexpr const char* kLongKey = "LoadingCloud-loading";

// Both texts must keep the # marks: layOutQuestion strips them for a plain label, while
// layOutLabels passes them on to LabelAnimated.
std::string sampleSentence() {
    return byDirection("Match #three# sweets to serve your guests!", "طابق #ثلاث# قطع حلوى لخدمة ضيوفك!");
}

std::string itemFrame(int booster) { return format("PropMenuItem/item_%d.png", booster); }

/// A dialog with both counters, on which samples are laid out.
class SampleAlert : public AlertBase {
public:
    // The fields are set before AlertBase::init, so that getBGNode finds the right height and
    // difficulty if it is called from there. The title and the close button have to wait until
    // after it, because they are placed from the height of containerNode. They keep their distance
    // from the top whatever the height factor.
    bool init(float heightFactor, LevelDifficulty grade) {
        length = heightFactor;
        difficulty = grade;
        showCoinItem = showLiveItem = true;
        loadSheets({kPropMenuItemSheet});
        if (!AlertBase::init()) return false;
        addTitle(kLongKey, px(118), containerNode->getHeight() - px(115), difficulty);
        addCloseButton(mirrored({px(1425), containerNode->getHeight() - px(200)}), difficulty);
        return true;
    }

    Node* getBGNode() override { return makePanel(length, difficulty); }

    // The first argument of centered is the height and the second the shift sideways, so the two
    // buttons stand at height 231, 337 to either side. The text box shares its centre with the
    // field and is 200 narrower and 120 lower, which leaves a margin of 100 at the sides and 60
    // above and below.
    void layOutQuestion() {
        addField(px(Size(1300, 560)), centered(px(690)), difficulty);
        add(plainLabel(replaceAll(sampleSentence(), "#", ""),
                       {.size = px(96), .effect = bodyEffect(difficulty), .fitBox = px(Size(1100, 440))}),
            centered(px(690)));
        addButton("no", Button::Red, kLongKey, px(94), centered(px(231), px(-337)), {});
        addButton("yes", Button::Green, kShortKey, px(94), centered(px(231), px(337)), {});
    }

    void layOutButtons() {
        addBoosters();
        const auto addText = [this](float x) {
            auto* button = SimpleTextButton::createWithLocalizationTTF(frameOf(Button::Green), kShortKey, px(94), {});
            return alertMenu->addChildAt(button, centered(px(620), px(x)));
        };
        addText(-337);
        // Same face and text as the button before it, so that the picture shows the enabled and
        // the disabled look side by side.
        addText(337)->setEnabled(false);
        auto* dotted =
            make<ReddotMenuItem>(makeButtonFace(Button::BigGreen, kLongKey, px(130)), nullptr, nullptr, true);
        dotted->setReddotPos(mirroredIn(dotted, px(750, 230)));
        alertMenu->addChildAt(dotted, centered(px(290)));
    }

    void layOutLabels() {
        int place = 0;
        // Twelve effects fill four rows of three. Effect 104 has place 7, so it lands in row 7 / 3
        // = 2 at height 1560 - 280 = 1280, in column 7 % 3 = 1. The rows run from 1560 down to
        // 1140, whose middle is the 1350 at which the field is centred. A thirteenth effect would
        // start a row at 1000 and run out of the field, which ends at 1050.
        for (const int effect : {0, 1, 2, 3, 101, 102, 103, 104, 105, 106, 107, 108}) {
            if (place == 0) addField(px(Size(1300, 600)), centered(px(1350)));
            addLabel(kShortKey, {.size = px(110), .effect = TextEffect{effect}, .fitWidth = px(380)},
                     centered(px(1560.f - 140 * (place / 3)), offsetInRow(place % 3, 3, px(420))));
            ++place;
        }
        auto* marked = add(LabelAnimated::createWithLocalizationTTF(sampleSentence(), px(64)), centered(px(950)));
        marked->setNormalTextColor(Color::hex(0xA74665));
        // The setter speaks of red, but the colour passed here is a green.
        marked->setRedTextColor(Color::hex(0x2FAE12));

        const TextLook clock{.size = px(80), .effect = TextEffect::Body};
        // Both countdowns use the same size and effect. Only this one is a number label with an
        // outline, the next is a plain label without.
        LabelExt* outlined = numberLabel(DateUtils::localizedCountdown(3725, false), clock);
        outlined->enableOutlineWithCustomShader(kWhite);
        add(makeRow({frameSprite("TopInfoNode/heart.png"), outlined,
                     plainLabel(DateUtils::localizedCountdown(100000, false), clock),
                     make<VLLabelSpriteFrame>("2048", "TopInfoNode/HeartNum/")},
                    px(50)),
            centered(px(770)));
        addPaintedSprites();
    }

    using AlertBase::add;
    using AlertBase::addField;
    using AlertBase::centered;
    using AlertBase::effects;

private:
    /// In stock, chosen, unlimited; sold out, free in a tutorial, locked.
    void addBoosters() {
        // The player's data is changed before any item is made, so that an item finds it ready
        // whenever it reads it.
        UserData* user = DataManager::currentUser();
        for (const int id : {1, 2, 3}) user->getPropData(BoostID{id})->unlock();
        user->getPropData(BoostID::DoubleMissile)->rewardUnlimit(1500);
        user->getPropData(BoostID::Hammer)->unlockWithoutAdd();
        std::vector<PropMenuItem*> items;
        // Booster 1 comes twice: at place 0 as it is, and at place 4 for the tutorial look set
        // below. The place is the number of items so far, so places 0 to 2 form the upper row at
        // 1420 and 3 to 5 the lower one at 990. The indexes used after the loop are these places,
        // not booster numbers.
        for (const int id : {1, 2, 3, 4, 1, 5}) {
            const int place = static_cast<int>(items.size());
            const Vec2 point = centered(px(place < 3 ? 1420 : 990), offsetInRow(place % 3, 3, px(413)));
            items.push_back(alertMenu->addChildAt(make<PropMenuItem>(BoostID{id}), point));
        }
        items[1]->select();
        items[4]->setToGuide(true);
    }

    // Five places of 245 take 1225 of the field's 1300. Effects are started on what add returns,
    // so each sprite is already in the dialog by then.
    void addPaintedSprites() {
        const auto place = [this](int index) { return centered(px(400), offsetInRow(index, 5, px(245))); };
        addField(px(Size(1300, 380)), centered(px(400)));
        add(ShineSprite::createWithSpriteFrameName(itemFrame(2)), place(0))->startShine(2, 0, {0.4f, 0.5f, 0.6f});
        auto* shifted = add(HSLSprite::createWithSpriteFrameName(itemFrame(4)), place(1));
        shifted->startHSL();
        shifted->setH(140);
        add(HSLSprite::createWithSpriteFrameName(itemFrame(3)), place(2))->runHighLightEffect(4, 0);
        // The window reaches 115 below its origin but only 15 above it, so most of the upper half
        // of the booster is cut away and the clipping can be seen.
        auto* clip = add(make<ClippingRectangleNodeExt>(px(Rect(-115, -115, 230, 130))), place(3));
        clip->addChild(frameSprite(itemFrame(1)));
        auto* dashes = add(make<DashLine>(px(15), px(20), px(10), -80.f), place(4));
        // Five points for four sides: the first corner is repeated at the end, or the left side of
        // the square would stay open. The path is complete before the animation starts.
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)})
            dashes->addPath(corner * px(90));
        dashes->startAnimation();
    }

    float length = 1;
    LevelDifficulty difficulty = LevelDifficulty::Normal;
};

/// A list of the boosters, over and over.
class BoosterRows : public VLTableLayerDataSource {
public:
    virtual ~BoosterRows() = default;
    int tableLayerNumberOfRows(VLTableLayer*) override { return 20; }
    float tableLayerHeightForRow(VLTableLayer*, unsigned) override { return px(250); }
    // The pictures repeat every five rows while the numbers run on: row 7 shows item 7 % 5 + 1 = 3
    // and the number 8. The height of 125 is half of the row height of 250, so the two must change
    // together. Each call makes a new cell.
    VLTableLayerCell* tableLayerCellForRow(VLTableLayer* table, unsigned row) override {
        auto* cell = make<VLTableLayerCell>("booster");
        cell->addChildAt(frameSprite(itemFrame(row % 5 + 1)), mirroredIn(table, px(170, 125)));
        cell->addChildAt(numberLabel(row + 1, {.size = px(110), .effect = TextEffect::Body}),
                         centeredIn(table, px(125)));
        cell->addChildAt(frameSprite("PropMenuItem/prop_use.png"), mirroredIn(table, px(1130, 125)));
        return cell;
    }
};

// The scene has to be running before the dialog is shown, since the dialog is attached to whatever
// scene the director reports. Each call brings a new scene, so a pointer from an earlier call
// should not be used after the next one.
SampleAlert* showSample(Tour& tour, float heightFactor, LevelDifficulty difficulty = LevelDifficulty::Normal) {
    tour.show([] {
        auto* scene = make<Scene>();
        scene->addChild(make<ColorLayer>(Color::hex(0xA9E2FF)));
        return scene;
    });
    auto* alert = make<SampleAlert>(heightFactor, difficulty);
    alert->showInNode(director().getRunningScene());
    return alert;
}

const TourStop kDialogs("widgets", "dialog", [](Tour& tour) {
    UserData* user = DataManager::currentUser();
    // The user's data carries over from one round to the next. The rounds add 825, 3300 and 7425
    // coins, 11550 in all, and the life used in the second is not given back by the loop. Each
    // change is made before showSample, so that the new dialog is built with it.
    for (const int difficulty : {1, 2, 3}) {
        if (difficulty == 2) user->useLife();
        user->resetLifeCoolTime();
        user->addCoin(difficulty * difficulty * 825);
        if (difficulty == 3) user->rewardUnlimitedLivesTime(7200);
        showSample(tour, 1, LevelDifficulty{difficulty})->layOutQuestion();
        tour.wait(1);
        tour.picture(format("dialog-%d", difficulty));
    }
});

const TourStop kButtons("widgets", "buttons", [](Tour& tour) {
    showSample(tour, 1.5f)->layOutButtons();
    tour.wait(1);
    tour.picture("buttons");
});

const TourStop kLabels("widgets", "labels", [](Tour& tour) {
    showSample(tour, 1.54f)->layOutLabels();
    tour.wait(1);
    tour.picture("labels");
});

const TourStop kScrolling("widgets", "scrolling", [](Tour& tour) {
    // The table keeps a pointer to these rows, which live only as long as this function.
    BoosterRows rows;
    SampleAlert* alert = showSample(tour, 1.54f);
    // The view is placed by its corner and the field by its centre, hence the subtraction. For the
    // table of 1300 by 1000 the corner goes 650 to the left of the point and 500 below it.
    const auto addView = [alert](auto* view, float y) {
        alert->addField(view->getContentSize(), alert->centered(px(y)));
        return alert->add(view, alert->centered(px(y)) - view->getContentCenter());
    };
    auto* table = addView(make<VLTableLayer>(px(Size(1300, 1000)), &rows), 1150);
    // A page is 600 wide in a view of 1300, which leaves room for 350 of the page on either side.
    // Page 2 of 0 to 4 is chosen below, so there are neighbours both ways. Its sprite stands at
    // 300 + 1200 = 1500, the middle of 1200 to 1800.
    auto* pages = addView(make<VLScrollPageLayer>(px(Size(1300, 400)), px(Size(600, 400)), 5), 380);
    for (int page = 0; page < 5; ++page)
        pages->addChildAt(frameSprite(itemFrame(page + 1)), px(300.f + 600 * page, 200));
    pages->setCurrentPage(2);
    tour.wait(1);
    const Vec2 grip = table->toWorld(table->getContentCenter());
    // The drag starts at the table's middle, at 500 of 1000, and ends at 860, still inside it. It
    // covers 360, almost one and a half rows of 250. The wait after it gives the list time to
    // settle.
    tour.drag(grip, grip + px(0, 360), 1);
    tour.wait(1);
    tour.picture("scrolling");
    // The table must go before rows does, or it would be left with a pointer to an object that no
    // longer exists.
    table->removeFromParent();
});

// Two pairs share a point: the Lives skeleton with its particles, and MapItemLight with PigFull.
// Moving one of a pair means moving the other.
const TourStop kCharacters("widgets", "characters", [](Tour& tour) {
    SampleAlert* alert = showSample(tour, 1.54f);
    UIEffects& effects = alert->effects;
    alert->add(effects.skeleton(UISpineFileID::GirlPlaud, "Wait"), alert->centered(px(560)));
    alert->add(effects.skeleton(UISpineFileID::Cat, "Wait"), alert->centered(px(130), px(-420)));
    alert->add(effects.skeleton(UISpineFileID::Lives, "LivesAni"), alert->centered(px(400)));
    alert->add(effects.particles(UIAnimationParticle::Lives), alert->centered(px(400)));
    alert->add(effects.armature(UIAnimationID::MapItemLight, "MapItemLight"), alert->centered(px(330), px(440)));
    alert->add(effects.skeleton(UISpineFileID::PigFull, "Full"), alert->centered(px(330), px(440)));
    tour.wait(1);
    tour.picture("characters");
});

// No sample dialog is needed here. The picture comes after 0.65 rather than the 1 that the other
// stops wait.
const TourStop kLoading("widgets", "loading", [](Tour& tour) {
    LoadingCloud::goTo({});
    tour.wait(0.65);
    tour.picture("loading");
});

}  // namespace
}  // namespace gametool
