/*
 * Plays the store for the game: prices come from the product configuration, and a purchase is
 * settled by a scripted answer or by the player on a card. Every purchase that is settled ends in
 * a host call that reports failure, a pending state or completion. The latest order is kept in an
 * object passed in from outside, from which it can be delivered later or again.
 */
#include "host/desktop/Billing.h"

#include <random>

#include "engine/core/Text.h"
#include "game/platform/HostCalls.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPProductCfg.h"

namespace host {
namespace {

using namespace game;
using Purchase = Answers::Purchase;

std::string priceOf(const std::string& product) {
    const IAPProductCfg* cfg = IAPManager::sharedInstance()->getProductCfg(product);
    return cfg ? cfg->getDefaultPrice() : "";
}

// Both lists run in parallel: a product without configuration keeps its place with an empty price.
void answerPrices(const std::vector<std::string>& products) {
    std::vector<std::string> prices;
    for (const auto& product : products) prices.push_back(priceOf(product));
    hostcalls::updateAllPricesSuccess(products, prices);
}

/// Not from the game's generator: a seeded run must not meet the orders of an earlier one.
std::string newOrderID() {
    // Each draw is padded to eight hexadecimal digits, so 255 becomes "000000ff" and the id always
    // has 24 digits after its prefix.
    std::random_device entropy;
    return format("desktop-%08x%08x%08x", entropy(), entropy(), entropy());
}

void fail(const std::string& product, IAPErrorCode error) {
    hostcalls::purchaseFailed(product, static_cast<int>(error));
}

}  // namespace

// The prompts, the answers and the last order are held by reference and must outlive this object.
Billing::Billing(JavaClasses& classes, Prompts& prompts, const Answers& answers, Order& lastOrder)
    : prompts(prompts), answers(answers), lastOrder(lastOrder) {
    JavaClass& store = classes["IAP/IAPManager"];
    store.constant("staticInit");
    store.constant("staticSetSystemAlert");
    store.define("staticUpdateAllPrices", answerPrices);
    store.define("staticPurchaseProduct", [this](const std::string& product) { purchase(product); });
    store.define("staticShowAlertPurchaseSuccess",
                 [&prompts](const std::string& message) { prompts.notify(hostText("purchase-done"), message); });
}

void Billing::purchase(const std::string& product) {
    // A scripted outcome is settled at once, without a card.
    if (answers.purchase != Purchase::Ask) return settle(product, answers.purchase);
    prompts.show({.title = hostText("purchase-title"),
                  .message = replaceAll(hostText("purchase-text"), "{0}", priceOf(product)),
                  .buttons = {hostText("purchase-confirm"), hostText("cancel")},
                  .backButton = 1,
                  .onAnswer = [this, product](int button) {
                      // The product is captured by value, since the card may be answered after the
                      // caller's string is gone. The back button stands for index 1 and therefore
                      // cancels.
                      settle(product, button == 0 ? Purchase::Confirm : Purchase::Cancel);
                  }});
}

void Billing::settle(const std::string& product, Purchase outcome) {
    // Cancelled and failed purchases return before an order is made, so the previous one stays in
    // place.
    if (outcome == Purchase::Cancel) return fail(product, IAPErrorCode::UserCancel);
    if (outcome == Purchase::Fail) return fail(product, IAPErrorCode::ConnectionFailed);

    // Stored before delivery, which reads it from there. A pending purchase stops after this, with
    // its order ready for a later delivery.
    lastOrder = {product, newOrderID()};
    if (outcome == Purchase::Pending) return hostcalls::purchasePending();
    deliverLastOrder();
    if (outcome == Purchase::Repeat) deliverLastOrder();
}

void Billing::deliverLastOrder() const {
    // An empty id means that there is no order to deliver. The order is not cleared, so another
    // call delivers it again under the same id.
    if (!lastOrder.id.empty()) hostcalls::purchaseCompleted(lastOrder.product, lastOrder.id, false);
}

}  // namespace host
