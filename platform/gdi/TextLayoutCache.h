#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gdi/TextLayout.h"

// The lines DrawText laid out for one face, kept by text and layout arguments: a
// grid repainting the same labels on every scroll step looks them up instead of
// laying them out again. Bounded: long texts are not kept, and a full cache starts over.
class TextLayoutCache
{
public:
    static constexpr std::size_t kMaxEntries = 2048;
    static constexpr std::size_t kMaxTextLength = 256;

    // Valid until the next call.
    const std::vector<TextLayout::Line>& Lines(const TextLayout& layout, std::wstring_view text, int maxWidth,
                                               UINT format);
    std::size_t Size() const { return m_entries.size(); }

private:
    struct Key
    {
        std::wstring text;
        int maxWidth = 0;
        UINT format = 0;
        int tabStop = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const;
    };

    std::unordered_map<Key, std::vector<TextLayout::Line>, KeyHash> m_entries;
    Key m_probe;  // reused, so that a look-up of a short text allocates nothing
    std::vector<TextLayout::Line> m_uncached;
};
