/*
 * Checks the tables of the daily ladder, the monthly boxes and the roulette for the rewards they
 * name and for how many of them each place gives. checkBonusTables runs the three in turn, each
 * with findings that already carry its file's name. They share checkRewards, which reports bad
 * names and counts by itself and returns how many rewards it saw, so a record can fail both for
 * its contents and for its size.
 */
#include <algorithm>
#include <set>

#include "game/config/CfgValue.h"
#include "game/config/ConfigFiles.h"
#include "game/config/RouletteBonusCfg.h"
#include "tools/gametool/check/TableChecks.h"
#include "vantrel2d/value/VLJson.h"
#include "vantrel2d/value/VLPlistHelper.h"

namespace gametool {

using namespace game;

namespace {

using Names = std::set<std::string>;

constexpr int kLadderDays = 7;
constexpr int kRouletteSlots = 8;
constexpr int kBigBonusMinutes = 30;
const std::vector kBoxDays{8, 15, 22, 30};

// What each screen has a fitting picture for.
const Names kDailyRewards{"Coins", "UnlimitedLives", "Booster_1", "Booster_2", "Booster_3", "Booster_4"};
// Each table allows more than the one before: the ladder takes only kDailyRewards, the boxes add
// these, and the roulette adds kOtherRouletteRewards to both.
const Names kTimedBoosters{"UnlimitedBooster_1", "UnlimitedBooster_2", "UnlimitedBooster_3"};
const Names kOtherRouletteRewards{"Booster_5", "Lives", "RandomPreBooster"};

Names joined(Names names, const Names& more) {
    names.insert(more.begin(), more.end());
    return names;
}

/// Checks the name and count of each member but the one that is no reward, and counts them.
int checkRewards(CfgValue record, const Names& allowed, const Findings& findings, std::string_view notAReward = {}) {
    int rewards = 0;
    for (const auto& [name, count] : record.entries()) {
        if (name == notAReward) continue;
        findings.require(allowed.contains(name), name + " cannot be given here");
        findings.require(count.number() > 0, name + " needs a count above 0");
        // A reward that was just reported is still counted, so the total tells only whether the
        // record has the right size.
        ++rewards;
    }
    return rewards;
}

void checkLadders(const Findings& findings) {
    const auto ladders = CfgValue(VLPlistHelper::createDictionaryWithPlist(configfiles::kDailyBonusSource)).entries();
    findings.require(!ladders.empty(), "has no ladder");
    for (const auto& [id, ladder] : ladders) {
        const Findings own = findings.in("ladder " + id);
        own.require(leadingNumber(id).has_value(), "its key must be a number");
        // Together with the loop below, this pins the keys to days 1 to 7: a stray key either
        // breaks the size or takes the place of a day, which then lacks its rewards.
        own.require(ladder.entries().size() == kLadderDays, "must have seven days");
        for (int day = 1; day <= kLadderDays; ++day) {
            const Findings today = own.in(format("day %d", day));
            const int wanted = day == kLadderDays ? 2 : 1;
            today.require(checkRewards(ladder[CfgWriter::key(day)], kDailyRewards, today) == wanted,
                          format("must have %d reward(s)", wanted));
        }
    }
}

void checkBoxes(const Findings& findings) {
    const VLJsonObject* root = VLJson::parseFile(configfiles::kMonthlyBonusSource);
    std::vector<int> days;
    for (const CfgValue box : CfgValue(root ? root->arrayValue() : nullptr).items()) {
        days.push_back(box["Day"].number());
        const Findings own = findings.in(format("day %d", days.back()));
        const int rewards = checkRewards(box, joined(kDailyRewards, kTimedBoosters), own, "Day");
        own.require(rewards == 2 || rewards == 4 || rewards == 5, "must have 2, 4 or 5 rewards");
    }
    // The boxes may stand in any order in the file. Comparing the whole sorted list catches a
    // missing, an extra and a repeated day alike: 8, 15, 15, 30 fails.
    std::ranges::sort(days);
    findings.require(days == kBoxDays, "the boxes must be on days 8, 15, 22 and 30");
}

void checkRoulette(const Findings& findings) {
    const CfgValue wheel = VLPlistHelper::createDictionaryWithPlist(configfiles::kRouletteSource);
    const Names allowed = joined(joined(kDailyRewards, kTimedBoosters), kOtherRouletteRewards);
    findings.require(wheel.entries().size() == kRouletteSlots + 1, "must have the entries 1 to 9");
    for (int number = 1; number <= kRouletteSlots; ++number) {
        const Findings own = findings.in(format("slot %d", number));
        const CfgValue slot = wheel[CfgWriter::key(number)];
        const int wanted = number == kRouletteSlots ? 2 : 1;
        own.require(checkRewards(slot, allowed, own, "Weight") == wanted, format("must have %d reward(s)", wanted));
        // UnlimitedLives is among the allowed names, so slots 1 to 7 need this rule to keep it
        // out.
        own.require(number == kRouletteSlots || slot["UnlimitedLives"].number() == 0, "cannot give unlimited lives");
    }
    findings.require(wheel["6"]["Booster_1"].number() > 0, "slot 6 must give Booster_1");
    findings.require(wheel["3"]["Booster_2"].number() > 0, "slot 3 must give Booster_2");

    const Findings own = findings.in("big bonus");
    const CfgValue big = wheel[CfgWriter::key(RouletteBonusCfg::kBigBonusEntry)];
    // No member is exempt here, so a Weight would be reported as something that cannot be given.
    own.require(checkRewards(big, allowed, own) == 2 && big["UnlimitedLives"].number() == kBigBonusMinutes,
                "must be 30 minutes of unlimited lives and one item");
}

}  // namespace

void checkBonusTables(const Findings& findings) {
    checkLadders(findings.in(configfiles::kDailyBonusSource));
    checkBoxes(findings.in(configfiles::kMonthlyBonusSource));
    checkRoulette(findings.in(configfiles::kRouletteSource));
}

}  // namespace gametool
