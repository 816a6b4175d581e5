/*
 * Has the rules refresh the clearable board ends whenever one of its sprites has gone.
 */
#include "game/elements/obstacles/BoardLayer.h"

#include "game/board/GameController.h"

namespace game {

void BoardLayer::spriteDidGo(ClearableSprite*) { rules().refreshClearableBoardEnd(); }

}  // namespace game
