/*
 * Tests how values are read from an INI settings file found through XDG_CONFIG_HOME or HOME, and
 * how application keys are built. The fixture points XDG_CONFIG_HOME at a fresh folder,
 * WriteSettings fills tabrix/settings.ini below it, and GetProfileStr is asked for values. The
 * environment belongs to the whole process, so ScopedEnv puts each changed variable back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>

#include "hostlibs/regkit/Profile.h"

namespace
{

namespace fs = std::filesystem;

// Restores an environment variable when the test ends.
class ScopedEnv
{
public:
    // A null value removes the variable for the lifetime of the object.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied because the memory getenv points to may change with the next
        // setenv.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        // An empty optional means the variable was not set at all, which differs from being set to
        // an empty string.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // The pointer is kept, not the text, so the name must outlive the object; string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

class ProfileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tabrix-profile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        m_xdg.emplace("XDG_CONFIG_HOME", m_root.c_str());
    }
    void TearDown() override
    {
        m_xdg.reset();
        fs::remove_all(m_root);
    }
    void WriteSettings(const std::string& text, const fs::path& configFolder)
    {
        fs::create_directories(configFolder / "tabrix");
        std::ofstream(configFolder / "tabrix" / "settings.ini", std::ios::binary) << text;
    }
    void WriteSettings(const std::string& text) { WriteSettings(text, m_root); }

    fs::path m_root;
    // Optional because the folder's name is known only in SetUp, and TearDown has to restore the
    // variable before it removes the folder.
    std::optional<ScopedEnv> m_xdg;
};

TEST_F(ProfileTest, ReadsValuesOfTheSettingsFile)
{
    // Mixes a byte order mark, CRLF and LF line ends, a decoy in another section, a repeated key
    // whose first occurrence wins, and a last line without a line end. The literal is split after
    // \xBC because the c that follows would otherwise be read as part of the hex escape.
    WriteSettings("\xEF\xBB\xBF; settings of the host\r\n"
                  "[Other]\r\n"
                  "ColorBookLocation=/wrong\r\n"
                  "[ general ]\r\n"
                  "  colorbooklocation =  /home/u/Farb b\xC3\xBC"
                  "cher  \r\n"
                  "ColorBookLocation=/second/occurrence\r\n"
                  "# comment = not a value\n"
                  "Quoted = \" padded \"\n"
                  "Empty =\n"
                  "no equals sign here\n"
                  "[Last]\n"
                  "Key=v");
    EXPECT_EQ(GetProfileFilePath(), (m_root / "tabrix" / "settings.ini").string());

    struct Case
    {
        const wchar_t* section;
        const wchar_t* value;
        BOOL found;
        const wchar_t* expected;
    };
    // A key with nothing after the equals sign counts as found and gives an empty string, not the
    // default. Spaces around a plain value are dropped, while quotes preserve them.
    const Case cases[] = {
        {L"General", L"ColorBookLocation", TRUE, L"/home/u/Farb b\u00FCcher"},
        {L"GENERAL", L"COLORBOOKLOCATION", TRUE, L"/home/u/Farb b\u00FCcher"},
        {L"General", L"Quoted", TRUE, L" padded "},
        {L"General", L"Empty", TRUE, L""},
        {L"General", L"# comment", FALSE, L"dflt"},
        {L"General", L"Missing", FALSE, L"dflt"},
        {L"Missing", L"ColorBookLocation", FALSE, L"dflt"},
        {L"Last", L"Key", TRUE, L"v"},
    };
    for (const Case& c : cases)
    {
        // The stale text shows that the output is overwritten whether or not the value is found.
        CString out(L"stale");
        EXPECT_EQ(GetProfileStr(c.section, c.value, out, L"dflt"), c.found) << c.section << L"/" << c.value;
        EXPECT_EQ(out, c.expected) << c.section << L"/" << c.value;
    }
}

TEST_F(ProfileTest, MissingFileGivesTheDefault)
{
    CString out(L"stale");
    EXPECT_FALSE(GetProfileStr(L"General", L"ColorBookLocation", out, L"fallback"));
    EXPECT_EQ(out, L"fallback");
    EXPECT_FALSE(GetProfileStr(L"General", L"ColorBookLocation", out, nullptr));
    EXPECT_EQ(out, L"");
}

TEST_F(ProfileTest, ADeviceFifoOrHugeFileInPlaceOfTheSettingsGivesTheDefault)
{
    const fs::path settings = m_root / "tabrix" / "settings.ini";
    // Each kind takes the place of the one before, so the old entry goes first; otherwise
    // WriteSettings would write through the link to the device.
    const auto make = [&](const char* kind) {
        fs::create_directories(settings.parent_path());
        fs::remove(settings);
        if (std::string(kind) == "fifo")
        {
            // Opening a fifo for reading normally waits for a writer, and /dev/zero never ends, so
            // a plain read would hang here instead of failing.
            ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0);
        }
        else if (std::string(kind) == "zero")
        {
            fs::create_symlink("/dev/zero", settings);
        }
        else
        {
            WriteSettings("[General]\nColorBookLocation=/big\n");
            // Growing the file to 2 MiB keeps the valid entry at its start, so getting the default
            // shows that the size alone rules the file out.
            fs::resize_file(settings, 2 << 20);
        }
    };
    for (const char* kind : {"fifo", "zero", "huge"})
    {
        SCOPED_TRACE(kind);
        make(kind);
        CString out;
        EXPECT_FALSE(GetProfileStr(L"General", L"ColorBookLocation", out, L"fallback"));
        EXPECT_EQ(out, L"fallback");
    }
}

TEST_F(ProfileTest, EditsAreSeenWithoutRestart)
{
    CString out;
    WriteSettings("[General]\nColorBookLocation=/a\n");
    GetProfileStr(L"General", L"ColorBookLocation", out, L"");
    EXPECT_EQ(out, L"/a");
    // The second read has to give the new value, so nothing may be cached between calls without
    // noticing the change.
    WriteSettings("[General]\nColorBookLocation=/b\n");
    GetProfileStr(L"General", L"ColorBookLocation", out, L"");
    EXPECT_EQ(out, L"/b");
}

TEST_F(ProfileTest, RelativeConfigHomeFallsBackToHome)
{
    // This hides the fixture's value for the length of the test. It is restored when the test body
    // ends, and TearDown then restores the original one.
    ScopedEnv xdg("XDG_CONFIG_HOME", "relative/folder");
    ScopedEnv home("HOME", m_root.c_str());
    WriteSettings("[General]\nColorBookLocation=/from/home\n", m_root / ".config");
    CString out;
    EXPECT_TRUE(GetProfileStr(L"General", L"ColorBookLocation", out, L""));
    EXPECT_EQ(out, L"/from/home");
}

TEST(AppKeyTest, NamesTheProductAndRelease)
{
    // Null selects the product's own name; a given name replaces the third part of the key.
    EXPECT_EQ(GetAppKey(nullptr), L"Software\\Tabrix\\Tabrix\\R1");
    EXPECT_EQ(GetAppKey(L"Viewer"), L"Software\\Tabrix\\Viewer\\R1");
    for (const wchar_t* bad : {L"", L"a\\b", L"a\nb"})
    {
        // The exception is a plain wide string pointer, so a different type would pass this
        // handler and fail the test.
        try
        {
            GetAppKey(bad);
            ADD_FAILURE() << "no exception for " << testing::PrintToString(std::wstring(bad));
        }
        catch (const wchar_t* text)
        {
            EXPECT_NE(std::wstring(text), L"");
        }
    }
}

}  // namespace
