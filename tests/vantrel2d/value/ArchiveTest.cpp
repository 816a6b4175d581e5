#include <random>

#include "engine/io/Plist.h"
#include "tests/vantrel2d/value/ValueTest.h"
#include "vantrel2d/value/VLCoder.h"
#include "vantrel2d/value/VLData.h"
#include "vantrel2d/value/VLEncryptRC4.h"
#include "vantrel2d/value/VLKeyedArchiver.h"
#include "vantrel2d/value/VLPlistHelper.h"
#include "vantrel2d/value/VLVersion.h"

namespace vantrel2d {
namespace {

using Archive = ValueTest;

constexpr char kKey[] = "0123456789";

enum class Mood { Calm = 1, Merry = 4 };

struct Record : VLCoding {
    void encodeWithCoder(VLCoder* coder) override {
        coder->encode("a", volume);
        coder->encode("b", name);
        coder->encode("c", mood);
        coder->encode("d", version);
        coder->encode("e", history);
    }
    void initWithCoder(VLCoder* coder) override {
        coder->decode("a", volume);
        coder->decode("b", name);
        coder->decode("c", mood);
        coder->decode("d", version);
        coder->decode("e", history);
    }

    float volume = 1;
    std::string name = "nobody";
    Mood mood = Mood::Calm;
    RefPtr<VLVersion> version;
    RefPtr<VLArray> history;
};

Record* filledRecord() {
    auto* record = make<Record>();
    record->volume = 0.1f;
    record->name = "Zoë";
    record->mood = Mood::Merry;
    record->version = make<VLVersion>("1.2.3.4");
    record->history = VLArray::create({box(7), make<VLVersion>("0.9")});
    return record;
}

std::string enciphered(const std::string& text, const std::string& key) {
    VLData data(text);
    VLEncryptRC4::encrypt(&data, key);
    return data.asString();
}

std::string hex(const std::string& bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += format("%02x", byte);
    return digits;
}

TEST_F(Archive, CipherMatchesThePublishedVectors) {
    EXPECT_EQ(hex(enciphered("Plaintext", "Key")), "bbf316e8d940af0ad3");
    EXPECT_EQ(hex(enciphered("Attack at dawn", "Secret")), "45a01f645fc35b383552544b9bf5");
    // RFC 6229, at offsets 0 and 4096, and with key bytes above 127.
    const std::string stream = enciphered(std::string(4112, '\0'), "\x01\x02\x03\x04\x05");
    EXPECT_EQ(hex(stream.substr(0, 16)), "b2396305f03dc027ccc3524a0a1118a8");
    EXPECT_EQ(hex(stream.substr(4096)), "ff25b58995996707e51fbdf08b34d875");
    EXPECT_EQ(hex(enciphered(std::string(16, '\0'), "\x83\x32\x22\x77\x2a")), "80ad97bdc973df8a2e879e92a497efda");
}

TEST_F(Archive, FileIsTheEncipheredEnvelope) {
    const std::string envelope = R"({"VLCK":"VLC","VLVK":{"1":1,"2":2,"3":0,"4":0}})";
    for (const char* key : {"", kKey}) {
        ASSERT_TRUE(VLKeyedArchiver::archiveObjectToFile(make<VLVersion>("1.2"), path, key));
        EXPECT_EQ(files::read(path), enciphered(envelope, key));
        EXPECT_EQ(VLKeyedArchiver::unarchiveStringWithFile(path, key), envelope);
    }
}

TEST_F(Archive, NestedObjectsComeBack) {
    ASSERT_TRUE(VLKeyedArchiver::archiveObjectToFile(filledRecord(), path, kKey));
    bool ok = false;
    VLCoder* coder = VLKeyedArchiver::unarchiveObjectWithFile(path, kKey, &ok);
    ASSERT_TRUE(ok);
    const auto* record = coder->build<Record>();
    EXPECT_EQ(record->volume, 0.1f);
    EXPECT_EQ(record->name, "Zoë");
    EXPECT_EQ(record->mood, Mood::Merry);
    EXPECT_TRUE(*record->version == "1.2.3.4");
    EXPECT_EQ(record->history->tryToGetIntValue(0), 7);
    EXPECT_TRUE(*record->history->get<VLCoder>(1)->build<VLVersion>() == "0.9");
}

TEST_F(Archive, FieldsOfAnotherClassKeepTheirDefaults) {
    VLCoder* coder =
        VLCoder::getDecodeObject(dictionary(R"({"a":"5","b":5,"d":{"VLCK":"VLC","VLVK":[]},"e":null,"f":true})"));
    const auto* record = coder->build<Record>();
    EXPECT_EQ(record->volume, 1);
    EXPECT_EQ(record->name, "nobody");
    EXPECT_EQ(record->mood, Mood::Calm);
    EXPECT_FALSE(record->version);
    EXPECT_FALSE(record->history);
    EXPECT_NE(coder->decodeDictionaryForKey("d"), nullptr);
    EXPECT_EQ(coder->decodeIntForKey("f"), 1);
}

TEST_F(Archive, WhatCannotBeEncodedIsLeftOutWithAWarning) {
    EXPECT_EQ(json(VLCoder::getEncodeDictionary(dictionary(R"({"a":null,"b":[null,1]})"))), R"({"b":[1]})");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"VLCoder unsupport object found in dictionary!",
                                                     "VLCoder unsupport object found in array!"}));
}

TEST_F(Archive, UnusableFileGivesNothing) {
    const auto reads = [&](const char* key) {
        bool ok = true;
        const bool found = VLKeyedArchiver::unarchiveObjectWithFile(path, key, &ok) != nullptr;
        return found || ok;
    };
    EXPECT_FALSE(reads(kKey));
    for (const char* text :
         {"[]", "{}", R"({"VLCK":"VLC","VLVK":[]})", R"({"VLCK":"vlc","VLVK":{}})", R"({"VLCK":"VLC","VLVK":{})"}) {
        ASSERT_TRUE(VLKeyedArchiver::archiveStringToFile(text, path, kKey));
        EXPECT_FALSE(reads(kKey)) << text;
    }
    ASSERT_TRUE(VLKeyedArchiver::archiveObjectToFile(filledRecord(), path, kKey));
    EXPECT_FALSE(reads("another"));
    EXPECT_TRUE(reads(kKey));
}

TEST_F(Archive, FailedWriteIsReportedAndLeavesTheOldFile) {
    ASSERT_TRUE(VLKeyedArchiver::archiveArrayToFile(array("[1]"), path, kKey));
    const auto expectOldFile = [&] { EXPECT_EQ(json(VLKeyedArchiver::unarchiveArrayWithFile(path, kKey)), "[1]"); };

    EXPECT_FALSE(VLKeyedArchiver::archiveArrayToFile(VLArray::create({box(INFINITY)}), path, kKey));
    EXPECT_FALSE(VLKeyedArchiver::archiveArrayToFile(nullptr, path, kKey));
    EXPECT_FALSE(VLData().writeToFile(path));
    expectOldFile();

    using enum files::Operation;
    for (const auto failing : {Create, Write, Sync, Rename}) {
        files::setFailureHook(
            [failing](files::Operation operation, const std::string&) { return operation == failing; });
        EXPECT_FALSE(VLKeyedArchiver::archiveArrayToFile(array("[2]"), path, kKey));
        expectOldFile();
    }
}

/// Overwrites, cuts out or repeats a few stretches of the text.
std::string mutated(std::string text, std::mt19937& random) {
    constexpr std::string_view kTelling = "{}[]<>/\",:\\-.eE0123456789u&;";
    for (unsigned changes = 1 + random() % 3; changes > 0 && !text.empty(); --changes) {
        const size_t at = random() % text.size();
        switch (random() % 4) {
            case 0: text[at] = static_cast<char>(random()); break;
            case 1: text[at] = kTelling[random() % kTelling.size()]; break;
            case 2: text.erase(at, random() % 12); break;
            default: text.insert(at, text.substr(random() % text.size(), random() % 40));
        }
    }
    return text;
}

TEST_F(Archive, DamagedArchiveIsRefusedOrReadsAsATreeThatCanBeSavedAgain) {
    const std::string original = json(VLCoder::getEncodeObjectDictionary(filledRecord()));
    std::mt19937 random(1);
    int survivors = 0;
    for (int i = 0; i < 5000; ++i) {
        const PoolScope pool;
        const std::string text = mutated(original, random);
        if (auto* coder = VLKeyedArchiver::unarchiveObjectWithData(make<VLData>(enciphered(text, kKey)), kKey)) {
            coder->build<Record>();
            const std::string saved = json(dictionary(text));
            ASSERT_EQ(json(dictionary(saved)), saved) << text;
            ++survivors;
        }
    }
    EXPECT_GT(survivors, 100);
}

TEST_F(Archive, DamagedPlistStillConverts) {
    const VLDictionary* tree = dictionary(R"({"a":[1,2.5,true,"x<y"],"b":{"c":-7,"d":{}}})");
    const std::string original = plist::toText(*VLPlistHelper::newValueMapFromVLDictionary(tree));
    std::mt19937 random(2);
    int survivors = 0;
    for (int i = 0; i < 5000; ++i) {
        const Value parsed = plist::parse(mutated(original, random));
        const auto converted = VLPlistHelper::newRefFromValue(parsed);
        ASSERT_EQ(converted == nullptr, parsed.isNull());
        survivors += !parsed.isNull();
    }
    EXPECT_GT(survivors, 100);
}

TEST_F(Archive, DeepNestingCannotExhaustTheStack) {
    const auto nested = [](const std::string& open, const std::string& close, int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    const std::string deepest = nested("[", "]", VLJsonDocument::kMaxDepth);
    EXPECT_EQ(json(VLCoder::getDecodeArray(array(deepest))), deepest);
    EXPECT_EQ(VLJson::parseJson(nested("[", "]", 200000)), nullptr);
    EXPECT_EQ(VLJson::parseJson(nested("[{\"a\":", "}]", 200000)), nullptr);

    ASSERT_TRUE(files::write(path, "<plist>" + nested("<array>", "</array>", 100000) + "</plist>"));
    EXPECT_NE(VLPlistHelper::createArrayWithPlist(path), nullptr);
}

}  // namespace
}  // namespace vantrel2d
