// The editor's resource library, loaded by name as the editor loads it at start-up.
#include "platform/base/String.h"
#include "platform/win/Icon.h"
#include "tests/resources/ResourceLibraryFixture.h"

namespace
{

TEST_F(ResourceLibrary, TextsAndIconsAreFoundThroughTheModuleState)
{
    CString text;
    EXPECT_FALSE(text.LoadString(21));  // not in the program's own resources
    ScopedModuleState scope(&m_state);
    ASSERT_TRUE(text.LoadString(21));
    EXPECT_EQ(text, L"General");
    EXPECT_NE(LoadIcon(m_module, 128), nullptr);
    EXPECT_NE(LoadIcon(m_module, 130), nullptr);
}

TEST_F(ResourceLibrary, FormattedTextsTakeTheirInserts)
{
    ScopedModuleState scope(&m_state);
    CString format, title;
    ASSERT_TRUE(format.LoadString(20));
    title.Format(format, L"Monochrome", L".ctb");
    EXPECT_NE(title.Find(L"Monochrome.ctb"), -1);
    CString count;
    ASSERT_TRUE(format.LoadString(73));
    count.FormatMessage(format, 255);
    EXPECT_EQ(count.Find(L"255"), 0);
    CString question;
    ASSERT_TRUE(format.LoadString(16));
    question.FormatMessage(format, L"named plot styles", L"named plot styles");
    EXPECT_EQ(question.Find(L"%"), -1);
}

}  // namespace
