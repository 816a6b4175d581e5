/*
 * Confirms leaving a level and keeps the answer. init takes the run and its difficulty, loads the
 * sheets, and then initUI lays out the heading, the two answers and a row of what is at stake. The
 * quit button runs exitAction, which sets the flag that getIsExit returns; the stay button runs
 * the inherited closeAction, and the flag stays false.
 */
#include "game/dialogs/level/ExitGameAlert.h"

#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/LevelLooks.h"

namespace game {
namespace {

constexpr Sheet kExitSheet{"AlertLayer/Game/ExitGameAlert", VLTextureFormat::PvrZ};

}  // namespace

ExitGameAlert::~ExitGameAlert() = default;

bool ExitGameAlert::init(GameData* run) {
    if (!run) return false;
    gameData = run;
    // Must be set before AlertBase::init and initUI, since getBGNode and the heading, buttons and
    // row take their colours from it.
    difficulty = difficultyOf(*run);
    loadResources();
    if (!AlertBase::init()) return false;
    initUI();
    return true;
}

void ExitGameAlert::loadResources() { loadSheets({kExitSheet, kAlertBaseSheet, kTargetSheet}); }

Node* ExitGameAlert::getBGNode() { return makePanel(1, difficulty); }

void ExitGameAlert::initUI() {
    addHeading();
    addCloseButton(mirrored(px(1425, 1074)), difficulty);
    addStakes();
    // Quitting costs a life only once the player has moved, and never while lives are unlimited.
    const bool costsALife = gameData->getIsMoved() && !DataManager::currentUser()->checkIfUnlimitedLife();
    addLabel(costsALife ? "ExitGameAlert-des" : "ExitGameAlert-text",
             {.size = px(74), .effect = bodyEffect(difficulty), .fitBox = px(Size(1260, 150))}, centered(px(430)));
    addButton("quit", Button::Red, "ExitGameAlert-quit", pxByLanguage(94, {{Lang::Thai, 110}}),
              centered(px(231), px(-337)), [this] { exitAction(); });
    addButton("stay", Button::Green, "ExitGameAlert-continue",
              pxByLanguage(94, {{Lang::Russian, 85}, {Lang::Thai, 110}}), centered(px(231), px(337)),
              [this] { closeAction(); });
}

void ExitGameAlert::addHeading() {
    // A normal level has no grade line, and makeGradeLabel gives null for it, so its title is
    // larger (118) and sits at 1160. Otherwise the title shrinks to 110 and moves up to 1186,
    // clear of the grade at 1089.
    const bool alone = difficulty == LevelDifficulty::Normal;
    addTitle("ExitGameAlert-title", px(alone ? 118 : 110), px(alone ? 1160 : 1186), difficulty);
    add(makeGradeLabel(difficulty, px(66)), centered(px(1089)));
}

void ExitGameAlert::addStakes() {
    const Vec2 middle = centered(px(733));
    addField(px(Size(1340, 445)), middle, difficulty);
    std::vector<Node*> items =
        makeTargets(gameData->getAllUnfinishedTargetItemMap(), difficulty, {.scale = 0.95f, .countY = 40});
    // Silver joins the row as one more item and so counts towards its width: three targets and
    // silver take 4 * 354 = 1416 units, more than the 1270 allowed, and the whole row shrinks.
    if (gameData->getSilver() > 0) {
        const Color outline = difficulty == LevelDifficulty::Normal ? Color(179, 68, 225) : Color(180, 9, 26);
        items.push_back(makeLostSilver(
            "ExitGameAlert/silver.png", "ExitGameAlert/x.png", 9, gameData->getSilver(),
            {.size = px(72), .outline = {{outline, px(5)}}, .shadow = {{Color(0, 0, 0, 89), px(0, -6)}}}));
    }
    add(makeSpacedRow(items, px(354), px(1270)), middle);
}

void ExitGameAlert::exitAction() {
    isExit = true;
    dismiss();
}

}  // namespace game
