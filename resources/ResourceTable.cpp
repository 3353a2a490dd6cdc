// The editor's resource library: every text, dialog template, menu and image by number.
#include <vector>

#include "resources/ResourceParts.h"

namespace
{
// Joins the parts' entries into one contiguous table on the first call and returns that same table
// afterwards.
const ResourceTable& Table()
{
    static const std::vector<ResourceEntry> entries = [] {
        std::vector<ResourceEntry> all;
        for (auto part : {StringResources(), StyleStringResources(), ColourDialogStringResources(), IconResources(),
                          BitmapResources(), CursorResources(), DialogResources(), NamingDialogResources(),
                          TableTransferResources(), LineweightResources(), TableViewResources(), FormViewResources()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    // The table points into the vector's storage, so entries must be complete before this line and
    // must not grow later.
    static const ResourceTable table{entries.data(), entries.size()};
    return table;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) const ResourceTable* TabrixResourceTable() { return &Table(); }
