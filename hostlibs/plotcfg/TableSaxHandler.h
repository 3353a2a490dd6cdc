#pragma once

#include "hostlibs/plotcfg/SourceText.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Values.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

struct VX_Unknown_Fields;

// Builds a table from the parser's events, checking every value as it arrives so that
// each complaint can name the line and column of the value concerned. Complaints are
// raised as VX_Exception; nothing is handed out before the whole file has been read.
class CTableSaxHandler
{
public:
    // cursor is the parser's read position in source.bytes(), advanced as it reads.
    CTableSaxHandler(const CSourceText& source, const char* const& cursor);
    ~CTableSaxHandler();

    bool null();
    bool boolean(bool value);
    bool number_integer(std::int64_t value);
    bool number_unsigned(std::uint64_t value);
    bool number_float(double value, const std::string& text);
    bool string(std::string& value);
    bool binary(nlohmann::json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::json::exception& error);

    // The table, once the parser has accepted the whole file.
    VX_Smart_Pointer<VX_Style_Sheet_Imp> take_table();

private:
    struct Token
    {
        enum class Kind
        {
            null_value,
            boolean,
            integer,
            unsigned_integer,
            floating,
            text,
            object,
            array
        };
        Kind kind = Kind::null_value;
        bool boolean = false;
        std::int64_t integer = 0;
        std::uint64_t unsignedInteger = 0;
        double floating = 0.0;
        const std::string* text = nullptr;  // a string's value, a floating number's source text
        std::size_t offset = 0;
    };

    enum class Frame_Kind
    {
        root,
        table,
        lineweights,
        color_mapping,
        styles,
        style,
        color
    };

    struct Frame
    {
        Frame_Kind kind;
        std::size_t offset;
        std::string key;
        std::size_t keyOffset = 0;
        std::uint32_t seen = 0;
        std::size_t count = 0;
        std::unordered_set<std::string> unknownKeys = {};
    };

    // An unknown field's value being read: kept as its text, from where it starts.
    struct Capture
    {
        Capture(std::shared_ptr<VX_Unknown_Fields>& into, std::string name, std::size_t from)
            : holder(&into),
              key(std::move(name)),
              start(from)
        {}

        std::shared_ptr<VX_Unknown_Fields>* holder;
        std::string key;
        std::size_t start;
        // The field names seen so far in each object open inside the value; an array's
        // entry stays empty.
        std::vector<std::unordered_set<std::string>> open;
    };

    std::size_t next_token_offset();
    Token token_at(Token::Kind kind);
    void accept(const Token& token);
    void finish();

    void accept_root(const Token& token);
    void accept_table_field(Frame& frame, const Token& token);
    void accept_lineweight(Frame& frame, const Token& token);
    void accept_color_mapping(Frame& frame, const Token& token);
    void accept_style_start(Frame& frame, const Token& token);
    void accept_style_field(Frame& frame, const Token& token);
    void accept_color_field(Frame& frame, const Token& token);

    void finish_table(const Frame& frame);
    void finish_style(const Frame& frame);
    void finish_color(const Frame& frame);
    void finish_count(const Frame& frame, std::size_t expected, std::string_view field);

    void check_key(Frame& frame, const std::string& name, std::size_t offset);
    void check_nesting(const Token& token) const;
    void keep_unknown(std::shared_ptr<VX_Unknown_Fields>& holder, const std::string& key, const Token& token);
    void accept_captured(const Token& token);
    void finish_capture(std::size_t end);
    std::size_t scalar_end(const Token& token) const;

    std::size_t style_number() const;
    std::string style_context(std::string_view field) const;
    std::string current_context() const;
    std::wstring expect_text(const Token& token) const;
    bool expect_boolean(const Token& token) const;
    double expect_number(const Token& token) const;
    std::int64_t expect_integer(const Token& token, std::int64_t least, std::int64_t most) const;
    void expect_container(const Token& token, Token::Kind kind) const;
    [[noreturn]] void fail_type(const Token& token, std::string_view expected) const;

    const CSourceText& m_source;
    const char* const& m_rCursor;
    std::size_t m_nPrevious = 0;
    std::vector<Frame> m_aFrames;
    std::optional<Capture> m_oCapture;

    std::optional<bool> m_obColorDependent;
    std::size_t m_nColorMappingOffset = 0;
    std::wstring m_strDescription;
    float m_fScaleFactor = 1.0f;
    bool m_bApplyScaleFactor = false;
    int m_nLineweightUnits = 0;
    std::array<double, VX_Style_Sheet_Configuration::lineweight_count> m_adLineweights{};
    std::array<std::wstring, VX_Style_Sheet_Configuration::color_count> m_astrColorStyleNames;
    VX_Named_Object_List<VX_Plot_Style> m_styles;
    std::shared_ptr<VX_Unknown_Fields> m_spTableUnknown;

    VX_Plot_Style_Values m_style;
    std::shared_ptr<VX_Unknown_Fields> m_spStyleUnknown;
    std::array<std::uint8_t, 4> m_anColor{};

    VX_Smart_Pointer<VX_Style_Sheet_Imp> m_spTable;
};
