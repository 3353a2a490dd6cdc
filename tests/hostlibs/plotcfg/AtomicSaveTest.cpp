#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "src/service/VX_Exception.h"
#include "tests/hostlibs/plotcfg/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{
const std::string old_bytes = "the old file\n";

std::wstring failed_save(const std::wstring& path, const CAtomicFile::Fault_Hook& fault = {})
{
    try
    {
        CTableWriter::save(*VX_Style_Sheet_Imp::new_color_dependent(), path, fault);
    }
    catch (const VX_Exception& error)
    {
        EXPECT_EQ(error.get_exception_kind(), vx_exception_file_access);
        return error.get_message().str();
    }
    ADD_FAILURE() << "the save did not fail";
    return {};
}

// Makes writes beyond a size fail as they would on a full disk, for the life of the object.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
} // namespace

TEST(AtomicSave, AFailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile)
{
    const std::pair<CAtomicFile::Stage, const wchar_t*> stages[] = {
        {CAtomicFile::Stage::create, L"cannot create a temporary file beside it"},
        {CAtomicFile::Stage::write, L"cannot write the temporary file"},
        {CAtomicFile::Stage::sync, L"cannot flush the temporary file to the disk"},
        {CAtomicFile::Stage::rename, L"cannot replace the file with the temporary file"},
    };
    for (const auto& [stage, step] : stages)
    {
        SCOPED_TRACE(static_cast<int>(stage));
        CTempFolder folder;
        const std::wstring path = folder.file("table.ctb");
        CTempFolder::write(path, old_bytes);

        const std::wstring message = failed_save(path, [stage = stage](CAtomicFile::Stage at) { return at == stage; });

        EXPECT_EQ(message, path + L": not saved: " + step + L": Input/output error. The file on disk is unchanged.");
        EXPECT_EQ(CTempFolder::read(path), old_bytes);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"table.ctb"});
    }
}

TEST(AtomicSave, AWriteThatRunsOutOfSpaceMidwayLeavesTheOldFile)
{
    CTempFolder folder;
    const std::wstring path = folder.file("table.ctb");
    CTempFolder::write(path, old_bytes);

    std::wstring message;
    {
        CFileSizeLimit limit(4096);  // a 255-style table is far larger
        message = failed_save(path);
    }
    EXPECT_NE(message.find(L"cannot write the temporary file: File too large"), std::wstring::npos);
    EXPECT_EQ(CTempFolder::read(path), old_bytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"table.ctb"});
}

TEST(AtomicSave, AMissingFolderIsReportedWithTheReason)
{
    CTempFolder folder;
    const std::wstring path = folder.file("absent/table.ctb");
    EXPECT_EQ(failed_save(path),
              path + L": not saved: cannot create a temporary file beside it: No such file or directory.");
}

TEST(AtomicSave, ReplacingAFileKeepsItsPermissions)
{
    CTempFolder folder;
    const std::wstring path = folder.file("table.stb");
    CTempFolder::write(path, old_bytes);
    std::filesystem::permissions(path, std::filesystem::perms(0640));

    CTableWriter::save(*VX_Style_Sheet_Imp::new_named(), path);

    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(CTableReader::read(path)->styles().count(), 1u);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"table.stb"});
}
