/*
 * Starts a session for each widget test and gives short ways to its scene, player and language,
 * which the helpers reach through the game's global objects and not through the session.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/ui/AutoLocalizeLabel.h"
#include "game/ui/Events.h"
#include "game/ui/Layout.h"
#include "tools/gametool/session/Session.h"

namespace game {

/// A new player's game with the real assets, showing an empty scene.
class WidgetTest : public testing::Test {
protected:
    WidgetTest() { session.start(); }

    static Scene* scene() { return director().getRunningScene(); }
    template <class T>
    static T* stage(T* node) {
        return scene()->addChildAt(node, winCenter());
    }
    static UserData* user() { return DataManager::currentUser(); }
    static void speak(Lang language) {
        // The language is set before the event is posted, so that listeners already find the new
        // one when they refresh.
        VLLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
        VLEventCenter::sharedInstance()->postEvent(kNotificationChangeLanguage);
    }

    gametool::Session session;
};

}  // namespace game
