/*
 * Keeps the reserved style names in one table of six, translated forms first and fixed forms after
 * them, so that the two forms of a pair lie kPairCount entries apart. Lookups go through Get,
 * which yields null until Build has run and again after Clear.
 */
#include "src/host/ReservedNames.h"

CReservedNames g_reservedNames;

void CReservedNames::Build(const CString& byLayer, const CString& byBlock, const CString& standard)
{
    m_aNames = {byLayer, byBlock, standard, kFixedNames[0], kFixedNames[1], kFixedNames[2]};
    m_bBuilt = true;
}

void CReservedNames::Clear()
{
    for (CString& name : m_aNames)
        name.Empty();
    m_bBuilt = false;
}

const wchar_t* CReservedNames::Get(int i) const
{
    if (!m_bBuilt || i < 0 || i >= kEntryCount)
        return nullptr;
    return m_aNames[static_cast<std::size_t>(i)].GetString();
}

bool CReservedNames::IsReservedName(const wchar_t* name, int pair) const
{
    if (name == nullptr || pair < 0 || pair >= kPairCount)
        return false;
    // Pair 1, for example, compares the name with entries 1 and 4.
    const wchar_t* translated = Get(pair);
    const wchar_t* fixed = Get(pair + kPairCount);
    if (translated == nullptr || fixed == nullptr)
        return false;
    const CString candidate(name);
    return candidate.CompareNoCase(translated) == 0 || candidate.CompareNoCase(fixed) == 0;
}

const wchar_t* CReservedNames::GetReservedName(bool translated) const
{
    // Entry 2 is the translated form, entry 5 the fixed one.
    return Get(translated ? kStandardPair : kStandardPair + kPairCount);
}

const wchar_t* GetReservedName(bool translated) { return g_reservedNames.GetReservedName(translated); }

bool IsReservedName(const wchar_t* name, int pair) { return g_reservedNames.IsReservedName(name, pair); }
