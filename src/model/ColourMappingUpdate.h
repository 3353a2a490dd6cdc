#pragma once
// Keeps a table's colour mapping in step with its styles' object names. The pages store
// their records as new style objects under object names made from the records' names,
// so a style loaded as "Pen 1" comes back as "Pen_1"; every colour mapped to it must then
// name "Pen_1" too, or it would map to a style the table no longer holds.
#include "platform/base/String.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <map>
#include <string>

class CColourMappingUpdate
{
public:
    // A record loaded from a style of strOldObjectName (empty for a record that was not
    // loaded from the table) was stored under strNewObjectName. For an old name stored
    // twice, the first record counts.
    void AddStoredRecord(const CString& strOldObjectName, const CString& strNewObjectName);

    // For every colour: a name the records were loaded under becomes the name they were
    // stored under. A name that no style of the table has (any case) but whose object-name
    // form one has (a table saved before the mapping followed renames) maps to that style.
    // The library's VX_Exception passes on; the colours walked before it keep their names.
    void Apply(VX_Style_Sheet_Configuration& table) const;

private:
    std::map<std::wstring, std::wstring> m_renames;
};
