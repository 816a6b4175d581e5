#pragma once

#include <functional>

#include "game/platform/TATypes.h"
#include "game/ui/AlertBase.h"

namespace game {

class GameData;

/// A dialog that sells for money and shows the outcome itself, so a scene leaves purchases to it while it is in front.
class ShopAlert : public AlertBase {
public:
    ~ShopAlert() override;

    /// Whether it waits behind a dialog that it pushed.
    bool getIsPushBack() const { return isPushedBack(); }

protected:
    ShopAlert();

    /// Hands the product to the host's store. Null is ignored.
    void purchase(IAPProduct* product) const;

    /// Both wait until a result can be shown. A purchase that the dialog does not live to show stays unhandled, and is
    /// shown by the next scene that looks for such.
    void showBuySuccess(IAPTransaction* transaction) override;
    void showBuyFail(IAPProduct* product) override;
    /// Pushes the result dialog. The transaction has a product.
    virtual void presentPurchase(IAPTransaction& transaction);

    /// Whether the dialog stands still with nothing over it.
    virtual bool isSettled() const { return !isAnimating(); }
    void whenSettled(std::function<void()> work);

    /// For the report of a payment: where it began, and the running level if there is one.
    TAPayScene payScene = TAPayScene::None;
    RefPtr<GameData> gameData;
};

}  // namespace game
