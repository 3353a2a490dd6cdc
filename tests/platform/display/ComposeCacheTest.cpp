/*
 * Checks which folder ComposeCache picks for compose files, and how it names that folder in
 * XCOMPOSECACHE. Each case first sets the environment, then constructs the cache, because the
 * choice depends on the variables found at that time. Folders are made under a temporary directory
 * that is removed after the test. The cases cover the order of preference, the folder's
 * permissions, and what is left in the environment once the cache has gone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/ComposeCache.h"

namespace
{

namespace fs = std::filesystem;

// Sets the variables a case names (null: unset) and restores them all afterwards.
class CacheEnvironment
{
public:
    CacheEnvironment(const char* composeCache, const char* xdgCacheHome, const char* home)
    {
        Set("XCOMPOSECACHE", composeCache);
        Set("XDG_CACHE_HOME", xdgCacheHome);
        Set("HOME", home);
    }
    ~CacheEnvironment()
    {
        // The names are string literals, so the stored pointers are still valid here.
        for (auto& [name, old] : m_saved)
            old ? setenv(name, old->c_str(), 1) : unsetenv(name);
    }

private:
    void Set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        // The old value is copied, because the setenv below may invalidate the pointer that getenv
        // returned.
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

class ComposeCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose into this array, so it can't be a pointer to a literal.
        char pattern[] = "/tmp/tabrix-compose-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code error;
        // With an error code, a failed removal does not throw out of TearDown.
        fs::remove_all(m_folder, error);
    }
    fs::path m_folder;
};

TEST_F(ComposeCacheTest, OurFolderIsMadePrivateUnderTheCacheHomeAndNamedForXlibWhileTheCacheLives)
{
    const std::string xdg = (m_folder / "xdg").string(), home = (m_folder / "home").string();
    struct Case
    {
        const char* xdgCacheHome;
        std::string expected;
    };
    const Case cases[] = {
        {xdg.c_str(), xdg + "/tabrix/compose"},
        // A relative cache home means nothing: the home's own is used.
        {"relative/cache", home + "/.cache/tabrix/compose"},
        {nullptr, home + "/.cache/tabrix/compose"},
    };
    // Only the home is made beforehand, so in the first case the cache must create the whole path.
    // The last two cases share a folder, so the third finds it already there.
    fs::create_directory(home);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        CacheEnvironment environment(nullptr, c.xdgCacheHome, home.c_str());
        {
            const ComposeCache cache;
            EXPECT_EQ(cache.Folder(), c.expected);
            const char* named = std::getenv("XCOMPOSECACHE");
            // A null pointer can't be compared with a string, so an unset variable is turned into
            // an empty one and fails plainly.
            EXPECT_EQ(named ? named : "", c.expected);
        }
        // The cache has been destroyed and has taken its name out of the environment, but its
        // folder stays on disk.
        EXPECT_EQ(std::getenv("XCOMPOSECACHE"), nullptr);
        struct stat info = {};
        ASSERT_EQ(stat(c.expected.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
}

TEST_F(ComposeCacheTest, TheUsersChoiceStandsAndWithoutAHomeNothingIsNamed)
{
    {
        // The temporary path lives until the end of this statement, and setenv has copied its text
        // by then.
        CacheEnvironment environment("/somewhere/chosen", (m_folder / "xdg").c_str(), m_folder.c_str());
        {
            const ComposeCache cache;
            EXPECT_EQ(cache.Folder(), "/somewhere/chosen");
        }
        // The user's own value outlives the cache, and no folder is made under the cache home.
        EXPECT_STREQ(std::getenv("XCOMPOSECACHE"), "/somewhere/chosen");
        EXPECT_FALSE(fs::exists(m_folder / "xdg"));
    }
    {
        CacheEnvironment environment(nullptr, nullptr, nullptr);
        const ComposeCache cache;
        EXPECT_EQ(cache.Folder(), "");
        EXPECT_EQ(std::getenv("XCOMPOSECACHE"), nullptr);
    }
    {
        // A file where the folder would go: no cache, and the file is left alone.
        fs::create_directories(m_folder / "xdg" / "tabrix");
        std::FILE* file = std::fopen((m_folder / "xdg" / "tabrix" / "compose").c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
        // HOME is unset, so there is no other place to turn to when the file blocks the folder.
        CacheEnvironment environment(nullptr, (m_folder / "xdg").c_str(), nullptr);
        const ComposeCache cache;
        EXPECT_EQ(cache.Folder(), "");
        EXPECT_EQ(std::getenv("XCOMPOSECACHE"), nullptr);
        EXPECT_TRUE(fs::is_regular_file(m_folder / "xdg" / "tabrix" / "compose"));
    }
}

}  // namespace
