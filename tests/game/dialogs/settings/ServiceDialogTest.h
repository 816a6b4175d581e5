/*
 * Gives the tests of the settings dialogs a running game and short helpers to open, touch and
 * inspect what is on screen. Each test gets its own session, started in the constructor. The usual
 * path is to open a dialog on the root node, press a selector and count nodes or Java calls
 * afterwards; both helpers wait a second so that animations can finish.
 */
#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/ui/AlertBase.h"
#include "tools/gametool/session/Selector.h"
#include "tools/gametool/session/Session.h"
#include "vantrel2d/service/VLLanguageManager.h"

namespace game {

/// The real game with an empty scene, in which dialogs are opened and really touched.
class ServiceDialogTest : public testing::Test {
protected:
    ServiceDialogTest() { session.start(); }

    template <class Dialog, class... Args>
    Dialog* open(Args... args) {
        auto* dialog = make<Dialog>(args...);
        dialog->showInNode(session.getRoot());
        session.wait(1);
        return dialog;
    }
    /// Taps, and lets whatever follows come to rest.
    void press(const std::string& selector) {
        session.tap(selector);
        session.wait(1);
    }
    void clearScene() { session.getRoot()->removeAllChildren(); }
    static void speak(Lang language) { VLLanguageManager::sharedInstance()->setCurrentGameLanguage(language); }

    static UserData& user() { return *DataManager::currentUser(); }
    AlertBase* shownDialog() { return AlertBase::shownIn(session.getRoot()); }
    int count(const std::string& selector) { return std::ssize(gametool::select(session.getRoot(), selector)); }
    // Waits for the node to appear before measuring it, unlike the plain count above.
    float xOf(const std::string& selector) { return session.waitFor(selector)->getWorldBoundingBox().center().x; }
    // Counts since the log began, so a test that repeats a step has to subtract an earlier result.
    int callsOf(const std::string& method) const {
        return std::ranges::count(session.getJavaCalls(), method, &JavaCall::method);
    }

    gametool::Session session;
};

}  // namespace game
