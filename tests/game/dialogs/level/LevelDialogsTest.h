#pragma once

#include "game/board/GameController.h"
#include "game/config/LevelCfg.h"
#include "game/data/player/LevelData.h"
#include "game/platform/AdManager.h"
#include "game/ui/AlertBase.h"
#include "tests/game/level/LevelSceneTest.h"

namespace game {

/// The dialogs round a drawn level, on the real level scene.
class LevelDialogsTest : public LevelSceneTest {
protected:
    using Video = host::Answers::Video;

    /// Late enough for every booster and every video.
    static constexpr int kLateLevel = 127;

    static LevelDrawing levelNumber(int number, int moves = 20) {
        LevelDrawing level = levelWith({kPatientGuest}, moves);
        level.id = number;
        return level;
    }

    void answerVideos(Video answer) {
        session.getAnswers().video = answer;
        AdManager::prepareAdVideo();
        session.wait(1);
    }

    void post(const char* eventName) {
        VLEventCenter::sharedInstance()->postEvent(eventName);
        session.wait(0.3);
    }

    AlertBase* dialog() const { return AlertBase::shownIn(&scene()); }
};

}  // namespace game
