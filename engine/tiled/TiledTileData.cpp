/*
 * Turns the "data" of one tile layer into exactly as many cells as the caller expects. Decode
 * picks a reader by the JSON type of the data and, for strings, by the layer's encoding; the
 * readers pass raw 32-bit ids to TiledCell::FromRaw in file order. Base64 data is first unpacked
 * to bytes and then, if compressed, inflated. These two stages report bad input as an empty
 * optional, which FromBase64 turns into an error through the context. No state is kept between
 * calls.
 */
#include "engine/tiled/TiledTileData.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "engine/tiled/TiledParseContext.h"

namespace qe {
namespace {

// Both marks lie above 63, the largest value of a base64 digit, so one table lookup tells digits,
// blanks and bad characters apart.
constexpr uint8_t kSkip = 0xFE;
constexpr uint8_t kBad = 0xFF;

constexpr std::array<uint8_t, 256> MakeBase64Table() {
    std::array<uint8_t, 256> table{};
    for (auto& entry : table) entry = kBad;
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<uint8_t>(i);
    for (char blank : {' ', '\n', '\r', '\t'}) table[static_cast<uint8_t>(blank)] = kSkip;
    return table;
}

constexpr auto kBase64 = MakeBase64Table();

// Takes the wide type so that the range is tested before the value is narrowed. The flip bits are
// part of a raw id, so values up to 4294967295 pass.
bool IsGid(int64_t value) { return value >= 0 && value <= std::numeric_limits<uint32_t>::max(); }

}  // namespace

std::vector<TiledCell> TiledTileData::Decode(const TiledParseContext& context, const nlohmann::json& layer,
                                             size_t count) {
    // Tested before "data", so that a chunked layer without it is reported as chunked rather than
    // as lacking data.
    if (layer.contains("chunks")) context.Fail("chunked (infinite) layers are not supported");
    auto data = layer.find("data");
    if (data == layer.end()) context.Fail("'data' is missing");
    const std::string encoding = context.String(layer, "encoding", "csv");
    std::vector<TiledCell> cells;
    // An array is read as it stands, whatever the encoding says; the encoding only matters for
    // strings.
    if (data->is_array())
        cells = FromArray(context, *data, count);
    else if (!data->is_string())
        context.Fail("'data' must be an array or a string");
    else if (encoding == "base64")
        cells = FromBase64(context, layer, data->get_ref<const std::string&>(), count);
    else if (encoding == "csv")
        cells = FromCsv(context, data->get_ref<const std::string&>(), count);
    else
        context.Fail("unknown tile data encoding '" + encoding + "'");
    // Catches a CSV string that ends too early; the other two readers have already compared their
    // counts.
    if (cells.size() != count)
        context.Fail("holds " + std::to_string(cells.size()) + " cells, not width × height = " + std::to_string(count));
    return cells;
}

std::vector<TiledCell> TiledTileData::FromArray(const TiledParseContext& context, const nlohmann::json& data,
                                                size_t count) {
    if (data.size() != count) TooMany(context, data.size(), count);
    std::vector<TiledCell> cells;
    cells.reserve(data.size());
    for (const nlohmann::json& value : data) {
        // An unsigned number of 2^63 or more turns negative in the conversion to int64_t, so IsGid
        // refuses it too.
        if (!value.is_number_integer() || !IsGid(value.get<int64_t>()))
            context.Fail("cell " + std::to_string(cells.size()) + " is not a tile id: " + value.dump());
        cells.push_back(TiledCell::FromRaw(static_cast<uint32_t>(value.get<int64_t>())));
    }
    return cells;
}

std::vector<TiledCell> TiledTileData::FromCsv(const TiledParseContext& context, std::string_view text, size_t count) {
    std::vector<TiledCell> cells;
    cells.reserve(count);
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        while (at < end && (*at == ',' || *at == ' ' || *at == '\n' || *at == '\r')) ++at;
        // A trailing comma or line break leads here; without this check the number parser would
        // get an empty range and fail.
        if (at == end) break;
        uint32_t raw = 0;
        // Parsing into uint32_t refuses a minus sign and numbers past 32 bits. It stops at the
        // first non-digit, so "12x" yields cell 12 and then fails on "x" as the next cell.
        auto [next, ec] = std::from_chars(at, end, raw);
        if (ec != std::errc()) context.Fail("cell " + std::to_string(cells.size()) + " is not a tile id");
        if (cells.size() == count) TooMany(context, count + 1, count);
        cells.push_back(TiledCell::FromRaw(raw));
        at = next;
    }
    return cells;
}

std::vector<TiledCell> TiledTileData::FromBase64(const TiledParseContext& context, const nlohmann::json& layer,
                                                 std::string_view text, size_t count) {
    auto bytes = Base64(text);
    if (!bytes) context.Fail("'data' is not valid base64");
    const std::string compression = context.String(layer, "compression");
    const size_t size = count * 4;
    if (compression == "zlib" || compression == "gzip") {
        bytes = Inflate(*bytes, size, compression == "gzip");
        if (!bytes) context.Fail("'data' is not a " + compression + " stream of " + std::to_string(size) + " bytes");
    } else if (!compression.empty()) {
        context.Fail("unsupported tile data compression '" + compression + "'");
    }
    if (bytes->size() % 4 != 0) context.Fail("'data' does not hold whole 32-bit tile ids");
    // Only uncompressed data can fail here, since Inflate accepts nothing but count * 4 bytes.
    if (bytes->size() / 4 != count) TooMany(context, bytes->size() / 4, count);
    std::vector<TiledCell> cells(bytes->size() / 4);
    for (size_t i = 0; i < cells.size(); ++i) {
        const uint8_t* b = bytes->data() + i * 4;
        // The ids are little-endian, and shifting makes the result independent of the host: bytes
        // 05 00 00 80 give 0x80000005.
        const uint32_t raw = uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
        cells[i] = TiledCell::FromRaw(raw);
    }
    return cells;
}

// Collects six bits per digit and emits a byte whenever eight are held. "AQID" has the digits 0,
// 16, 8 and 3 and gives the bytes 1, 2, 3. Old bits are not cleared from `bits`; the cast to
// uint8_t drops them. Padding may be left out: "AQ" and "AQ==" both give the byte 1.
std::optional<std::vector<uint8_t>> TiledTileData::Base64(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int held = 0;
    size_t padding = 0;
    for (char c : text) {
        if (c == '=') {
            ++padding;
            continue;
        }
        const uint8_t value = kBase64[static_cast<uint8_t>(c)];
        if (value == kSkip) continue;
        if (value == kBad || padding > 0) return std::nullopt;
        bits = (bits << 6) | value;
        held += 6;
        if (held >= 8) {
            held -= 8;
            out.push_back(static_cast<uint8_t>(bits >> held));
        }
    }
    // Six leftover bits can never end a valid encoding, and padding only ever fills the last group.
    if (held >= 6 || padding > 2) return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> TiledTileData::Inflate(std::span<const uint8_t> packed, size_t size, bool gzip) {
    // zlib counts its input in uInt, so a longer buffer would be cut short by the cast below.
    if (packed.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    // The output grows a step at a time with what the stream really holds, and the inflating stops as soon as
    // it passes the size the layer declares: a small stream that claims a huge layer costs nothing, nor does
    // a stream that inflates far beyond its layer.
    constexpr size_t kStep = 64u << 10;
    std::vector<uint8_t> chunk(kStep);
    std::vector<uint8_t> out;
    int result = Z_OK;
    bool tooLong = false;
    while (result == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = chunk.size() - stream.avail_out;
        // `out` never grows past `size`, so the subtraction cannot wrap. With a size of 100000, a
        // full first step of 65536 leaves room for 34464 bytes.
        if (produced > size - out.size()) {
            tooLong = true;
            break;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    }
    // The loop is left with a break rather than a return so that the stream is freed here.
    inflateEnd(&stream);
    // A truncated stream ends the loop with an error code instead of Z_STREAM_END, and a complete
    // one may still be too short.
    if (tooLong || result != Z_STREAM_END || out.size() != size) return std::nullopt;
    return out;
}

void TiledTileData::TooMany(const TiledParseContext& context, size_t found, size_t count) {
    // Also serves counts that fall short, which are given exactly. FromCsv stops at the first
    // extra cell and so knows only that there are more.
    const std::string held = found > count ? "more than " + std::to_string(count) : std::to_string(found);
    context.Fail("holds " + held + " cells, not width × height = " + std::to_string(count));
}

}  // namespace qe
