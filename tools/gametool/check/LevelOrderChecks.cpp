// The guests of a level, and whether its boards hold what they order.

#include <algorithm>
#include <numeric>

#include "engine/core/Text.h"
#include "game/config/LevelCfg.h"
#include "game/config/elements/ElementCfgs.h"
#include "tools/gametool/check/LevelChecks.h"
#include "tools/gametool/levels/PageView.h"

namespace gametool {

using namespace game;

namespace {

using Target = TargetCollectType;

// Stands for a supply without limit, but is added like any other number: two pages with such a
// refill give 200000. An order that must be matched exactly in `checkSupply` must therefore not
// get it.
constexpr int kEndless = 100000;
constexpr int kMostKindsOfOrder = 3;
// Used for bottles on the board and for refilled ones alike, so that both bring the same amount to
// the exact count of butter.
constexpr int kButterPerMatcha = 9;
constexpr int kGiftsPerBox = 4;

/// The kinds of which each element fills one order.
constexpr std::pair<Target, ElementType> kOneEach[] = {
    {Target::Chocolate, ElementType::Chocolate},
    {Target::IceStick, ElementType::IceStick},
    {Target::Nut, ElementType::Nut},
    {Target::Balloon, ElementType::Balloon},
    {Target::Butter, ElementType::Butter},
    {Target::Umbrella, ElementType::Umbrella},
    {Target::ToyBox, ElementType::ToyBox},
    {Target::Shrub, ElementType::Shrub},
    {Target::Bottle, ElementType::Bottle},
    {Target::Compass, ElementType::Compass},
    {Target::Statue, ElementType::Statue},
    {Target::HABalloon, ElementType::HABalloon},
    {Target::Puzzle, ElementType::Puzzle},
    {Target::Drink, ElementType::Drink},
};

// An order may have several rows, and any one of these refills makes it endless. Drinks and matcha
// bottles are left out because their refills are counted, in `addRefills`.
constexpr std::pair<Target, SpecialRepairType> kEndlessRefills[] = {
    {Target::Jelly, SpecialRepairType::Jelly},
    {Target::Jelly, SpecialRepairType::WrappedJelly},
    {Target::Jelly, SpecialRepairType::DoubleWrappedJelly},
    {Target::Nut, SpecialRepairType::Nut},
    {Target::Balloon, SpecialRepairType::Balloon},
    {Target::Bottle, SpecialRepairType::Bottle},
    {Target::Compass, SpecialRepairType::Compass},
};

constexpr std::pair<ElementColor, Target> kColorOrders[] = {
    {ElementColor::Red, Target::RedCandy},       {ElementColor::Yellow, Target::YellowCandy},
    {ElementColor::Blue, Target::BlueCandy},     {ElementColor::Green, Target::GreenCandy},
    {ElementColor::Purple, Target::PurpleCandy},
};

using Supply = std::map<Target, int>;

// Adds what may still fall onto the page. The map starts each order at 0, so the sums need no
// setting up, and calls for several pages add to one another.
void addRefills(Supply& supply, const PageView& page) {
    for (const auto& [order, refill] : kEndlessRefills) supply[order] += page.refills(refill) ? kEndless : 0;
    for (const auto& [color, order] : kColorOrders) {
        supply[order] += page.cfg.containsInitCandyColor(color) ? kEndless : 0;
    }
    // These refills are limited by a count, which applies only if the kind has a minimum rate
    // above 0. A rule with two matcha bottles adds 18 butter.
    for (const SpecialRepairCfg* rule : page.refillRules()) {
        if (rule->getRepairMinRate(SpecialRepairType::Drink) > 0) supply[Target::Drink] += rule->getDrinkCount();
        if (rule->getRepairMinRate(SpecialRepairType::MatchaBottle) > 0) {
            supply[Target::Butter] += kButterPerMatcha * rule->getMatchaBottleCount();
        }
    }
}

void addElements(Supply& supply, const PageView& page) {
    // Counts elements and not cells, so a piece that covers several tiles fills one order.
    for (const auto& [order, kind] : kOneEach) {
        supply[order] += static_cast<int>(std::ranges::count(page.elements, kind, &ElementCfg::getElementType));
    }
    for (const auto* candy : page.all<CandyCfg>())
        supply[Target::Jelly] += candy->getEffectType() == CandyEffect::Jelly;
    // The room left in a box is counted as jelly: one element inside leaves 3. A box with five
    // would give -1, which `max` lifts to 0; `ssize` is signed, so the subtraction cannot wrap
    // round.
    for (const auto* box : page.all<GiftBoxCfg>()) {
        supply[Target::Jelly] += std::max<int>(kGiftsPerBox - std::ssize(box->getAllElementsInside()), 0);
    }
    for (const auto* crystal : page.all<CrystalCfg>()) {
        supply[Target::Jelly] += crystal->getEffectType() == CandyEffect::Jelly ? kEndless : 0;
    }
    for (const auto* syrup : page.all<SryupCfg>()) supply[Target::Cherry] += syrup->getHasCherry();
    // Ends are not counted, so a ball and its end fill one order between them.
    for (const auto* wool : page.all<WoolCfg>()) supply[Target::Wool] += !wool->getIsEnd();
    for (const auto* lamps : page.all<LampsCfg>()) supply[Target::Lamps] += lamps->getBulbCount();
    // Each cell of the chain counts, not each cotton: a chain of five cells fills five orders.
    for (const auto* cotton : page.all<CottonCfg>()) supply[Target::Cotton] += std::ssize(cotton->getAllLinkedPos());
    supply[Target::Butter] += kButterPerMatcha * std::ssize(page.all<MatchaBottleCfg>());
    supply[Target::Maltose] += MaltoseBoxCfg::kSprayedCells * std::ssize(page.all<MaltoseBoxCfg>());
    // One toaster is enough for an endless supply, and a second adds nothing.
    supply[Target::Toaster] += page.all<ToasterCfg>().empty() ? 0 : kEndless;
    // Every tile without jam is one that jam can still spread to: 40 tiles with 6 jams give 34.
    // With no jam on the page there is nothing to spread, so nothing is added.
    if (const auto jam = std::ssize(page.all<JamCfg>()); jam > 0) supply[Target::Jam] += std::ssize(page.tiles) - jam;
}

// Adds up all pages before comparing, since an order may be filled across them. An order for which
// nothing was added reads as 0, so asking for even one is reported.
void checkSupply(const LevelCfg& level, const Findings& findings) {
    Supply supply;
    for (const PageView& page : pagesOf(level)) {
        addRefills(supply, page);
        addElements(supply, page);
    }
    for (const auto& [order, count] : level.getAllTargetItemMap()) {
        // Maltose and butter must be ordered to the last piece. One butter and two matcha bottles
        // give 1 + 18 = 19, and an order for 18 is reported just like one for 20. For the others a
        // surplus is fine.
        const bool mustBeAll = order == Target::Maltose || order == Target::Butter;
        findings.require(
            mustBeAll ? count == supply[order] : count <= supply[order],
            format("asks for %d of target %d, but gives %d", count, static_cast<int>(order), supply[order]));
    }
}

void checkGuest(const LevelCfg& level, const RoleCfg& guest, int position, const Findings& findings) {
    findings.require(guest.getIndex() == position, "its index must be its position");
    const RoleType role = guest.getRoleType();
    // The range rests on the order of the enumerators: a new kind of guest must stand between the
    // first and the last named here, or this line must change.
    findings.require(role >= RoleType::Dog && role <= RoleType::Chick, "is of no known kind");
    if (role == RoleType::LionFamily || role == RoleType::BearFamily) {
        findings.require(position == 0 && level.getMaxGuestSameTime() == 1, "a family must come first, and alone");
    }
    const TargetItemCfg* order = guest.getTargetItemCfg();
    // Returning here also keeps the next line from reading a null order.
    if (!findings.require(order && order->getCollectTargetNum() > 0, "orders nothing")) return;
    findings.require(order->getFinishType() == TargetFinishType::Count, "must have finish type 1");
}

}  // namespace

// Guests are judged one by one, each with its position in its findings. The supply is compared
// once, with the totals of the level, because guests draw on the same boards.
void checkOrders(const LevelCfg& level, const Findings& findings) {
    findings.require(!level.getRoleCfgs().empty(), "has no guest");
    findings.require(level.getAllTargetItemMap().size() <= kMostKindsOfOrder, "has more than three kinds of target");
    int position = 0;
    for (const auto& guest : level.getRoleCfgs()) {
        checkGuest(level, *guest, position, findings.in(format("guest %d", position)));
        ++position;
    }
    checkSupply(level, findings);
}

}  // namespace gametool
