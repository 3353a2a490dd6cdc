/*
 * A request fills one reused key, looks it up in a hash map and calls TextLayout::Lay only on a
 * miss; the face is not in the key, so one cache must not serve two faces.
 */
#include "platform/gdi/TextLayoutCache.h"

#include <functional>

#include "platform/gdi/GdiDefs.h"

namespace
{

// The width only shapes the lines when they wrap or lose their end to an ellipsis.
constexpr UINT kWidthMatters = DT_WORDBREAK | DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS;

}  // namespace

std::size_t TextLayoutCache::KeyHash::operator()(const Key& key) const
{
    std::size_t h = std::hash<std::wstring_view>()(key.text);
    for (std::size_t part : {static_cast<std::size_t>(key.maxWidth), static_cast<std::size_t>(key.format),
                             static_cast<std::size_t>(key.tabStop)})
        h ^= part + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

const std::vector<TextLayout::Line>& TextLayoutCache::Lines(const TextLayout& layout, std::wstring_view text,
                                                            int maxWidth, UINT format)
{
    if (text.size() > kMaxTextLength)
    {
        m_uncached = layout.Lay(text, maxWidth, format);
        return m_uncached;
    }
    m_probe.text.assign(text);
    // Without a wrap or ellipsis flag the width is stored as 0, so a label drawn at widths 80 and
    // 120 shares one entry.
    m_probe.maxWidth = (format & kWidthMatters) ? maxWidth : 0;
    m_probe.format = format;
    m_probe.tabStop = layout.TabStop();
    auto it = m_entries.find(m_probe);
    if (it != m_entries.end())
        return it->second;
    // Clearing destroys the vectors that earlier calls returned by reference.
    if (m_entries.size() >= kMaxEntries)
        m_entries.clear();
    return m_entries.emplace(m_probe, layout.Lay(text, maxWidth, format)).first->second;
}
