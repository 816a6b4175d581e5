/*
 * Walks the raw record of a level and lists what in it breaks the rules, each fault with the path
 * of its field and a reason. A Walker goes down from the level to guests, pages, layers and single
 * codes. Small helpers fetch a value, test its type and bounds and report what is wrong, so that
 * the walk can go on after a fault. Element codes are checked by building the element, comparing
 * the code that it writes back, and then judging its values, its layer and the cells that it
 * covers.
 */
#include "game/config/LevelRule.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "engine/core/Text.h"
#include "game/config/LevelCfg.h"
#include "game/config/elements/ElementCfgs.h"
#include "game/config/elements/ElementCode.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLJsonObject.h"
#include "vantrel2d/value/VLNumber.h"
#include "vantrel2d/value/VLString.h"

namespace game {

namespace {

using Keys = std::initializer_list<const char*>;

// Longest piece of foreign text quoted in a reason: a code of 30 characters is shown as its first
// 24 and "...".
constexpr std::size_t kShownLength = 24;
// These limits are tied to enumerators, not to plain numbers. A kind added after one of them is
// refused until the limit names the new last one.
constexpr int kMostGuestKind = static_cast<int>(RoleType::Chick);
constexpr int kMostTargetKind = static_cast<int>(TargetCollectType::Drink);
constexpr int kMostRefillKind = static_cast<int>(SpecialRepairType::Drink);
constexpr int kMostCondition = static_cast<int>(ConditionType::DrinksAtEdge);
constexpr int kMostPosition = static_cast<int>(GamePagePos::LowerRight);
constexpr int kMostLayer = static_cast<int>(ElementsLayerType::Shrub);
constexpr int kMostColor = static_cast<int>(ElementColor::Purple);
constexpr int kMostDirection = static_cast<int>(Direction::Right);
constexpr int kMostTileType = static_cast<int>(TileType::Ordinary);
/// Ordinary levels, hard ones and very hard ones.
constexpr int kMostDifficulty = 3;
/// What the board can show of a bottle, a compass and a matcha bottle.
constexpr int kMostBottleLevel = 3;
constexpr int kMostCompassLevel = 2;
/// Colours for a page: three to five, or 6, which plays as 5.
constexpr int kFewestColors = 3;
constexpr int kMostColors = 6;
constexpr const char* kEmptyCell = "00";
/// The counts of a refill rule: a count at or above what a window holds never holds back a kind.
constexpr int kMostRefillCount = 99;

std::string shortened(std::string_view text) {
    return text.size() <= kShownLength ? std::string(text) : std::string(text.substr(0, kShownLength)) + "...";
}

/// The value as a level maker would know it again.
std::string shown(Ref* value) {
    if (!value) return "nothing";
    if (const auto* text = dynamic_cast<VLString*>(value)) return "\"" + shortened(text->getString()) + "\"";
    if (const auto* number = dynamic_cast<VLNumber*>(value)) {
        // A truth value is a VLNumber as well, so its type is asked first; otherwise true would be
        // shown as a number.
        if (number->valueType() == vantrel2d::ValueType::Bool) return number->boolValue() ? "true" : "false";
        const double real = number->doubleValue();
        // 3.0 is shown as 3 and 2.5 as 2.5. The bound of 1e18 keeps the conversion within a signed
        // 64-bit integer, whose limit is about 9.2e18; larger values take the "%g" form.
        return real == std::floor(real) && std::abs(real) < 1e18 ? std::to_string(number->int64Value())
                                                                 : format("%g", real);
    }
    if (dynamic_cast<VLDictionary*>(value)) return "a record";
    if (dynamic_cast<VLArray*>(value)) return "a list";
    return "something else";
}

/// A whole number, written as one or as a decimal text; beyond the range of a long long it gives the nearest limit.
std::optional<long long> wholeNumber(Ref* value) {
    using Limits = std::numeric_limits<long long>;
    if (const auto* number = dynamic_cast<VLNumber*>(value)) {
        switch (number->valueType()) {
            // A truth value is no number here, though it is stored as one: true does not pass for
            // 1.
            case vantrel2d::ValueType::Bool: return std::nullopt;
            case vantrel2d::ValueType::UInt64:
                // An unsigned value above the signed range would turn negative when read as
                // signed, and the reason would show the wrong side of the bounds; the upper limit
                // stands in for it.
                return number->uint64Value() > static_cast<uint64_t>(Limits::max()) ? Limits::max()
                                                                                    : number->int64Value();
            case vantrel2d::ValueType::Float:
            case vantrel2d::ValueType::Double: {
                const double real = number->doubleValue();
                // Infinity and NaN are sorted out first; then 2.5 is refused while 2.0 counts as
                // 2.
                if (!std::isfinite(real) || real != std::floor(real)) return std::nullopt;
                // Casting a double that does not fit is undefined, so large values become a limit
                // before the cast. Either limit lies far outside the int bounds that numberOf()
                // compares with.
                if (std::abs(real) >= 1e18) return real < 0 ? Limits::min() : Limits::max();
                return static_cast<long long>(real);
            }
            default: return number->int64Value();
        }
    }
    const auto* text = dynamic_cast<VLString*>(value);
    if (!text) return std::nullopt;
    std::string_view digits = text->getString();
    const bool negative = digits.starts_with('-');
    if (negative) digits.remove_prefix(1);
    // Refuses an empty text, a lone "-", "+5", "2.0" and spaces. from_chars by itself would stop
    // at the first other character and accept the digits before it.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    long long whole = 0;
    // After the digit test the one failure left is a number too large for a long long, so the sign
    // alone picks the limit.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), whole).ec != std::errc()) {
        return negative ? Limits::min() : Limits::max();
    }
    return negative ? -whole : whole;
}

/// Whether two codes say the same: lists of linked cells may come in any order.
bool isSameCode(const std::string& one, const std::string& other) {
    if (one == other) return true;
    // Cuts both codes at "|" and compares the sorted pieces, so "a|b|c" equals "a|c|b". A piece
    // that occurs twice must occur twice in both.
    auto onePieces = split(one, '|');
    auto otherPieces = split(other, '|');
    std::ranges::sort(onePieces);
    std::ranges::sort(otherPieces);
    return onePieces == otherPieces;
}

// An empty path stands for the level itself, so its keys stand alone: "g", then "g.h". Keys come
// from the record and are cut like other foreign text.
std::string joined(const std::string& path, std::string_view key) {
    return path.empty() ? shortened(key) : path + "." + shortened(key);
}
// Adds a list index, counted from 0: the third guest is "k[2]".
std::string item(const std::string& path, std::size_t index) { return format("%s[%zu]", path.c_str(), index); }

/// The size of the page, for the cells that its codes and entries name.
struct PageSize {
    int rows = 0;
    int cols = 0;
    bool holds(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }
};

// Tests one value of one kind of element. An element of another kind passes, which lets valueFault
// hand the element to every test in its table and hear from the matching ones alone.
template <class Kind>
std::optional<std::string> outside(const ElementCfg& element, int (Kind::*value)() const, int low, int high) {
    const auto* kind = dynamic_cast<const Kind*>(&element);
    if (!kind || ((kind->*value)() >= low && (kind->*value)() <= high)) return std::nullopt;
    return format("its level or count must be %d to %d", low, high);
}

/// A field of a kind that names one of a few known things: a kind of special, a direction, a kind of target.
template <class Kind, class Value>
std::optional<std::string> unknown(const ElementCfg& element, Value (Kind::*value)() const, Value low, Value high,
                                   const char* what) {
    // Compares the enum values themselves, so everything between low and high counts as known; the
    // two must be the ends of an unbroken run.
    const auto* kind = dynamic_cast<const Kind*>(&element);
    if (!kind || ((kind->*value)() >= low && (kind->*value)() <= high)) return std::nullopt;
    return format("its %s must be %d to %d", what, static_cast<int>(low), static_cast<int>(high));
}

/// What the board can show of each kind: its levels and counts, the things that its fields name, locks, wrappers and
/// colours.
std::optional<std::string> valueFault(const ElementCfg& element) {
    constexpr int kMostLevel = 5;
    constexpr int kMostSmallLevel = 3;
    constexpr int kMostCount = 99;
    /// A board of level 9 never breaks.
    constexpr int kMostBoardLevel = 9;
    /// What the pictures of a picnic mat can cover.
    constexpr int kMostPicnicSide = 9;
    /// One digit: the cells that it covers must lie on the page as well.
    constexpr int kMostStickWidth = 9;
    constexpr int kMostWrapping = 2;
    // Every test is run before the loop below looks at the answers, and the first fault in table
    // order is the one reported. A kind with several values has a row for each, as the shrub has
    // for its level and its group. A kind without a row is held only to the tests after the loop.
    const std::optional<std::string> faults[] = {
        outside(element, &ChocolateCfg::getChocolateLevel, 1, kMostLevel),
        outside(element, &IceCfg::getIceLevel, 1, kMostLevel),
        outside(element, &SryupCfg::getSryupLevel, 1, kMostLevel),
        outside(element, &NutCfg::getNutLevel, 1, kMostLevel),
        outside(element, &GiftBoxCfg::getBoxLevel, 1, kMostLevel),
        outside(element, &TieCfg::getTieLevel, 1, kMostLevel),
        outside(element, &StatueCfg::getStatueLevel, 1, kMostLevel),
        outside(element, &MaltoseBoxCfg::getBoxLevel, 1, kMostLevel),
        outside(element, &DynamiteCfg::getDynamiteLevel, 1, kMostSmallLevel),
        outside(element, &CloudCfg::getCloudLevel, 1, kMostSmallLevel),
        outside(element, &MatchaBottleCfg::getMatchaBottleLevel, 1, kMostSmallLevel),
        outside(element, &BottleCfg::getBottleLevel, 1, kMostBottleLevel),
        outside(element, &HatCfg::getHatLevel, 1, kMostSmallLevel),
        outside(element, &ShrubCfg::getShrubLevel, 1, kMostSmallLevel),
        outside(element, &ShrubCfg::getShrubGroup, 1, kMostSmallLevel),
        outside(element, &CompassCfg::getCompassLevel, 1, kMostCompassLevel),
        outside(element, &GlobeCfg::getGlobeLevel, 1, kMostCompassLevel),
        outside(element, &MaltoseCfg::getMaltoseLevel, 1, kMostCompassLevel),
        outside(element, &BlastCandyCfg::getTargetNum, 1, kMostCount),
        outside(element, &PlaneCfg::getTotalLevel, 1, kMostCount),
        outside(element, &PicnicCfg::getTargetNum, 1, kMostCount),
        outside(element, &BoardCfg::getBoardLevel, 1, kMostBoardLevel),
        outside(element, &PicnicCfg::getPicnicWidth, 1, kMostPicnicSide),
        outside(element, &PicnicCfg::getPicnicHeight, 1, kMostPicnicSide),
        outside(element, &IceStickCfg::getMultiples, 1, kMostStickWidth),
        unknown(element, &IceStickCfg::getAspect, IceStickAspect::Square, IceStickAspect::Triple, "shape"),
        unknown(element, &IceStickCfg::getRotate, IceStickRotate::None, IceStickRotate::ThreeQuarters, "turn"),
        unknown(element, &CandyCfg::getEffectType, CandyEffect::None, CandyEffect::Jelly, "effect"),
        unknown(element, &CrystalCfg::getEffectType, CandyEffect::None, CandyEffect::Jelly, "effect"),
        unknown(element, &EffectCfg::getEffectType, EffectType::RowStripe, EffectType::SameColor, "kind of special"),
        unknown(element, &PlaneCfg::getDirection, Direction::Up, Direction::Right, "direction"),
        unknown(element, &VacuumsCfg::getDirection, Direction::Up, Direction::Right, "direction"),
        unknown(element, &LaserCfg::getDirection, Direction::Up, Direction::Right, "direction"),
        unknown(element, &CompassCfg::getCompassDirection, Direction::Up, Direction::Right, "direction"),
        unknown(element, &LouversCfg::getType, LouversType::Up, LouversType::Right, "direction"),
        unknown(element, &BlastCandyCfg::getTargetType, BlastCandyTargetType::RedCandy, BlastCandyTargetType::Compass,
                "kind of target"),
        unknown(element, &PicnicCfg::getTargetType, PicnicTargetType::RedCandy, PicnicTargetType::Cotton,
                "kind of target"),
    };
    for (const auto& fault : faults) {
        if (fault) return fault;
    }
    // Level 0 stands for no lock or wrapper, and passes.
    if (element.getLockLevel() < 0 || element.getLockLevel() > kMostWrapping || element.getWrapperLevel() < 0 ||
        element.getWrapperLevel() > kMostWrapping) {
        return "a lock or wrapper has level 1 or 2";
    }
    // None is allowed for the element, where it leaves the colour to the page, but not for the
    // bulbs below, which need a colour of their own.
    const auto isColor = [](ElementColor color) {
        return color >= ElementColor::None && color <= ElementColor::Purple;
    };
    if (!isColor(element.getElementColor()))
        return format("its colour must be 1 to %d, or 0 for the page's", kMostColor);
    if (const auto* lamps = dynamic_cast<const LampsCfg*>(&element)) {
        if (lamps->getBulbCount() != 3 && lamps->getBulbCount() != 5) return "must have 3 or 5 bulbs";
        const auto isBulb = [](ElementColor color) {
            return color >= ElementColor::Red && color <= ElementColor::Purple;
        };
        if (!std::ranges::all_of(lamps->getBulbColors(), isBulb))
            return format("its bulbs must be of colours 1 to %d", kMostColor);
    }
    return std::nullopt;
}

/// The pieces inside an element: what a syrup or a gift box holds.
std::vector<ElementCfg*> heldBy(ElementCfg& element) {
    // These are plain pointers that hold no reference of their own, so the element must outlive
    // the list.
    std::vector<ElementCfg*> held;
    if (const auto* syrup = dynamic_cast<const SryupCfg*>(&element); syrup && syrup->getElementInside()) {
        held.push_back(syrup->getElementInside());
    }
    if (auto* box = dynamic_cast<GiftBoxCfg*>(&element)) {
        for (const auto& inside : box->getAllElementsInside()) held.push_back(inside.get());
    }
    return held;
}

// One walk over one record. The faults and the checkpoint total are only ever added to, never
// reset, so another record needs a new Walker.
class Walker {
public:
    std::vector<LevelFault> faults;

    // Checks the level's own fields and then goes down. The order of the last steps matters:
    // pages() needs the guest count for conditions that name a guest, and role() needs the
    // checkpoint total that pages() adds up. With role() first, an entry condition could name
    // number 0 alone.
    void level(Ref* root) {
        auto* in = dynamic_cast<VLDictionary*>(root);
        if (!in) {
            add("", "is not a level: it holds " + shown(root) + ", where a level is a record");
            return;
        }
        // The keys of the star scores are not in this list because they belong to the record under
        // "g". "ID" is accepted without a look at its value.
        keys(in, "", {"a", "b", "c", "d", "e", "f", "g", "k", "l", "ID"}, "a level");
        number(in, "", LevelCfg::kCfgKeyLevelLimit, 1, LevelRule::kMostMoves);
        number(in, "", LevelCfg::kCfgKeyLevelType, 1, 1, 1);
        number(in, "", LevelCfg::kCfgKeyLevelMaxGuestSameTime, 1, LevelRule::kMostGuestsOnStage);
        number(in, "", LevelCfg::kCfgKeyLevelDifficulty, 1, kMostDifficulty, 1);
        number(in, "", LevelCfg::kCfgKeyLevelSearchCandyEffectRate, 0, LevelRule::kMostChance, 0);
        stars(in);

        const auto* guestList = list(in, "", LevelCfg::kCfgKeyLevelRoles, 0, LevelRule::kMostGuests, false);
        // A missing list of guests is no fault and counts as none; a list of the wrong type or
        // length is reported by list() and also counts as none.
        guests = guestList ? static_cast<int>(guestList->count()) : 0;
        pages(in);
        if (guestList) {
            for (std::size_t index = 0; const auto& guest : *guestList) {
                role(guest, item(LevelCfg::kCfgKeyLevelRoles, index++));
            }
        }
    }

private:
    void add(const std::string& field, const std::string& reason) {
        // Faults past the limit are dropped while the walk goes on, so a badly broken level gives
        // the first ones met.
        if (faults.size() < LevelRule::kMostFaults) faults.push_back({field, reason});
    }

    void keys(VLDictionary* in, const std::string& path, Keys known, const char* what) {
        for (const auto& [key, value] : *in) {
            if (std::ranges::none_of(known, [&](const char* name) { return key == name; })) {
                add(joined(path, key), format("is no key of %s", what));
            }
        }
    }

    /// The number under the key, when it is a whole number within the bounds. An absent one gives the fallback, or,
    /// without one, is a fault.
    std::optional<int> number(VLDictionary* in, const std::string& path, const std::string& key, int low, int high,
                              std::optional<int> fallback = std::nullopt) {
        Ref* value = in->objectForKey(key);
        if (!value) {
            if (!fallback) add(joined(path, key), "must be there");
            return fallback;
        }
        return numberOf(value, joined(path, key), low, high);
    }

    std::optional<int> numberOf(Ref* value, const std::string& field, int low, int high) {
        const auto whole = wholeNumber(value);
        // The bounds are tested on the long long, before the cast below, so a value such as
        // 4294967297 cannot shrink to 1 and pass.
        if (!whole || *whole < low || *whole > high) {
            add(field, format("must be a whole number from %d to %d, not %s", low, high, shown(value).c_str()));
            return std::nullopt;
        }
        return static_cast<int>(*whole);
    }

    VLDictionary* record(VLDictionary* in, const std::string& path, const std::string& key, bool required) {
        Ref* value = in->objectForKey(key);
        if (!value && !required) return nullptr;
        return recordOf(value, joined(path, key));
    }

    VLDictionary* recordOf(Ref* value, const std::string& field) {
        auto* found = dynamic_cast<VLDictionary*>(value);
        if (!found) add(field, value ? "must be a record, not " + shown(value) : "must be there");
        return found;
    }

    VLArray* list(VLDictionary* in, const std::string& path, const std::string& key, long fewest, long most,
                  bool required = true) {
        Ref* value = in->objectForKey(key);
        if (!value && !required) return nullptr;
        auto* found = dynamic_cast<VLArray*>(value);
        if (!found) {
            add(joined(path, key), value ? "must be a list, not " + shown(value) : "must be there");
        } else if (found->count() < fewest || found->count() > most) {
            add(joined(path, key), format("must hold %ld to %ld entries, not %ld", fewest, most, found->count()));
            return nullptr;
        }
        return found;
    }

    /// A record of records, each under a key of its own.
    VLDictionary* records(VLDictionary* in, const std::string& path, const std::string& key, long fewest, long most) {
        VLDictionary* found = record(in, path, key, true);
        if (found && (found->count() < fewest || found->count() > most)) {
            add(joined(path, key), format("must hold %ld to %ld entries, not %ld", fewest, most, found->count()));
            return nullptr;
        }
        return found;
    }

    void stars(VLDictionary* in) {
        const std::string path = LevelCfg::kCfgKeyLevelStar;
        VLDictionary* scores = record(in, "", path, true);
        if (!scores) return;
        keys(scores, path, {"h", "i", "j"}, "the star scores");
        const auto one = number(scores, path, LevelCfg::kCfgKeyLevelStarScore1, 1, LevelRule::kMostScore);
        const auto two = number(scores, path, LevelCfg::kCfgKeyLevelStarScore2, 1, LevelRule::kMostScore);
        const auto three = number(scores, path, LevelCfg::kCfgKeyLevelStarScore3, 1, LevelRule::kMostScore);
        // Compared only when all three were read, so one bad score does not cause a second fault.
        // Equal scores fail too: 100, 200, 200 does not rise.
        if (one && two && three && !(*one < *two && *two < *three)) add(path, "the star scores must rise");
    }

    void role(Ref* value, const std::string& path) {
        VLDictionary* in = recordOf(value, path);
        if (!in) return;
        keys(in, path, {"a", "b", "c", "d"}, "a guest");
        // This method runs only for a list with entries, so guests is at least 1 and the upper
        // bound is never negative. Three guests take 0 to 2.
        number(in, path, RoleCfg::kCfgKeyRoleIndex, 0, guests - 1, 0);
        number(in, path, RoleCfg::kCfgKeyRoleType, static_cast<int>(RoleType::Dog), kMostGuestKind);
        if (VLDictionary* order = record(in, path, RoleCfg::kCfgKeyRoleTarget, true)) {
            const std::string at = joined(path, RoleCfg::kCfgKeyRoleTarget);
            keys(order, at, {"a", "b", "c"}, "an order");
            number(order, at, TargetItemCfg::kCfgKeyTargetItemCollectTargetNum, 1, LevelRule::kMostOrder);
            number(order, at, TargetItemCfg::kCfgKeyTargetItemFinishType, 1, 2, 1);
            number(order, at, TargetItemCfg::kCfgKeyTargetItemCollectType, 1, kMostTargetKind);
        }
        if (VLDictionary* entry = record(in, path, RoleCfg::kCfgKeyRoleEnterCondition, false)) {
            const std::string at = joined(path, RoleCfg::kCfgKeyRoleEnterCondition);
            keys(entry, at, {"a", "b"}, "a condition");
            const int guestLeft = static_cast<int>(ConditionType::GuestLeft);
            // Low and high are the same, so GuestLeft is the one type accepted for entering.
            number(entry, at, ConditionCfg::kCfgKeyConditionType, guestLeft, guestLeft);
            // Counts over the whole level: pages with 2 and 3 checkpoints allow 0 to 4. max()
            // keeps the range at 0 to 0 when no page yielded a checkpoint.
            number(entry, at, ConditionCfg::kCfgKeyConditionNum, 0, std::max(checkpoints, 1) - 1, 0);
        }
    }

    void pages(VLDictionary* in) {
        const std::string path = LevelCfg::kCfgKeyLevelGamePages;
        VLDictionary* all = records(in, "", path, 1, LevelRule::kMostPages);
        if (!all) return;
        std::set<int> numbers;
        // Links are checked after the loop, since a page may name one that the loop has not
        // reached yet.
        std::vector<std::pair<std::string, int>> nextPages;
        for (const auto& [key, value] : *all) {
            const std::string at = joined(path, key);
            VLDictionary* page = recordOf(value, at);
            if (!page) continue;
            // The new variable hides the method of the same name within its own initializer, so
            // the call needs this->; the variable page makes the call of page() below need it too.
            if (const auto number = this->number(page, at, GamePageCfg::kCfgKeyGamePage, 1, LevelRule::kMostPages)) {
                if (!numbers.insert(*number).second) add(joined(at, GamePageCfg::kCfgKeyGamePage), "is taken");
            }
            if (const auto next = number(page, at, GamePageCfg::kCfgKeyGamePageNextPage, 0, LevelRule::kMostPages, 0)) {
                nextPages.emplace_back(joined(at, GamePageCfg::kCfgKeyGamePageNextPage), *next);
            }
            this->page(page, at);
        }
        for (const auto& [field, next] : nextPages) {
            // A next page of 0 names none. The set holds only numbers that passed their bounds, so
            // a link to a page whose own number was refused is reported as well.
            if (next != 0 && !numbers.contains(next)) add(field, format("names page %d, which the level lacks", next));
        }
        // An absent start page counts as page 1, which must then exist like a named one.
        if (const auto start = number(in, "", LevelCfg::kCfgKeyLevelStartPage, 1, LevelRule::kMostPages, 1)) {
            if (!numbers.contains(*start)) add(LevelCfg::kCfgKeyLevelStartPage, format("there is no page %d", *start));
        }
    }

    // Checks one page from the top down: plain numbers, the window against the page, then the
    // nested records. The size is worked out before the tiles and elements, because their codes
    // and entries are measured against it.
    void page(VLDictionary* in, const std::string& path) {
        using Cfg = GamePageCfg;
        keys(in, path, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}, "a page");
        number(in, path, Cfg::kCfgKeyGamePageInitPos, 0, kMostPosition, 0);
        number(in, path, Cfg::kCfgKeyGamePageEditableColSum, 1, LevelRule::kMostPageCols, Cfg::kMaxGameArea);
        number(in, path, Cfg::kCfgKeyGamePageEditableRowSum, 1, LevelRule::kMostPageRows, Cfg::kMaxGameArea);
        number(in, path, Cfg::kCfgKeyGamePageCandyColorNum, kFewestColors, kMostColors, kMostColors);
        const auto rows = number(in, path, Cfg::kCfgKeyGamePageRowSum, 1, LevelRule::kMostPageRows);
        const auto cols = number(in, path, Cfg::kCfgKeyGamePageColSum, 1, LevelRule::kMostPageCols);
        const auto windowCols = number(in, path, Cfg::kCfgKeyGamePageGameAreaCol, 1, LevelRule::kMostWindowSide);
        const auto windowRows = number(in, path, Cfg::kCfgKeyGamePageGameAreaRow, 1, LevelRule::kMostWindowSide);
        if (rows && windowRows && *windowRows > *rows) {
            add(joined(path, Cfg::kCfgKeyGamePageGameAreaRow), "the window has more rows than the page");
        }
        if (cols && windowCols && *windowCols > *cols) {
            add(joined(path, Cfg::kCfgKeyGamePageGameAreaCol), "the window has more columns than the page");
        }
        // Without a size, cells are measured against the largest page.
        const PageSize size{rows.value_or(LevelRule::kMostPageRows), cols.value_or(LevelRule::kMostPageCols)};

        if (VLDictionary* colors = record(in, path, Cfg::kCfgKeyGamePageInitCandyColors, true)) {
            const std::string at = joined(path, Cfg::kCfgKeyGamePageInitCandyColors);
            if (colors->count() == 0) add(at, "must name the page's colours");
            colorWeights(colors, at);
        }
        if (VLDictionary* rule = record(in, path, Cfg::kCfgKeyGamePageSpecialRepair, false)) {
            refillRule(rule, joined(path, Cfg::kCfgKeyGamePageSpecialRepair));
        }
        if (VLDictionary* tiles = record(in, path, Cfg::kCfgKeyGamePageTilesLayer, true)) {
            tileLayer(tiles, joined(path, Cfg::kCfgKeyGamePageTilesLayer), size);
        }
        if (VLDictionary* layers = record(in, path, Cfg::kCfgKeyGamePageElementsLayers, true)) {
            elementLayers(layers, joined(path, Cfg::kCfgKeyGamePageElementsLayers), size);
        }
        const std::string at = joined(path, Cfg::kCfgKeyGamePageCheckpoints);
        VLDictionary* all = records(in, path, Cfg::kCfgKeyGamePageCheckpoints, 1, LevelRule::kMostCheckpoints);
        if (!all) return;
        // Adds to the level's total before the entries are looked at, so a faulty checkpoint still
        // counts and does not bring further faults to the guests' entry conditions.
        checkpoints += static_cast<int>(all->count());
        std::set<int> indexes;
        for (const auto& [key, value] : *all) {
            const std::string field = joined(at, key);
            VLDictionary* checkpoint = recordOf(value, field);
            if (!checkpoint) continue;
            keys(checkpoint, field, {"a", "b", "c", "d"}, "a checkpoint");
            // With 3 checkpoints the indexes must be 0, 1 and 2. Since none may be taken twice, a
            // page whose checkpoints have no faults has no gap among them.
            const int last = static_cast<int>(all->count()) - 1;
            if (const auto index = number(checkpoint, field, CheckpointCfg::kCfgKeyCheckpointIndex, 0, last)) {
                if (!indexes.insert(*index).second)
                    add(joined(field, CheckpointCfg::kCfgKeyCheckpointIndex), "is taken");
            }
            // A window may reach past the page's last row or column, but starts on the page.
            number(checkpoint, field, CheckpointCfg::kCfgKeyCheckpointStartRow, 0, size.rows - 1, 0);
            number(checkpoint, field, CheckpointCfg::kCfgKeyCheckpointStartCol, 0, size.cols - 1, 0);
            if (VLDictionary* leave = record(checkpoint, field, CheckpointCfg::kCfgKeyCheckpointCon, false)) {
                condition(leave, joined(field, CheckpointCfg::kCfgKeyCheckpointCon));
            }
        }
    }

    void condition(VLDictionary* in, const std::string& path) {
        keys(in, path, {"a", "b"}, "a condition");
        const auto type = number(in, path, ConditionCfg::kCfgKeyConditionType, 0, kMostCondition);
        // The range starts at 0 but has a hole at 1, which needs a test of its own. When the type
        // could not be read, neither this comparison nor the next one holds.
        if (type == 1) add(joined(path, ConditionCfg::kCfgKeyConditionType), "there is no condition 1");
        const bool namesGuest = type == static_cast<int>(ConditionType::GuestLeft);
        // For GuestLeft the number is a guest's index, so 4 guests allow 0 to 3; for the other
        // types it is bounded by the cells of a window.
        number(in, path, ConditionCfg::kCfgKeyConditionNum, 0, namesGuest ? guests - 1 : LevelRule::kMostWindowCells,
               0);
    }

    void colorWeights(VLDictionary* in, const std::string& path) {
        for (const auto& [key, weight] : *in) {
            const std::string field = joined(path, key);
            // Keys are plain text, so the key is wrapped as a VLString to be read by the same
            // rules as a value: "3" is colour 3, "red" is none.
            const auto color = wholeNumber(make<VLString>(key));
            if (!color || *color < 1 || *color > kMostColor) {
                add(field, format("is no colour: colours are 1 to %d", kMostColor));
                continue;
            }
            numberOf(weight, field, 1, LevelRule::kMostColorWeight);
        }
    }

    /// A record from a kind of refill to a number.
    void byKind(VLDictionary* in, const std::string& path, const std::string& key, int most) {
        VLDictionary* kinds = record(in, path, key, false);
        if (!kinds) return;
        for (const auto& [kind, value] : *kinds) {
            const std::string field = joined(joined(path, key), kind);
            const auto known = wholeNumber(make<VLString>(kind));
            if (!known || *known < 1 || *known > kMostRefillKind) {
                add(field, format("is no kind of refill: kinds are 1 to %d", kMostRefillKind));
                continue;
            }
            numberOf(value, field, 0, most);
        }
    }

    // Serves the rule of a page and that of a single tile, so a key added here becomes legal in
    // both.
    void refillRule(VLDictionary* in, const std::string& path) {
        using Cfg = SpecialRepairCfg;
        keys(in, path, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, "a refill rule");
        // The two tables of rates share the bound of a chance, the two tables of counts that of a
        // count; 0 is allowed in all four.
        byKind(in, path, Cfg::kCfgKeySpecialRepairRepairRates, LevelRule::kMostChance);
        byKind(in, path, Cfg::kCfgKeySpecialRepairRepairMinRates, LevelRule::kMostChance);
        byKind(in, path, Cfg::kCfgKeySpecialRepairRepairMaxCount, kMostRefillCount);
        byKind(in, path, Cfg::kCfgKeySpecialRepairRepairMinCount, kMostRefillCount);
        if (VLArray* colors =
                list(in, path, Cfg::kCfgKeySpecialRepairRepairColors, 0, LevelRule::kMostWindowCells, false)) {
            const std::string at = joined(path, Cfg::kCfgKeySpecialRepairRepairColors);
            for (std::size_t index = 0; const auto& color : *colors) numberOf(color, item(at, index++), 1, kMostColor);
        }
        number(in, path, Cfg::kCfgKeySpecialRepairBottleLevel, 1, kMostBottleLevel, 1);
        number(in, path, Cfg::kCfgKeySpecialRepairBottleColor, 0, kMostColor, 0);
        number(in, path, Cfg::kCfgKeySpecialRepairCompassLevel, 1, kMostCompassLevel, 1);
        number(in, path, Cfg::kCfgKeySpecialRepairCompassDirection, 0, kMostDirection, 0);
        number(in, path, Cfg::kCfgKeySpecialRepairMatchaBottleLevel, 0, kMostRefillCount, 0);
        number(in, path, Cfg::kCfgKeySpecialRepairDrinkCount, 0, kMostRefillCount, 0);
    }

    /// Visits the codes of a grid: a list of texts of comma-separated codes, one for each row.
    template <class Visit>
    void grid(VLDictionary* in, const std::string& path, const std::string& key, Visit visit) {
        VLArray* rows = list(in, path, key, 1, LevelRule::kMostPageRows);
        if (!rows) return;
        const std::string at = joined(path, key);
        for (int row = 0; const auto& line : *rows) {
            const std::string field = item(at, static_cast<std::size_t>(row));
            const auto* text = dynamic_cast<VLString*>(line.get());
            if (!text) {
                add(field, "must be a text of codes, not " + shown(line));
            } else if (const auto codes = split(text->getString(), ','); std::ssize(codes) > LevelRule::kMostPageCols) {
                add(field, format("must hold at most %d codes, not %zu", LevelRule::kMostPageCols, codes.size()));
            } else {
                // The codes split in the condition above are still in scope here. Columns count
                // from 0, and the field names the row alone, so the visitors add the column to
                // their reports.
                for (int col = 0; const std::string& code : codes) visit(field, Cell{row, col++}, code);
            }
            // Runs for faulty lines too; otherwise the cells after such a line would be reported,
            // and measured against the page, one row too low in number.
            ++row;
        }
    }

    /// Where a code names a cell, "RRCC" in two-digit parts.
    void namedCell(std::string_view rowText, std::string_view colText, const PageSize& size, const std::string& field,
                   const std::string& code) {
        // Both texts must be exactly two digits, which tileCode has made sure of: "03" and "11"
        // give row 3, column 11.
        const int row = (rowText[0] - '0') * 10 + (rowText[1] - '0');
        const int col = (colText[0] - '0') * 10 + (colText[1] - '0');
        if (!size.holds(row, col)) {
            add(field, format("\"%s\" names the cell %d,%d, outside the page", shortened(code).c_str(), row, col));
        }
    }

    // Reads a code as tagged parts in any order, followed by one digit for the tile type.
    // "tr03tc111" is tr with 03, tc with 11, and type 1. A code that cannot be read is refused
    // once, as a whole; a readable one may still give a fault for each named cell that lies
    // outside the page.
    void tileCode(const std::string& field, Cell cell, const std::string& code, const PageSize& size) {
        const std::string at = format("%s column %d", field.c_str(), cell.col);
        const auto refuse = [&] { add(at, format("\"%s\" is no tile code", shortened(code).c_str())); };
        if (code.empty() || code.size() > LevelRule::kMostCodeLength) return refuse();
        struct Part {
            std::string_view tag;
            int digits;
            int low;
            int high;
        };
        // No tag is the beginning of another, so the order of this table does not matter. A new
        // tag must keep to that, or the longer of the two must come first. digits is 1 or 2, and
        // the reading of the value below handles just these lengths.
        static constexpr Part kParts[] = {
            {"sp", 1, 0, 1},
            {"tr", 2, 0, 99},
            {"tc", 2, 0, 99},
            {"vr", 2, 0, 99},
            {"vc", 2, 0, 99},
            {"ct", 1, 0, 3},
            {"xr", 2, 0, 99},
            {"xc", 2, 0, 99},
            {"er", 2, 0, 99},
            {"ec", 2, 0, 99},
            {"o", 1, 1, kMostDirection},
            {"i", 1, 1, kMostDirection},
        };
        // Keeps the digits, not the values, because namedCell reads them as text. The views point
        // into code, which outlives the map.
        std::map<std::string_view, std::string_view> found;
        std::string_view rest(code);
        while (rest.size() > 1) {
            const auto part = std::ranges::find_if(kParts, [&](const Part& p) { return rest.starts_with(p.tag); });
            // The added 1 keeps a character back for the type, so a code that ends with a part is
            // refused: "tr03" needs a fifth character.
            if (part == std::end(kParts) || rest.size() < part->tag.size() + part->digits + 1) return refuse();
            const std::string_view digits = rest.substr(part->tag.size(), part->digits);
            if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return refuse();
            const int value = digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
            if (value < part->low || value > part->high || !found.emplace(part->tag, digits).second) return refuse();
            rest.remove_prefix(part->tag.size() + part->digits);
        }
        // The loop leaves one character, which must be a digit up to the last tile type. A code
        // without parts, a single digit, comes straight here.
        if (rest.size() != 1 || rest[0] < '0' || rest[0] - '0' > kMostTileType) return refuse();
        for (const auto& [rowTag, colTag] : {std::pair{"tr", "tc"}, {"vr", "vc"}, {"xr", "xc"}, {"er", "ec"}}) {
            const auto row = found.find(rowTag);
            const auto col = found.find(colTag);
            // A row and a column name a cell only together: the test is true when just one of the
            // two was found.
            if ((row == found.end()) != (col == found.end())) return refuse();
            if (row != found.end()) namedCell(row->second, col->second, size, at, code);
        }
    }

    void tileLayer(VLDictionary* in, const std::string& path, const PageSize& size) {
        using Cfg = TilesLayerCfg;
        keys(in, path, {"a", "b", "c", "d", "e"}, "a tile layer");
        grid(in, path, Cfg::kCfgKeyTilesLayerTiles,
             [&](const std::string& field, Cell cell, const std::string& code) { tileCode(field, cell, code, size); });
        // Both lists have entries of one shape: a row, a column and, under the same key as the
        // list itself, the inner record.
        for (const char* key : {Cfg::kCfgKeyTilesLayerSpecialRepair, Cfg::kCfgKeyTilesLayerUseOwnInit}) {
            VLArray* entries = list(in, path, key, 0, LevelRule::kMostPageRows * LevelRule::kMostPageCols, false);
            if (!entries) continue;
            for (std::size_t index = 0; const auto& value : *entries) {
                const std::string field = item(joined(path, key), index++);
                VLDictionary* entry = recordOf(value, field);
                if (!entry) continue;
                keys(entry, field, {Cfg::kCfgKeyTilesLayerRow, Cfg::kCfgKeyTilesLayerCol, key}, "a tile's entry");
                number(entry, field, Cfg::kCfgKeyTilesLayerRow, 0, size.rows - 1);
                number(entry, field, Cfg::kCfgKeyTilesLayerCol, 0, size.cols - 1);
                // The colour weights must be there; a refill entry may lack its rule. The
                // comparison is one of pointers and works because key was copied from these same
                // constants; a key read from elsewhere would need a comparison of texts.
                VLDictionary* inner = record(entry, field, key, key == Cfg::kCfgKeyTilesLayerUseOwnInit);
                if (!inner) continue;
                if (key == Cfg::kCfgKeyTilesLayerSpecialRepair) {
                    refillRule(inner, joined(field, key));
                } else {
                    colorWeights(inner, joined(field, key));
                }
            }
        }
    }

    // Tests a code in steps that build on each other and stops at the first fault, so a cell gives
    // at most one. The code must be readable before an element is made from it, and the element
    // must be of the right kind and write the same code before its values are judged. Its layer
    // and the cells that it covers come last.
    void elementCode(const std::string& field, Cell cell, const std::string& code, ElementsLayerType layer,
                     const PageSize& size) {
        if (code == kEmptyCell) return;
        const std::string at = format("%s column %d", field.c_str(), cell.col);
        const std::string shownCode = shortened(code);
        // isalnum() is undefined for negative values other than EOF, and a plain char can be
        // negative, hence the cast.
        const auto isCodeCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '|'; };
        if (code.size() > LevelRule::kMostCodeLength || !std::ranges::all_of(code, isCodeCharacter)) {
            return add(at, format("\"%s\" is no element code", shownCode.c_str()));
        }
        const auto type = ElementCode::typeOf(code);
        // Holds the element for the rest of the method; the held pieces visited below are plain
        // pointers that depend on it.
        const RefPtr element = ElementCfgCreator::createElementCfg(code);
        if (!type || !element) return add(at, format("\"%s\" is no element code of a known kind", shownCode.c_str()));
        // The kind read from the code and the kind of the element built from it can differ; that
        // is reported as a code with too few characters.
        if (element->getElementType() != *type) {
            return add(at, format("\"%s\" is too short for its kind", shownCode.c_str()));
        }
        // Writing the element back and comparing finds what the reading let pass or changed. Only
        // the order of the pieces between "|" may differ.
        if (const std::string written = element->getCfgCode(); !isSameCode(written, code)) {
            return add(at, format("\"%s\" is not written as the game writes it, \"%s\"", shownCode.c_str(),
                                  shortened(written).c_str()));
        }
        if (const auto fault = valueFault(*element)) {
            return add(at, format("\"%s\": %s", shownCode.c_str(), fault->c_str()));
        }
        // What a syrup or a gift box holds is a piece of the main layer, and held to the same rule.
        for (ElementCfg* held : heldBy(*element)) {
            if (LevelRule::layerOf(*held) != ElementsLayerType::Candy) {
                return add(at, format("\"%s\" holds \"%s\", which is no piece", shownCode.c_str(),
                                      shortened(held->getCfgCode()).c_str()));
            }
            if (const auto fault = valueFault(*held)) {
                return add(at, format("\"%s\" holds \"%s\": %s", shownCode.c_str(),
                                      shortened(held->getCfgCode()).c_str(), fault->c_str()));
            }
        }
        // The cells from getOccupiedTiles() are compared with the page below, so the element has
        // to know its own cell first.
        element->setRow(cell.row);
        element->setCol(cell.col);
        if (const ElementsLayerType home = LevelRule::layerOf(*element); home != layer) {
            return add(at, format("\"%s\" belongs in layer %d", shownCode.c_str(), static_cast<int>(home)));
        }
        for (const Cell covered : element->getOccupiedTiles()) {
            if (!size.holds(covered.row, covered.col)) {
                return add(at, format("\"%s\" reaches outside the page", shownCode.c_str()));
            }
        }
    }

    void elementLayers(VLDictionary* in, const std::string& path, const PageSize& size) {
        std::set<int> types;
        for (const auto& [key, value] : *in) {
            const std::string at = joined(path, key);
            VLDictionary* layer = recordOf(value, at);
            if (!layer) continue;
            keys(layer, at, {"a", "b"}, "an element layer");
            const auto type = number(layer, at, ElementsLayerCfg::kCfgKeyElementsLayerType, 1, kMostLayer);
            if (!type) continue;
            if (!types.insert(*type).second) {
                add(joined(at, ElementsLayerCfg::kCfgKeyElementsLayerType), "is the type of another layer");
            }
            grid(layer, at, ElementsLayerCfg::kCfgKeyElementsLayerElements,
                 [&](const std::string& field, Cell cell, const std::string& code) {
                     elementCode(field, cell, code, ElementsLayerType{*type}, size);
                 });
        }
        // A layer whose type was refused is not in the set, so a main layer with a faulty type is
        // reported here as missing too.
        if (!types.contains(static_cast<int>(ElementsLayerType::Candy))) {
            add(path, format("must have a layer %d, of the pieces", static_cast<int>(ElementsLayerType::Candy)));
        }
    }

    int guests = 0;
    int checkpoints = 0;
};

}  // namespace

// Gives an empty list for a level without faults. The pool is declared first and therefore closed
// last, after the walker is gone.
std::vector<LevelFault> LevelRule::faultsOf(Ref* record) {
    const PoolScope pool;
    Walker walker;
    walker.level(record);
    // A plain return would copy this member of a local object; std::move hands its storage over
    // instead.
    return std::move(walker.faults);
}

std::string LevelRule::describe(const std::vector<LevelFault>& faults) {
    std::string text;
    for (const LevelFault& fault : faults) text += (text.empty() ? "" : "; ") + fault.text();
    return text;
}

// The first test that holds picks the value. A JSON null passes none of them and gives nullptr,
// which faultsOf() reports as a level that holds nothing.
Ref* LevelRule::valueOf(const VLJsonObject& root) {
    if (root.isDictionary()) return root.dictionaryValue();
    if (root.isArray()) return root.arrayValue();
    if (root.isString()) return root.stringValue();
    // Truth values travel as numbers, so shown() and wholeNumber() have to ask for
    // ValueType::Bool.
    if (root.isNumber() || root.isBool()) return root.numberValue();
    return nullptr;
}

// Maltose is settled before the general lookup. The second argument of that lookup is true only
// for a board whose getIsBot() is false. None becomes Candy, so the answer is never None and kinds
// without a layer of their own count as pieces.
ElementsLayerType LevelRule::layerOf(const ElementCfg& element) {
    if (element.getElementType() == ElementType::Maltose) return ElementsLayerType::Jam;
    const auto* board = dynamic_cast<const BoardCfg*>(&element);
    const auto layer = ElementCfg::getElementLiveLayer(element.getElementType(), board && !board->getIsBot());
    return layer == ElementsLayerType::None ? ElementsLayerType::Candy : layer;
}

}  // namespace game
