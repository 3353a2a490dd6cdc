/*
 * Saves tables over existing files, links and missing paths in a temporary folder, then checks the
 * message, the bytes, the file's attributes and what the folder holds. Failures are brought about
 * by a hook that picks the stage to fail, by a size limit on the process, and by paths that cannot
 * be created or followed. Successful saves are read back through the table reader, where the
 * number of styles tells the new table from the old bytes: 255 for a color-dependent one, 1 for a
 * named one.
 */
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "src/service/VX_Exception.h"
#include "tests/hostlibs/plotcfg/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const std::string old_bytes = "the old file\n";

// Answers the message of the exception the save must throw. If the save goes through, the test is
// marked as failed and the empty answer lets the caller's comparisons run on.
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
        // Passing the limit raises SIGXFSZ, whose default action ends the process. With the signal
        // ignored, the write fails with "File too large" instead.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored before the handler, so the default action is not back in force while
    // the small limit still applies.
    ~CFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
}  // namespace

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

        // The binding is copied into a capture of its own because C++17 lambdas cannot capture
        // structured bindings directly. The hook answers true at the chosen stage alone, which
        // makes that step fail.
        const std::wstring message = failed_save(path, [stage = stage](CAtomicFile::Stage at) { return at == stage; });

        EXPECT_EQ(message, path + L": not saved: " + step + L": Input/output error. The file on disk is unchanged.");
        EXPECT_EQ(CTempFolder::read(path), old_bytes);
        // The folder must list the table and nothing else, so a temporary file left at any stage
        // shows up here.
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
        // The limit holds for the whole process, so this scope confines it to the save; the checks
        // below run without it.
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
    // The expected text ends with the reason and has no sentence about an unchanged file, since
    // there is none at this path.
    EXPECT_EQ(failed_save(path),
              path + L": not saved: cannot create a temporary file beside it: No such file or directory.");
}

TEST(AtomicSave, ReplacingAFileKeepsItsPermissions)
{
    CTempFolder folder;
    const std::wstring path = folder.file("table.stb");
    CTempFolder::write(path, old_bytes);
    // Mode 0640 is neither the 0600 that mkstemp gives nor the usual 0644, so a save that did not
    // carry the mode over would be noticed.
    std::filesystem::permissions(path, std::filesystem::perms(0640));

    CTableWriter::save(*VX_Style_Sheet_Imp::new_named(), path);

    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(CTableReader::read(path)->styles().count(), 1u);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"table.stb"});
}

TEST(AtomicSave, SavingThroughALinkWritesTheFileItNamesAndKeepsTheLink)
{
    CTempFolder folder;
    const auto real = folder.path() / "real.ctb";
    CTempFolder::write(real.wstring(), old_bytes);
    std::filesystem::create_directory(folder.path() / "links");
    const auto relative = folder.path() / "links" / "relative.ctb";
    // The target is relative to the link's own folder, so it leads from links/ up to real.ctb.
    // Resolving it against the working directory would miss the file. The chained link goes
    // through this one by its full path.
    std::filesystem::create_symlink("../real.ctb", relative);
    const auto chained = folder.path() / "chained.ctb";
    std::filesystem::create_symlink(relative, chained);

    for (const auto& link : {relative, chained})
    {
        SCOPED_TRACE(link.string());
        // The old bytes are put back for each link, so the second round cannot pass on what the
        // first one saved.
        CTempFolder::write(real.wstring(), old_bytes);
        CTableWriter::save(*VX_Style_Sheet_Imp::new_color_dependent(), link.wstring());
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(CTableReader::read(real.wstring())->styles().count(), 255u);
    }
    // The three are real.ctb, links and chained.ctb; relative.ctb lies inside links and is not
    // counted.
    EXPECT_EQ(folder.entries().size(), 3u) << "no temporary file stays behind";

    // A link whose target does not exist yet must make the save create that target, not replace
    // the link with a file.
    const auto dangling = folder.path() / "dangling.stb";
    std::filesystem::create_symlink("made-by-save.stb", dangling);
    CTableWriter::save(*VX_Style_Sheet_Imp::new_named(), dangling.wstring());
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    EXPECT_EQ(CTableReader::read((folder.path() / "made-by-save.stb").wstring())->styles().count(), 1u);

    // This link names itself, so following it never ends at a file and the save must refuse.
    const auto loop = folder.path() / "loop.ctb";
    std::filesystem::create_symlink("loop.ctb", loop);
    EXPECT_EQ(failed_save(loop.wstring()),
              loop.wstring() + L": not saved: cannot follow the links to the file: Too many levels of symbolic links.");
}

TEST(AtomicSave, AHardLinkedFileStaysOneFileWithAllItsNames)
{
    CTempFolder folder;
    const auto first = folder.path() / "first.ctb";
    const auto second = folder.path() / "second.ctb";
    CTempFolder::write(first.wstring(), old_bytes);
    std::filesystem::create_hard_link(first, second);

    // Renaming a new file over first.ctb would leave second.ctb with the old bytes and split the
    // pair. The checks therefore want a link count of 2 and the new table under the other name.
    CTableWriter::save(*VX_Style_Sheet_Imp::new_named(), first.wstring());

    EXPECT_EQ(std::filesystem::hard_link_count(first), 2u);
    EXPECT_TRUE(std::filesystem::equivalent(first, second));
    EXPECT_EQ(CTableReader::read(second.wstring())->styles().count(), 1u);
    EXPECT_EQ(folder.entries().size(), 2u);
}

TEST(AtomicSave, ReplacingAFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another owner needs the superuser";
    CTempFolder folder;
    const std::wstring path = folder.file("owned.ctb");
    CTempFolder::write(path, old_bytes);
    // Owner and group get different numbers, so mixing up the two would fail the checks below.
    ASSERT_EQ(::chown(std::filesystem::path(path).c_str(), 4321, 4322), 0);
    ::chmod(std::filesystem::path(path).c_str(), 0604);

    CTableWriter::save(*VX_Style_Sheet_Imp::new_named(), path);

    struct stat info
    {};
    ASSERT_EQ(::stat(std::filesystem::path(path).c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
    // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky
    // bits.
    EXPECT_EQ(info.st_mode & 07777, 0604u);
}

TEST(AtomicSave, ASuccessfulSaveRemovesStaleTemporaryFilesOfThatTableOnly)
{
    CTempFolder folder;
    const std::wstring path = folder.file("table.ctb");
    CTempFolder::write(path, old_bytes);
    // Files marked old are dated an hour back, so that age tells an abandoned file from one still
    // being written.
    const auto make = [&](const std::string& name, bool old) {
        const auto file = folder.path() / name;
        CTempFolder::write(file.wstring(), "half a table");
        if (old)
            std::filesystem::last_write_time(file,
                                             std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    };
    make(".table.ctb.Ab3xYz", true);   // left by a save that died
    make(".table.ctb.Qr7sTu", false);  // another editor may be saving right now
    make(".table.ctb.notes", true);    // not of our naming
    make(".other.ctb.Ab3xYz", true);   // another table's

    CTableWriter::save(*VX_Style_Sheet_Imp::new_named(), path);

    auto entries = folder.entries();
    // Directory order is unspecified, so the names are sorted by byte value: "." comes before "t",
    // and "Q" before "n".
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries,
              (std::vector<std::string>{".other.ctb.Ab3xYz", ".table.ctb.Qr7sTu", ".table.ctb.notes", "table.ctb"}));
}

TEST(AtomicSave, NamesUpToTheFileSystemsLimitCanBeSaved)
{
    CTempFolder folder;
    // A temporary name adds a dot in front and seven characters behind. With a 255-byte limit, 247
    // characters of the table's name fit, so 248 is the first length that has to be cut.
    for (const std::size_t length : {std::size_t{248}, std::size_t{251}, std::size_t{255}})
    {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".stb";
        const std::wstring path = folder.file(name);
        CTempFolder::write(path, old_bytes);
        // The stale name is cut the same way: 1 + 247 + 7 = 255 bytes. The save must recognise it
        // as this table's although the end of the name is missing.
        const auto stale = "." + name.substr(0, 255 - 8) + ".Ab3xYz";
        CTempFolder::write(folder.file(stale), "half");
        std::filesystem::last_write_time(folder.path() / stale,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

        CTableWriter::save(*VX_Style_Sheet_Imp::new_named(), path);

        EXPECT_EQ(CTableReader::read(path)->styles().count(), 1u);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{name});
        // The table is removed so that the next length starts with an empty folder.
        std::filesystem::remove(path);
    }
}
