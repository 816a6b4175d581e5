/*
 * Shows a week of daily bonuses as a calendar, with a title above and a line of text below. The
 * record in the user data is the source: its index of the next bonus, and whether that is
 * available, decide which cell is today, which is tomorrow and which are collected. buildCalendar
 * makes the cells afresh, while turnToNextDay and turnToNextWeek restyle those that stand, once
 * the index has moved on. Animations and sheets are loaded before the base class is set up. The
 * listeners for the online date last only while the dialog is on stage.
 */
#include "game/store/daily/DailyBonusAlert.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "game/data/player/DailyBonusData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/store/StoreParts.h"
#include "game/store/daily/DailyBonusCellNode.h"
#include "game/ui/AutoLocalizeSprite.h"
#include "vantrel2d/service/VLDateOnline.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

constexpr Sheet kSheet{"AlertLayer/DailyBonus/DailyBonusAlert"};
constexpr const char* kTitlePicture = "AlertLayer/DailyBonus/DailyBonusText/title.webp";
constexpr std::array kAnimations{UIAnimationID::DailyLightEffect, UIAnimationID::RouletteBonusLight,
                                 UIAnimationID::DailyTomorrowAni};

/// From the middle: two rows of three, and the last day under them.
Vec2 offsetOfDay(int day) {
    // Tested first, because the last day would otherwise fall into a third row, in its first
    // column. Day 5 gives row 1 and column 1: the middle of the second row, at a height of 505 -
    // 520 = -15. The reading sign turns the columns round for right-to-left languages.
    if (day == kDaysOfWeek) return px(0, -585);
    const int row = (day - 1) / 3;
    const int column = (day - 1) % 3;
    return px(readingSign() * offsetInRow(column, 3, 524), 505 - 520 * row);
}

void showAsToday(DailyBonusCellNode* cell) {
    cell->showDayTitle(true, false);
    cell->updateCellBgSpriteFrame(true);
}

void showAsOtherDay(DailyBonusCellNode* cell, bool tomorrow) {
    // turnToNextDay passes the neighbours of today without checking them, and on the first or last
    // day one of them doesn't exist.
    if (!cell) return;
    cell->showDayTitle(false, tomorrow);
    cell->updateCellBgSpriteFrame(false);
}

}  // namespace

DailyBonusAlert::DailyBonusAlert() = default;

DailyBonusAlert::~DailyBonusAlert() { DailyBonusAlert::unloadResources(); }

bool DailyBonusAlert::init() {
    loadResources();
    if (!AlertBase::init()) return false;
    initUI();
    return true;
}

void DailyBonusAlert::loadResources() {
    loadSheets({kSheet, kAlertBaseSheet});
    for (const UIAnimationID id : kAnimations) UIAnimationLoader::sharedInstance()->load(id);
}

void DailyBonusAlert::unloadResources() {
    // The loader may already be gone when the game shuts down, and must not be created again just
    // to unload.
    if (auto* loader = existingSingleton<UIAnimationLoader>()) {
        for (const UIAnimationID id : kAnimations) loader->unload(id);
    }
    unloadLocalizedPictures({kTitlePicture, kTomorrowPicture});
}

DailyBonusData& DailyBonusAlert::record() { return *DataManager::currentUser()->getDailyBonusData(); }

void DailyBonusAlert::initUI() {
    buildHeader();
    // Runs before the calendar is built, as that reads the day index from the same record.
    record().checkShouldRestDailyBonus();
    refreshMonthlyBonus(false);
    buildCalendar(1.1f, 0.02f);

    const TextLook look{.size = pxByLanguage(65, {{Lang::Arabic, 75}, {Lang::Thai, 90}}),
                        .color = kWhite,
                        .shadow = {{Color(113, 0, 14, 117), px(3, -3)}},
                        .fitWidth = px(1500)};
    bottomLine = add(make<Node>(), fromCenter(px(0, -1026)));
    // Lets a fade of the line carry over to the label inside it.
    bottomLine->setCascadeOpacity(true);
    bottomLabel = bottomLine->addChild(localizedLabel("DailyBonusAlert-connecttext", look));
    refreshFooter();
}

void DailyBonusAlert::buildHeader() {
    const Size window = winSize();
    light = addChildAt(effects.armature(UIAnimationID::DailyLightEffect, "DailyLightEffect"),
                       {window.width / 2, window.height - px(60)}, Z::Light);

    title = add(AutoLocalizeSprite::create(kTitlePicture), fromCenter(px(0, 1154)));
    // On tall screens the title is kept below the safe top edge. Half its height is subtracted
    // because its position is its centre.
    if (VLResolutionManager::sharedInstance()->getPortraitScreenRatio() <= 0.65f) {
        const float highest = window.height - VLResolutionManager::getSafeTopEdge() - title->getHeight() / 2;
        title->setPositionY(std::min(title->getPositionY(), highest));
    }

    // The corner at the end of the reading direction: 1512 across for left-to-right, 108 for
    // right-to-left. It is a point of the window, hence the conversion for the menu.
    const Vec2 corner{px(byDirection(1512, 108)), window.height - px(228)};
    closeButton =
        addButton("close", "DailyBonusAlert/btn-close.png", alertMenu->toLocal(corner), [this] { closeAction(); });
}

void DailyBonusAlert::onEnter() {
    BonusAlert::onEnter();
    // These callbacks hold a bare pointer to the dialog, so onExit has to remove them before it
    // can be destroyed.
    VLDateOnline::addFailureListener(this, [this] { timeUpdateFailed(); });
    VLDateOnline::addSuccessListener(this, [this](VLDate* date) { timeUpdated(date); });
}

void DailyBonusAlert::onExit() {
    BonusAlert::onExit();
    VLDateOnline::removeAllListenersForTarget(this);
}

void DailyBonusAlert::closeAction() {
    hideBonusTip();
    BonusAlert::closeAction();
}

// The calendar

void DailyBonusAlert::setCurrentCellNode(DailyBonusCellNode* cell) { currentCell = cell; }

DailyBonusCellNode* DailyBonusAlert::cellOf(int day) const {
    const auto found = cells.find(day);
    // Null for a day without a cell, such as 0 or 8; callers rely on that at the ends of the week.
    return found == cells.end() ? nullptr : found->second.get();
}

void DailyBonusAlert::buildCalendar(float stampDelay, float stampDelayPerDay) {
    // The map is emptied before the old cells are removed, and the exchanged copy keeps them alive
    // through the loop.
    for (const auto& [day, cell] : std::exchange(cells, {})) cell->removeFromParent();

    const int next = record().getDailyBonusIndex();
    const bool available = record().checkDailyBonusAvailable();
    // If the bonus of day 3 is available, today is 3, tomorrow 4, and days 1 and 2 are collected.
    // Once it is taken, next is 4: today is still 3, tomorrow 4, and day 3 is collected too. After
    // the whole week next is 8, and today stays 7.
    const int today = available ? next : std::min(next - 1, kDaysOfWeek);
    const int tomorrow = available ? next + 1 : next;
    for (int day = 1; day <= kDaysOfWeek; ++day) {
        DailyBonusCellNode* cell = addCell(day);
        if (day == today)
            showAsToday(cell);
        else
            showAsOtherDay(cell, day == tomorrow);
        // Tomorrow is stamped only when today's bonus is taken and the online date is known. From
        // initUI, day 4 waits 1.1 + 0.02 * 3 = 1.16 s.
        if (day == tomorrow && !available && VLDateOnline::isUpdated())
            cell->showTomorrowSprite(true, stampDelay + stampDelayPerDay * (day - 1));
        if (day < next) cell->showCollectedSprite();
        cell->showRewardNode();
    }
    // Null once the week is finished, so users of currentCell must check it.
    setCurrentCellNode(cellOf(next));
}

DailyBonusCellNode* DailyBonusAlert::addCell(int day) {
    DailyBonusCellNode* cell = add(DailyBonusCellNode::createWithDay(day), fromCenter(offsetOfDay(day)));
    cell->setAnchorPoint(Anchor::Center);
    // The cell asks the dialog to play the stamp, which is bigger than a cell at first and is
    // drawn on the dialog's own stamp layer.
    cell->showTomorrowCallback = [this](Vec2 worldPoint) { return showTomorrowAni(worldPoint); };
    cell->hideTomorrowCallback = [this] { hideTomorrowAni(); };
    cells[day] = cell;
    return cell;
}

void DailyBonusAlert::turnToNextDay() {
    // The index must have advanced already: the day before it loses its mark, and it becomes
    // today.
    const int today = record().getDailyBonusIndex();
    showAsOtherDay(cellOf(today - 1), false);
    showAsOtherDay(cellOf(today + 1), true);
    setCurrentCellNode(cellOf(today));
    if (!currentCell) return;
    showAsToday(currentCell.get());
    currentCell->hiddenTomorrowSprite();
}

void DailyBonusAlert::turnToNextWeek() {
    // Comes first, since turnToNextDay at the end reads the index from the record.
    record().resetDailyBonusTime();
    for (const auto& [day, cell] : cells) {
        cell->removeRewardNode();
        showAsOtherDay(cell.get(), false);
    }
    turnToNextDay();
}

float DailyBonusAlert::showTomorrowAni(Vec2 worldPoint) {
    // Removes an earlier stamp, so there is at most one.
    hideTomorrowAni();
    tomorrowStamp = add(AutoLocalizeSprite::create(kTomorrowPicture), containerNode->toLocal(worldPoint), Z::Stamp);
    tomorrowStamp->setScale(6);
    tomorrowStamp->setOpacity(0);
    // Shrinks from 6 times its size to 0.95, then bounces until it rests at 1. The steps add up to
    // 0.8 s, which is returned so that the cell can time what follows.
    Action* landing = sequence(together(scaleTo(0.27f, 0.95f), fadeIn(0.27f)), scaleTo(0.23f, 1.1f),
                               scaleTo(0.07f, 0.98f), scaleTo(0.1f, 1.03f), scaleTo(0.13f, 1), hideSelf());
    return static_cast<float>(tomorrowStamp->runAction(landing)->getDuration());
}

void DailyBonusAlert::hideTomorrowAni() {
    // The animation only hides the stamp at its end; here the node is really removed, with the
    // pointer cleared first so that none is left dangling.
    if (tomorrowStamp) std::exchange(tomorrowStamp, nullptr)->removeFromParent();
}

}  // namespace game
