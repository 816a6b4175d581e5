#pragma once

#include <map>
#include <vector>

#include "game/config/BoostID.h"
#include "game/config/EffectType.h"
#include "game/data/level/GamePageData.h"
#include "game/data/level/GameStatus.h"
#include "game/data/level/RoleData.h"
#include "game/data/level/elements/ClearableElementData.h"

namespace game {

class LevelCfg;
class LevelData;
class TAEventLevel;

/// One run of one level: its pages, guests, moves and score, and the recording of its end.
class GameData : public Ref {
public:
    /// The analytics event may be null.
    explicit GameData(LevelData* record, TAEventLevel* attempt = nullptr);
    void initWithLevelData(LevelData* record, TAEventLevel* attempt);

    LevelData* getLevelData() const { return levelData.get(); }
    /// The configuration of the level; null when its record has none.
    const LevelCfg* getLevelCfg() const;
    TAEventLevel* getEvent() const { return event.get(); }
    int getLevelID() const { return levelID; }
    void setLevelID(int value) { levelID = value; }
    GameStatus getGameStatus() const { return gameStatus; }
    void setGameStatus(GameStatus value) { gameStatus = value; }
    int getMoves() const { return moves; }
    void setMoves(int value) { moves = value; }
    /// Whether the player may move: play runs, moves are left, and no win, fail or pan is pending.
    bool isBoardOpen() const { return isPlayingOn() && moves > 0; }
    /// The same, whether or not moves are left.
    bool isPlayingOn() const { return gameStatus == GameStatus::Playing && !willWin && !willFail && !willMoveTile; }
    /// Whether the player has made a move yet.
    bool getIsMoved() const { return isMoved; }
    void setIsMoved(bool value) { isMoved = value; }

    // Pages

    GamePageData* getGamePageData(int page) const;
    GamePageData* getCurrentGamePageData() const { return getGamePageData(currentPage); }
    const std::map<int, RefPtr<GamePageData>>& getAllGamePages() const { return allGamePages; }
    int getCurrentPage() const { return currentPage; }
    void setCurrentPage(int value) { currentPage = value; }
    /// The top speed of the pan to another page or checkpoint.
    float getCurrentGamePageMaxSpeed() const { return currentGamePageMaxSpeed; }
    void setCurrentGamePageMaxSpeed(float value) { currentGamePageMaxSpeed = value; }
    float getCurrentGamePageAcc() const { return currentGamePageAcc; }
    void setCurrentGamePageAcc(float value) { currentGamePageAcc = value; }
    /// Whether the current checkpoint's leave condition is met, taking `collected` (or null) as already gone.
    /// Wool and drink conditions are the board's to judge, and false here.
    bool isTimeToGoToNext(const ElementData* collected);

    // Guests and their targets

    const std::vector<RefPtr<RoleData>>& getAllRoles() const { return allRoles; }
    /// The guests on stage, by their position among all guests.
    std::map<int, RefPtr<RoleData>>& getCurrentRoleDatas() { return currentRoleDatas; }
    const std::map<int, RefPtr<RoleData>>& getCurrentRoleDatas() const { return currentRoleDatas; }
    /// The open target of that kind of a guest on stage, or null.
    TargetItemData* getCurrentTargetItem(TargetCollectType type) const;
    /// What is still to be collected for all guests, on stage or not.
    std::map<TargetCollectType, int> getAllUnfinishedTargetItemMap() const;
    bool allRolesFinished() const;

    // Score and rewards

    int getScore() const { return score; }
    void setScore(int value) { score = value; }
    int getCombo() const { return combo; }
    void setCombo(int value) { combo = value; }
    int getStars() const;
    /// The score as a percentage of the three-star score, at most 100.
    float getScorePercent() const;
    /// Adds one guest's share of the level's silver; the last guest also gets what does not divide.
    void addSilverWhenRoleFinished();
    /// Records the win in the player's state, pays its rewards and saves.
    void levelWin();
    void levelFail() { gameStatus = GameStatus::Failed; }
    int getSilver() const { return silver; }
    void setSilver(int value) { silver = value; }
    /// The coins paid for the first win of a hard level.
    int getCoin() const { return coin; }
    void setCoin(int value) { coin = value; }
    /// The coins that the win put into the piggy bank.
    int getPigCoin() const { return pigCoin; }
    /// Whether a win could drop coins into the piggy bank, as things stand.
    bool mayFillPiggyBank() const;
    void setPigCoin(int value) { pigCoin = value; }
    bool getIsHighScore() const { return isHighScore; }
    void setIsHighScore(bool value) { isHighScore = value; }
    /// The level's stars before this run.
    int getOriginLevelStar() const { return originLevelStar; }
    void setOriginLevelStar(int value) { originLevelStar = value; }
    /// Whether lives were unlimited at the start, so that a win gives none back.
    bool getIsUnlimitedLife() const { return isUnlimitedLife; }
    void setIsUnlimitedLife(bool value) { isUnlimitedLife = value; }
    bool getIsLastBonusSkipped() const { return isLastBonusSkipped; }
    void setIsLastBonusSkipped(bool value) { isLastBonusSkipped = value; }

    // Boosters and playing on

    void selectBooster(BoostID booster, bool selected) { selecterBoosters[booster] = selected; }
    void unselectBooster(BoostID booster) { selectBooster(booster, false); }
    std::map<BoostID, bool>& getSelecterBoosters() { return selecterBoosters; }
    const std::map<BoostID, bool>& getSelecterBoosters() const { return selecterBoosters; }
    /// The special won by a video before the level.
    EffectType getEffectFromPreVideo() const { return effectFromPreVideo; }
    void setEffectFromPreVideo(EffectType value) { effectFromPreVideo = value; }
    /// Whether the double-missile booster is active.
    bool getDoubleButterfly() const { return doubleButterfly; }
    void setDoubleButterfly(bool value) { doubleButterfly = value; }
    bool getShowDoubleMissile() const { return showDoubleMissile; }
    void setShowDoubleMissile(bool value) { showDoubleMissile = value; }
    /// Whether the pieces of the first and of the second booster have been placed.
    bool getStartSpecialCake2Returned() const { return startSpecialCake2Returned; }
    void setStartSpecialCake2Returned(bool value) { startSpecialCake2Returned = value; }
    bool getStartSameCakeReturned() const { return startSameCakeReturned; }
    void setStartSameCakeReturned(bool value) { startSameCakeReturned = value; }
    /// Whether the run uses the newer play-on offer.
    bool getPlayOnNew() const { return playOnNew; }
    void setPlayOnNew(bool value) { playOnNew = value; }
    int getPlayOnCount() const { return playOnCount; }
    void setPlayOnCount(int value) { playOnCount = value; }
    bool getVideoPlayedOn() const { return videoPlayedOn; }
    void setVideoPlayedOn(bool value) { videoPlayedOn = value; }

    // Requests that are raised during a move and taken at its end

    bool getWillWin() const { return willWin; }
    void setWillWin(bool value) { willWin = value; }
    bool getWillFail() const { return willFail; }
    void setWillFail(bool value) { willFail = value; }
    /// Whether the board moves on to the next checkpoint or page.
    bool getWillMoveTile() const { return willMoveTile; }
    void setWillMoveTile(bool value) { willMoveTile = value; }
    bool getWillConvey() const { return willConvey; }
    void setWillConvey(bool value) { willConvey = value; }
    bool getCompassWillRotate() const { return compassWillRotate; }
    void setCompassWillRotate(bool value) { compassWillRotate = value; }
    bool getButterWillSpread() const { return butterWillSpread; }
    void setButterWillSpread(bool value) { butterWillSpread = value; }
    /// The moves since an ice stick was last collected.
    int getShakeIceStickCount() const { return shakeIceStickCount; }
    void setShakeIceStickCount(int value) { shakeIceStickCount = value; }

    // The shop girl's praise

    /// Counts a clear, but each match group (-1 for none) and each clearer (or null) only once a move.
    void addGirlBusyCount(int groupID, ClearableElementData* clearer);
    void resetGirlBusyCount();
    bool checkCanPlayGirlBusy() const;
    /// Forgets which groups and clearers were counted; the count stays.
    void resetGirlBusyAddedRecord();

private:
    void buildGuests(const LevelCfg& cfg);
    void buildPages(const LevelCfg& cfg);
    bool takeGuestLeft(int position);
    void payFirstWin();
    void fillPiggyBank(int newStars);
    void unlockBoosters();

    RefPtr<LevelData> levelData;
    RefPtr<TAEventLevel> event;
    int levelID = 0;
    GameStatus gameStatus = GameStatus::None;
    int moves = 0;
    bool isMoved = false;
    std::map<int, RefPtr<GamePageData>> allGamePages;
    int currentPage = 1;
    float currentGamePageMaxSpeed = 0.0f;
    float currentGamePageAcc = 0.0f;
    std::vector<RefPtr<RoleData>> allRoles;
    std::map<int, RefPtr<RoleData>> currentRoleDatas;
    int score = 0;
    int combo = 0;
    int silver = 0;
    int coin = 0;
    int pigCoin = 0;
    bool isHighScore = false;
    int originLevelStar = 0;
    bool isUnlimitedLife = false;
    bool isLastBonusSkipped = false;
    std::map<BoostID, bool> selecterBoosters;
    EffectType effectFromPreVideo = EffectType::None;
    bool doubleButterfly = false;
    bool showDoubleMissile = false;
    bool startSpecialCake2Returned = false;
    bool startSameCakeReturned = false;
    bool playOnNew = false;
    int playOnCount = 0;
    bool videoPlayedOn = false;
    bool willWin = false;
    bool willFail = false;
    bool willMoveTile = false;
    bool willConvey = false;
    bool compassWillRotate = false;
    bool butterWillSpread = false;
    int shakeIceStickCount = 0;
    std::vector<int> girlBusyGroupIDs;
    std::vector<RefPtr<ClearableElementData>> girlBusyElements;
    int girlBusyCount = 0;
    double girlBusyStartTime = 0.0;
};

}  // namespace game
