/*
 * Checks what a page draws around and beneath its pieces: borders, conveyor arrows, board caps,
 * shakes, wind and portals. Tests draw a tiny board from text, where a legend gives letters their
 * tile codes, and then read textures, frames, positions and rotations from the nodes instead of
 * comparing pictures. Effects that move are caught in the middle by waits and looked at again once
 * they should be over.
 */
#include "engine/anim/Armature.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/data/player/ConstantRes.h"
#include "game/level/TilesLayer.h"
#include "tests/game/level/LevelSceneTest.h"

namespace game {
namespace {

using gametool::cellPoint;

// Both layers are looked up anew on every call, because draw() enters another level and a test may
// draw several times.
class PageFloor : public LevelSceneTest {
protected:
    void draw(const std::string& drawing, Legend legend = {}) {
        enter({.pages = {{.board = drawing, .legend = std::move(legend)}}, .guests = {kPatientGuest}});
    }
    GamePageLayer& pageLayer() const { return *scene().getPlayingPage(); }
    TilesLayer& tiles() const { return *pageLayer().getTilesLayer(); }

    /// How many border pieces there are of each picture, but for the two kinds of inner corner, which count as one.
    std::map<std::string, int> borderPieces() const {
        std::map<std::string, int> pieces;
        for (const Sprite* piece : tiles().getChildren<Sprite>()) {
            const std::string file = files::nameOf(piece->getTexture()->getKey());
            // A name is cut at its first dot, and a name without one is kept whole. Pictures that
            // do not occur are missing from the map, so comparing maps also catches a piece nobody
            // expected.
            ++pieces[file.starts_with("corner_in") ? "corner_in" : file.substr(0, file.find('.'))];
        }
        return pieces;
    }
    int countOf(const std::string& frame) {
        // The cast relies on the selector, which asks for sprites only.
        return static_cast<int>(std::ranges::count_if(gametool::select(&pageLayer(), "Sprite"), [&](Node* node) {
            return static_cast<Sprite*>(node)->getFrame() == spriteFrames().find(frame);
        }));
    }
};

TEST_F(PageFloor, TheBorderGoesRoundEveryShapeAndOnlyItsOuterCornersAreLaidTwice) {
    // A side's length depends on its ends: long with no inner corner, mid with one, short with
    // two. The L of three tiles has eight sides, two of them at its inner corner, which gives six
    // long and two mid. Its five outer corners are laid twice and count ten. In the ring, the four
    // sides of the hole have inner corners at both ends and are short.
    const std::pair<const char*, std::map<std::string, int>> cases[] = {
        {"_", {{"line_long", 4}, {"corner_out", 8}}},
        {"_#/__", {{"line_long", 6}, {"line_mid", 2}, {"corner_out", 10}, {"corner_in", 1}}},
        {"___/_#_/___", {{"line_long", 12}, {"line_short", 4}, {"corner_out", 8}, {"corner_in", 4}}},
        {"_#/#_", {{"line_long", 4}, {"line_mid", 4}, {"corner_out", 12}, {"corner_in", 2}}},
    };
    for (const auto& [shape, expected] : cases) {
        draw(shape);
        EXPECT_EQ(borderPieces(), expected) << shape;
        const auto pieces = tiles().getChildren<Sprite>();
        for (const Sprite* first : pieces) {
            int twins = 0;
            for (const Sprite* second : pieces) {
                const Rect box = first->getBoundingBox();
                const Size shared = box.intersection(second->getBoundingBox()).size;
                // Twins share picture, rotation and place. Other pieces may touch but not overlap,
                // so the narrower side of what they share must be next to nothing.
                const bool isTwin = first != second && first->getTexture() == second->getTexture() &&
                                    first->getRotation() == second->getRotation() &&
                                    box.origin.distance(second->getBoundingBox().origin) < 0.01f;
                twins += isTwin;
                EXPECT_TRUE(first == second || isTwin || std::min(shared.width, shared.height) < 0.01f) << shape;
            }
            const bool isOuterCorner = files::nameOf(first->getTexture()->getKey()).starts_with("corner_out");
            EXPECT_EQ(twins, isOuterCorner ? 1 : 0) << shape;
        }
    }
}

TEST_F(PageFloor, ArrowsRoundEveryBendOnAQuarterCircle) {
    // Two loops of four tiles, apart by a gap: the left one runs clockwise, the right one
    // anticlockwise, so together they hold all eight bends.
    draw(">v#v</^<#>^", {{">", "_+t:ct13"}, {"v", "_+t:ct23"}, {"<", "_+t:ct33"}, {"^", "_+t:ct03"}});
    // The directions in and out are those of travel, with y pointing up. Each middle angle is
    // halfway between the other two, which is why a leftward arrow is written as 180 in some rows
    // and -180 in others: -180 and -90 give -135.
    const struct {
        Cell cell;
        Vec2 in, out;
        float entry, middle, exit;
    } bends[] = {
        {{0, 0}, {0, 1}, {1, 0}, -90, -45, 0},      {{0, 1}, {1, 0}, {0, -1}, 0, 45, 90},
        {{1, 1}, {0, -1}, {-1, 0}, 90, 135, 180},   {{1, 0}, {-1, 0}, {0, 1}, -180, -135, -90},
        {{0, 3}, {-1, 0}, {0, -1}, 180, 135, 90},   {{1, 3}, {0, -1}, {1, 0}, 90, 45, 0},
        {{1, 4}, {1, 0}, {0, 1}, 0, -45, -90},      {{0, 4}, {0, 1}, {-1, 0}, -90, -135, -180},
    };
    const float radius = ConstantRes::getTileSize() / 2;
    for (const auto& [cell, in, out, entry, middle, exit] : bends) {
        const Vec2 centre = tiles().getTilePos(cell.row, cell.col);
        // The hub is the tile corner that the path bends round. Coming in upwards and leaving to
        // the right, it is half a tile right of the centre and half a tile below it.
        const Vec2 hub = centre + (out - in) * radius;
        // The end points lie a hair inside the tile, so that they are not taken for the
        // neighbour's.
        const std::pair<Vec2, float> stops[] = {
            {centre - in * (radius - 0.01f), entry}, {centre, middle}, {centre + out * (radius - 0.01f), exit}};
        for (const auto& [point, rotation] : stops) {
            const auto pose = tiles().getConveyorArrowRotation(point);
            EXPECT_NEAR(pose.rotation, rotation, 0.1f) << cell.row << "," << cell.col;
            EXPECT_NEAR((point + pose.offset).distance(hub), radius, 0.01f);
            // The centre is about 1.41 radii from the hub, so an arrow there is moved noticeably
            // to reach the circle. At the edges it is already one radius away and hardly moves.
            EXPECT_EQ(pose.offset.length() > 1, point == centre);
        }
    }
}

TEST_F(PageFloor, BoardsThatMeetShareACap) {
    draw("I__/I__/_w_/___", {{"I", "_+r0b920"}, {"w", "_+r1b720"}});
    EXPECT_EQ(countOf("GameElement/Board/board_end.png"), 3);
    EXPECT_EQ(countOf("GameElement/Board/clearableboard_end.png"), 2);

    page().getElementsLayerData(ElementsLayerType::BoardBottom)->removeElementData(2, 1);
    // With the board at row 2, column 1 gone from the data, the refresh must drop its two caps and
    // leave the other three alone.
    pageLayer().refreshBoardEndSprite();
    EXPECT_EQ(countOf("GameElement/Board/board_end.png"), 3);
    EXPECT_EQ(countOf("GameElement/Board/clearableboard_end.png"), 0);
}

TEST_F(PageFloor, AShakeGivesWayOnlyToAStrongerOneAndPutsTheBoardBack) {
    draw("___");
    const Vec2 home = cellPoint({0, 0});
    const auto isHome = [&] { return cellPoint({0, 0}) == home; };
    pageLayer().shake(2, 0);
    session.wait(0.2);
    // A shake of equal strength is ignored: the first one still ends on time, within 0.3 seconds
    // of its start, where a restart would run on.
    pageLayer().shake(2, 0);
    EXPECT_FALSE(isHome());
    session.wait(0.1);
    EXPECT_TRUE(isHome());

    pageLayer().shake(0, 0);
    session.wait(0.2);
    // The stronger shake takes over, and it first puts the board back, so that it does not start
    // from a shifted place.
    pageLayer().shake(5, 0);
    EXPECT_TRUE(isHome());
    session.wait(0.25);
    EXPECT_FALSE(isHome());
    session.wait(0.1);
    EXPECT_TRUE(isHome());
}

TEST_F(PageFloor, TheWindBlowsOnceOverEachTileAlongItsFall) {
    draw("L>>/###/_#_/_#_", {{"L", "_+t:o4i41"}, {">", "_+t:o4i43"}});
    pageLayer().showWind();
    // A multiset keeps repeats and ignores order, so the seven entries stand for one gust on each
    // of the seven tiles: three in the top row and four in the two columns below. A second gust on
    // a tile would show.
    std::multiset<float> rotations;
    for (const Node* gust : gametool::select(&pageLayer(), "Armature")) rotations.insert(gust->getRotation());
    EXPECT_EQ(rotations, (std::multiset<float>{0, 0, 0, 90, 90, 90, 90}));
    session.wait(1.5);
    EXPECT_EQ(count("GamePageLayer>Armature"), 0);
}

TEST_F(PageFloor, APortalFlashesOnceForPiecesThatFollowEachOther) {
    draw("I#O/###", {{"I", "_+t:xr00xc021"}, {"O", "_+t:er00ec003"}});
    TileSprite& entrance = *tiles().getTileSprite(0, 0);
    const Armature& glow = *entrance.getPortalInSprite();
    EXPECT_LT(glow.getWorldPosition().y, cellPoint({0, 0}).y);
    EXPECT_GT(tiles().getTileSprite(0, 2)->getPortalOutSprite()->getWorldPosition().y, cellPoint({0, 2}).y);

    entrance.playPortalAnimation(true);
    session.wait(1);
    // The second piece comes one second into the flash and must not start it again: 0.3 seconds
    // later the glow is back at "Level1".
    entrance.playPortalAnimation(true);
    EXPECT_EQ(glow.getCurrentMovement(), "Level2");
    session.wait(0.3);
    EXPECT_EQ(glow.getCurrentMovement(), "Level1");
}

}  // namespace
}  // namespace game
