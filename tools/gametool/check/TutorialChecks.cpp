/*
 * Checks the tutorials as the running game would use them. checkTutorials first starts the game
 * anew from the asset sources, so that DataConfig and the current user exist when TutorialCheck
 * asks them. That class judges the steps of each tutorial, lets the bot rehearse those of the
 * levels, and compares the guide table with what the generator would write. checkAgainstDrawing
 * then does the same comparison for the level files of the drawn tutorials.
 */
#include "tools/gametool/check/TutorialChecks.h"

#include <algorithm>
#include <set>

#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "game/config/CellShapes.h"
#include "game/config/ConfigConstants.h"
#include "game/config/ConfigFiles.h"
#include "game/config/DataConfig.h"
#include "game/config/GuideCfg.h"
#include "game/config/LevelCfg.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/levels/Calibrator.h"
#include "tools/gametool/levels/LevelFile.h"
#include "tools/gametool/tutorials/GuideFile.h"
#include "tools/gametool/tutorials/Tutorial.h"
#include "tools/gametool/tutorials/TutorialSources.h"

namespace gametool {

namespace {

constexpr char kOutOfDate[] = "differs from tools/gametool/tutorials; `gametool generate` writes it";
constexpr std::uint32_t kRehearsals = 8;
constexpr std::array kBoosterGuides{GuideID::RandomSpecials, GuideID::SuperCake, GuideID::DoubleMissile};
constexpr std::array kHomeGuides{GuideID::HomeBuild, GuideID::HomeStart};

/// Whether the group closes round a cell that is not its own. The overlay outlines only the outer edge.
bool hasHole(const TilePosList& group) {
    // Floods the surroundings of the group from outside and sees whether a cell stays dry. The
    // group must not be empty, as its first cell starts the box.
    std::set<Cell> cells;
    Cell first = group.front()->getCell();
    Cell last = first;
    for (const TilePos* pos : group) {
        const Cell cell = *cells.insert(pos->getCell()).first;
        // The box ends up one cell wider than the group on each side. This margin joins all the
        // outer cells, so that one starting corner is enough.
        first = {std::min(first.row, cell.row - 1), std::min(first.col, cell.col - 1)};
        last = {std::max(last.row, cell.row + 1), std::max(last.col, cell.col + 1)};
    }
    for (std::vector<Cell> outside{first}; !outside.empty();) {
        const Cell cell = outside.back();
        outside.pop_back();
        if (cell.row < first.row || cell.row > last.row || cell.col < first.col || cell.col > last.col) continue;
        // The set serves as wall and as memory: the flood stops at cells of the group and at those
        // it has been to.
        if (!cells.insert(cell).second) continue;
        // Steps go to the four sides only, so a gap that is open just at a corner counts as
        // closed.
        for (const Direction side : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            outside.push_back(stepFrom(cell, side));
        }
    }
    // A ring of eight cells lies in a box of 5 by 5. The flood adds the 16 cells of the margin,
    // which makes 24 of 25, so the middle is a hole; a full square of nine makes 25.
    return std::ssize(cells) < (last.row - first.row + 1) * (last.col - first.col + 1);
}

/// Only the moves and the stars are the file's own.
void checkAgainstDrawing(const Tutorial& tutorial, const Findings& findings) {
    const LevelCfg* level = DataConfig::shareInstance()->getLevelCfg(tutorial.level);
    if (!level) return;
    const PoolScope pool;
    VLDictionary* drawn = levelRecord(tutorial.drawing());
    const std::array stars{level->getOneStarScore(), level->getTwoStarScore(), level->getThreeStarScore()};
    // The moves and stars of the loaded level go into the drawn record, so a difference in them is
    // not reported.
    applyCalibration({.moves = level->getMoves(), .stars = stars}, tutorial.level, drawn);
    const std::string source = configfiles::levelSource(tutorial.level);
    // A missing file gives no value, which equals no text, and so is reported as well.
    findings.in(source).require(files::read(source) == levelFileText(drawn), kOutOfDate);
}

// Construct it only after the game has started from the sources, since its texts are read at once.
class TutorialCheck {
public:
    explicit TutorialCheck(const Findings& findings) : file(findings.in(configfiles::kGuides)) {}

    void run(Session& session) const {
        for (int number = 1; number <= kGameTotalLevelNum; ++number) {
            // The current user decides which tutorial a level starts, if any, so a level tutorial
            // that no level leads to is not visited.
            const GuideID id = DataManager::currentUser()->shouldGuideLevel(number);
            if (id != GuideID::None) checkLevelGuide(session, id, number);
        }
        for (const GuideID id : kBoosterGuides) {
            // RandomSpecials may have nothing but Tap steps; the other two may also have
            // ChooseBooster steps.
            const auto type = id == GuideID::RandomSpecials ? GuideStepType::Tap : GuideStepType::ChooseBooster;
            checkSteps(id, [type](const GuideStepCfg& step, const Findings& place) {
                const GuideStepType own = step.getGuideStepType();
                place.require(own == GuideStepType::Tap || own == type, "the dialog cannot end a step of this type");
            });
        }
        // These get the common rules alone.
        for (const GuideID id : kHomeGuides) checkSteps(id, [](const GuideStepCfg&, const Findings&) {});

        const Value table = plist::read(configfiles::kGuides);
        // The generator is given the table as it stands and must return it unchanged, which shows
        // that generating again would alter nothing.
        file.require(table == guideTable(table), kOutOfDate);
    }

private:
    Findings placeOf(GuideID id) const { return file.in(format("tutorial %d", static_cast<int>(id))); }

    /// What holds for every step, and then the host's own rules.
    void checkSteps(GuideID id, const std::function<void(const GuideStepCfg&, const Findings&)>& checkForHost) const {
        const GuideCfg* guide = DataConfig::shareInstance()->getGuideCfg(id);
        // Ends here, because the loop below would follow the null pointer of a missing guide.
        if (!placeOf(id).require(guide && !guide->getAllSteps().empty(), "is missing or has no steps")) return;
        int number = 0;
        for (const GuideStepCfg* step : guide->getAllSteps()) {
            const Findings place = placeOf(id).in(format("step %d", ++number));
            place.require(!textOf(*step).empty(), "there is no text \"" + step->getTextKey() + "\"");
            place.require(std::ranges::count(textOf(*step), '#') % 2 == 0, "its text has an unpaired \"#\"");
            place.require(step->getHeadPos() >= 0 && step->getHeadPos() <= 2, "the head position must be 0 to 2");
            if (step->getGuideStepType() == GuideStepType::ChooseBooster) {
                place.require(step->getGuideBoostID() != BoostID::None, "names no booster");
            }
            // The caller's rules come on top of the common ones and report to the same step.
            checkForHost(*step, place);
        }
    }

    void checkLevelGuide(Session& session, GuideID id, int number) const {
        LevelCfg* level = DataConfig::shareInstance()->getLevelCfg(number);
        // The step rules take the level by reference, so nothing more can be checked without it.
        if (!placeOf(id).require(level, format("its level, %d, is missing", number))) return;
        checkSteps(id, [&](const GuideStepCfg& step, const Findings& place) { checkLevelStep(step, *level, place); });

        for (std::uint32_t seed = 1; seed <= kRehearsals; ++seed) {
            const PlayResult result = playLevel(session, level, {.seed = seed, .stopAfterMoves = 0});
            // Each rehearsal is stopped at 0 moves, so Unfinished is the good outcome and any
            // other one means that something went wrong. The first such seed ends the rehearsals
            // and is named in the finding, so that the play can be repeated.
            if (result.outcome == Outcome::Unfinished) continue;
            return placeOf(id).add(format("on level %d with seed %u: %s", number, seed, describe(result).c_str()));
        }
    }

    void checkLevelStep(const GuideStepCfg& step, const LevelCfg& level, const Findings& place) const {
        const GuideStepType type = step.getGuideStepType();
        place.require(type >= GuideStepType::Tap && type <= GuideStepType::UseBooster, "the type must be 0 to 3");
        for (const TilePosList& group : step.getAllLightPosArray()) {
            // The test for an empty group must stay first, because hasHole reads the front cell.
            place.require(!group.empty() && !hasHole(group), "a lit group is empty or has a hole");
        }
        const TilePosList& swapped = step.getSwapCandyPos();
        const auto isLit = [&](const TilePos* pos) { return step.isLightPos(pos->getCell().row, pos->getCell().col); };
        if (type == GuideStepType::Swap) {
            // Both ends must be lit if two cells are given; one lit cell alone will do as well.
            place.require((swapped.size() == 1 || swapped.size() == 2) && std::ranges::all_of(swapped, isLit),
                          "a swap needs one or two cells, which are lit");
        } else if (type == GuideStepType::UseBooster) {
            place.require(!step.getAllLightPosArray().empty(), "lights no cell to strike");
        }
        if (textOf(step).find("16") != std::string::npos) {
            place.require(
                level.getAllTargetItemMap().contains(TargetCollectType::Jelly) && !step.getAllLightRoles().empty(),
                "\"16\" becomes the number of jellies left, so it belongs to a lit guest who wants them");
        }
    }

    // Looks in the English table only, so the rules on texts here say nothing about the
    // translations.
    std::string textOf(const GuideStepCfg& step) const { return texts[step.getTextKey()].asString(); }

    const Findings file;
    const Value texts = plist::read("Text/GuideText/GuideText-En.plist");
};

const RegisteredCheck kCheck("tutorials", checkTutorials);

}  // namespace

void checkTutorials(const Findings& findings) {
    // Rehearsals need the whole game, in place of the bare configuration that a check is given.
    const std::string sources = files::searchPaths().front();
    // The path was copied out above because startFromSources needs it after this call. Nothing
    // else obtained from a singleton earlier may be used from here on.
    destroySingletons();
    Session session;
    startFromSources(session, sources);
    TutorialCheck(findings).run(session);
    // Reads the levels from DataConfig too, and therefore also has to follow startFromSources.
    for (const Tutorial& tutorial : allTutorials()) checkAgainstDrawing(tutorial, findings);
}

}  // namespace gametool
