#include "platform/render/texture.h"

#include "platform/content/assets.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

constexpr Color32 RED{255, 0, 0};

TEST(Texture, ImagesLoadUprightAsTexturesOrSprites) {
    Bitmap redTop(8, 4);
    redTop.At(0, 3) = RED;
    const std::string redHalf = R"(<rect width="8" height="2" fill="red"/></svg>)";
    World world({.files = {{"A.png", redTop.ToPng()},
                           {"B.svg", R"(<svg stroke-width="1" viewBox="0 0 8 4">)" + redHalf},
                           {"C.svg", R"(<svg width='8px' height="4">)" + redHalf}}});
    for (const char* path : {"A.png", "B.svg", "C.svg"}) {
        EXPECT_EQ(Assets::Load<Sprite>(path)->Size(), Vector2(8, 4)) << path;
        const Bitmap& pixels = Assets::Load<Texture>(path)->Pixels();
        EXPECT_EQ(pixels.At(0, pixels.height - 1), RED) << path;
        EXPECT_NE(pixels.At(0, 0), RED) << path;
    }
}

TEST(Texture, ADamagedImageIsAnErrorThatNamesTheFile) {
    const WorldOptions::File cases[] = {{"Empty.png", ""},
                                        {"Cut.png", Bitmap(64, 64).ToPng().substr(0, 60)},
                                        {"Jpeg.png", "\xff\xd8\xff\xe0"},
                                        {"Cut.svg", R"(<svg width="8" height="8"><rect wi)"},
                                        {"Sizeless.svg", "<svg></svg>"},
                                        {"Vast.svg", R"(<svg width="1e9" height="8"></svg>)"}};
    for (const auto& file : cases) {
        World world({.files = {file}});
        // The message is ours alone: no decoder adds a line of its own.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Assets::Load<Texture>(file.path));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file.path;
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(file.path)));
    }
}

}  // namespace
}  // namespace Testing
