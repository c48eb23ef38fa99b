/*
 * Turns the text of an edit script into typed commands, collecting an error for each line that
 * fails. ParseScript splits and cleans the lines, then ParseCommand looks up the first word in two
 * tables and passes the remaining words to that command's parser. The parsers share one cursor
 * over the line and signal a bad word by throwing LineError, which ParseScript turns into a
 * numbered entry. Nothing here touches a document, so codes and positions are checked as numbers
 * only and whether such rows exist is left to the run.
 */
#include "cli/script_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "editor/row_moves.h"
#include "text/cp1251.h"

namespace zalvon::cli {
namespace {

using channeldb::FieldType;
using channeldb::FieldValue;

// Carriage return is not among the blanks, so ParseScript has to drop it before it trims a line.
constexpr std::string_view kBlanks = " \t";

// A line that cannot become a command; caught per line, so every bad line is reported.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// For "  a b\t" the first non-blank is at 2 and the last at 4, giving 3 characters, "a b". Once a
// first non-blank exists the backward search cannot fail, so only the first result is tested.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The words of one line, taken from the left; what is left can be taken whole.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    // Trimming first means the remainder starts with a non-blank, so a returned word is never
    // empty. The last word has no blank after it; the search then gives npos, which min turns into
    // the full length.
    std::optional<std::string_view> next() {
        rest_ = Trimmed(rest_);
        if (rest_.empty()) return std::nullopt;
        const auto end = std::min(rest_.find_first_of(kBlanks), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }
    std::string_view rest() const { return Trimmed(rest_); }

private:
    std::string_view rest_;
};

// Reads the words of one command against its usage line, which every error repeats.
class CommandWords {
public:
    // Keeps a reference to the cursor, not a copy. The parsers take CommandWords by value, yet
    // each copy advances the same Words, which must outlive them all.
    CommandWords(Words& words, std::string_view usage) : words_(words), usage_(usage) {}

    std::string_view word() {
        const auto word = words_.next();
        if (!word) fail();
        return *word;
    }
    std::optional<std::string_view> optionalWord() { return words_.next(); }
    // Takes everything left as one piece, keeping blanks inside it, so a text value of several
    // words needs no quotes. An empty remainder is a usage error.
    std::string_view rest() {
        const std::string_view rest = words_.rest();
        if (rest.empty()) fail();
        words_.next();
        return rest;
    }
    void end() {
        if (words_.next()) fail();
    }
    // Being noreturn matters to the callers: they dereference an optional right after the failing
    // branch.
    [[noreturn]] void fail() const { throw LineError("usage: " + std::string(usage_)); }

private:
    Words& words_;
    std::string_view usage_;
};

// Rethrows the number parser's complaint as LineError, the only type ParseScript catches.
// Otherwise one bad number would end the whole parse.
std::int32_t WholeNumber(std::string_view word) {
    try {
        return editor::ParseWholeNumber(std::string(word));
    } catch (const std::invalid_argument& error) {
        throw LineError(error.what());
    }
}

// from_chars stops at the first character it cannot use, so `end != last` is what refuses "1.5x"
// or "12,5". It also reads "inf" and "nan", which isfinite turns away.
double FloatNumber(std::string_view word) {
    double value = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    if (word.empty() || error != std::errc{} || end != last || !std::isfinite(value))
        throw LineError("'" + std::string(word) + "' is not a valid floating point value");
    return value;
}

bool TrueOrFalse(std::string_view word) {
    if (word == "true") return true;
    if (word == "false") return false;
    throw LineError("'" + std::string(word) + "' is not true or false");
}

// The length of the UTF-8 sequence at the start of `text`; 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
    // Reads the first byte unchecked, so `text` must not be empty; both callers loop only while
    // bytes remain.
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte alone gives the length. 0xD0 lies in C2..DF and means 2 bytes; 0x80..0xBF are
    // continuation bytes and cannot start a character.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    // The size test covers a sequence cut off at the end of the text, and keeps the loop below
    // within bounds.
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return length;
}

// Steps from one sequence to the next; a length of 0 must return at once, as it would never
// advance `pos`. Empty text passes.
bool IsUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = Utf8SequenceLength(text.substr(pos));
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

// Windows-1251 for the core; a character it lacks is refused rather than stored as '?'.
// The line is UTF-8 already.
std::string Cp1251Text(std::string_view utf8) {
    // Relies on the IsUtf8 check in ParseScript: a sequence length of 0 would leave `pos` where it
    // is and the loop would not end. A tab inside a value is refused here as a control character,
    // although it separates words elsewhere.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::string_view character = utf8.substr(pos, Utf8SequenceLength(utf8.substr(pos)));
        if (character.size() == 1 &&
            (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7F))
            throw LineError(Quoted(utf8) + " holds a control character");
        // Converts there and back to find what Windows-1251 lacks: a replaced character returns as
        // something else. A genuine '?' returns as itself and passes.
        if (text::Cp1251ToUtf8(text::Utf8ToCp1251(character)) != character) {
            throw LineError(Quoted(utf8) + ": the character " + Quoted(character) +
                            " cannot be stored");
        }
        pos += character.size();
    }
    return text::Utf8ToCp1251(utf8);
}

// The error lists every known key, so a mistyped table name shows the choices at once.
ScriptTable TableWord(std::string_view word) {
    if (const auto table = TableNamed(word)) return *table;
    std::string known;
    for (const std::string_view key : kTableKeys)
        known += (known.empty() ? "" : ", ") + std::string(key);
    throw LineError("unknown table " + Quoted(word) + " (" + known + ")");
}

TabCommand ParseTab(CommandWords words) {
    const auto page = [](std::string_view word) -> std::optional<editor::ServicePage> {
        if (word == "tv") return editor::ServicePage::TV;
        if (word == "radio") return editor::ServicePage::Radio;
        if (word == "favourites") return editor::ServicePage::Favourites;
        return std::nullopt;
    };
    TabCommand command;
    const auto chosen = page(words.word());
    if (!chosen) words.fail();
    command.page = *chosen;
    if (const auto inner = words.optionalWord()) {
        const auto innerPage = page(*inner);
        // A second word is allowed only after `favourites`, and must be tv or radio: `tab tv
        // radio` and `tab favourites favourites` both fail. Without it the inner tab keeps its
        // default, TV.
        if (command.page != editor::ServicePage::Favourites || !innerPage ||
            *innerPage == editor::ServicePage::Favourites)
            words.fail();
        command.favouritesTab = *innerPage == editor::ServicePage::TV
                                    ? editor::FavouritesTab::TV
                                    : editor::FavouritesTab::Radio;
    }
    words.end();
    return command;
}

FilterCommand ParseFilter(CommandWords words) {
    const std::string_view state = words.word();
    if (state != "on" && state != "off") words.fail();
    words.end();
    return {state == "on"};
}

// The first code is read with word(), which fails when absent. That guarantees the non-empty list
// whose front() the runner uses.
SelectCommand ParseSelect(CommandWords words) {
    SelectCommand command;
    command.table = TableWord(words.word());
    command.codes.push_back(WholeNumber(words.word()));
    while (const auto code = words.optionalWord()) command.codes.push_back(WholeNumber(*code));
    return command;
}

AddToGroupCommand ParseAddToGroup(CommandWords words) {
    AddToGroupCommand command{WholeNumber(words.word())};
    words.end();
    return command;
}

// The number of words decides the form: `move-to 5` leaves `panel` unset, while `move-to
// satellites 5` reads the first word as a table.
MoveToCommand ParseMoveTo(CommandWords words) {
    MoveToCommand command;
    const std::string_view first = words.word();
    if (const auto second = words.optionalWord()) {
        const ScriptTable table = TableWord(first);
        if (table != ScriptTable::Satellites && table != ScriptTable::Transponders) {
            throw LineError("move-to: " + std::string(TableKey(table)) +
                            " has no number box; satellites and transponders have");
        }
        command.panel = table;
        command.position = WholeNumber(*second);
    } else {
        command.position = WholeNumber(first);
    }
    words.end();
    return command;
}

// Text is handled after the switch so that every path returns a value. The other types receive the
// whole remainder, so a stray second word reaches their number or true/false check and is not
// silently dropped.
FieldValue FieldValueOf(FieldType type, std::string_view text) {
    switch (type) {
        case FieldType::Integer:
            return WholeNumber(text);
        case FieldType::Boolean:
            return TrueOrFalse(text);
        case FieldType::Float:
            return FloatNumber(text);
        case FieldType::Text:
            break;
    }
    return Cp1251Text(text);
}

// The order is fixed: the field is looked up within the table, and its definition gives the type
// by which the value is read.
SetCommand ParseSet(CommandWords words) {
    SetCommand command;
    command.table = TableWord(words.word());
    const FieldLookup lookup = EditableFieldNamed(command.table, words.word());
    if (!lookup.editable) throw LineError(lookup.refusal);
    command.field = *lookup.editable;
    const auto& def = FieldsOf(command.table)[static_cast<std::size_t>(command.field.field)];
    command.value = FieldValueOf(def.type, words.rest());
    return command;
}

SortCommand ParseSort(CommandWords words) {
    SortCommand command;
    command.table = TableWord(words.word());
    if (!IsSortable(command.table)) {
        throw LineError("sort: " + std::string(TableKey(command.table)) +
                        " has no grid that sorts");
    }
    const std::string_view columns = words.word();
    // Returning with no columns is how the runner recognises "off". The end() call refuses `off
    // desc`.
    if (columns == "off") {
        words.end();
        return command;
    }
    // The `<=` catches a trailing comma. For "N," the first pass sets start to 2, equal to the
    // size, and the second pass finds an empty name and fails. For "N" start also becomes 2, past
    // the size of 1, and the loop ends.
    for (std::size_t start = 0; start <= columns.size();) {
        const std::size_t comma = std::min(columns.find(',', start), columns.size());
        const std::string_view name = columns.substr(start, comma - start);
        if (name.empty()) words.fail();
        const auto column = SortColumnNamed(command.table, name);
        if (!column) {
            throw LineError("sort: " + std::string(TableKey(command.table)) + " has no column " +
                            Quoted(name));
        }
        if (std::ranges::find(command.columns, *column) != command.columns.end())
            throw LineError("sort: the column " + Quoted(name) + " is named twice");
        command.columns.push_back(*column);
        start = comma + 1;
    }
    // The direction belongs to the last column named; the runner leaves the earlier ones
    // ascending.
    if (const auto direction = words.optionalWord()) {
        if (*direction != "desc") words.fail();
        command.descending = true;
    }
    words.end();
    return command;
}

// Commands that take no argument. The name doubles as the usage line in ParseCommand.
struct MenuWord {
    std::string_view name;
    MenuItem item;
};

constexpr MenuWord kMenuWords[] = {
    {"add-satellite", MenuItem::AddSatellite},
    {"delete-satellite", MenuItem::DeleteSatellite},
    {"add-transponder", MenuItem::AddTransponder},
    {"delete-transponder", MenuItem::DeleteTransponder},
    {"clear-lnb", MenuItem::ClearLnb},
    {"add-channel", MenuItem::AddChannel},
    {"delete-channel", MenuItem::DeleteChannel},
    {"delete-favourite", MenuItem::DeleteFavourite},
    {"favourite-up", MenuItem::FavouriteUp},
    {"favourite-down", MenuItem::FavouriteDown},
};

struct CommandSyntax {
    std::string_view name;
    std::string_view usage;
    ScriptCommand (*parse)(CommandWords);
};

// Gives parsers with different return types one signature, so they fit the function pointer in
// CommandSyntax. The result converts to the variant on return.
template <typename Command, Command (*Parse)(CommandWords)>
ScriptCommand Parsed(CommandWords words) {
    return Parse(words);
}

// Kept out of kMenuWords because it accepts an optional word: alone it means the satellite's
// channels, with `transponder` the transponder's.
ScriptCommand ParseDeleteChannels(CommandWords words) {
    const auto owner = words.optionalWord();
    if (owner && *owner != "transponder") words.fail();
    words.end();
    return MenuCommand{owner ? MenuItem::DeleteChannelsOfTransponder
                             : MenuItem::DeleteChannelsOfSatellite};
}

ScriptCommand ParseUndo(CommandWords words) {
    words.end();
    return UndoCommand{};
}

ScriptCommand ParseRedo(CommandWords words) {
    words.end();
    return RedoCommand{};
}

constexpr CommandSyntax kCommands[] = {
    {"tab", "tab tv|radio|favourites [tv|radio]", Parsed<TabCommand, ParseTab>},
    {"filter", "filter on|off", Parsed<FilterCommand, ParseFilter>},
    {"select", "select TABLE CODE [CODE ...]", Parsed<SelectCommand, ParseSelect>},
    {"delete-channels", "delete-channels [transponder]", ParseDeleteChannels},
    {"add-to-group", "add-to-group CODE", Parsed<AddToGroupCommand, ParseAddToGroup>},
    {"move-to", "move-to [satellites|transponders] N", Parsed<MoveToCommand, ParseMoveTo>},
    {"set", "set TABLE FIELD VALUE", Parsed<SetCommand, ParseSet>},
    {"sort", "sort TABLE off|FIELD[,FIELD...] [desc]", Parsed<SortCommand, ParseSort>},
    {"undo", "undo", ParseUndo},
    {"redo", "redo", ParseRedo},
};

// Expects a line with at least one word, since the first is dereferenced unchecked; ParseScript
// skips blank lines beforehand.
ScriptCommand ParseCommand(std::string_view line) {
    Words words(line);
    const std::string_view name = *words.next();
    for (const MenuWord& menu : kMenuWords) {
        if (menu.name == name) {
            // Refuses extra words: `add-channel 5` gives "usage: add-channel".
            CommandWords(words, menu.name).end();
            return MenuCommand{menu.item};
        }
    }
    for (const CommandSyntax& syntax : kCommands)
        if (syntax.name == name) return syntax.parse(CommandWords(words, syntax.usage));
    throw LineError("unknown command " + Quoted(name));
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
    ParsedScript script;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack a newline; the end is then the size of the text, and start moves
        // past it to finish the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before any line is skipped, so the numbers match what an editor shows.
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // An editor's byte-order mark is no part of the first command.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        line = Trimmed(line);
        // Only a leading '#' makes a comment; one later in the line stays part of the command.
        // Comments are skipped before the UTF-8 check, so their encoding does not matter.
        if (line.empty() || line.starts_with('#')) continue;
        if (!IsUtf8(line)) {
            script.errors.push_back({number, "the line is not UTF-8 text"});
            continue;
        }
        // A line adds either a command or an error, so both lists stay in line order.
        try {
            script.commands.push_back({number, ParseCommand(line)});
        } catch (const LineError& error) {
            script.errors.push_back({number, error.what()});
        }
    }
    return script;
}

}  // namespace zalvon::cli
