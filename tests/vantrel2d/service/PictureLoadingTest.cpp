/*
 * Runs the same tests over the asynchronous image loader and the texture loader. Two small
 * adapters give both the same static load and unbind and turn each result into a width, with 0 for
 * null, so the typed tests need not know which helper they use. Callbacks append a mark and the
 * width to one string, which is compared before and after each step to show when an answer
 * arrives. A last test covers the synchronous texture call alone.
 */
#include "engine/render/TextureCache.h"
#include "tests/vantrel2d/service/ServiceTest.h"
#include "vantrel2d/service/VLImageHelper.h"
#include "vantrel2d/service/VLTextureHelper.h"

namespace vantrel2d {
namespace {

using WidthCallback = std::function<void(int)>;

/// The two helpers behind one face; a picture arrives as its width, and null as 0.
struct Images {
    static void load(const std::string& file, Ref* target, WidthCallback done) {
        VLImageHelper::sharedInstance()->loadImageAsync(file, target,
                                                        [done](Image* image) { done(image ? image->getWidth() : 0); });
    }
    static void unbind(const std::string& file, Ref* target) {
        VLImageHelper::sharedInstance()->unbindLoadImageAsync(file, target);
    }
};

struct Textures {
    static void load(const std::string& file, Ref* target, WidthCallback done) {
        VLTextureHelper::sharedInstance()->loadTextureAsync(
            file, target, [done](Texture* texture) { done(texture ? texture->getPixelWidth() : 0); });
    }
    static void unbind(const std::string& file, Ref* target) {
        VLTextureHelper::sharedInstance()->unbindLoadTextureAsync(file, target);
    }
};

template <class Helper>
struct PictureLoading : ServiceTest {
    // The picture is 3 wide, so a successful load adds a 3 after the mark.
    PictureLoading() { EXPECT_TRUE(savePng(Pixels::blank(3, 2), assets.path() + "room.png")); }

    WidthCallback note(char mark) {
        return [=, this](int width) { delivered += mark + std::to_string(width); };
    }

    std::string delivered;
    RefPtr<Ref> first = makeOwned<Ref>();
    RefPtr<Ref> second = makeOwned<Ref>();
};

using Helpers = testing::Types<Images, Textures>;
// Each typed test runs once per helper. The fixture is a template, so its members are reached
// through "this->" in those tests.
TYPED_TEST_SUITE(PictureLoading, Helpers);

TYPED_TEST(PictureLoading, RequestsShareOneLoadAndEachTargetIsAnsweredOnce) {
    TypeParam::load("room.png", this->first, this->note('a'));
    // A target that is already waiting for the file is not added again, so '!' is never delivered.
    // Requests without a target have nothing to be told apart by, and both 'b' and 'c' are
    // answered.
    TypeParam::load("room.png", this->first, this->note('!'));
    TypeParam::load("room.png", nullptr, this->note('b'));
    TypeParam::load("room.png", nullptr, this->note('c'));
    TypeParam::load("room.png", this->second, this->note('?'));
    // One reference is the fixture's, the other belongs to the pending request and is given back
    // by unbinding or by delivery.
    EXPECT_EQ(this->second->getReferenceCount(), 2);
    TypeParam::unbind("room.png", this->second);
    // Unbinding null removes nothing: 'b' and 'c' are still answered below.
    TypeParam::unbind("room.png", nullptr);
    EXPECT_EQ(this->second->getReferenceCount(), 1);
    EXPECT_EQ(this->delivered, "");

    this->step();
    EXPECT_EQ(this->delivered, "a3b3c3");
    EXPECT_EQ(this->first->getReferenceCount(), 1);
    EXPECT_EQ(textures().getCount(), 0);
}

TYPED_TEST(PictureLoading, MissingFileIsNullAtOnceAndDamagedFileLater) {
    // The file holds only "x", so it exists but cannot be decoded. Its null therefore comes with
    // the step, while the missing file is answered inside the load call, ahead of the earlier
    // request.
    this->addAsset("damaged.png");
    TypeParam::load("damaged.png", this->first, this->note('d'));
    TypeParam::load("missing.png", this->first, this->note('m'));
    EXPECT_EQ(this->delivered, "m0");
    this->step();
    EXPECT_EQ(this->delivered, "m0d0");
}

TYPED_TEST(PictureLoading, CallbackMayAskForItsOwnFileAgain) {
    // The new request is made while the old one is being answered. It must count as a fresh load
    // with an answer in the next step, not join the finished one and get lost.
    TypeParam::load("room.png", this->first,
                    [this](int) { TypeParam::load("room.png", this->first, this->note('a')); });
    this->step();
    EXPECT_EQ(this->delivered, "");
    this->step();
    EXPECT_EQ(this->delivered, "a3");
    EXPECT_EQ(textures().getCount(), 0);
}

using TextureLoading = PictureLoading<Textures>;

TEST_F(TextureLoading, SynchronousTextureLastsTheStepButIsNotCached) {
    // Held weakly, so the test itself does not prolong the texture's life.
    const WeakPtr texture(VLTextureHelper::sharedInstance()->loadTexture("room.png"));
    ASSERT_NE(texture.get(), nullptr);
    EXPECT_EQ(textures().find("room.png"), nullptr);
    step();
    EXPECT_EQ(texture.get(), nullptr);
}

}  // namespace
}  // namespace vantrel2d
