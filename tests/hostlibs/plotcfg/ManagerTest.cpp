/*
 * Drives the plot configuration manager as the editor does: a table goes into an entry held by the
 * manager, and save_sty then writes that entry to a file. Failures travel as exceptions to the
 * services object, which records them and passes the text to a message box hook if one is set.
 * Other tests cover get_version, which has to find the version without reading or validating the
 * whole file. Each test builds its own manager, services and folder, so no entry or report carries
 * over.
 */
#include "hostlibs/plotcfg/FileName.h"
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/VX_Plot_Config_Manager_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/plotcfg/VX_Thin_Plot_Config_Manager_Imp.h"
#include "src/service/VX_Exception.h"
#include "tests/hostlibs/plotcfg/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{
// This is the key of an entry in the manager, not a file path; storing a table under it leaves the
// folder empty.
const VX_String scratch = L"\\TEMP_STY_DATA";

// The editor's save: scratch entry, then the file; a library exception goes to the
// services object and the save answers false.
bool save_like_the_editor(const std::wstring& path, VX_Smart_Pointer<VX_Plot_Config_Manager> manager,
                          const VX_Smart_Pointer<VX_Style_Sheet_Configuration>& table,
                          VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> services)
{
    try
    {
        // An entry left by an earlier save is dropped first. The result is ignored, since false
        // only says there was none.
        manager->delete_path(scratch);
        manager->sty_to_pm3(table, scratch, true);
        // The kind must fit the table in the entry, or save_sty throws.
        const long kind = table->is_color_dependent() ? 4 : 1;
        manager->save_sty(scratch, path, kind);
        return true;
    }
    catch (const VX_Exception& error)
    {
        // The context has to be set before the report is made, because the report takes it up.
        services->set_report_context(error.get_context());
        services->report_kind_1(error);
        return false;
    }
}

struct Fixture
{
    VX_Smart_Pointer<VX_Plot_Config_Manager_Imp> manager{new VX_Plot_Config_Manager_Imp};
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager_Imp> services{new VX_Thin_Plot_Config_Manager_Imp};
    CTempFolder folder;
};
}  // namespace

TEST(Manager, SavesThroughTheScratchEntryAndOnlySaveStyWritesAFile)
{
    Fixture f;
    const std::wstring path = f.folder.file("saved.ctb");
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table = VX_Style_Sheet_Imp::new_color_dependent();
    table->set_table_description(L"saved");

    EXPECT_FALSE(f.manager->delete_path(scratch));
    EXPECT_EQ(f.manager->sty_to_pm3(table, scratch, true), vx_config_ok);
    EXPECT_TRUE(f.folder.entries().empty());

    ASSERT_TRUE(save_like_the_editor(path, f.manager, table, f.services));
    EXPECT_TRUE(f.services->reports().empty());
    EXPECT_EQ(CTableReader::read(path)->get_table_description(), VX_String(L"saved"));
    EXPECT_EQ(f.manager->get_version(path), 1.0);
    // True shows that the entry was still there: save_sty writes it out but does not remove it.
    EXPECT_TRUE(f.manager->delete_path(scratch));
}

TEST(Manager, StyToPm3KeepsATakenEntryUnlessToldToReplaceIt)
{
    Fixture f;
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> first = VX_Style_Sheet_Imp::new_named();
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> second = VX_Style_Sheet_Imp::new_color_dependent();
    const std::wstring path = f.folder.file("t.stb");

    f.manager->sty_to_pm3(first, scratch, true);
    EXPECT_EQ(f.manager->sty_to_pm3(second, scratch, false), vx_config_entry_kept);
    f.manager->save_sty(scratch, path, 1);
    // The entry still holds the named table, so the refused replacement changed nothing.
    EXPECT_FALSE(CTableReader::read(path)->is_color_dependent());

    EXPECT_EQ(f.manager->sty_to_pm3(second, scratch, true), vx_config_ok);
    f.manager->save_sty(scratch, path, 4);
    EXPECT_TRUE(CTableReader::read(path)->is_color_dependent());
}

TEST(Manager, SaveStyRefusesAMissingEntryOrAKindThatDoesNotFit)
{
    Fixture f;
    const std::wstring path = f.folder.file("t.ctb");
    try
    {
        f.manager->save_sty(scratch, path, 4);
        ADD_FAILURE() << "saved without an entry";
    }
    catch (const VX_Exception& error)
    {
        EXPECT_EQ(error.get_exception_kind(), vx_exception_missing_entry);
    }

    // The entry is now in place, so the exceptions below can only come from the kind. For a
    // color-dependent table 1, 3 and 0 are refused, while 2 is accepted just as 4 is in the other
    // tests.
    f.manager->sty_to_pm3(VX_Style_Sheet_Imp::new_color_dependent(), scratch, true);
    for (long kind : {1L, 3L, 0L})
        EXPECT_THROW(f.manager->save_sty(scratch, path, kind), VX_Exception) << kind;
    EXPECT_NO_THROW(f.manager->save_sty(scratch, path, 2));
}

TEST(Manager, GetVersionAnswersTheFilesVersionOrNamesTheFault)
{
    Fixture f;
    const std::wstring newer = f.folder.file("newer.ctb");
    const std::wstring broken = f.folder.file("broken.ctb");
    const std::wstring unversioned = f.folder.file("unversioned.ctb");
    // The text breaks off after the version, so an answer of 2.5 shows that nothing behind it has
    // to be valid.
    CTempFolder::write(newer, R"({"styles": [], "format_version": 2.5, "whatever": {)");
    CTempFolder::write(broken, "{\n  \"format_version\" 1 }");
    // The version sits inside styles here. Only a field of the table object itself counts, so this
    // must throw.
    CTempFolder::write(unversioned, R"({"styles": {"format_version": 1}})");

    // A file that does not exist is no error and gives 0.
    EXPECT_EQ(f.manager->get_version(f.folder.file("not-yet-saved.ctb")), 0.0);
    EXPECT_EQ(f.manager->get_version(newer), 2.5);
    try
    {
        f.manager->get_version(broken);
        ADD_FAILURE() << "read a version from a broken file";
    }
    catch (const VX_Exception& error)
    {
        EXPECT_NE(error.get_message().str().find(broken + L":2:20: not valid JSON"), std::wstring::npos)
            << VX_String::to_utf8(error.get_message().str()).value();
    }
    EXPECT_THROW(f.manager->get_version(unversioned), VX_Exception);

    // A name in another encoding than UTF-8 is found as the bytes it is.
    const std::string latin1 = (f.folder.path() / "caf\xE9.ctb").string();
    std::ofstream(latin1) << R"({"format_version": 1})";
    EXPECT_EQ(f.manager->get_version(CFileName::from_bytes(latin1)), 1.0);
}

// Bytes this process has read through read() and its kin so far.
long long bytes_read_by_this_process()
{
    // Linux lists name and value pairs here. If the file or the rchar entry is absent, the answer
    // is -1, which the caller checks before relying on the difference.
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == "rchar:")
            return value;
    return -1;
}

TEST(Manager, GetVersionReadsOnlyAsFarAsTheVersionAndFindsItPastTheFirstBytes)
{
    Fixture f;
    // Written first, as the writer does, before eight megabytes of styles.
    const std::wstring large = f.folder.file("large.stb");
    CTempFolder::write(large, "{\"format_version\": 1, \"description\": \"" + std::string(8 << 20, 'x') + "\"}");
    const long long before = bytes_read_by_this_process();
    ASSERT_GE(before, 0) << "this system reports no read counts";
    EXPECT_EQ(f.manager->get_version(large), 1.0);
    // The description alone is 8,388,608 bytes and the bound is 1,048,576, so reading the whole
    // file cannot pass. The bound leaves room for the small read of the counters themselves.
    EXPECT_LT(bytes_read_by_this_process() - before, 1 << 20);

    // Further in than any first read goes, and with its digits across where one ends.
    for (std::size_t padding : {4000u, 4055u, 4056u, 4057u, 4058u, 100000u})
    {
        // The number starts at offset padding + 38. With 4055 it starts at 4093, so the first 4096
        // bytes end in "12."; with 4056 they end in "12", with 4057 in "1", and with 4058 just
        // before it. A number cut off there must not be taken as complete.
        const std::wstring late = f.folder.file("late.stb");
        CTempFolder::write(late, "{\"description\": \"" + std::string(padding, 'y') + "\", \"format_version\": 12.5}");
        EXPECT_EQ(f.manager->get_version(late), 12.5) << padding;
    }
    // A fault beyond the first read is still named where it is.
    const std::wstring broken = f.folder.file("broken-late.stb");
    // The newline comes after more than 9000 bytes, so the line and column must be counted across
    // reads to arrive at 2:20.
    CTempFolder::write(broken, "{\"description\": \"" + std::string(9000, 'z') + "\",\n  \"format_version\" 1 }");
    try
    {
        f.manager->get_version(broken);
        ADD_FAILURE() << "read a version from a broken file";
    }
    catch (const VX_Exception& error)
    {
        EXPECT_NE(error.get_message().str().find(L"broken-late.stb:2:20: not valid JSON"), std::wstring::npos)
            << VX_String::to_utf8(error.get_message().str()).value();
    }
}

TEST(Manager, AFailedSaveIsReportedThroughTheServicesHook)
{
    Fixture f;
    const std::wstring path = f.folder.file("absent/t.stb");
    std::vector<std::wstring> shown;
    // The hook sees each box as it is shown. It returns 1, the OK answer, and checks that the box
    // offers nothing but OK.
    f.services->set_message_box_hook([&](const std::wstring& text, const std::wstring&, unsigned flags, int) {
        shown.push_back(text);
        EXPECT_EQ(flags, VX_Thin_Plot_Config_Manager_Imp::mb_ok_error);
        return 1;
    });

    EXPECT_FALSE(save_like_the_editor(path, f.manager, VX_Style_Sheet_Imp::new_named(), f.services));

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(path + L": not saved: cannot create a temporary file"), std::wstring::npos);
    ASSERT_EQ(f.services->reports().size(), 1u);
    EXPECT_EQ(f.services->reports()[0].kind, vx_exception_file_access);
    // The context is the one taken from the exception, and for a failed save that is the path.
    EXPECT_EQ(f.services->reports()[0].context, path);
}

TEST(Services, WithoutAHookAMessageBoxAnswersCancelAndIsRecorded)
{
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager_Imp> services(new VX_Thin_Plot_Config_Manager_Imp);
    // With no hook there is nobody to ask, so the answer is 2, Cancel, which keeps a question from
    // being taken as agreed to.
    EXPECT_EQ(services->message_box(L"Convert?", L"Convert", 0x134, 7), 2);

    services->set_report_context(L"while converting");
    EXPECT_EQ(services->report_other_kind(VX_Exception(vx_exception_file_format, L"x.ctb", L"x.ctb: broken")), 2);

    ASSERT_EQ(services->message_boxes().size(), 2u);
    const auto& question = services->message_boxes()[0];
    EXPECT_EQ(question.text, L"Convert?");
    EXPECT_EQ(question.caption, L"Convert");
    EXPECT_EQ(question.flags, 0x134u);
    EXPECT_EQ(question.number, 7);
    // The context set before the report stands in front of the message, with an empty line between
    // them.
    EXPECT_EQ(services->message_boxes()[1].text, L"while converting\n\nx.ctb: broken");

    VX_String conversion;
    services->get_conversion_text(conversion);
    EXPECT_FALSE(conversion.empty());
}
