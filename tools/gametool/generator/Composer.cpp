/*
 * Turns a brief into a drawn level. A Composer is built for one call and runs its steps in a fixed
 * order: it settles the number of stages and what ends each, builds the stages, lays the mechanics
 * on them, draws them as pages and invites the guests. Each step reads what earlier ones left in
 * the shared stages, orders and leave condition, so the steps cannot change places. Stages either
 * lie on one scrolling page as windows or get a page each. The draws come from one set of dice,
 * and a design that does not come off ends in a thrown Misfit.
 */
#include "tools/gametool/generator/Composer.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "game/config/CellShapes.h"

namespace gametool {

using game::ConditionType;
using game::GamePagePos;
using game::RoleType;
using Target = game::TargetCollectType;

namespace {

using Outline = std::vector<std::string>;

/// Steps through the pattern book, chosen so that neighbouring levels, and a level's stages, get unlike shapes.
constexpr int kShapesPerLayout = 17;
constexpr int kShapesPerStage = 7;
/// A board with less playroom than this gets its fifth colour later.
constexpr int kAmplePlayroom = 55;

// Guests get different roles from a shuffled copy of this list, so it must stay at least as long
// as the longest list of guests.
constexpr RoleType kSingleGuests[] = {RoleType::Dog,        RoleType::Rabbit,      RoleType::Panda,
                                      RoleType::BossBear,   RoleType::MaleLion,    RoleType::FemaleLion,
                                      RoleType::LittleLion, RoleType::ServantBear, RoleType::Chick};

/// The goals that a board can be left for once it is rid of them, with their guest staying on.
constexpr std::pair<Topic, ConditionType> kLeaveConditions[] = {
    {Topic::Jam, ConditionType::JamEverywhere},  {Topic::Syrup, ConditionType::NoCherryLeft},
    {Topic::Ice, ConditionType::NoIceStickLeft}, {Topic::Wool, ConditionType::WoolAtEdge},
    {Topic::Drink, ConditionType::DrinksAtEdge},
};

// A journey of two pages uses only the first two positions of its walk.
constexpr std::array<GamePagePos, 3> kPageWalks[] = {
    {GamePagePos::Left, GamePagePos::Center, GamePagePos::Right},
    {GamePagePos::Above, GamePagePos::Center, GamePagePos::Below},
    {GamePagePos::Center, GamePagePos::Right, GamePagePos::LowerRight},
    {GamePagePos::Center, GamePagePos::Below, GamePagePos::LowerLeft},
    {GamePagePos::Center, GamePagePos::Above, GamePagePos::UpperRight},
    {GamePagePos::Center, GamePagePos::Left, GamePagePos::UpperLeft},
};

class Composer {
public:
    // Effort is not among the seeds, so the same layout starts from the same draws however hard it
    // is to be. The brief is held by reference and must outlive the Composer.
    Composer(const Brief& brief, int layout, float effort)
        : brief(brief), layout(layout), effort(effort), dice{brief.level, layout} {}

    LevelDrawing run() {
        planJourney();
        buildStages();
        layMechanics();
        drawPages();
        inviteGuests();
        level.id = brief.level;
        level.difficulty = difficultyOf(brief.level);
        return level;
    }

private:
    bool isScrolling() const { return brief.has(Topic::Checkpoints); }
    // This is only settled once planJourney has run. On a single stage leave keeps its default, so
    // it is false.
    bool isDescent() const { return leave == ConditionType::WoolAtEdge || leave == ConditionType::DrinksAtEdge; }

    void planJourney() {
        if (!isScrolling() && !brief.has(Topic::Pages)) return;
        stageCount = dice.chance(30) ? 3 : 2;
        // The search compares only the topics of the pairs, and ends at the end of the table for a
        // main goal without a condition.
        const auto* known =
            std::ranges::find(kLeaveConditions, brief.goals[0]->topic, &std::pair<Topic, ConditionType>::first);
        // Two goals take turns on the stages, so the condition of one would not suit them all;
        // then each stage ends when its guest has left.
        if (brief.goals.size() == 1 && known != std::end(kLeaveConditions)) leave = known->second;
        // Wool and drinks can only descend through windows of one scrolling page without portals.
        // Otherwise their stages too end with the guest.
        if (isDescent() && (!isScrolling() || brief.has(Topic::Portal))) leave = ConditionType::GuestLeft;
    }

    // Stages

    Outline outlineOf(int index, bool winds) {
        const bool hasPortals = brief.has(Topic::Portal);
        const std::span shapes = hasPortals ? portalShapes() : winds ? windingShapes() : plainShapes();
        // Level 10 with layout 2 starts its second stage at 10 + 34 + 7 = 51, which the loop wraps
        // to the size of the book.
        const int inTurn = brief.level + kShapesPerLayout * layout + kShapesPerStage * index;
        // Portal and winding shapes start at a random place, plain ones at the place in turn. The
        // search has no limit of its own, but within one round it comes back to the shape of the
        // first window, whose size fits.
        for (std::size_t turn = hasPortals || winds ? dice.below(std::ssize(shapes)) : inTurn;; ++turn) {
            Outline outline = unfold(shapes[turn % shapes.size()]);
            if (!hasPortals && !winds && dice.chance(25)) std::ranges::reverse(outline);
            if (isDescent()) {
                // The rows that windows share are whole, so that nothing comes to rest above them.
                for (int row = 0; row < std::ssize(outline); ++row) {
                    // In a middle window of 8 rows this clears rows 0 and 1 and rows 5 to 7,
                    // leaving the shape only in rows 2 to 4.
                    const bool isShared =
                        (index > 0 && row < 2) || (index + 1 < stageCount && row > std::ssize(outline) / 2);
                    if (isShared) outline[row].assign(outline[row].size(), '.');
                }
            }
            // The windows of one page are of one size.
            if (index == 0 || !isScrolling()) return outline;
            if (std::ssize(outline) == stages[0].rows && std::ssize(outline[0]) == stages[0].cols) return outline;
        }
    }

    void buildStages() {
        const bool isTurned = brief.has(Topic::TurnedGravity);
        const bool winds = isTurned && !isDescent() && dice.chance(45);
        // On a winding board gravity stays downward even though the brief asks for it turned; the
        // winding shape takes its place.
        const Direction down =
            isTurned && !winds ? dice.pick({Direction::Up, Direction::Left, Direction::Right}) : Direction::Down;
        const bool scrollsSideways = !isDescent() && dice.chance(40);
        // A descent's windows share a row. Others have one between them, where the dispensers of the next can hang.
        const int gap = isDescent() ? -1 : 1;
        // Shuffled once for all stages, so that they agree on which colour is the fifth.
        const std::string palette = dice.shuffled(std::string("RYBGP"));

        for (int index = 0; index < stageCount; ++index) {
            Stage& stage = stages.emplace_back(outlineOf(index, winds), dice);
            // Three windows of 9 rows start at rows 0, 8 and 16 in a descent, on a page of 25
            // rows. Otherwise they start at 0, 10 and 20, on 29 rows. Without scrolling the step
            // is zero and the page is the window.
            const Cell step = !isScrolling()    ? Cell{}
                              : scrollsSideways ? Cell{0, stage.cols}
                                                : Cell{stage.rows + gap, 0};
            stage.frame = {{step.row * index, step.col * index},
                           stage.rows + step.row * (stageCount - 1),
                           stage.cols + step.col * (stageCount - 1),
                           down};
            stage.level = brief.level;
            stage.effort = effort;
            // Two stages get 0.425 each, three about 0.28; a lone stage gets 0.7 with two goals
            // and 1 with one.
            stage.share = stageCount > 1 ? 0.85f / stageCount : brief.goals.size() > 1 ? 0.7f : 1;
            stage.palette = palette;
            stage.ownsPage = !isScrolling();
        }
    }

    void layMechanics() {
        // The shared rows must be marked before belts, goals and twists are laid, since those
        // choose their cells afterwards.
        if (isDescent()) keepSharedRowsClear();
        if (brief.has(Topic::Belt)) std::ranges::for_each(stages, layBelts);
        if (isDescent()) {
            // A descent gives one order for all its windows, while the other journeys give one for
            // each stage.
            orders.push_back(leave == ConditionType::WoolAtEdge ? layWoolDescent(stages) : layDrinkDescent(stages));
        } else if (stageCount == 1) {
            for (const Goal* goal : brief.goals) orders.push_back(goal->lay(stages[0]));
        } else {
            for (int index = 0; index < stageCount; ++index) {
                // Two goals over three stages come as first, second, first.
                orders.push_back(brief.goals[index % brief.goals.size()]->lay(stages[index]));
            }
        }
        // On a journey the twists come in one by one, and meet on the last stage.
        for (int index = 0; index < stageCount; ++index) {
            for (int twist = 0; twist < std::ssize(brief.twists); ++twist) {
                // With two twists and three stages, the first stage gets one, the second the other
                // and the last both. A lone stage counts as the last and gets them all.
                if (twist == index || index + 1 == stageCount) brief.twists[twist]->lay(stages[index]);
            }
        }
    }

    void keepSharedRowsClear() {
        for (int index = 0; index < stageCount; ++index) {
            for (auto& [cell, plot] : stages[index].plots) {
                // Only the one row that two windows have in common is marked, which is less than
                // outlineOf clears.
                plot.isKept =
                    (index > 0 && cell.row == 0) || (index + 1 < stageCount && cell.row == stages[index].rows - 1);
            }
        }
    }

    // Pages

    /// The fifth colour, which makes a level much harder, comes in by halves.
    std::string colorsOf(std::span<const Stage> page) const {
        const std::string& palette = page.front().palette;
        const std::string four = palette.substr(0, 4);
        const bool isCramped =
            std::ranges::any_of(page, [](const Stage& stage) { return stage.playroom() < kAmplePlayroom; });
        // An effort of 1 gives all five colours on a roomy board. On a cramped one it drops to
        // 0.75, which gives the first four letters twice and the fifth once, nine in all.
        const float strain = effort - (isCramped ? 0.25f : 0);
        if (strain >= 0.85f || std::ranges::any_of(page, &Stage::needsFiveColors)) return palette;
        return strain >= 0.6f ? four + palette : four;
    }

    PageDrawing drawPage(std::span<const Stage> page) const {
        const Stage& first = page.front();
        // Under sideways gravity a stage's rows run along the page's columns, so the sizes of
        // window and page are swapped here and below.
        const bool isSideways = first.frame.isSideways();
        PageDrawing drawing{.colors = colorsOf(page), .topEntries = false, .refill = first.refill, .checkpoints = {}};
        drawing.windowRows = isSideways ? first.cols : first.rows;
        drawing.windowCols = isSideways ? first.rows : first.cols;

        std::map<Cell, std::string> tokens;
        for (const Stage& stage : page) {
            for (const auto& [cell, plot] : stage.plots) {
                // Where windows overlap, the token of the earlier stage stays, as emplace does not
                // overwrite.
                const bool isNew = tokens.emplace(stage.frame.onPage(cell), stage.tokenAt(cell)).second;
                if (plot.refill && !isNew) throw Misfit("a dispenser in a shared row");
                if (plot.refill) drawing.tileRefills[stage.frame.onPage(cell)] = *plot.refill;
            }
            // The index comes from the stage's address, so the page must be a span into stages and
            // not a copy of it.
            const int index = static_cast<int>(&stage - stages.data());
            const Cell corner = stage.frame.onPage(stage.anchorOf(game::rectangleCells({}, stage.rows, stage.cols)));
            const ConditionType condition = index + 1 == stageCount ? ConditionType::None : leave;
            // The last stage has no condition. For GuestLeft the index names the guest to wait
            // for, which is why inviteToJourney adds the guests in the order of the stages.
            drawing.checkpoints.push_back({corner, condition, condition == ConditionType::GuestLeft ? index : 0});
        }
        const int rows = isSideways ? first.frame.pageCols : first.frame.pageRows;
        const int cols = isSideways ? first.frame.pageRows : first.frame.pageCols;
        for (const Cell cell : game::rectangleCells({}, rows, cols)) {
            // Cells that no stage covers, such as the row between two windows, become "#".
            drawing.board += (tokens.contains(cell) ? tokens[cell] : "#") + (cell.col + 1 == cols ? "\n" : " ");
        }
        return drawing;
    }

    void drawPages() {
        // A single stage and a scrolling journey both fit on one page, which keeps its default
        // position.
        if (stageCount == 1 || isScrolling()) return level.pages.push_back(drawPage(stages));
        const auto walk = dice.pick(kPageWalks);
        for (int index = 0; index < stageCount; ++index) {
            level.pages.push_back(drawPage(std::span(stages).subspan(index, 1)));
            level.pages.back().position = walk[index];
        }
    }

    // Guests

    void invite(const Order& order, int fromCheckpoint = 0) {
        // The role only fills the place until inviteGuests deals out the real ones.
        level.guests.push_back({order.wants, order.count, RoleType::Dog, fromCheckpoint});
    }

    /// What is gone cannot be collected, so only a guest whose order is endless may have to queue.
    void inviteToOneStage() {
        const bool wantsColor = brief.has(Topic::Candies);
        // A brief with candies gets its colour order here if no other goal or only one has left an
        // order; without candies it is an extra, certain above an effort of 1.35.
        if (wantsColor ? orders.size() == 1 : effort > 1.35f || dice.chance(15)) {
            const bool queues = orders.size() > 1;
            orders.push_back(colorOrder(stages[0], 1, queues ? 25 : wantsColor ? 65 : 45));
        }
        // Two guests are served at once, so a third has to wait. Endless orders go to the back,
        // where the waiting falls to them.
        std::ranges::stable_partition(orders, [](const Order& order) { return !order.isEndless; });
        if (orders.size() == 1 && orders[0].isEndless && dice.chance(60)) {
            const Order half{orders[0].wants, orders[0].count / 2};
            // An order for 45 becomes 22 and 23. The new list is built in full before it replaces
            // orders, so reading orders[0] in it is sound.
            orders = {half, {half.wants, orders[0].count - half.count}};
        }
        for (const Order& order : orders) invite(order);
        level.guestsAtOnce = std::min<int>(orders.size(), 2);
    }

    void inviteToJourney() {
        level.guestsAtOnce = 1;
        if (leave == ConditionType::GuestLeft) {
            // Guest and stage share an index: guest 1 comes at checkpoint 1, and that stage ends
            // when it leaves.
            for (int index = 0; index < stageCount; ++index) invite(orders[index], index);
            return;
        }
        // Here the journey has a single goal, so the orders want the same thing and can be summed
        // for one guest: 20, 25 and 15 make 60.
        Order all{orders.front().wants};
        for (const Order& order : orders) all.count += order.count;
        invite(all);
    }

    void inviteGuests() {
        stageCount == 1 ? inviteToOneStage() : inviteToJourney();
        const auto roles = dice.shuffled(std::vector(std::begin(kSingleGuests), std::end(kSingleGuests)));
        for (std::size_t i = 0; i < level.guests.size(); ++i) level.guests[i].role = roles[i];
        // A family takes the first place only where guests come singly; the roles dealt to later
        // guests stay.
        if (level.guestsAtOnce == 1 && dice.chance(35)) {
            level.guests[0].role = dice.pick({RoleType::LionFamily, RoleType::BearFamily});
        }
    }

    const Brief& brief;
    const int layout;
    const float effort;
    Dice dice;
    int stageCount = 1;
    /// When the board moves on from each stage but the last.
    ConditionType leave = ConditionType::GuestLeft;
    // drawPage measures addresses against this vector, so it must not grow once buildStages is
    // done.
    std::vector<Stage> stages;
    std::vector<Order> orders;
    LevelDrawing level;
};

}  // namespace

LevelDrawing compose(const Brief& brief, int layout, float effort) { return Composer(brief, layout, effort).run(); }

}  // namespace gametool
