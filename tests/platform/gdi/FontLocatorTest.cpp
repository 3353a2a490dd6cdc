#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "platform/gdi/FontLocator.h"

namespace
{

// The fonts we draw with come from the quick look-up, and they are the very files the
// whole configuration would have chosen.
TEST(FontLocatorTest, OurFamiliesAreFoundWithoutTheWholeConfigurationAndMatchIt)
{
    FontLocator quick;
    FontLocator whole(FontLocator::Start::WholeConfiguration);
    const std::tuple<const char*, bool, bool> cases[] = {
        {"DejaVu Sans", false, false},     {"DejaVu Sans", true, false},  {"DejaVu Sans", false, true},
        {"DejaVu Sans", true, true},       {"dejavu sans", false, false}, {"DejaVu Sans Mono", false, false},
        {"DejaVu Sans Mono", true, false},
    };
    for (const auto& [family, bold, italic] : cases)
    {
        SCOPED_TRACE(testing::Message() << family << (bold ? " bold" : "") << (italic ? " italic" : ""));
        const std::string file = quick.Find(family, bold, italic);
        EXPECT_FALSE(file.empty());
        EXPECT_EQ(file, whole.Find(family, bold, italic));
    }
    EXPECT_FALSE(quick.WholeConfigurationLoaded());
}

// What the quick look-up cannot answer goes to the whole configuration: a family that
// is not installed, and the fonts ranked for characters our family lacks.
TEST(FontLocatorTest, WholeConfigurationAnswersWhatTheQuickLookUpCannot)
{
    FontLocator quick;
    EXPECT_EQ(quick.Find("No Such Family Tabrix", false, false), "");
    EXPECT_TRUE(quick.WholeConfigurationLoaded());

    FontLocator forFallback;
    FontLocator whole(FontLocator::Start::WholeConfiguration);
    const std::string ideograph = forFallback.FallbackFor("DejaVu Sans", L'\u4E2D');
    EXPECT_TRUE(forFallback.WholeConfigurationLoaded());
    EXPECT_EQ(ideograph, whole.FallbackFor("DejaVu Sans", L'\u4E2D'));
    EXPECT_EQ(forFallback.FallbackFor("DejaVu Sans", L'A'), whole.Find("DejaVu Sans", false, false));
}

// A configuration the user names in the environment is fontconfig's answer, even for
// our own family: here one that knows no folder at all.
TEST(FontLocatorTest, ConfigurationChosenInTheEnvironmentIsHonoured)
{
    const std::filesystem::path config = std::filesystem::path(testing::TempDir()) / "tabrix-no-fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const char* old = std::getenv("FONTCONFIG_FILE");
    const std::string saved = old ? old : "";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    FontLocator locator;
    const std::string file = locator.Find("DejaVu Sans", false, false);
    if (old)
        setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else
        unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove(config);
    EXPECT_EQ(file, "");
    EXPECT_TRUE(locator.WholeConfigurationLoaded());
}

}  // namespace
