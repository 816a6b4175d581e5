/*
 * Reads a `room` declaration into a `Room`. The header comes first, then the body is walked four
 * times, once for each style. The worn pass creates the places with everything that does not vary
 * by style, and each later pass finds them again by their position in the body and adds its own
 * look. The body must therefore yield its places in the same order every time. The lookups at the
 * end answer which look a style shows and what a slot costs.
 */
#include "tools/bake/rooms/Room.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/picture/LayerWords.h"

namespace bake {
namespace {

/// Room round each box for outlines, shadows and glows.
constexpr double kBleed = 160;
// Prices are rounded to multiples of this.
constexpr int kPriceStep = 50;
// Things that stand start at depth 6, so 3 and 5 are left for what is put on a wall or a rug.
constexpr int kFloorZ = 1;
constexpr int kWallZ = 2;
constexpr int kRugZ = 4;

/// What a slot lies on, if it is not something that stands in the room.
enum class Ground { None, Wall, Floor, Rug };

/// What a slot holds, which its button shows. In the order of the buttons' pictures, from 1, as in `slot-sign`.
struct SlotKind {
    std::string_view name;
    // Left at `None` for things that stand in the room, whose depth then follows from their lower
    // edge.
    Ground ground = Ground::None;
};
// A slot's type is its kind's position here plus one: "wall" is 1, "floor" 2, "rug" 3. A kind
// inserted in the middle would renumber all those after it, so they would no longer match their
// button pictures.
constexpr SlotKind kSlotKinds[] = {{"wall", Ground::Wall},
                                   {"floor", Ground::Floor},
                                   {"rug", Ground::Rug},
                                   {"window"},
                                   {"seat"},
                                   {"table"},
                                   {"storage"},
                                   {"bed"},
                                   {"lamp"},
                                   {"plant"},
                                   {"picture"},
                                   {"machine"},
                                   {"water"},
                                   {"decor"},
                                   {"books"},
                                   {"fireplace"},
                                   {"mirror"},
                                   {"clock"},
                                   {"toys"},
                                   {"bath"},
                                   {"shower"},
                                   {"fountain"},
                                   {"aquarium"},
                                   {"pool"},
                                   {"tree"},
                                   {"flowers"},
                                   {"vegetables"},
                                   {"cooker"},
                                   {"fridge"},
                                   {"tv"},
                                   {"cinema"},
                                   {"projector"},
                                   {"computer"},
                                   {"arcade"},
                                   {"games"},
                                   {"darts"},
                                   {"skittles"},
                                   {"piano"},
                                   {"guitar"},
                                   {"drums"},
                                   {"microphone"},
                                   {"speakers"},
                                   {"music"},
                                   {"telescope"},
                                   {"science"},
                                   {"planets"},
                                   {"rocket"},
                                   {"globe"},
                                   {"bicycle"},
                                   {"gym"},
                                   {"ball"},
                                   {"cat"},
                                   {"bird"},
                                   {"rabbit"},
                                   {"pet"},
                                   {"clothes"},
                                   {"handbag"},
                                   {"jewellery"},
                                   {"sewing"},
                                   {"wool"},
                                   {"towels"},
                                   {"parasol"},
                                   {"awning"},
                                   {"fence"},
                                   {"bunting"},
                                   {"balloons"},
                                   {"tent"},
                                   {"trophy"},
                                   {"art"},
                                   {"sculpture"},
                                   {"tools"},
                                   {"wood"},
                                   {"cake"},
                                   {"tableware"},
                                   {"sweets"},
                                   {"bread"},
                                   {"drinks"},
                                   {"snacks"},
                                   {"basket"},
                                   {"skis"},
                                   {"fruit"},
                                   {"brass"},
                                   {"view", Ground::Wall},
                                   {"sky", Ground::Wall},
                                   {"lawn", Ground::Floor},
                                   {"curtains"}};

// The second value is the key under which `Room::bonuses` counts the reward. The numbers are not
// consecutive: there is no 6.
constexpr std::pair<std::string_view, int> kRewardTypes[] = {{"booster1", 1}, {"booster2", 2}, {"booster3", 3},
                                                             {"booster4", 4}, {"booster5", 5}, {"lives", 7},
                                                             {"minutes", 8},  {"coins", 9}};

/// Walls over floors, rugs over both, and of the rest what stands further down the canvas in front. Even numbers leave
/// room for what is put on top.
int depthOf(Ground ground, double foot) {
    if (ground == Ground::Floor) return kFloorZ;
    if (ground == Ground::Wall) return kWallZ;
    if (ground == Ground::Rug) return kRugZ;
    // Each 60 units of canvas make one step, so a foot at 2700 gives 28 and depth 56. The clamp
    // keeps the result from 6, just above the rugs, to 92. Two things whose feet fall in the same
    // step share a depth.
    return 2 * std::clamp(static_cast<int>((foot - 1000) / 60), 3, 46);
}

// Holds the position in the walk: `style` is the current pass and `placeIndex` counts the places
// met in it. It writes straight into the caller's room, which must outlive it.
class RoomReader {
public:
    RoomReader(const Studio& studio, Room& room) : studio(studio), room(room) {}

    /// The body is read once for each style, so that everything in it can depend on `style`.
    void read(const std::vector<Statement>& body, const Scope& outer) {
        // The worn style has to come first, as it is the pass that creates the places.
        for (style = kWorn; style <= kStyles; ++style) {
            Scope scope = outer.inner();
            scope.set("style", style);
            // Starting again at 0 matches the nth place of this pass with the nth one created in
            // the worn pass.
            placeIndex = 0;
            forEachStatement(body, scope,
                             [this](const Statement& statement, const Scope& inner) { visit(statement, inner); });
        }
    }

private:
    struct Box {
        // In canvas units. `middle` is the x of the lower edge's centre and `foot` its y, which
        // grows downwards.
        double width, height, middle, foot;
    };

    void visit(const Statement& statement, const Scope& scope) {
        if (statement.head == "bonus") return readBonus(statement, scope);
        if (statement.head != "slot" && statement.head != "fixed")
            statement.fail("a room holds 'slot', 'fixed' and 'bonus'");

        const Box box = boxOf(statement, scope);
        // In the worn pass `placeIndex` equals the old number of places, so it points at the one
        // just added.
        if (style == kWorn) room.places.push_back(newPlace(statement, scope, box));
        // Reached when a later style yields more places than the worn one did, for instance
        // because a condition on `style` adds a slot.
        if (placeIndex >= room.places.size()) statement.fail("a room has the same places in every style");
        Place& place = room.places[placeIndex++];
        // Without layers the look stays unset, and `Place::seenIn` decides what that means.
        if (const auto layers = layersOf(statement, place); !layers.empty()) {
            place.looks[style] = furnish(statement, layers, scope, box);
        }
    }

    void readBonus(const Statement& statement, const Scope& scope) {
        if (statement.words.size() != 1) statement.fail("expected 'bonus STEP reward=count ...'");
        // This runs in every pass, so counts are assigned and not added up: `bonus 3 coins=100`
        // leaves 100 under [3][9] after four passes. If a count depends on `style`, the last style
        // wins.
        auto& rewards = room.bonuses[static_cast<int>(scope.number(statement.words[0]))];
        for (const auto& [name, count] : statement.options) {
            const auto* type = std::ranges::find(kRewardTypes, name, &std::pair<std::string_view, int>::first);
            if (type == std::end(kRewardTypes)) statement.fail("there is no reward '" + name + "'");
            rewards[type->second] = static_cast<int>(scope.number(count));
        }
    }

    static Box boxOf(const Statement& statement, const Scope& scope) {
        // Size and foot may stand anywhere among the words. If either is written more than once,
        // the last one counts.
        std::optional<std::pair<double, double>> size, foot;
        for (const std::string& word : statement.words) {
            if (word.starts_with('@')) foot = scope.pair(word.substr(1));
            if (const auto written = sizeWord(word)) size = scope.pair(*written);
        }
        if (!size || !foot) statement.fail("a place needs a size and the middle of its lower edge: 900x600 @2010,2700");
        return {size->first, size->second, foot->first, foot->second};
    }

    // Called in the worn pass only, so the options read here are worked out with `style` at 0 and
    // then hold for all styles. The new place is not in the room yet, which the numbering below
    // depends on.
    Place newPlace(const Statement& statement, const Scope& scope, const Box& box) const {
        const auto number = [&](std::string_view name, int otherwise) {
            const std::string* option = statement.option(name);
            return option ? static_cast<int>(scope.number(*option)) : otherwise;
        };
        const SlotKind* kind = nullptr;
        if (statement.head == "slot") {
            // The name and the kind are taken by position, so they must be the first two words,
            // ahead of the size and the foot.
            kind = std::ranges::find(kSlotKinds, statement.words.at(1), &SlotKind::name);
            if (kind == std::end(kSlotKinds))
                statement.fail("expected 'slot NAME KIND'; docs/rooms.md lists the kinds");
        }
        const Ground ground = kind ? kind->ground : Ground::None;
        const Place* support = slotNamed(statement, "on");
        // An explicit `z` wins. Otherwise something `on` a support at 56 gets 57, in front of the
        // support but behind whatever stands in the next step at 58.
        Place place{.origin = statement.origin, .z = number("z", support ? support->z + 1 : depthOf(ground, box.foot))};
        if (!kind) {
            // The places so far less the slots are the fixed ones so far, so fixed places count
            // from 1 separately from the slots.
            place.number = static_cast<int>(room.places.size()) - room.slotCount() + 1;
            if (place.number > 5) statement.fail("a room has at most five fixed places");
            // A fixed place keeps its empty name, by which `isSlot` tells it from a slot, and the
            // defaults of the fields below.
            return place;
        }

        place.name = statement.words[0];
        place.number = room.slotCount() + 1;
        // The distance from the start of the table, plus one.
        place.type = static_cast<int>(kind - kSlotKinds) + 1;
        place.isSurface = ground == Ground::Wall || ground == Ground::Floor;
        place.isRug = ground == Ground::Rug;
        if (const std::string* icon = statement.option("icon"))
            std::tie(place.iconFrom, place.iconTo) = scope.pair(*icon);
        if (const std::string* foot = statement.option("iconFoot")) place.iconFoot = scope.number(*foot);
        const std::string* pin = statement.option("pin");
        // Without `pin` it is the centre of the box: 900x600 at foot 2010,2700 gives 2010,2400.
        std::tie(place.pinX, place.pinY) = pin ? scope.pair(*pin) : std::pair(box.middle, box.foot - box.height / 2);
        // An `after` option takes precedence. Without one, a slot that lies on another comes after
        // that one; with neither, `after` stays 0.
        if (const Place* earlier = statement.option("after") ? slotNamed(statement, "after") : support)
            place.after = earlier->number;
        place.story = number("story", 0);
        // Slot 4 gets 41 by default, so its three styles are items 41 to 43. Its worn look is item
        // 40, whatever `first` says.
        place.firstItem = number("first", place.number * 10 + 1);
        place.allFree = statement.hasWord("free");
        return place;
    }

    // Searches the places created so far, so a slot can refer only to one declared above it. The
    // pointer goes into a vector and is good only until the next place is added.
    const Place* slotNamed(const Statement& statement, std::string_view option) const {
        const std::string* name = statement.option(option);
        if (!name) return nullptr;
        const auto found = std::ranges::find(room.places, *name, &Place::name);
        if (found == room.places.end()) statement.fail("no earlier slot is called '" + *name + "'");
        return &*found;
    }

    // Picks the layers for the current pass. A fixed place has its children in the worn pass and
    // nothing later. A slot has the children of its first `worn` block when worn, or nothing if
    // there is none, and in the other styles all children except `worn` blocks.
    std::vector<Statement> layersOf(const Statement& statement, const Place& place) const {
        if (!place.isSlot()) return style == kWorn ? statement.children : std::vector<Statement>();
        // Styles 2 and 3 stay empty on purpose: `Place::seenIn` then shows the look of style 1.
        if (style > 1 && statement.hasWord("single")) return {};
        std::vector<Statement> layers;
        for (const Statement& child : statement.children) {
            if (child.head == "worn" && style == kWorn) return child.children;
            if (child.head != "worn" && style != kWorn) layers.push_back(child);
        }
        return layers;
    }

    // The layers go into a group of the box's own size, inside a drawing that is larger by the
    // bleed on every side, and the corner moves out to match. A box of 900x600 at foot 2010,2700
    // gives a drawing of 1220x920 with its corner at 1400,1940.
    Furnishing furnish(const Statement& statement, const std::vector<Statement>& layers, const Scope& scope,
                       const Box& box) const {
        const std::string inner = formatNumber(box.width) + ',' + formatNumber(box.height);
        const Statement group{statement.origin, "group", {}, {{"size", inner}}, layers};
        return {studio.compose({group}, scope, box.width + 2 * kBleed, box.height + 2 * kBleed, statement.origin),
                box.middle - box.width / 2 - kBleed, box.foot - box.height - kBleed};
    }

    const Studio& studio;
    Room& room;
    int style = kWorn;
    // The place that the next `slot` or `fixed` statement of this pass belongs to.
    std::size_t placeIndex = 0;
};

}  // namespace

// A fixed place ignores the style. A slot without a worn look gives null when worn and does not
// fall back, so nothing is drawn there until it is furnished.
const Furnishing* Place::seenIn(int style) const {
    // A slot with a single item shows that in every style.
    const auto& look = looks[!isSlot() ? kWorn : looks[style] || style == kWorn ? style : 1];
    return look ? &*look : nullptr;
}

int Room::slotCount() const { return static_cast<int>(std::ranges::count_if(places, &Place::isSlot)); }

int Room::priceOf(const Place& slot) const {
    // Prices rise evenly from the first slot to the last. With five slots from 500 to 1000, slot 2
    // comes to 625, which is 12.5 steps and rounds up to 650. The `max` avoids dividing by zero in
    // a room with one slot, which gets the first price.
    const double price = std::lerp(firstPrice, lastPrice, (slot.number - 1.0) / std::max(slotCount() - 1, 1));
    return kPriceStep * static_cast<int>(std::lround(price / kPriceStep));
}

Room readRoom(const Studio& studio, const Statement& declaration, const Scope& scope) {
    Room room{declaration.origin};
    atStatement(declaration, [&] {
        const std::string* prices = declaration.option("prices");
        const std::string* story = declaration.option("story");
        if (declaration.words.size() != 1 || !prices || !story)
            declaration.fail("expected 'room NUMBER story=N prices=FIRST,LAST'");
        room.id = static_cast<int>(scope.number(declaration.words[0]));
        room.story = static_cast<int>(scope.number(*story));
        std::tie(room.firstPrice, room.lastPrice) = scope.pair(*prices);
        if (const std::string* focus = declaration.option("focus")) room.focusX = scope.number(*focus);
        if (const std::string* shown = declaration.option("shown")) {
            // Starts at 1, so the worn style can never be the one shown.
            room.shownStyle = std::clamp(static_cast<int>(scope.number(*shown)), 1, kStyles);
        }
    });
    RoomReader(studio, room).read(declaration.children, scope);
    return room;
}

}  // namespace bake
