/*
 * Checks the bookkeeping behind VX_Smart_Pointer, whose counts are read through SPMP(). One test
 * follows a single object's count through copy, assignment, move and reset. Another compares the
 * total of counted objects before and after a whole save, load and manager cycle, and the last
 * releases an object that was never referenced.
 */
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Plot_Config_Manager_Imp.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Source_Imp.h"
#include "tests/hostlibs/plotcfg/TempFolder.h"

#include <gtest/gtest.h>

TEST(ReferenceCount, EveryCopyHoldsOneReferenceAndTheLastDeletes)
{
    VX_Plot_Style* raw = new VX_Plot_Style_Imp(L"A");
    VX_Smart_Pointer<VX_Plot_Style> first(raw);
    EXPECT_EQ(SPMP().reference_count(raw), 1);
    {
        VX_Smart_Pointer<VX_Plot_Style> copy = first;
        VX_Smart_Pointer<VX_Plot_Style> assigned;
        assigned = copy;
        EXPECT_EQ(SPMP().reference_count(raw), 3);
        // The move takes over the reference of copy, so first, assigned and moved are the three
        // holders.
        VX_Smart_Pointer<VX_Plot_Style> moved(std::move(copy));
        EXPECT_EQ(SPMP().reference_count(raw), 3);
        assigned = assigned;  // self-assignment keeps the count
        EXPECT_EQ(SPMP().reference_count(raw), 3);
    }
    EXPECT_EQ(SPMP().reference_count(raw), 1);
    first.reset();
    // raw dangles by now; it serves only as a lookup key and must not be dereferenced.
    EXPECT_EQ(SPMP().reference_count(raw), 0);
}

TEST(ReferenceCount, BalancedAfterTablesStylesListsAndTheManagerAreDropped)
{
    // A baseline rather than zero, so objects that are already counted don't disturb the
    // comparison.
    const std::size_t before = SPMP().counted_objects();
    {
        CTempFolder folder;
        const std::wstring path = folder.file("t.ctb");
        CTableWriter::save(*VX_Style_Sheet_Imp::new_color_dependent(), path);

        VX_Smart_Pointer<VX_Style_Sheet_Source> source(new VX_Style_Sheet_Source_Imp(path));
        VX_Smart_Pointer<VX_Style_Sheet_Configuration> table(source->get_style_sheet());
        VX_Named_Object_List<VX_Plot_Style> styles;
        table->get_styles(styles);
        VX_Named_Object_List<VX_Plot_Style> copy = styles;
        copy.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(L"extra")));
        table->set_styles(copy);
        const VX_Smart_Pointer<VX_Color> color = styles.at(3)->get_color();
        EXPECT_EQ(SPMP().reference_count(styles.at(3).get()), 3);  // table, styles, copy

        VX_Smart_Pointer<VX_Plot_Config_Manager> manager(new VX_Plot_Config_Manager_Imp);
        manager->sty_to_pm3(table, L"\\TEMP_STY_DATA", true);
        manager->save_sty(L"\\TEMP_STY_DATA", path, 4);
        // The 255 pen styles alone reach this bound, which shows the final equality isn't met
        // merely because nothing was counted.
        EXPECT_GT(SPMP().counted_objects(), before + 255);
    }
    EXPECT_EQ(SPMP().counted_objects(), before);
}

TEST(ReferenceCount, ReleasingMoreOftenThanReferencedIsCaught)
{
    VX_Plot_Style_Imp style(L"on the stack");
#ifdef NDEBUG
    EXPECT_EQ(SPMP().release(&style), -1);
#else
    EXPECT_DEATH(SPMP().release(&style), "holds no reference");
#endif
}
