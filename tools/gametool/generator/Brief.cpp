/*
 * Decides which mechanics a level combines, by planning the game from level 1 up to the one asked
 * for. A single Planner carries its dice and its memory of when each mechanic was last used from
 * level to level, so a brief depends on the ones before it. For each level it first practises a
 * recent lesson, then makes sure of a goal, then adds settings, goals and twists by chance up to a
 * drawn number. A changed weight, percentage or order of draws can therefore alter the briefs of
 * later levels too.
 */
#include "tools/gametool/generator/Brief.h"

#include <algorithm>
#include <map>

namespace gametool {

namespace {

constexpr int kPlanSeed = 4711;
constexpr int kMostMechanics = 4;
/// So many levels after a lesson all practise it, and for so many more it comes more often.
constexpr int kPracticeLevels = 3;
constexpr int kFreshLevels = 25;
constexpr float kFreshWeight = 5;

struct Setting {
    Topic topic;
    int traits = 0;
    float weight = 1;
};

constexpr Setting kTerrains[] = {{Topic::Portal}, {Topic::Belt, kStaysForGood}, {Topic::TurnedGravity}};
// The weight multiplies a setting's claim, so at equal absence and freshness checkpoints win over
// pages more often than not.
constexpr Setting kJourneys[] = {{Topic::Pages}, {Topic::Checkpoints, 0, 1.3f}};

/// The fewest levels after which a mechanic comes again. There are few settings, and they change a level most.
float restOf(const Setting&) { return 5; }
// An absence of 1 is the level just before, so a goal skips at least one level while a twist may
// come twice running.
float restOf(const Goal&) { return 2; }
float restOf(const Twist&) { return 1; }

// Two mechanics may not share a one-only trait. Nor may one that is everywhere meet one that stays
// for good, whichever of them was added first.
bool clash(int traits, int others) {
    constexpr int kOneOnly = kOnTheFloor | kMakesJelly | kHides | kHelps;
    const int both = traits | others;
    return (traits & others & kOneOnly) != 0 || ((both & kEverywhere) != 0 && (both & kStaysForGood) != 0);
}

/// Plans level after level, remembering when each mechanic came last.
class Planner {
public:
    explicit Planner(int version) : dice{kPlanSeed, version} {}

    Brief plan(int level) {
        // Only the brief and its traits start afresh; the dice and lastSeen run on from the level
        // before.
        brief = {.level = level};
        traits = 0;
        practiseLesson();
        if (brief.goals.empty()) add(allGoals(), brief.goals);

        const bool isYoung = level <= kLastGentleLevel || isPractising();
        // Of the six equally likely picks one gives 2, three give 3 and two give 4.
        const int wanted = isYoung ? 2 : dice.pick({2, 3, 3, 3, kMostMechanics, kMostMechanics});
        const auto hasRoom = [&] { return brief.countMechanics() < wanted; };
        // A percentage is rolled only if the tests before it hold. Reordering these conditions
        // would change the number of draws, and with it what follows.
        if (hasRoom() && brief.settings.empty() && leadsDown() && dice.chance(18)) {
            brief.settings.push_back(Topic::Checkpoints);
        } else if (hasRoom() && dice.chance(38))
            add(allGoals(), brief.goals);
        if (hasRoom() && !hasAny(kJourneys) && dice.chance(20)) addSetting(kJourneys);
        if (hasRoom() && !hasAny(kTerrains) && dice.chance(36)) addSetting(kTerrains);
        while (hasRoom() && brief.twists.size() < 2 && add(allTwists(), brief.twists)) continue;
        // Candies do not count as a mechanic, so candies with a single twist count as 1 and get
        // another goal here.
        if (brief.countMechanics() < 2) add(allGoals(), brief.goals);
        return brief;
    }

private:
    const SyllabusEntry& latestLesson() const {
        const SyllabusEntry* latest = &syllabus().front();
        for (const SyllabusEntry& entry : syllabus()) {
            // The last match wins, which makes it the latest only while the syllabus is sorted by
            // level. A lesson on the planned level itself does not count.
            if (entry.level < brief.level && !entry.teaches.empty()) latest = &entry;
        }
        return *latest;
    }

    /// Wool and drinks can travel down through all the windows of a page.
    bool leadsDown() const { return brief.has(Topic::Wool) || brief.has(Topic::Drink); }

    bool isPractising() const { return brief.level - latestLesson().level <= kPracticeLevels; }

    /// Where a lesson teaches two things, they take turns.
    void practiseLesson() {
        const auto& [level, topics] = latestLesson();
        if (!isPractising()) return;
        // After a lesson at level 20 with two topics, levels 21, 22 and 23 take topics 0, 1 and 0.
        only = topics[(brief.level - level - 1) % topics.size()];
        // An odd distance from the lesson tries the topic as the main goal first, an even one in
        // 60 of 100 cases. This matters for a topic that is both goal and twist; the chain below
        // finds a place for the others anyway.
        const bool leads = (brief.level - level) % 2 == 1 || dice.chance(60);
        if (!(leads && add(allGoals(), brief.goals)) && !add(allTwists(), brief.twists) && !addSetting(kTerrains) &&
            !addSetting(kJourneys)) {
            add(allGoals(), brief.goals);
        }
        // Left set, it would confine the rest of the plan to this one topic and switch off the
        // rests.
        only.reset();
    }

    bool hasAny(std::span<const Setting> settings) const {
        return std::ranges::any_of(settings, [this](const Setting& setting) { return brief.has(setting.topic); });
    }

    // The brief keeps settings as topics, not pointers, so a local vector receives the choice; add
    // still records its traits and level.
    bool addSetting(std::span<const Setting> settings) {
        std::vector<const Setting*> chosen;
        if (add(settings, chosen)) brief.settings.push_back(chosen.front()->topic);
        return !chosen.empty();
    }

    /// Adds one of the mechanics that fit, the likelier the longer it has not been seen.
    template <class Mechanic>
    bool add(std::span<const Mechanic> mechanics, std::vector<const Mechanic*>& chosen) {
        const Mechanic* best = nullptr;
        float bestClaim = 0;
        for (const Mechanic& mechanic : mechanics) {
            const int age = brief.level - taughtAt(mechanic.topic);
            if (age <= 0 || brief.has(mechanic.topic) || clash(mechanic.traits, traits)) continue;
            if (only && mechanic.topic != only) continue;
            // A mechanic not seen yet gets 0 from the map, so its absence is the level number
            // itself.
            const float absence = static_cast<float>(brief.level - lastSeen[&mechanic]);
            if (!only && absence < restOf(mechanic)) continue;
            const float freshness = age <= kFreshLevels && absence > 2 ? kFreshWeight : 1;
            // A fresh mechanic absent for 4 levels claims from 10 to just under 30, an old one
            // absent for 10 levels from 5 to just under 15, both at weight 1. Either can win.
            const float claim = absence * mechanic.weight * freshness * (0.5f + dice.share());
            if (claim > bestClaim) std::tie(best, bestClaim) = std::pair(&mechanic, claim);
        }
        if (!best) return false;
        // Only the address is kept, so the tables of goals and twists must outlive the briefs.
        chosen.push_back(best);
        traits |= best->traits;
        lastSeen[best] = brief.level;
        return true;
    }

    Dice dice;
    /// Never walked, so the order of its addresses does not matter.
    std::map<const void*, int> lastSeen;
    Brief brief;
    int traits = 0;
    // While set, add takes this topic alone and ignores how recently it came.
    std::optional<Topic> only;
};

}  // namespace

bool Brief::has(Topic topic) const {
    return std::ranges::count(goals, topic, &Goal::topic) + std::ranges::count(twists, topic, &Twist::topic) +
               std::ranges::count(settings, topic) >
           0;
}

int Brief::countMechanics() const {
    // has() gives a bool, which is subtracted as 0 or 1.
    return static_cast<int>(goals.size() + twists.size() + settings.size()) - has(Topic::Candies);
}

std::string Brief::describe() const {
    std::string text;
    for (const Goal* goal : goals) text += std::string(text.empty() ? "" : " and ") + nameOf(goal->topic);
    for (const Twist* twist : twists) text += std::string(", with ") + nameOf(twist->topic);
    for (const Topic setting : settings) text += std::string(", on ") + nameOf(setting);
    return text;
}

Brief briefOf(int level, int version) {
    Planner planner(version);
    // Lesson levels are passed over without a draw, so they leave neither the dice nor lastSeen
    // changed.
    for (int earlier = 1; earlier < level; ++earlier) {
        if (!isLesson(earlier)) planner.plan(earlier);
    }
    return planner.plan(level);
}

}  // namespace gametool
