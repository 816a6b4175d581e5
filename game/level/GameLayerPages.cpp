// The board area and the pages that slide through it.

#include <set>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/config/LevelCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/player/ConstantRes.h"
#include "game/level/GameLayer.h"
#include "game/level/GamePageLayer.h"
#include "game/level/LevelLayout.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/ui/VLClipLayer.h"

namespace game {

// Fits the board area into the room on the screen, lays the pages out around it and brings one to
// the middle by moving pagesNode, their common parent. The current page number in gameData decides
// which page counts as playing, so it has to be set before a page is looked up, shown alone or
// masked. createGamePages() must run first, since the other methods use the nodes and the page
// table it makes, and it needs lowerBackground to exist.
void GameLayer::createGamePages() {
    boardHeight = px(1736);
    const float bottomMargin = px(isSquatScreen() ? 215 : 290);
    const float room = getCounterLine() - bottomMargin - px(10);
    const float naturalCentre = lowerBackground->getBoundingBox().minY() + px(1641, VLResolutionType::R1620x3506);
    // Cramped means that half the unscaled board would reach below the bottom margin if it were
    // centred where the background wants it.
    const bool cramped = naturalCentre - bottomMargin < boardHeight / 2;
    // A room of 1400 for a height of 1736 gives about 0.835; an uncramped board gets 1.035.
    boardScale = (cramped ? room / boardHeight : 1) * 1.035f;
    boardCentreY = bottomMargin + room / 2;

    boardClip = addChild(make<VLClipLayer>(Size(getWidth(), boardHeight * boardScale)), LevelZ::Board);
    boardClip->place(Anchor::Center, {getWidth() / 2, boardCentreY});
    // A single page has no neighbours to hide, so it may draw past the edge of the area.
    boardClip->setClipToBounds(gameData->getAllGamePages().size() > 1);
    pagesNode = boardClip->addChild(make<Node>());
    pagesNode->setCascadeOpacity(true);

    for (const auto& [number, data] : gameData->getAllGamePages()) {
        auto* page = pagesNode->addChild(make<GamePageLayer>(data.get()));
        if (!page) continue;
        // This position is what offsetToCentre() later reads, so the page stays put and only
        // pagesNode moves.
        page->place(Anchor::Center, getGamePagesPos(data->getInitPos()));
        page->setScale(boardScale);
        page->previewFinishedCallback = [this](GamePageLayer* previewed) { gamePageLayerPreviewFinished(previewed); };
        pageLayers[data->getPage()] = page;
    }
}

// Without a level config the run starts on page 1.
int GameLayer::getStartPage() const {
    const LevelCfg* cfg = gameData->getLevelCfg();
    return cfg ? cfg->getStartPage() : 1;
}

int GameLayer::getLastPage() const {
    int last = getStartPage();
    std::set<int> seen{last};
    while (const GamePageData* page = gameData->getGamePageData(last)) {
        const int next = page->getNextPage();
        // The chain ends at a number that has no page, or at one already seen, so a ring cannot
        // loop for ever: 1, 2, 3 and back to 1 ends with 3.
        if (!gameData->getGamePageData(next) || !seen.insert(next).second) break;
        last = next;
    }
    return last;
}

GamePageLayer* GameLayer::getPlayingPage() const {
    const auto found = pageLayers.find(gameData->getCurrentPage());
    // Null if the current page has no layer; callers have to test for it.
    return found == pageLayers.end() ? nullptr : found->second;
}

CandyLayer* GameLayer::getPlayingCandyLayer() const {
    const GamePageLayer* page = getPlayingPage();
    // The main layer is never of another class, and the rules ask for it many times in a frame.
    return page ? static_cast<CandyLayer*>(page->getElementLayer(ElementsLayerType::Candy)) : nullptr;
}

Vec2 GameLayer::getGamePagesPos(GamePagePos place) const {
    // In board areas from the middle one, in the order of GamePagePos.
    constexpr Vec2 kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {0, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    const auto index = static_cast<std::size_t>(place);
    if (index >= std::size(kSteps)) return {};
    // The step {1, 0} gives 1.5 and 0.5 of the area's size, one whole width to the right of the
    // middle.
    return boardClip->getContentSize().at(0.5f + kSteps[index].x, 0.5f + kSteps[index].y);
}

// Where pagesNode must stand for the page to be in the middle. In an area 1000 wide, a page at x
// 1500 needs 500 - 1500 = -1000.
Vec2 GameLayer::offsetToCentre(const Node& page) const { return boardClip->getContentCenter() - page.getPosition(); }

bool GameLayer::moveToGamePage(int page, bool animated) {
    const auto found = pageLayers.find(page);
    // An unknown page changes nothing, neither the current page nor the status.
    if (found == pageLayers.end()) return false;
    const Vec2 target = offsetToCentre(*found->second);
    // Set before the slide, unlike in the preview, so getPlayingPage() already means the page that
    // is arriving.
    gameData->setCurrentPage(page);
    if (!animated) {
        // A jump does not start the rules; that is left to the caller. Only the slide calls
        // startGame() itself.
        pagesNode->setPosition(target);
        showOnlyPlayingPage();
        return true;
    }

    showAllPages();
    gameData->setGameStatus(GameStatus::Panning);
    // The speed is an average, as the easing shifts the pace but not the duration: 1000 points at
    // 2000 a second take 0.5 s.
    const float seconds = pagesNode->getPosition().distance(target) / ConstantRes::getGamePageMoveSpeed();
    pagesNode->runAction(sequence(easeSineIn(moveTo(seconds, target)), [this] {
        showOnlyPlayingPage();
        if (GamePageLayer* arrived = getPlayingPage()) arrived->hideOutNotClipSprite();
        rules().startGame();
    }));
    return true;
}

void GameLayer::showOnlyPlayingPage() {
    for (const auto& [number, page] : pageLayers) page->setVisible(number == gameData->getCurrentPage());
    showPlayingMask();
}

void GameLayer::showAllPages() {
    for (const auto& [number, page] : pageLayers) {
        page->setVisible(true);
        // A mask is lined up with the background at the moment it is shown, so it is taken off
        // before the pages move and put back once they stand.
        page->hideMask();
    }
}

void GameLayer::showPlayingMask() {
    if (GamePageLayer* page = getPlayingPage()) {
        page->showMask(lowerBackground->getWorldPosition(), lowerBackground->getScale());
    }
}

}  // namespace game
