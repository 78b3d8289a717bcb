/*
 * Turns the character table's JSON text into a list of entries, or into one message naming the
 * place at fault. The text is parsed first, then each element of "characters" is checked and
 * converted in file order. The helpers pass a growing path such as "characters[4] (ResimNo
 * 5).MusicNumaralari" down with the value, and the first broken rule throws a TableError carrying
 * it. That exception ends the whole read and is turned into the error text at the outer function,
 * so a caller gets either the full table or none of it.
 */
#include "core/character_table_reader.h"

#include <climits>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/json_input.h"

namespace core {
namespace {

using Json = nlohmann::json;

// A run is a shorthand for a short list (the all-tracks list has 31 entries); anything
// this long is a typo, and expanding it would allocate without bound.
constexpr long long kMaxRunLength = 10000;

// Thrown inside this file only, carrying a message that names entry and field.
struct TableError {
    std::string message;
};

// Never returns, so the code after a failed check may rely on the checked condition without an
// else branch.
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw TableError{where + ": " + what}; }

// A positive integer that fits in an int; bools and fractions are rejected.
int readPositiveInt(const Json& value, const std::string& where) {
    // This check comes first because the get calls below would convert a fraction or a bool
    // without complaint: 2.5 would become 2.
    if (!value.is_number_integer()) fail(where, "expected a whole number, got " + engine::describeJson(value));
    // Positive literals are stored unsigned; anything above INT_MAX is out of range either way.
    bool tooLarge = value.is_number_unsigned() &&
                    value.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX);
    // tooLarge is tested first, so an unsigned value beyond the range of long long is rejected
    // before it is converted. Zero and negative numbers fail the second test.
    if (tooLarge || value.get<long long>() < 1)
        fail(where, "number " + engine::describeJson(value) + " must be between 1 and " + std::to_string(INT_MAX));
    return value.get<int>();
}

// Brings the three spellings of a list to one form: 7 gives {7}, [3,5] gives {3,5} and
// {"run":[2,4]} gives {2,3,4}. Order and duplicates are kept. An empty array gives an empty list;
// whether that is acceptable is left to the caller.
std::vector<int> readNumberList(const Json& value, const std::string& where) {
    std::vector<int> out;
    // Fractions enter this branch too, so that 1.5 is reported as not being a whole number instead
    // of as a wrong kind of value.
    if (value.is_number()) {
        out.push_back(readPositiveInt(value, where));
    } else if (value.is_array()) {
        out.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i)
            out.push_back(readPositiveInt(value[i], where + "[" + std::to_string(i) + "]"));
    } else if (value.is_object()) {
        auto run = value.find("run");
        // The size test refuses extra keys beside "run", which would otherwise be ignored
        // silently.
        if (run == value.end() || value.size() != 1)
            fail(where, "an object must be {\"run\":[first,last]}, got " + engine::describeJson(value));
        if (!run->is_array() || run->size() != 2)
            fail(where + ".run", "expected [first,last], got " + engine::describeJson(*run));
        int first = readPositiveInt((*run)[0], where + ".run[0]");
        int last = readPositiveInt((*run)[1], where + ".run[1]");
        // Equal ends are accepted: [4,4] gives the single number 4.
        if (last < first)
            fail(where + ".run", "last " + std::to_string(last) + " is before first " + std::to_string(first));
        // Both ends count, hence the + 1: [1,10000] is exactly 10000 numbers and passes, [1,10001]
        // is refused. The test runs before the first number is stored.
        if (static_cast<long long>(last) - first + 1 > kMaxRunLength)
            fail(where + ".run", "more than " + std::to_string(kMaxRunLength) + " numbers");
        for (int n = first; n <= last; ++n) out.push_back(n);
    } else {
        fail(where, "expected a number, an array or {\"run\":[first,last]}, got " + engine::describeJson(value));
    }
    return out;
}

// The result refers into the entry, so it is valid only while the parsed document lives. Callers
// check that the entry is an object first; otherwise the message would speak of a missing field.
const Json& member(const Json& entry, const char* key, const std::string& where) {
    auto it = entry.find(key);
    if (it == entry.end()) fail(where, std::string("field \"") + key + "\" is missing");
    return *it;
}

CharacterEntry readEntry(const Json& entry, size_t index) {
    const std::string where = "characters[" + std::to_string(index) + "]";
    if (!entry.is_object()) fail(where, "expected an object, got " + engine::describeJson(entry));

    CharacterEntry out;
    const std::string numberWhere = where + ".ResimNo";
    out.ResimNo = readPositiveInt(member(entry, "ResimNo", where), numberWhere);
    // Ties position to number, which lets callers look up character n at n - 1. The third entry
    // (index 2) must say 3, so a gap, a duplicate or a swapped pair stops at the first entry out
    // of place.
    if (static_cast<size_t>(out.ResimNo) != index + 1)
        fail(numberWhere, "is " + std::to_string(out.ResimNo) + ", expected " + std::to_string(index + 1) +
                              " (entries are numbered 1, 2, ... in order)");

    // From here on the character's number is the clearer name for the entry.
    const std::string who = where + " (ResimNo " + std::to_string(out.ResimNo) + ")";
    const Json& name = member(entry, "KarakterAdi", who);
    if (!name.is_string()) fail(who + ".KarakterAdi", "expected a text, got " + engine::describeJson(name));
    out.KarakterAdi = name.get<std::string>();

    out.SesBaslangicNumaralari = readNumberList(member(entry, "SesBaslangicNumaralari", who),
                                                who + ".SesBaslangicNumaralari");
    out.MusicNumaralari = readNumberList(member(entry, "MusicNumaralari", who), who + ".MusicNumaralari");
    if (out.MusicNumaralari.empty()) fail(who + ".MusicNumaralari", "is empty; a character needs at least one track");
    return out;
}

}  // namespace

std::optional<std::vector<CharacterEntry>> parseCharacterTable(std::string_view json, std::string& error) {
    try {
        std::string parseError;
        std::optional<Json> parsed = engine::parseJsonInput(json, parseError);
        // "table" stands as the path here because no entry has been reached yet.
        if (!parsed) fail("table", parseError);
        Json& root = *parsed;
        if (!root.is_object()) fail("table", "expected an object {\"characters\":[...]}");
        auto list = root.find("characters");
        if (list == root.end()) fail("table", "field \"characters\" is missing");
        if (!list->is_array()) fail("characters", "expected an array, got " + engine::describeJson(*list));

        std::vector<CharacterEntry> entries;
        entries.reserve(list->size());
        for (size_t i = 0; i < list->size(); ++i) entries.push_back(readEntry((*list)[i], i));
        // Removes a message left in the caller's string by an earlier failed read.
        error.clear();
        return entries;
    } catch (const TableError& e) {
        // TableError does not derive from std::exception, so the handlers below, apart from the
        // last, would not catch it and its message would be lost.
        error = e.message;
    } catch (const Json::parse_error& e) {
        // Must stay above the std::exception handler, which is its base class and would take it
        // first.
        error = std::string("table is not valid JSON: ") + e.what();
    } catch (const std::exception& e) {
        error = std::string("table could not be read: ") + e.what();
    } catch (...) {
        error = "table could not be read";
    }
    return std::nullopt;
}

}  // namespace core
