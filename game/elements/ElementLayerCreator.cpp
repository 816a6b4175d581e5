#include "game/elements/ElementLayerCreator.h"

#include "game/board/CandyLayer.h"

namespace game {

ElementLayer* ElementLayerCreator::createElementLayer(ElementsLayerData* data, Size size) {
    if (!data) return nullptr;
    switch (data->getElementsLayerType()) {
        case ElementsLayerType::Candy: return make<CandyLayer>(data, size);
        default: return nullptr;
    }
}

}  // namespace game
