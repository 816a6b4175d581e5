#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Value.h"
#include "engine/render/ParticleSystem.h"
#include "game/Prelude.h"

namespace game {

/// The armatures of the interface, by the names that they bear.
enum class UIAnimationID {
    None = 0,
    ReddotLightEffect = 1,
    RewardStarsExplode = 2,
    MapItemLight = 3,
    BuildGiftOpen = 4,
    SilverUseEffect = 5,
    PigExplodeEffect = 6,
    RouletteBoxAni = 7,
    RouletteBonusLight = 8,
    RouletteBackLight = 9,
    DailyLightEffect = 10,
    DailyTomorrowAni = 11,
    PurchaseSuccessEffect = 12,
    PropSelectedEffect = 13,
    VideoRewardEffect = 14,
    FreeBoosterLight = 15,
    LivesVideoReminder = 16,
};

/// Each armature has a file to itself, with the same number.
using UIAnimationRes = UIAnimationID;

/// The particle effects of the interface.
enum class UIAnimationParticle {
    None = 0,
    BuildProgressEnergy1 = 1,
    BuildProgressEnergy2 = 2,
    Gedeng = 3,
    RewardStarsTail = 4,
    Lives = 5,
    PropSelected = 6,
    EnergyLight1 = 7,
    EnergyLight2 = 8,
    MonthlyBonus = 9,
};

/// Hands out the interface's armatures and particles, reading each file once. An unlisted id or a bad file gives null,
/// nothing or the empty text. Screens go through `UIEffects`, which also unloads.
class UIAnimationLoader {
public:
    static UIAnimationLoader* sharedInstance();

    void load(UIAnimationRes resource);
    /// Has a worker read the resource, for a later `load` that then costs next to nothing.
    void prepare(UIAnimationRes resource);
    bool isLoaded(UIAnimationRes resource) const { return loaded.contains(resource); }
    /// Also one that is only prepared. Armatures that are on screen play on.
    void unload(UIAnimationRes resource);
    Armature* getArmature(UIAnimationID id);

    ParticleSystem* getPartcile(UIAnimationParticle particle);
    void unloadPartcile(UIAnimationParticle particle);

    /// Does nothing without an armature or a movement.
    static void playArmature(Armature* armature, const std::string& movement, bool removeWhenDone, bool loop);
    static void didPlayArmature(Armature* armature, MovementEvent event, const std::string& movement);

    static UIAnimationRes getAnimationRes(UIAnimationID id);
    static std::string getArmatureName(UIAnimationID id);
    static std::string getArmatureJsonFile(UIAnimationRes resource);
    static std::vector<std::string> getTextureFiles(UIAnimationRes resource);
    static std::string getParticleFile(UIAnimationParticle particle);
    static std::vector<std::string> getParticleTextureFiles(UIAnimationParticle particle);

private:
    std::set<UIAnimationRes> loaded;
    std::set<UIAnimationRes> prepared;
    std::map<UIAnimationParticle, ValueMap> particles;
};

}  // namespace game
