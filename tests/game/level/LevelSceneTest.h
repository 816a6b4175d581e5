#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/data/player/DataManager.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/level/GameLayer.h"
#include "game/level/GamePageLayer.h"
#include "tests/support/game/BoardTest.h"
#include "tools/gametool/session/LevelRun.h"
#include "tools/gametool/session/Selector.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {

/// The real level scene, with what the tests of its flow ask about it.
class LevelSceneTest : public BoardTest {
protected:
    LevelSceneTest() { session.start(); }

    /// Two matches of three are one swap away each, in rows 0 and 2; the board is refilled.
    static constexpr char kTwoMoves[] = "RR_R_/_____/BB_B_/_____/_____";
    static LevelDrawing levelWith(std::vector<Guest> guests = {kPatientGuest}, int moves = 20) {
        return {.pages = {{.board = kTwoMoves}}, .guests = std::move(guests), .moves = moves};
    }
    void matchReds() { swap({0, 3}, {0, 2}); }
    void matchBlues() { swap({2, 3}, {2, 2}); }

    /// Shows the scene, whose banner is still to come.
    void enter(const LevelDrawing& level, const gametool::RunSetUp& setUp = {}) {
        gametool::openLevel(session, drawLevel(level), setUp);
    }

    static UserData& user() { return *DataManager::currentUser(); }
    static int stockOf(BoostID booster) { return user().getPropData(booster)->getNumber(); }
    GameStatus status() const { return run().getGameStatus(); }
    int count(const std::string& selector) {
        return static_cast<int>(gametool::select(session.getRoot(), selector).size());
    }
    /// A plain name is also found once the win dialog has hidden it.
    std::string digitsOf(const std::string& name) {
        Node* shown = session.find(name);
        const auto* label = dynamic_cast<VLLabelSpriteFrame*>(shown ? shown : findByName(scene(), name));
        return label ? label->getString() : "";
    }
    int callsOf(const std::string& method) const {
        return static_cast<int>(std::ranges::count(session.getJavaCalls(), method, &JavaCall::method));
    }

private:
    static Node* findByName(Node& node, const std::string& name) {
        if (node.getName() == name) return &node;
        for (Node* child : node.getChildren()) {
            if (Node* found = findByName(*child, name)) return found;
        }
        return nullptr;
    }
};

}  // namespace game
