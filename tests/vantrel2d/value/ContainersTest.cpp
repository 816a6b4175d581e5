#include <set>

#include "engine/core/Random.h"
#include "tests/vantrel2d/value/ValueTest.h"
#include "vantrel2d/value/VLPlistHelper.h"

namespace vantrel2d {
namespace {

using Containers = ValueTest;
using Plists = ValueTest;

TEST_F(Containers, TypedAccessorsConvertNumbersAndParseTexts) {
    const VLDictionary* record =
        dictionary(R"({"real":3.9,"text":"12abc","word":"no","big":5000000000,"bigText":"4294967297","list":[1]})");
    EXPECT_EQ(record->tryToGetIntValue("real"), 3);
    EXPECT_EQ(record->tryToGetIntValue("text"), 12);
    EXPECT_EQ(record->tryToGetIntValue("word", 7), 0);
    EXPECT_TRUE(record->tryToGetBoolValue("word"));
    EXPECT_EQ(record->tryToGetUInt64Value("big"), 5000000000u);
    EXPECT_EQ(record->tryToGetUInt64Value("bigText"), 1u);
    EXPECT_EQ(record->tryToGetNumberValue("text", false), nullptr);
    EXPECT_TRUE(*record->tryToGetNumberValue("text", true) == 12);

    EXPECT_EQ(record->tryToGetIntValue("list", 7), 7);
    EXPECT_EQ(record->tryToGetText("real", "none"), "none");
    EXPECT_EQ(VLDictionary::tryToGetFloatValue(nullptr, "real", 2), 2);
    for (const long index : {-1, 1}) EXPECT_EQ(record->tryToGetArrayValue("list")->tryToGetIntValue(index, 7), 7);

    VLDictionaryInt byNumber;
    byNumber.set(make<VLDictionary>(), 0);
    EXPECT_EQ(byNumber.tryToGetDictionaryValue(0), nullptr);
}

TEST_F(Containers, TypedIterationSkipsOtherClasses) {
    EXPECT_EQ(array(R"([1,"a",{},"b"])")->objectsOf<VLString>().size(), 2u);
    EXPECT_EQ(VLArray::valuesOf<int>(array(R"([1,"2",null])")), (std::vector{1, 2, 0}));
    EXPECT_TRUE(VLDictionary::entriesOf<VLArray>(nullptr).empty());
    const auto lists = dictionary(R"({"a":1,"b":[]})")->entriesOf<VLArray>();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].first, "b");
}

TEST_F(Containers, ArrayIgnoresNullAndBadIndexes) {
    VLArray* list = array("[1,2]");
    list->add(static_cast<Ref*>(nullptr));
    list->insert(3, box(9));
    list->replace(2, box(9));
    list->swap(0, 2);
    list->removeAtIndex(-1);
    list->remove(nullptr);
    EXPECT_EQ(json(list), "[1,2]");

    list->insert(2, box(3));
    list->addObjectsFromArray(list);
    list->remove(list->at(4));
    list->swap(0, 1);
    list->removeLast();
    EXPECT_EQ(json(list), "[3,1,1,2]");
}

TEST_F(Containers, HoldOneReferenceForEachPlace) {
    const auto item = makeOwned<VLNull>();
    {
        VLDictionary original;
        original.set(item, "a");
        original.set(item, "a");
        original.set(nullptr, "a");
        original.set(&original);
        EXPECT_EQ(item->getReferenceCount(), 2);

        VLDictionary copy(&original);
        EXPECT_EQ(item->getReferenceCount(), 3);
        copy.remove("a");
        EXPECT_EQ(original.at("a"), item.get());
        EXPECT_EQ(item->getReferenceCount(), 2);
    }
    EXPECT_EQ(item->getReferenceCount(), 1);
}

TEST_F(Containers, ShuffleAndPickReachEveryOutcome) {
    rng::seed(3);
    std::set<std::string> orders;
    std::set<Ref*> picks;
    const VLDictionary* table = dictionary(R"({"a":1,"b":2,"c":3})");
    for (int i = 0; i < 100; ++i) {
        VLArray* list = array("[1,2,3]");
        list->randomSwapObjects();
        orders.insert(json(list));
        picks.insert(table->getRandomObject());
    }
    EXPECT_EQ(orders, (std::set<std::string>{"[1,2,3]", "[1,3,2]", "[2,1,3]", "[2,3,1]", "[3,1,2]", "[3,2,1]"}));
    EXPECT_EQ(picks, (std::set{table->at("a"), table->at("b"), table->at("c")}));
    EXPECT_EQ(VLArray().getRandomObject(), nullptr);
}

TEST_F(Plists, KeepWhatTheyCanHoldAndDropTheRest) {
    VLDictionary* tree = dictionary(R"({"flag":true,"list":[1.5,null,"7"],"none":null,"wide":1099511627777})");
    tree->set(make<VLDictionaryInt>(), "byNumber");
    ASSERT_TRUE(VLPlistHelper::writeDictionaryToFile(tree, path));
    EXPECT_EQ(json(VLPlistHelper::createDictionaryWithPlist(path)), R"({"flag":true,"list":[1.5,"7"],"wide":1})");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Warning: VLNumber cast int64 to int overflow!"});

    const auto converted = VLPlistHelper::newRefFromValue(ValueMapIntKey{{-2, "b"}, {1, uint8_t{200}}, {3, Value()}});
    EXPECT_EQ(json(dynamic_cast<VLDictionary*>(converted.get())), R"({"-2":"b","1":200})");
}

TEST_F(Plists, MissingIsNullButUnreadableIsEmpty) {
    EXPECT_EQ(VLPlistHelper::createDictionaryWithPlist(path), nullptr);
    EXPECT_EQ(VLPlistHelper::createArrayWithPlist("nowhere.plist"), nullptr);
    ASSERT_TRUE(files::write(path, "<plist><dict"));
    EXPECT_EQ(json(VLPlistHelper::createDictionaryWithPlist(path)), "{}");
}

}  // namespace
}  // namespace vantrel2d
