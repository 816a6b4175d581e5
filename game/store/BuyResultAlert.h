#pragma once

#include "game/platform/IAPTypes.h"
#include "game/ui/AlertBase.h"

namespace game {

/// Tells how a purchase ended. The goods have been granted already: from its making until it is closed, the counters
/// are only held at what they were before. So make one only when it can be shown.
///
/// It does not go back to the dialog that pushed it, but to the one before that, if any.
class BuyResultAlert : public AlertBase {
public:
    BuyResultAlert();
    ~BuyResultAlert() override;
    bool init(bool succeeded, IAPProduct* bought, int count = 1);

    void closeAction() override;
    Node* getBGNode() override;
    void onExit() override;

private:
    void initUI();
    void addProductPicture();
    void addPackPicture();
    void addVerdict();
    void holdCountersBeforePurchase();
    void playCollectAni();
    void releaseHeldCounters();
    void close();

    bool success = false;
    RefPtr<IAPProduct> product;
    IAPProductID productID = IAPProductID::None;
    int quantity = 1;
    Node* productPicture = nullptr;
    bool holdsCounters = false;
};

}  // namespace game
