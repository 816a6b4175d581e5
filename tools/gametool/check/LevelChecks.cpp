/*
 * Checks every level's file, from its limits down to the colours and checkpoints of its pages.
 * checkLevels walks the level numbers and hands each parsed record to checkLevel, which builds a
 * LevelCfg and passes it to one function for each group of rules; checkPages does the same with
 * the pages. Findings are narrowed on the way down, so that a problem names its file, page and
 * checkpoint. A problem cuts the checking short only where the code after it would have nothing
 * sound to read.
 */
#include "tools/gametool/check/LevelChecks.h"

#include <algorithm>
#include <set>

#include "engine/io/Files.h"
#include "game/config/CellShapes.h"
#include "game/config/CfgValue.h"
#include "game/config/ConfigConstants.h"
#include "game/config/ConfigFiles.h"
#include "game/config/LevelCfg.h"
#include "game/config/LevelRule.h"
#include "tools/gametool/levels/LevelFile.h"
#include "tools/gametool/levels/PageView.h"
#include "tools/gametool/levels/Syllabus.h"
#include "vantrel2d/value/VLJson.h"

namespace gametool {

using namespace game;

namespace {

void checkLimits(const LevelCfg& level, const Findings& findings) {
    findings.require(level.getMoves() >= kFewestMoves && level.getMoves() <= kMostMoves,
                     format("must have %d to %d moves", kFewestMoves, kMostMoves));
    const LevelDifficulty difficulty = difficultyOf(level.getLevelID());
    findings.require(level.getLevelDifficulty() == difficulty,
                     format("must have difficulty %d", static_cast<int>(difficulty)));
}

void checkSyllabus(const LevelCfg& level, const Findings& findings) {
    for (const Topic topic : topicsOf(level)) {
        // A topic may appear from the very level that teaches it: one taught at 12 is reported in
        // level 11 but not in level 12.
        findings.require(taughtAt(topic) <= level.getLevelID(),
                         format("has %s, which level %d teaches", nameOf(topic), taughtAt(topic)));
    }
}

void checkPlaces(const std::vector<PageView>& pages, const Findings& findings) {
    if (pages.size() == 1) {
        findings.require(pages[0].cfg.getInitPos() == GamePagePos::Center, "a single page must have position 4");
        return;
    }
    // Row and column of each position around the centre, indexed by the value of getInitPos; index
    // 4 is {0, 0}, the centre. The order here must stay in step with those values.
    constexpr Cell kPlaces[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    std::vector<Cell> taken;
    for (const PageView& page : pages) {
        const Findings here = findings.in(format("page %d", page.cfg.getPage()));
        // A negative position becomes a huge number here, so the one comparison below rejects it
        // as well.
        const auto position = static_cast<std::size_t>(page.cfg.getInitPos());
        if (!here.require(position < std::size(kPlaces), "has no known position")) continue;
        const Cell place = kPlaces[position];
        here.require(std::ranges::count(taken, place) == 0, "shares its position");
        // The page before means the last one with a known position, since an unknown one is never
        // added to taken.
        here.require(taken.empty() || areNeighbours(place, taken.back()), "must lie beside the page before");
        taken.push_back(place);
    }
}

void checkColors(const GamePageCfg& page, const Findings& findings) {
    const ColorWeights& weights = page.getInitCandyColors();
    // A colour number of 6 asks for five weights, as White is refused below. Thus 5 and 6 both
    // need five entries, while 2 or 7 is reported.
    const int count = page.getCandyColorNum() == 6 ? 5 : page.getCandyColorNum();
    findings.require(count >= 3 && count <= 5 && count == std::ssize(weights), "must name its three to five colours");
    for (const auto& [color, weight] : weights) {
        const bool isCandyColor = color >= ElementColor::Red && color <= ElementColor::Purple;
        findings.require(isCandyColor && color != ElementColor::White && weight > 0,
                         "the colours must be of 1, 2, 3, 5 and 6, with weights above 0");
    }
}

void checkCondition(const LevelCfg& level, const PageView& page, const ConditionCfg& leave, const Findings& findings) {
    const auto needs = [&](ElementsLayerType layer) {
        findings.require(page.cfg.getElementsLayerCfg(layer), format("needs layer %d", static_cast<int>(layer)));
    };
    switch (leave.getConditionType()) {
        case ConditionType::GuestLeft:
            findings.require(leave.getConditionNum() >= 0 && leave.getConditionNum() < std::ssize(level.getRoleCfgs()),
                             "waits for a guest that the level does not have");
            break;
        case ConditionType::JamEverywhere: needs(ElementsLayerType::Jam); break;
        case ConditionType::NoIceStickLeft: needs(ElementsLayerType::IceSticks); break;
        case ConditionType::NoCherryLeft:
        case ConditionType::WoolAtEdge:
        case ConditionType::DrinksAtEdge: needs(ElementsLayerType::Candy); break;
        // This takes in None, which only the level's last checkpoint may have, and that one is not
        // sent here.
        default: findings.add("can never be left");
    }
}

void checkCheckpoints(const LevelCfg& level, const PageView& page, bool isLastPage, const Findings& findings) {
    const auto& checkpoints = page.cfg.getAllCheckpointCfgs();
    findings.require(!checkpoints.empty(), "has no checkpoint");
    int expected = 0;
    for (const auto& [index, checkpoint] : checkpoints) {
        const Findings here = findings.in(format("checkpoint %d", index));
        // The comparison also raises expected, which from here on is the number of checkpoints
        // seen. With three of them it is 3 at the last, and the test below recognises the last one
        // by that.
        here.require(index == expected++, "checkpoints must be numbered from 0");
        const ConditionCfg& leave = *checkpoint->getLeaveConditionCfg();
        if (isLastPage && expected == std::ssize(checkpoints)) {
            here.require(leave.getConditionType() == ConditionType::None, "the level's last must have condition 0");
        } else {
            checkCondition(level, page, leave, here);
        }
    }
}

void checkPages(const LevelCfg& level, const Findings& findings) {
    const std::vector<PageView> pages = pagesOf(level);
    // The calls of back() below need at least one page.
    if (!findings.require(!pages.empty(), "has no first page")) return;
    findings.require(pages.back().cfg.getNextPage() == 0, "the chain of pages never ends, or leads to a missing page");
    findings.require(pages.size() == level.getAllGamePageCfgs().size(), "has a page that is never reached");
    checkPlaces(pages, findings);
    for (const PageView& page : pages) {
        const Findings here = findings.in(format("page %d", page.cfg.getPage()));
        checkColors(page.cfg, here);
        checkCheckpoints(level, page, &page == &pages.back(), here);
        checkTiles(page, here);
        checkElements(page, here);
    }
}

const RegisteredCheck registered("levels", checkLevels);

}  // namespace

void checkLevel(int number, Ref* record, const Findings& findings) {
    // The other rules read the level as the game does, which is safe only for a level within the level rule.
    const auto faults = LevelRule::faultsOf(record);
    for (const LevelFault& fault : faults) findings.add(fault.text());
    if (!faults.empty()) return;

    // The cast is unchecked, and relies on LevelRule to report a fault for any record that is not
    // a dictionary.
    const LevelCfg level(number, static_cast<VLDictionary*>(record));
    checkLimits(level, findings);
    checkOrders(level, findings);
    checkPages(level, findings);
    checkSyllabus(level, findings);
}

void checkLevels(const Findings& findings) {
    std::map<std::string, std::string> fileByBoards;
    const auto checkFile = [&](int number, const std::string& file) {
        const PoolScope pool;
        const Findings here = findings.in(file);
        const VLJsonObject* root = files::exists(file) ? VLJson::parseFile(file) : nullptr;
        if (!here.require(root, "is missing, or cannot be read as JSON")) return;
        Ref* record = LevelRule::valueOf(*root);
        checkLevel(number, record, here);
        if (!dynamic_cast<VLDictionary*>(record)) return;

        // Boards are compared by their JSON text, so two levels that differ only outside their
        // pages still count as the same. If there is no text, the file's own name serves as the
        // key.
        const VLString* boards = VLJson::writeJson(
            CfgValue(static_cast<VLDictionary*>(record))[LevelCfg::kCfgKeyLevelGamePages].dictionary());
        // The first entry is kept, so of three files alike, the second and the third both name the
        // first.
        const auto [twin, isNew] = fileByBoards.emplace(boards ? boards->getCString() : file, file);
        here.require(isNew, "has the same boards as " + twin->second);
    };
    for (int number = 1; number <= kGameTotalLevelNum; ++number) {
        checkFile(number, configfiles::levelSource(number));
        // The B file is optional, but where it exists it is held to the rules for the same level
        // number, and its boards must differ from those of the main file too.
        if (files::exists(configfiles::levelSourceB(number))) checkFile(number, configfiles::levelSourceB(number));
    }
}

}  // namespace gametool
