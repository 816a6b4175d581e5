#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/room/BuildRoomLayer.h"
#include "tools/gametool/session/Career.h"
#include "tools/gametool/session/HomeRun.h"

namespace game {

/// A player who is past the first minutes, with silver to spend. A test changes them, and then opens the home screen.
class HomeScreenTest : public ::testing::Test {
protected:
    explicit HomeScreenTest(const gametool::SessionOptions& options = {}) : session(options) {}

    void SetUp() override {
        session.start();
        gametool::settlePlayer(5);
        user().addSilver(10000 - user().getSilver());
    }

    /// Without a restart, so that changes to the configuration hold.
    void open() {
        if (BuildMainLayer* old = gametool::findHome()) old->setUnloadAllRes(false);
        session.show([] { return BuildMainLayer::scene(0, &room()); });
        home = gametool::waitForHome(session);
    }

    static UserData& user() { return *DataManager::currentUser(); }
    static CareerData& career() { return *user().getCareerData(); }
    static RoomData& room() { return *career().getCurrentRoom(); }
    static BuildSlotData& slot(int id) { return *room().getAllSlots().at(id); }
    static SlotCfg& slotCfg(int id) { return *room().getRoomCfg()->getAllSlots().at(id); }
    BuildRoomLayer& view() const { return *home->getRoomLayer(); }

    bool shows(const std::string& selector) { return session.find(selector) != nullptr; }
    bool becomesIdle() {
        return session.waitUntil([this] { return home->isIdle(); });
    }
    /// Pays for a slot, and waits for the strip of its items.
    void buy(int slotID) {
        gametool::tapSlot(session, slotID);
        session.tap("SlotDetail");
        session.wait(2.5);
    }

    gametool::Session session;
    BuildMainLayer* home = nullptr;
};

}  // namespace game
