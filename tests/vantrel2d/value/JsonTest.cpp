#include <bit>
#include <random>

#include "tests/vantrel2d/value/ValueTest.h"
#include "vantrel2d/value/VLData.h"

namespace vantrel2d {
namespace {

using Json = ValueTest;

TEST_F(Json, OnlyOneStrictValueParses) {
    for (const char* text :
         {"", "   ", "[1,]", "{} {}", "[NaN]", "[01]", "[1e999]", "{\"a\":1,}", "[1] // note", "\xEF\xBB\xBF[]"}) {
        EXPECT_EQ(VLJson::parseJson(text), nullptr) << text;
    }
    EXPECT_NE(VLJson::parseJson(std::string("[] \0junk", 8)), nullptr);
    ASSERT_TRUE(files::write(path, "\xEF\xBB\xBF[\"\\ud83c\\udf70\"]"));
    EXPECT_EQ(VLJson::parseFile(path)->getStringAtIndex(0), "🍰");
}

TEST_F(Json, NumbersTakeTheNarrowestKind) {
    using enum ValueType;
    const std::pair<const char*, ValueType> cases[] = {
        {"2147483647", Int},
        {"-2147483648", Int},
        {"2147483648", UInt},
        {"4294967296", Int64},
        {"-2147483649", Int64},
        {"18446744073709551615", UInt64},
        {"18446744073709551616", Double},
        {"1.0", Double},
        {"1e2", Double},
        {"true", Bool},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(VLJson::parseJson(text)->numberValue()->valueType(), kind) << text;
}

TEST_F(Json, GettersParseTextsButNotBools) {
    const VLJsonObject* list = VLJson::parseJson(R"(["7",true,"TRUE","1","2",2,2.75,null])");
    std::vector<int> ints;
    std::vector<bool> bools;
    for (unsigned i = 0; i <= list->getArrayCount(); ++i) {
        ints.push_back(list->getIntAtIndex(i));
        bools.push_back(list->getBoolAtIndex(i));
    }
    EXPECT_EQ(ints, (std::vector{7, 0, 0, 1, 2, 2, 2, 0, 0}));
    EXPECT_EQ(bools, (std::vector{false, true, true, true, false, true, true, false, false}));
    EXPECT_EQ(list->getStringAtIndex(5), "");
    EXPECT_NE(list->getObjectAtIndex(7)->nullValue(), nullptr);
    EXPECT_EQ(list->getObjectAtIndex(8), nullptr);
    EXPECT_EQ(list->getObjectForKey("a"), nullptr);
}

TEST_F(Json, ViewFindsTheFirstDuplicateAndConversionKeepsTheLast) {
    const VLJsonObject* root = VLJson::parseJson(R"({"a":1,"a":2})");
    EXPECT_EQ(root->getIntForKey("a"), 1);
    EXPECT_EQ(root->dictionaryValue()->tryToGetIntValue("a"), 2);
}

TEST_F(Json, ChildViewKeepsTheWholeDocument) {
    const auto child = VLJson::parseJson(R"({ "a" : [ 5 ] })")->newObjectForKey("a");
    drainPool();
    EXPECT_EQ(child->getIntAtIndex(0), 5);
    EXPECT_EQ(json(child.get()), R"({"a":[5]})");
}

TEST_F(Json, WrittenTextIsCompactAndExact) {
    EXPECT_EQ(json(VLArray::create({box(0.1f), box(1.0), box(UINT64_MAX), box("\"/\n\x1f\xc3\xa4"), make<VLNull>()})),
              R"([0.10000000149011612,1.0,18446744073709551615,"\"/\n\u001Fä",null])");

    std::mt19937_64 bits(1);
    std::vector<double> doubles{5e-324, 1.7976931348623157e308};
    while (doubles.size() < 5000) {
        if (const auto value = std::bit_cast<double>(bits()); std::isfinite(value)) doubles.push_back(value);
    }
    EXPECT_EQ(VLArray::valuesOf<double>(array(json(VLArray::createWithValues(doubles)))), doubles);
}

TEST_F(Json, ForeignValueIsLeftOutButNaNFailsTheWrite) {
    VLDictionary* tree = dictionary(R"({"a":1})");
    tree->set(make<VLData>(), "b");
    EXPECT_EQ(json(tree), R"({"a":1})");
    EXPECT_EQ(VLJson::writeData(VLArray::create({box(NAN)})), nullptr);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Warning: unsupport type to json string in dictionary! ignored!",
                                                     "Error: writer to json string failed!"}));
}

}  // namespace
}  // namespace vantrel2d
