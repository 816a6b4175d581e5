#include <string>

#include "engine/core/Text.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/TextureCache.h"
#include "tests/support/PictureTest.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"
#include "vantrel2d/ui/VLMapLayer.h"
#include "vantrel2d/ui/VLSpriteFrameLoader.h"

namespace vantrel2d {
namespace {

/// An asset folder with one picture, and a sheet that cuts the digits 1 and 2, of 20 x 30 points, out of it.
class Pictures : public PictureTest {
protected:
    void SetUp() override {
        writePicture("Digits.png", plainPixels(60, 45, kWhite));
        writeAsset("Digits.plist", R"(<plist><dict>
            <key>texture</key><string>Digits.png</string>
            <key>frames</key><dict>
                <key>Num/1.png</key><string>0 0 30 45</string>
                <key>Num/2.png</key><string>30 0 30 45</string>
            </dict></dict></plist>)");
    }
};

TEST_F(Pictures, ASheetStaysUntilItsLastOwnerHasGone) {
    auto first = std::make_unique<VLSpriteFrameLoader>();
    auto second = std::make_unique<VLSpriteFrameLoader>();
    first->load("Digits", VLTextureFormat::Png);
    first->load("Digits", VLTextureFormat::Png);
    second->load("Digits", VLTextureFormat::Webp);
    VLSpriteFrameLoader().unload("Digits");
    VLSpriteFrameManager::reloadAll();

    first.reset();
    EXPECT_TRUE(spriteFrames().find("Num/1.png"));
    second.reset();
    EXPECT_FALSE(spriteFrames().find("Num/1.png"));
    EXPECT_FALSE(textures().find("Digits.png"));
}

TEST_F(Pictures, ALabelIsLaidOutFromItsFrames) {
    struct Case {
        std::string text;
        Size size;
        Vec2 lastCharacter;
    };
    const Case cases[] = {
        {"12", {38, 30}, {18, 0}},   {"1 2", {56, 30}, {38, 0}}, {"1é2", {56, 30}, {38, 0}},
        {"11\n2", {38, 64}, {0, 0}}, {"2", {20, 30}, {0, 0}},
    };
    VLSpriteFrameLoader loader;
    loader.load("Digits", VLTextureFormat::Png);
    auto* label = make<VLLabelSpriteFrame>("", "Nu", "m/");
    label->setCharacterOffset({-2, 4});
    Node* content = label->getContentNode();
    for (const auto& [text, size, lastCharacter] : cases) {
        label->setString(text);
        EXPECT_EQ(label->getContentSize(), size) << text;
        const Node* last = content->getChildByTag(decodeUtf8(text).size() - 1);
        EXPECT_EQ(content->getPosition() + last->getPosition(), lastCharacter) << text;
    }
    EXPECT_EQ(content->getChildCount(), 4) << "sprites are reused";
    EXPECT_EQ(std::ranges::count_if(content->getChildren(), &Node::isVisible), 1);

    label->setOpacity(0);
    label->setString("1");
    label->setOpacity(255);
    EXPECT_EQ(content->getChildByTag(0)->getDisplayedOpacity(), 255);
}

using Clipping = PictureTest;

TEST_F(Clipping, AnInnerLayerReplacesTheOuterRectangleAndGivesItBack) {
    useGraphics();
    auto* outer = stage(make<VLClipLayer>(Size(100, 200)));
    auto* inner = outer->addChild(make<VLClipLayer>(Size(200, 100)));
    inner->addChild(make<ColorLayer>(kPureRed));
    outer->addChild(make<ColorLayer>(kPureBlue));

    photograph();
    EXPECT_TRUE(shows({150, 50}, kPureRed));
    EXPECT_TRUE(shows({50, 150}, kPureBlue));
    EXPECT_TRUE(shows({150, 150}, kBlack));
    outer->setClipToBounds(false);
    photograph();
    EXPECT_TRUE(shows({150, 150}, kPureBlue));
}

/// Thirty pages of 100 points in a view of 150.
class Map : public Pictures {
protected:
    void SetUp() override {
        Pictures::SetUp();
        map = make<VLMapLayer>(std::vector<std::string>(30, "Digits.png"), 1, Size(100, 150), Size(100, 100), Size());
    }

    /// The first and the last page that is loaded.
    std::pair<int, int> loaded() const {
        std::pair<int, int> range{-1, -1};
        for (int i = 0; i < map->getNumberOfPage(); ++i)
            if (map->getPage(i)->isLoaded()) range = {range.first < 0 ? i : range.first, i};
        return range;
    }

    VLMapLayer* map = nullptr;
};

TEST_F(Map, KeepsAWindowOfPagesLoaded) {
    map->showInNode(scene(), {0, 1100});
    EXPECT_EQ(loaded(), std::pair(8, 14));
    map->setContentOffset({0, -2850});
    step(3);
    EXPECT_EQ(loaded(), std::pair(23, 29));
    EXPECT_TRUE(map->getPage(29)->isDisplayed());
    map->setContentOffset({0, 0});
    map->setContentOffset({0, -2850});
    EXPECT_TRUE(map->getPage(29)->isDisplayed()) << "from the cache, at once";
    step(3);
    EXPECT_EQ(loaded(), std::pair(23, 29));

    map->setContentOffset({0, -500});
    map->removeFromParent();
    step(3);  // the pages that were on their way must not reach it
}

TEST_F(Map, StopsShortOfAPageThatIsStillLoading) {
    map->showInNode(scene(), {});
    Input& input = director().getInput();
    input.postTouch(TouchPhase::Began, {50, 100});
    for (int move = 1; move <= 20; ++move) input.postTouch(TouchPhase::Moved, {50, 100 - 50.0f * move - 10});
    step();
    EXPECT_EQ(map->getContentOffset().y, -549) << "page 7 starts at 700";
    step(3);
    slide({50, -950});
    EXPECT_EQ(map->getContentOffset().y, -589);
    EXPECT_TRUE(map->getPage(7)->isDisplayed());
}

TEST_F(Map, IsReadFromItsDescription) {
    writeAsset("Map.plist", R"(<plist><dict>
        <key>Images</key><integer>30</integer>
        <key>NumOfCache</key><integer>5</integer>
        <key>PageSize</key><dict><key>D720P</key><string>{720,300}</string></dict>
        <key>LastPageSize</key><dict><key>D720P</key><string>{720,150}</string></dict>
        </dict></plist>)");
    map = make<VLMapLayer>("Map.plist");
    EXPECT_EQ(map->getPage(22)->getTextureFile(), "Map/1.webp");
    EXPECT_EQ(map->getScrollSize(), Size(480, 29 * 200 + 100));
    EXPECT_EQ(map->getBoundSize(), winSize());
    EXPECT_EQ(map->getNumberOfCache(), 5);

    map = make<VLMapLayer>("Missing.plist");
    map->showInNode(scene(), {0, 5000});
    drag({50, 300}, {50, 100});
    EXPECT_EQ(map->getNumberOfPage(), 0);
}

}  // namespace
}  // namespace vantrel2d
