/*
 * Loads the level scene's sheets, word pictures, music and animations, and drops them when the
 * scene is done with them. The sheets go through one loader held by the manager, while loose
 * textures and armatures live in shared caches. One call loads what does not depend on the level,
 * another adds what the level's configuration asks for, and a third gets the ending ready.
 * Unloading replaces the loader, so the basic set has to be loaded again before it is next needed.
 */
#include "game/level/GameResManager.h"

#include "engine/core/Singleton.h"
#include "engine/render/TextureCache.h"
#include "game/app/SoundManager.h"
#include "game/config/LevelCfg.h"
#include "game/data/player/AppSettings.h"
#include "game/data/player/DataManager.h"
#include "game/elements/GameAnimationCache.h"
#include "game/level/LevelLayout.h"
#include "game/ui/Sheets.h"
#include "game/ui/UIAnimationLoader.h"
#include "vantrel2d/ui/VLSpriteFrameLoader.h"

namespace game {
namespace {

constexpr Sheet kBasicSheets[] = {
    {"GameLayer/GameLayer", VLTextureFormat::PvrZ},
    kTargetSheet,
    {"GameLayer/GameElement", VLTextureFormat::PvrZ},
    {"GameLayer/GameLayerUI"},
    {"GameLayer/TileBgLayer", VLTextureFormat::PvrZ},
    kTopInfoSheet,
    {"AlertLayer/Game/PauseAlert"},
    {"Guide/GuideLayer"},
    kPropMenuItemSheet,
    {"AlertLayer/Pig/PigAlert"},
};
constexpr Sheet kPicnicSheet{"GameLayer/Picnic"};
constexpr Sheet kConveyorSheet{"GameLayer/Conveyor", VLTextureFormat::PvrZ};

/// The words that pop up in the middle of play, which is no time to read a file.
constexpr const char* kWords[] = {"cool",      "supercool", "vantrel", "good",         "nomatches",
                                  "reshuffle", "genius",    "orders",  "levelcomplete"};

/// The pictures that the scene and the board load as they need them.
constexpr const char* kLoosePictures[] = {
    "corner_in_1.pvr.z",
    "corner_in_2.pvr.z",
    "corner_out.pvr.z",
    "line_short.pvr.z",
    "line_long.pvr.z",
    "line_mid.pvr.z",
    "PortalOut.pvr.z",
    "PortalIn.pvr.z",
    "PortalIn_Bottom.pvr.z",
    "PortalOut_Top.pvr.z",
    "scorebar.pvr.z",
    "wool_line_1.pvr.z",
    "wool_line_corner_1.pvr.z",
    "wool_line_corner.pvr.z",
    "wool_line_end_left_1.pvr.z",
    "wool_line_end_left.pvr.z",
    "wool_line_end_right_1.pvr.z",
    "wool_line_end_right.pvr.z",
    "wool_line_start_1.pvr.z",
    "wool_line_start.pvr.z",
    "wool_line.pvr.z",
    "BG/GameBg1.webp",
    "BG/GameBg2.webp",
};

// Loading and unloading both build the path here, because a texture is removed by the path it was
// loaded under.
std::string wordFile(const std::string& word) { return localizedPicture("GameLayer/" + word + ".webp"); }

}  // namespace

GameResManager::GameResManager() : loader(makeOwned<VLSpriteFrameLoader>()) {}

GameResManager::~GameResManager() = default;

GameResManager* GameResManager::sharedInstance() { return &singleton<GameResManager>(); }

void GameResManager::loadBasicResource() {
    for (const Sheet& sheet : kBasicSheets) sheet.loadInto(*loader);
    UIAnimationLoader::sharedInstance()->load(UIAnimationRes::ReddotLightEffect);
    if (DataManager::sharedAppSettings()->getIsBackgroundSoundOn()) SoundManager::preloadGameBGM();
    for (const char* word : kWords) textures().load(wordFile(word));
}

// Without a configuration nothing is loaded, not even the animation resources.
void GameResManager::loadSpecificResource(const LevelCfg* cfg) {
    if (!cfg) return;
    if (cfg->getContainsPicnic()) kPicnicSheet.loadInto(*loader);
    if (cfg->getContainsConveyor()) kConveyorSheet.loadInto(*loader);
    GameAnimationCache::sharedInstance()->loadResources(cfg);
}

void GameResManager::prepareEnding(bool fillsPiggyBank) {
    // The piggy bank's armature has one of the largest pictures of all, too large to read as the level opens, and its
    // turn comes seconds after the level is won.
    if (fillsPiggyBank) UIAnimationLoader::sharedInstance()->prepare(UIAnimationRes::PigExplodeEffect);
}

void GameResManager::unloadAllResource(const LevelCfg* /*cfg*/) {
    // The sheets are not unloaded one by one: a fresh loader takes the old one's place, which
    // gives up the manager's reference to it.
    loader = makeOwned<VLSpriteFrameLoader>();
    // These are loaded elsewhere by path, as GamePageLayer does with BG/GameBg2.webp for its mask,
    // so each has to be named. Another picture loaded that way needs an entry in the list to be
    // dropped here.
    for (const char* picture : kLoosePictures) textures().remove(std::string("GameLayer/") + picture);
    for (const char* word : kWords) textures().remove(wordFile(word));
    GameAnimationCache::sharedInstance()->unloadResources();
    // Runs whether or not prepareEnding got the effect ready for this level.
    UIAnimationLoader::sharedInstance()->unload(UIAnimationRes::PigExplodeEffect);
}

}  // namespace game
