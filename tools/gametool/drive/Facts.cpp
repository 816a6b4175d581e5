// The verbs that set and check the player's state.

#include "tools/gametool/drive/Facts.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "game/config/ConfigConstants.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/FileConfig.h"
#include "game/data/player/PropData.h"
#include "game/data/player/RoomData.h"
#include "tools/gametool/drive/Script.h"
#include "vantrel2d/value/VLKeyedArchiver.h"

namespace gametool {
namespace {

// A static inside a function exists from its first use, so facts in other files can register
// themselves whatever order the files are initialised in.
std::map<std::string, Fact>& facts() {
    static std::map<std::string, Fact> byName;
    return byName;
}

// The count is changed by the difference: with 3 held, setting 5 adds 2 and setting 1 adds -2.
Fact boosterFact(int id) {
    const auto count = [id](UserData& user) { return user.getPropData(BoostID(id))->getNumber(); };
    return {format("booster%d", id), count,
            [=](UserData& user, int value) { user.getPropData(BoostID(id))->addNumber(value - count(user)); }};
}

// The unlock check comes second because it has to see the new level.
void setLevel(UserData& user, int level) {
    user.setUnlockLevel(level);
    user.checkUnlockProp();
}

void setLives(UserData& user, int lives) {
    // Lives go down by being used one at a time from a full stock, and go beyond it through
    // `addLife`. Were 5 full, setting 2 would use three and then add 0, and setting 7 would use
    // none and add 2. Unlimited lives end the loop at once.
    user.refillLife();
    while (user.getLives() > std::max(lives, 0) && !user.checkIfUnlimitedLife()) user.useLife();
    user.addLife(lives - user.getLives());
    // Without a running wait the lives would be full again at the next look.
    user.resetLifeCoolTime();
}

// Constructing an entry registers a copy of it under its name. Entries with one function can be
// read by `expect` but are refused by `set`.
const Fact kFacts[] = {
    {"coins", &UserData::getCoin, [](UserData& user, int value) { user.addCoin(value - user.getCoin()); }},
    {"silver", &UserData::getSilver, [](UserData& user, int value) { user.addSilver(value - user.getSilver()); }},
    {"lives", &UserData::getLives, setLives},
    {"unlimited-lives", &UserData::checkIfUnlimitedLife},
    {"level", &UserData::getUnlockLevel, setLevel},
    {"room", [](UserData& user) { return user.getCareerData()->getCurrentRoom()->getRoomID(); }},
    {"consent", [](UserData&) { return DataManager::sharedAppInfo()->isGDPR(); },
     [](UserData&, int value) { DataManager::sharedAppInfo()->setIsGDPR(value != 0); }},
    boosterFact(1),
    boosterFact(2),
    boosterFact(3),
    boosterFact(4),
    boosterFact(5),
};

/// Reads the player as the file has them, beside the one in play.
int savedValue(const Fact& fact) {
    // Everything decoded here goes with the pool; only the number leaves.
    const PoolScope scope;
    VLCoder* coder = VLKeyedArchiver::unarchiveObjectWithFile(FileConfig::getUserDataFilePath(), kGameEncryptKey);
    if (!coder) throw std::runtime_error("the player's file does not load");
    auto* saved = make<UserData>();
    saved->initWithCoder(coder);
    return fact.get(*saved);
}

// The comparison sign is optional and comes before the number: "50" asks for exactly 50, ">= 50"
// for 50 or more. The value is read anew at each look while waiting, so the game has time to reach
// it. The message reads it once more and shows where it ended up.
void expectNumber(Session& session, const std::string& name, const std::function<int()>& read, Words& words) {
    const bool orMore = words.accept(">=");
    const bool orLess = words.accept("<=");
    const int wanted = words.integer();
    const auto holds = [&] { return orMore ? read() >= wanted : orLess ? read() <= wanted : read() == wanted; };
    if (!session.waitUntil(holds)) throw std::runtime_error(format("%s is %d, not %d", name.c_str(), read(), wanted));
}

const Fact& factNamed(const std::string& name) {
    if (const auto found = facts().find(name); found != facts().end()) return found->second;
    throw std::runtime_error("nothing is known as \"" + name + "\"");
}

const Verb kSet("set", [](Session& session, Words& words) {
    const std::string name = words.text();
    const Fact& fact = factNamed(name);
    if (!fact.set) throw std::runtime_error(name + " cannot be set");
    session.start();
    fact.set(*DataManager::currentUser(), words.integer());
    // Saving at once lets the file, and with it "expect saved", agree with the value just set.
    DataManager::saveDataManager();
});

// The first word picks the form. After the four special words, what follows decides: "expect
// coins" waits for "coins" on screen, while "expect coins 50" compares the fact of that name.
const Verb kExpect("expect", [](Session& session, Words& words) {
    session.getHost();
    const std::string word = words.text();
    if (word == "no") {
        session.waitForNo(words.text());
    } else if (word == "quit") {
        if (!session.waitUntil([] { return director().isQuitRequested(); }))
            throw std::runtime_error("the game goes on");
    } else if (word == "calls") {
        const std::string method = words.text();
        const auto count = [&] { return std::ranges::count(session.getJavaCalls(), method, &JavaCall::method); };
        expectNumber(session, "the number of calls of " + method, count, words);
    } else if (word == "saved") {
        const std::string name = words.text();
        // The file is decoded again at each look, so a save made during the wait counts.
        expectNumber(
            session, "saved " + name, [&] { return savedValue(factNamed(name)); }, words);
    } else if (words.atEnd()) {
        session.waitFor(word);
    } else {
        expectNumber(
            session, word, [&] { return factNamed(word).get(*DataManager::currentUser()); }, words);
    }
});

}  // namespace

// The copy is made in the body, when both functions are already in place. A name that is taken
// keeps its first fact.
Fact::Fact(const std::string& name, Getter get, Setter set) : get(std::move(get)), set(std::move(set)) {
    facts().emplace(name, *this);
}

}  // namespace gametool
