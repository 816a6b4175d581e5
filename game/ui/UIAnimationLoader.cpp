/*
 * Turns the ids of armatures and particles into file paths through two constant tables, and loads,
 * hands out and unloads what lies there. Armature files are read into the shared animation cache,
 * and the loader only records which ids it has loaded or had prepared. Particle definitions it
 * keeps itself, already parsed. Asking for an armature loads it on demand, so an earlier prepare
 * or load is optional.
 */
#include "game/ui/UIAnimationLoader.h"

#include <array>

#include "engine/anim/AnimationCache.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

struct ArmatureFile {
    const char* folder;
    const char* name;
    const char* pictureType = "pvr.z";

    // The name serves as folder and as file: id 4 gives "Build/BuildGiftOpen/BuildGiftOpen", to
    // which the callers add ".armature.json" or "0.webp".
    std::string stem() const { return format("%s/%s/%s", folder, name, name); }
};

// Both tables are by id, from 1.

constexpr std::array kArmatures{
    ArmatureFile{"MainMenuLayer", "ReddotLightEffect"},
    ArmatureFile{"MainMenuLayer", "RewardStarsExplode"},
    ArmatureFile{"MainMenuLayer", "MapItemLight"},
    ArmatureFile{"Build", "BuildGiftOpen", "webp"},
    ArmatureFile{"Build", "SilverUseEffect"},
    ArmatureFile{"AlertLayer/Pig", "PigExplodeEffect", "webp"},
    ArmatureFile{"AlertLayer/Roulette", "RouletteBoxAni", "webp"},
    ArmatureFile{"AlertLayer/Roulette", "RouletteBonusLight"},
    ArmatureFile{"AlertLayer/Roulette", "RouletteBackLight", "webp"},
    ArmatureFile{"AlertLayer/DailyBonus", "DailyLightEffect"},
    ArmatureFile{"AlertLayer/DailyBonus", "DailyTomorrowAni"},
    ArmatureFile{"AlertLayer/Store", "PurchaseSuccessEffect"},
    ArmatureFile{"AlertLayer/LevelBegin", "PropSelectedEffect"},
    ArmatureFile{"AlertLayer/Store", "VideoRewardEffect"},
    ArmatureFile{"AlertLayer/Game", "FreeBoosterLight", "webp"},
    ArmatureFile{"MainMenuLayer", "LivesVideoReminder"},
};

// The rows must keep the order of UIAnimationParticle, since a row put in the middle would shift
// the ids after it. These are whole paths, because several effects share a folder.
constexpr std::array<std::string_view, 9> kParticleStems{
    "Build/BuildProgressEnergy/BuildProgressEnergy_Lizi1",
    "Build/BuildProgressEnergy/BuildProgressEnergy_Lizi2",
    "Build/GedengParticle_Lizi",
    "MainMenuLayer/RewardStarsTail/RewardStarsTail",
    "AlertLayer/Store/LivesAni_Lizi1",
    "AlertLayer/LevelBegin/PropSelectedEffect_Lizi2",
    "Particle/EnergyLight_Lizi1",
    "Particle/EnergyLight_Lizi2",
    "Particle/Effect_MonthlyBonus_Lizi1",
};

/// Null for an unlisted id.
const auto* rowOf(const auto& table, auto id) {
    // Id 0 wraps round to the largest std::size_t, so the one bounds test rejects it together with
    // ids past the end. Armature 16 gets index 15, the last row.
    const auto index = static_cast<std::size_t>(id) - 1;
    return index < table.size() ? &table[index] : nullptr;
}

void removeTextures(const std::vector<std::string>& files) {
    for (const std::string& file : files) textures().remove(file);
}

}  // namespace

UIAnimationLoader* UIAnimationLoader::sharedInstance() { return &singleton<UIAnimationLoader>(); }

// Armatures

UIAnimationRes UIAnimationLoader::getAnimationRes(UIAnimationID id) {
    return rowOf(kArmatures, id) ? id : UIAnimationRes::None;
}

std::string UIAnimationLoader::getArmatureName(UIAnimationID id) {
    const ArmatureFile* file = rowOf(kArmatures, id);
    return file ? file->name : "";
}

std::string UIAnimationLoader::getArmatureJsonFile(UIAnimationRes resource) {
    const ArmatureFile* file = rowOf(kArmatures, resource);
    return file ? file->stem() + ".armature.json" : "";
}

std::vector<std::string> UIAnimationLoader::getTextureFiles(UIAnimationRes resource) {
    if (const ArmatureFile* file = rowOf(kArmatures, resource)) return {file->stem() + "0." + file->pictureType};
    return {};
}

void UIAnimationLoader::load(UIAnimationRes resource) {
    if (isLoaded(resource) || !rowOf(kArmatures, resource)) return;
    // Only a successful read is recorded, so a failed one is tried again at the next call.
    if (animationCache().addArmatureFile(getArmatureJsonFile(resource))) loaded.insert(resource);
}

void UIAnimationLoader::prepare(UIAnimationRes resource) {
    if (isLoaded(resource) || !rowOf(kArmatures, resource)) return;
    // Kept apart from the loaded ids, so that isLoaded stays false and a later load still adds the
    // file to the cache.
    prepared.insert(resource);
    animationCache().prepareArmatureFile(getArmatureJsonFile(resource));
}

void UIAnimationLoader::unload(UIAnimationRes resource) {
    // An id that was prepared and then loaded is in both sets, so it is erased from both before
    // the decision. An id in neither returns early and leaves the caches alone.
    const bool wasPrepared = prepared.erase(resource) > 0;
    if (loaded.erase(resource) == 0 && !wasPrepared) return;
    animationCache().removeArmatureFile(getArmatureJsonFile(resource));
    removeTextures(getTextureFiles(resource));
}

Armature* UIAnimationLoader::getArmature(UIAnimationID id) {
    load(id);
    // load does not report failure, so the record is asked before an armature is made.
    return isLoaded(id) ? make<Armature>(getArmatureName(id)) : nullptr;
}

void UIAnimationLoader::playArmature(Armature* armature, const std::string& movement, bool removeWhenDone, bool loop) {
    if (!armature || movement.empty()) return;
    // Without removal no callback is set here, and one set earlier is left as it is.
    if (removeWhenDone) armature->setMovementCallback(didPlayArmature);
    armature->play(movement, loop, Armature::kDefaultBlend);
}

void UIAnimationLoader::didPlayArmature(Armature* armature, MovementEvent event, const std::string&) {
    if (event == MovementEvent::Complete) armature->removeFromParent();
}

// Particles

std::string UIAnimationLoader::getParticleFile(UIAnimationParticle particle) {
    const std::string_view* stem = rowOf(kParticleStems, particle);
    return stem ? std::string(*stem) + ".plist" : "";
}

std::vector<std::string> UIAnimationLoader::getParticleTextureFiles(UIAnimationParticle particle) {
    if (const std::string_view* stem = rowOf(kParticleStems, particle)) return {std::string(*stem) + ".png"};
    return {};
}

ParticleSystem* UIAnimationLoader::getPartcile(UIAnimationParticle particle) {
    const std::string file = getParticleFile(particle);
    if (file.empty()) return nullptr;
    if (!particles.contains(particle)) {
        ValueMap definition = plist::readMap(file);
        // An empty definition counts as a failed read and is not stored, so the next request reads
        // the file again.
        if (definition.empty()) {
            reportMissingAsset("particles", file);
            return nullptr;
        }
        particles.emplace(particle, std::move(definition));
    }
    // Each call builds a new system from the stored definition.
    return make<ParticleSystem>(particles.at(particle));
}

void UIAnimationLoader::unloadPartcile(UIAnimationParticle particle) {
    // The next request has to read the file again. The textures are removed even if no definition
    // was stored; an unlisted id has none to remove.
    particles.erase(particle);
    removeTextures(getParticleTextureFiles(particle));
}

}  // namespace game
