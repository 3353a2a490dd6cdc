// An editor opened and closed without an edit changes nothing: Cancel asks nothing and
// Save & Close writes the very table it read, for every bundled example and for scale
// factors that six digits would not carry.
#include <numbers>

#include "tests/src/main/EditorFixture.h"

namespace
{

using namespace editor_test;

class UntouchedTable : public EditorFixture
{
protected:
    // Opens a modeless editor on path, presses the button and ends the editor as the host does.
    void OpenAndPress(const std::wstring& path, int button)
    {
        CTabrixDlg* dialog = OpenModeless(path);
        ASSERT_NE(dialog, nullptr);
        robot.ClickControl(dialog->m_hWnd, button);
        const std::optional<MSG> end = TakeEndMessage();
        ASSERT_TRUE(end.has_value()) << "the editor closed";
        EndEditor(dialog, end->wParam);
    }

    static std::string ValuesOf(const std::wstring& path)
    {
        return CTableWriter::to_bytes(*ReadTable(path), fs::path(path).filename().wstring());
    }
};

TEST_F(UntouchedTable, ScaleFactorsOfEveryPrecisionAreNeitherQuestionedNorRewritten)
{
    const float factors[] = {1.0f / 3.0f, 1.2345678f, std::numbers::pi_v<float>, 0.0123456789f, 1.23456776f, 50.0f};
    for (float factor : factors)
    {
        for (bool apply : {true, false})
        {
            auto table = TableOf(false, 2);
            table->set_scale_factor(factor);
            table->set_apply_scale_factor(apply);
            const std::wstring path = WriteTable("scaled.stb", table);
            const std::string before = FileBytes(path);
            if (apply && factor > 10.0f)
                continue;  // not a factor the editor accepts switched on

            OpenAndPress(path, IDCANCEL);
            EXPECT_EQ(robot.AnswersRun(), 0) << factor << (apply ? " on" : " off") << ": no question";
            OpenAndPress(path, IDOK);
            EXPECT_EQ(ReadTable(path)->get_scale_factor(), factor) << factor;
            EXPECT_EQ(FileBytes(path), before) << factor << (apply ? " on" : " off");
        }
    }
    EXPECT_TRUE(robot.Unanswered().empty());
}

TEST_F(UntouchedTable, EveryExampleSavedUntouchedIsTheSameTable)
{
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(TABRIX_EXAMPLES))
    {
        const std::string extension = entry.path().extension().string();
        if (extension != ".ctb" && extension != ".stb")
            continue;
        ++examples;
        const fs::path copy = m_folder / entry.path().filename();
        fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
        const std::wstring path = Utf8ToWide(copy.string());
        const std::string before = ValuesOf(path);

        OpenAndPress(path, IDCANCEL);
        EXPECT_EQ(robot.AnswersRun(), 0) << copy.filename() << ": no question";
        OpenAndPress(path, IDOK);
        EXPECT_EQ(ValuesOf(path), before) << copy.filename();
    }
    EXPECT_GE(examples, 3);
    EXPECT_TRUE(robot.Unanswered().empty());
}

}  // namespace
