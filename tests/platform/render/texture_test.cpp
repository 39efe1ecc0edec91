/*
 * Checks how image files become textures and sprites: which way up they are, how damage is
 * reported and how much memory a check of the folder takes. Each test writes its images into a
 * world's content and loads them back by path through Assets. Row 0 of a Bitmap is the bottom one,
 * so an upright image has its first row from the file at height - 1.
 */
#include "platform/render/texture.h"

#include "platform/content/assets.h"
#include "tests/support/allocations.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

constexpr Color32 RED{255, 0, 0};

TEST(Texture, ImagesLoadUprightAsTexturesOrSprites) {
    Bitmap redTop(8, 4);
    redTop.At(0, 3) = RED;
    const std::string redHalf = R"(<rect width="8" height="2" fill="red"/></svg>)";
    // The first SVG has no width or height and takes its size from the viewBox; its stroke-width
    // must not be read as a width. The second has single quotes and a unit. Both draw red over the
    // upper two of four rows, because y runs down in SVG.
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
        // A new world for each file keeps the errors apart, so exactly one is expected each time.
        World world({.files = {file}});
        // The message is ours alone: no decoder adds a line of its own.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Assets::Load<Texture>(file.path));
        // Reading the captured text also ends the capture, which must happen before the next round
        // starts another.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file.path;
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(file.path)));
    }
}

TEST(Texture, ACheckOfTheFolderHoldsTheDecodedPixelsOfNoPictureItHasPassed) {
    constexpr int SIDE = 1024, PICTURES = 16;
    Bitmap redTop(SIDE, SIDE);
    redTop.At(0, SIDE - 1) = RED;
    WorldOptions options;
    for (int i = 0; i < PICTURES; ++i) options.files.push_back({fmt::format("P{}.png", i), redTop.ToPng()});
    World world(options);
    const std::int64_t onePicture = std::int64_t(SIDE) * SIDE * sizeof(Color32);
    // Sixteen pictures kept decoded would take more than three times this limit, so pixels have to
    // be let go during the check, with room for a few being decoded at once.
    EXPECT_LT(MostBytesInUse([] { Assets::CheckAll(); }), 5 * onePicture);
    EXPECT_THAT(world.TakeErrors(), IsEmpty());
    // Whoever asks for the pixels of one of them still gets them.
    const Bitmap& pixels = Assets::Load<Texture>("P3.png")->Pixels();
    EXPECT_EQ(pixels.At(0, SIDE - 1), RED);
    EXPECT_NE(pixels.At(0, 0), RED);
}

}  // namespace
}  // namespace Testing
