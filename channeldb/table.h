#pragma once

// The in-memory table facility behind every table of the channel database.
//
// A table holds rows of typed fields. Rows have a row order (the order of appending,
// changed only by moves) and may be shown in a sort order. A filter text hides rows
// without copying them; navigation, record count and the current row see only the
// rows the filter lets through, while record positions count every row.
//
// Everything runs on the one user-interface thread. The rule events (after-insert,
// before-post, before-delete, after-scroll, calc-fields) run synchronously inside the
// operation that raises them and may operate on other tables.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "channeldb/marked_text.h"

namespace zalvon::channeldb {

using FieldIndex = int;

// `Code`, the automatic key of a table that has one, is its first field.
inline constexpr FieldIndex kCodeField = 0;

class ChangeJournal;
class ChangeReport;
class DataSource;

// Every error of the table facility, carrying the exact text the user sees,
// e.g. "Duplicate index value. Operation aborted.".
class TableError : public std::runtime_error {
public:
    explicit TableError(const std::string& text) : TableError(MarkedText::Plain(text)) {}
    explicit TableError(MarkedText why) : std::runtime_error(why.English()), why_(std::move(why)) {}

    const MarkedText& why() const { return why_; }

private:
    MarkedText why_;
};

inline constexpr std::string_view kDuplicateKeyError = "Duplicate index value. Operation aborted.";
inline constexpr std::string_view kEmptyDatasetError =
    "Cannot perform this operation on an empty dataset";

enum class FieldType { Integer, Boolean, Float, Text };

enum class FieldKind {
    Stored,      // holds a value
    Lookup,      // computed on read from another table, never stored
    Calculated,  // filled by the table's calc-fields rule on every read
};

// One field of a table. Text is Windows-1251 bytes; a text longer than `size` is cut to it.
struct FieldDef {
    std::string_view name;
    FieldType type = FieldType::Integer;
    int size = 0;  // text(n): at most n bytes
    FieldKind kind = FieldKind::Stored;
    bool shown = false;
    std::string_view label;  // column title; empty means the field name
    int width = 0;           // display width in characters; 0 when not set
    // Lookup fields: the value of `lookupResultField` in the lookup table's row whose
    // `lookupKeyField` equals this table's `keyField`. The lookup table is bound at run time
    // with Table::bindLookup.
    std::string_view keyField;
    std::string_view lookupKeyField;
    std::string_view lookupResultField;

    std::string_view title() const { return label.empty() ? name : label; }
};

// What the user types to find rows: a row matches when one of its text fields contains the
// text, without regard to the case of Latin and Cyrillic letters, or, when the text is a whole
// number, when one of its integer fields equals it. An empty text hides nothing.
struct RowSearch {
    std::string text;  // Windows-1251
    std::vector<FieldIndex> textFields;
    std::vector<FieldIndex> numberFields;
    // When set, only the rows whose `Code` is listed (in ascending order) match, and the text,
    // when there is one, must match as well: a view such as the duplicates of a list.
    std::optional<std::vector<std::int32_t>> codes;

    bool operator==(const RowSearch&) const = default;
};

struct TableOptions {
    bool autoKey = false;       // field 0 is `Code`: automatic, unique key
    bool filterSwitch = false;  // whether the filter text is applied at all
};

// A field value as a view reads it; nullopt when the field was never set.
using FieldValue = std::variant<std::int32_t, bool, double, std::string>;

// Read and write access to one row while the calc-fields rule fills it.
class CalcRow {
public:
    virtual ~CalcRow() = default;
    virtual std::int32_t asInt(FieldIndex field) const = 0;
    virtual std::string asText(FieldIndex field) const = 0;
    virtual void setInt(FieldIndex field, std::int32_t value) = 0;
    virtual void setText(FieldIndex field, std::string_view value) = 0;
};

// The stored rows whose integer `field` holds `number` (a never-set value equals nothing), as
// the filter "field=number" would show them, whatever any view shows: what a bulk delete names
// its rows by. The table finds them through its index of the field, so the cost follows the
// rows found, not the size of the table.
struct FieldEquals {
    FieldIndex field;
    std::int32_t number;
};

class Table {
public:
    enum class State { Browse, Insert, Edit };

    Table(std::string name, std::vector<FieldDef> fields, TableOptions options);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::string& name() const;
    const std::vector<FieldDef>& fields() const;
    // Case-insensitive; -1 when there is no such field.
    FieldIndex fieldIndex(std::string_view name) const;
    const TableOptions& options() const;

    // Rule events, set once by the data module.
    std::function<void(Table&)> onAfterInsert;
    std::function<void(Table&)> onBeforePost;
    std::function<void(Table&)> onBeforeDelete;
    std::function<void(Table&)> onAfterScroll;
    std::function<void(CalcRow&)> onCalcFields;

    // Lookup fields read `lookup`'s rows; bound once after every table exists.
    void bindLookup(FieldIndex field, const Table& lookup);

    State state() const;

    // Current row (the pending row while inserting or editing).
    bool hasCurrentRow() const;
    bool isNull(FieldIndex field) const;
    std::int32_t asInt(FieldIndex field) const;  // never set: 0
    bool asBool(FieldIndex field) const;         // never set: false
    double asFloat(FieldIndex field) const;      // never set: 0.0
    std::string asText(FieldIndex field) const;  // never set: ""; integers as decimal digits
    std::optional<FieldValue> value(FieldIndex field) const;

    // Setting a field of a table in Browse state starts an edit of the current row
    // (an insert on a table without rows), as a data-aware control would.
    void setInt(FieldIndex field, std::int32_t value);
    void setBool(FieldIndex field, bool value);
    void setFloat(FieldIndex field, double value);
    void setText(FieldIndex field, std::string_view value);

    void append();
    void edit();
    // Raises before-post; TableError kDuplicateKeyError leaves the row pending.
    void post();
    void cancel();
    // The facility's Delete. While inserting it drops the new row; an unposted edit is
    // dropped with the row it belongs to.
    void remove();
    // Removes every stored row `match` picks, hidden rows included, in the table's order, each
    // with the before-delete rule reading it as the current row; the filter and the search
    // stay. std::invalid_argument when the field is no stored integer.
    void removeWhere(const FieldEquals& match);

    // Navigation over the rows the filter lets through, in the current order. Each call
    // posts a pending row first and raises after-scroll, as a data set's navigation does.
    void first();
    void next();
    void prior();
    void last();
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    int recordCount() const;
    int recNo() const;  // 1-based place in the row order, hidden rows counted; -1 for none
    // Every stored row, those the filter hides included, by its place in the row order (as
    // recNo counts): the row count and a field's value; nullopt outside or never set.
    int rowCount() const;
    std::optional<FieldValue> valueAtPosition(int position, FieldIndex field) const;
    // Several fields of the row at `position` at once, in the order asked: the row is found
    // once, not once a field. All nullopt outside the table.
    std::vector<std::optional<FieldValue>> valuesAtPosition(
        int position, const std::vector<FieldIndex>& fields) const;
    // Every stored row of a table with an automatic key, hidden rows included, without moving
    // the current row or touching the filter, the search or the views: the codes in the
    // table's order (the sort order while sorted), a field's value by `Code` (nullopt for no
    // such row or a never-set value), and an integer set in place as an edit posted without
    // the rules, which the journal records as any edit. TableError when no row has `code`.
    std::vector<std::int32_t> codesInOrder() const;
    std::optional<FieldValue> valueOfCode(std::int32_t code, FieldIndex field) const;
    void setIntOfCode(std::int32_t code, FieldIndex field, std::int32_t value);
    // A row named by its `Code`, whether a view shows it or not, and without moving the current
    // row: editCode starts an edit of it (the fields set until post are its, and the rules read
    // it; TableError when no row has `code`); removeCode removes it with its before-delete rule
    // (false when no row has `code`).
    void editCode(std::int32_t code);
    bool removeCode(std::int32_t code);
    // The largest `Code` posted since the table was opened; -1 for none. Append draws one more.
    std::int32_t codeHighWaterMark() const;
    // The bytes one stored row takes.
    std::size_t rowBytes() const;
    bool locate(FieldIndex field, std::int32_t value);
    // Where the row with `code` stands, without moving the current row (tables with an
    // automatic key): its 1-based place in the row order, hidden rows counted, as recNo gives
    // it, and its index among the shown rows; -1 when there is no such row or it is hidden.
    int positionOfCode(std::int32_t code) const;
    int visibleIndexOfCode(std::int32_t code) const;

    // Row order and sort order. Positions are 1-based places in the row order, hidden rows
    // counted, as recNo gives them; nothing moves while the table is sorted.
    void moveRow(int fromPosition, int toPosition);
    // Moves the rows at `positions` (in any order; places outside the table and repeats are
    // passed over) so that they stand as one block, in the order given, whose first row is at
    // `toPosition`, clamped so that the block fits. One pass over the row order.
    void moveRowsTo(const std::vector<int>& positions, int toPosition);
    void sortBy(const std::vector<FieldIndex>& fields, bool descending);
    void clearSort();
    bool isSorted() const;
    void refresh();

    // Filter text; parsed at once, TableError when it cannot be parsed.
    void setFilterText(std::string_view text);
    const std::string& filterText() const;
    // Hides the rows the filter lets through that do not match `search` (a table with a
    // filter switch); setting the filter text again ends the search, so that a filter
    // composed anew shows its rows whole.
    void setSearch(RowSearch search);
    const std::string& searchText() const;
    bool searchHides() const;  // a search with a text or a list of codes is laid

    // Close and reopen: no rows, no sort, the automatic `Code` starts again at 0.
    void empty();

    // Where the table's stored changes are recorded; nullptr (the default) records nothing.
    void setJournal(ChangeJournal* journal);
    ChangeJournal* journal() const;
    // Where the table tells its stored changes by `Code` (a table with an automatic key);
    // nullptr (the default) tells no one.
    void reportChangesTo(ChangeReport* report);

    // View notification, nestable.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

    // Random access for views, by index among the rows the filter lets through.
    int visibleCount() const;
    int currentVisibleIndex() const;  // -1 when there is no current row or it is being inserted
    void goToVisible(int visibleIndex);
    std::optional<FieldValue> valueAt(int visibleIndex, FieldIndex field) const;
    std::string displayTextAt(int visibleIndex, FieldIndex field) const;

private:
    friend class DataSource;
    void attachDataSource(DataSource* source);
    void detachDataSource(DataSource* source);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zalvon::channeldb
