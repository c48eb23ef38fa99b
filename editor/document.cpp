/*
 * Runs the user's commands on the open list as undoable steps and holds what they share: tables,
 * journal, selection, filters and the last status message. A command typically resolves the
 * selection to `Code`s, checks a value before storing it, and makes its change inside `step`,
 * which records it in the journal and then tells the window. Opening and filling pause the journal
 * instead and start a new history. Undo, redo, imports, merges and ordering after another list end
 * in `recomposeFilters`, once the step has closed.
 */
#include "editor/document.h"

#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <variant>

#include "channeldb/at_scope_end.h"
#include "channeldb/change_journal.h"
#include "editor/action_messages.h"
#include "editor/current_row.h"
#include "editor/current_rows_in_journal.h"
#include "editor/current_rows_kept.h"
#include "editor/editing_commands.h"
#include "editor/services_reordered.h"
#include "editor/sort_order.h"
#include "editor/stored_value.h"
#include "editor/transponder_import_apply.h"
#include "editor/view_brackets.h"
#include "editor/view_filters.h"
#include "settingsfile/chunk_kinds.h"
#include "settingsfile/file_io.h"
#include "settingsfile/storable_values.h"

namespace zalvon::editor {
namespace {

using channeldb::AtScopeEnd;
using channeldb::FieldIndex;
using channeldb::FieldValue;
using channeldb::MarkedText;
using channeldb::Table;

// The view the commands read: the window's once it is set, the view after Open before.
class ForwardedView : public ViewState {
public:
    ServicePage activePage() const override { return target().activePage(); }
    FavouritesTab activeFavouritesTab() const override { return target().activeFavouritesTab(); }
    bool filterChecked() const override { return target().filterChecked(); }
    void setTarget(const ViewState* view) { target_ = view; }

private:
    const ViewState& target() const { return target_ ? *target_ : afterOpen_; }
    // Not owned: the view must stay alive while it is set here. Null, as before the first
    // `setView`, falls back to `afterOpen_`.
    const ViewState* target_ = nullptr;
    ViewAfterOpen afterOpen_;
};

MarkedText Named(channeldb::TextMark pattern, std::vector<MarkedText> parts = {}) {
    return MarkedText(pattern, std::move(parts));
}

struct RowNoun {
    channeldb::TextMark one;
    channeldb::TextMark many;  // "%1" for the count
};

// Tables are told apart by address, so `table` must be one of `db`'s own and not a copy. A table
// without a noun here, such as the LNB table, gives "row".
RowNoun NounOf(const channeldb::TDM_7xx& db, const Table& table) {
    if (&table == &db.SatelliteTable)
        return {ZALVON_TR_NOOP("CoreText", "satellite"),
                ZALVON_TR_NOOP("CoreText", "%1 satellites")};
    if (&table == &db.TrTable)
        return {ZALVON_TR_NOOP("CoreText", "transponder"),
                ZALVON_TR_NOOP("CoreText", "%1 transponders")};
    if (&table == &db.ServiceTable)
        return {ZALVON_TR_NOOP("CoreText", "channel"), ZALVON_TR_NOOP("CoreText", "%1 channels")};
    if (&table == &db.FavTable)
        return {ZALVON_TR_NOOP("CoreText", "favourite"),
                ZALVON_TR_NOOP("CoreText", "%1 favourites")};
    return {ZALVON_TR_NOOP("CoreText", "row"), ZALVON_TR_NOOP("CoreText", "%1 rows")};
}

// The rows a step acts on: the noun for one, "4 channels" for several.
MarkedText RowsNamed(const channeldb::TDM_7xx& db, const Table& table, std::size_t count) {
    const RowNoun noun = NounOf(db, table);
    // A count of zero names one row too, as `selectionStep` then runs its command once.
    if (count <= 1) return MarkedText(noun.one);
    return channeldb::Filled(noun.many, {std::to_string(count)});
}

MarkedText MoveStepName(const channeldb::TDM_7xx& db, const Table& table, std::size_t count) {
    return Named(ZALVON_TR_NOOP("CoreText", "Move %1"), {RowsNamed(db, table, count)});
}

// "Delete channel", "Delete 4 channels", by the count of selected rows.
auto DeleteStepName(const channeldb::TDM_7xx& db, const Table& table) {
    return [&db, &table](std::size_t count) {
        return Named(ZALVON_TR_NOOP("CoreText", "Delete %1"), {RowsNamed(db, table, count)});
    };
}

// The favourite counters, which adding and deleting a favourite change, go back and forth
// with the steps.
class FavCountersInJournal : public channeldb::JournalParticipant {
public:
    explicit FavCountersInJournal(settingsfile::CRir& rir) : counters_(rir.FavCounters) {}
    std::string snapshot() const override {
        return {reinterpret_cast<const char*>(counters_.data()), sizeof counters_};
    }
    void restore(std::string_view image) override {
        // An image of another length is passed over, since copying it would leave the counters
        // half set or run past the array.
        if (image.size() == sizeof counters_)
            std::memcpy(counters_.data(), image.data(), image.size());
    }

private:
    std::array<int, settingsfile::kFavGroups>& counters_;
};

// DVB PIDs have 13 bits. The file's fields hold 16, and files with larger values still load
// and save as they are, but an edit does not make one.
std::optional<MarkedText> WhyNotAPid(const channeldb::TDM_7xx& db, const Table& table,
                                     FieldIndex field, const FieldValue& value) {
    // The largest number of 13 bits, 2^13 - 1: 8191 passes and 8192 is refused.
    constexpr std::int32_t kLargestPid = 8191;
    using namespace channeldb::SvcField;
    const auto* number = std::get_if<std::int32_t>(&value);
    if (&table != &db.ServiceTable || !number || *number <= kLargestPid ||
        (field != PmtPid && field != PcrPid && field != VideoPid))
        return std::nullopt;
    return channeldb::Filled(ZALVON_TR_NOOP("CoreText", "%1: from 0 to %2"),
                             {std::string(table.fields()[static_cast<std::size_t>(field)].name),
                              std::to_string(kLargestPid)});
}

// After an undo or redo a current row that the filter hides gives way to the first shown row.
void ShowFirstRowIfCurrentHidden(Table& table) {
    // Only in Browse, so that a row being edited is not left by this jump. With nothing shown the
    // table stays as it is.
    if (table.state() != Table::State::Browse || table.currentVisibleIndex() >= 0) return;
    if (table.visibleCount() > 0) table.goToVisible(0);
}

}  // namespace

// The document's state, whose members refer to one another and so must stay at one address. They
// are built from the top down and destroyed in reverse: `db` comes before what is built on it, and
// `view` before `filters` and `editing`, which take it in their constructors. A new member belongs
// below everything it uses.
struct Document::Parts {
    Parts() {
        db.setJournal(&journal);
        journal.addParticipant(favCounters);
        journal.addParticipant(currentRows);
    }

    // Before the database, which records into it until the database is gone.
    channeldb::ChangeJournal journal;
    channeldb::TDM_7xx db;
    settingsfile::CRir rir{db};
    FavCountersInJournal favCounters{rir};
    CurrentRowsInJournal currentRows{db};
    ForwardedView view;
    ViewFilters filters{db, view};
    EditingCommands editing{db, view, filters};
    FavouritesCommands favourites{db, rir};
    RowSelection selection;
    std::function<void()> onChange;
    // Files already copied to their backup in this document's life.
    std::set<std::string> backedUp;
    // The journal's state when the file was last opened or saved under its name.
    std::uint64_t savedState = 0;
    ActionMessage lastAction;
};

Document::Document() : parts_(std::make_unique<Parts>()) {}

// Defined here, where `Parts` is complete, as `unique_ptr` needs for deleting it.
Document::~Document() = default;

channeldb::TDM_7xx& Document::db() { return parts_->db; }
settingsfile::CRir& Document::rir() { return parts_->rir; }
channeldb::ChangeJournal& Document::journal() { return parts_->journal; }
void Document::setView(const ViewState* view) { parts_->view.setTarget(view); }
ViewFilters& Document::filters() { return parts_->filters; }
RowSelection& Document::selection() { return parts_->selection; }
void Document::setOnChange(std::function<void()> onChange) {
    parts_->onChange = std::move(onChange);
}

const std::string& Document::fileName() const { return parts_->rir.FileName; }
// Compares journal states, so work done while the journal is paused, such as the writers'
// renumbering, does not make the document modified.
bool Document::modified() const { return parts_->journal.stateId() != parts_->savedState; }

void Document::changed() {
    if (parts_->onChange) parts_->onChange();
}

// Runs `command` as one journal step. The inner block closes the step before the states are
// compared, so the comparison sees it finished. `announce` is built first and so runs last, also
// when `command` throws: the window is then told, but `lastAction` keeps its earlier value.
template <typename Command>
void Document::step(const MarkedText& name, Command&& command) {
    AtScopeEnd announce([this] { changed(); });
    const std::uint64_t before = parts_->journal.stateId();
    {
        channeldb::JournalStep step(parts_->journal, name);
        command();
    }
    // Without a recorded change there is no message: a delete that found nothing must not report
    // "Deleted channel".
    if (parts_->journal.stateId() != before) parts_->lastAction = DoneMessage(name);
}

// `kept` lives inside the step, so the tables are back on their rows before the journal step
// closes and notes the rows that a redo will restore.
template <typename Command>
void Document::bulkStep(const MarkedText& name, Command&& command) {
    step(name, [&] {
        CurrentRowsKept kept(parts_->db);
        command();
    });
}

// Runs `command` for the selected rows under one name, so that one undo takes them all back. With
// one code or none it runs once on the current row, and `bulk` decides whether the tables then
// return to their rows; with several, each row is made current before its call. `command` must
// therefore act on the current row.
template <typename Name, typename Command>
void Document::selectionStep(Name&& nameFor, Table& table, bool bulk, Command&& command) {
    const std::vector<std::int32_t> codes = parts_->selection.shownCodes(table);
    const MarkedText name = nameFor(codes.size());
    if (codes.size() <= 1) {
        if (bulk) return bulkStep(name, command);
        return step(name, command);
    }
    bulkStep(name, [&] {
        ViewsDetached detached(parts_->db);
        // A code that is not found is passed over; running the command anyway would hit whichever
        // row is current.
        for (const std::int32_t code : codes)
            if (table.locate(kCodeField, code)) command();
    });
}

// Shared by `open` and `fill`. The guards end in reverse order: the views are attached again,
// recording resumes, the search is applied, and last the history is cleared and the window told.
// Nothing is recorded in between, so no undo leads back to the previous content.
template <typename Fill>
auto Document::replaceContent(Fill&& fill) {
    Parts& p = *parts_;
    // Whatever the filling leaves is the state the history starts from, also after an error.
    AtScopeEnd announce([&] {
        p.journal.clear();
        p.savedState = p.journal.stateId();
        changed();
    });
    AtScopeEnd searchAgain([&] { p.filters.search().apply(); });
    channeldb::JournalPause paused(p.journal);
    p.selection.collapseAll();
    // Detached first: the grids redraw once the content is in.
    ViewsDetached detached(p.db);
    p.filters.liftAll();
    p.db.EmptyAllTables();
    p.rir.Reset();
    p.filters.forgetPagesCurrentRows();
    // The tables no longer hold the previous file: a save under its name would empty it.
    p.rir.FileName.clear();
    return fill();
}

settingsfile::LoadResult Document::open(const std::string& path) {
    Parts& p = *parts_;
    return replaceContent([&] {
        // The name comes back only with a file read whole, so a damaged file is never
        // overwritten by what could be read of it.
        settingsfile::LoadResult loaded = p.rir.LoadFile(path);
        if (loaded.lostListData()) p.rir.FileName.clear();
        if (loaded.accepted()) p.lastAction = OpenedMessage(p.db.ServiceTable.rowCount(), path);
        return loaded;
    });
}

void Document::fill(const Filler& content) {
    replaceContent([&] { content(parts_->db, parts_->rir); });
}

// The first save over a file keeps the file as it was, so that a bad save can be undone by
// hand; a backup that cannot be written stops the save. True when the backup was written now.
bool Document::backUpBeforeReplacing(const std::string& path) {
    // Once for each path: a second save must not replace the copy of the original file with the
    // result of the first save.
    if (parts_->backedUp.contains(path)) return false;
    try {
        if (!settingsfile::BackUpFile(path)) return false;
    } catch (const std::system_error& error) {
        throw BackupFailed(error.code(),
                           MarkedText(ZALVON_TR_NOOP("CoreText",
                                                     "The backup %1.bak could not be "
                                                     "written, so %2 was not saved"),
                                      {MarkedText::FileName(settingsfile::LinkTarget(path)),
                                       MarkedText::FileName(path)}));
    }
    parts_->backedUp.insert(path);
    return true;
}

// Writes the file and sets the message, but leaves `FileName` and `savedState` to its callers,
// which is where `save`, `saveAs` and `saveCopy` differ. False means that the writer returned
// something other than `kRirOk`; a system error becomes `SaveFailed`.
bool Document::writeTo(const std::string& path) {
    Parts& p = *parts_;
    // The writers' renumbering of N and NameIndex is no step of its own.
    channeldb::JournalPause paused(p.journal);
    ViewsDetached detached(p.db);
    // Done before the write, so a failed backup leaves the file untouched. The result is kept for
    // the error text, which names a backup only if this call wrote it.
    const bool backedUp = backUpBeforeReplacing(path);
    p.rir.Reset();
    try {
        if (p.rir.SaveFile(path) != settingsfile::kRirOk) return false;
    } catch (const std::system_error& error) {
        if (!backedUp)
            throw SaveFailed(error.code(),
                             MarkedText(ZALVON_TR_NOOP("CoreText", "%1 was not saved"),
                                        {MarkedText::FileName(path)}));
        throw SaveFailed(error.code(),
                         MarkedText(ZALVON_TR_NOOP("CoreText",
                                                   "%1 was not saved (its backup "
                                                   "%2.bak was written)"),
                                    {MarkedText::FileName(path),
                                     MarkedText::FileName(settingsfile::LinkTarget(path))}));
    }
    p.lastAction = SavedMessage(p.db.ServiceTable.rowCount(), path);
    return true;
}

bool Document::save() {
    AtScopeEnd announce([this] { changed(); });
    const bool written = writeTo(fileName());
    // After a false return or an exception the saved state stays the old one, and unsaved edits
    // still count as modified.
    if (written) parts_->savedState = parts_->journal.stateId();
    return written;
}

bool Document::saveAs(const std::string& path) {
    AtScopeEnd announce([this] { changed(); });
    const bool written = writeTo(path);
    if (written) {
        // The new name is taken only once the file is written, so that after a failed attempt
        // `save` still goes to the old one.
        parts_->rir.FileName = path;
        parts_->savedState = parts_->journal.stateId();
    }
    return written;
}

// Changes neither the name nor the saved state: `save` still goes to the document's own file, and
// edits not saved there still count as modified.
bool Document::saveCopy(const std::string& path) { return writeTo(path); }

void Document::orderLike(const exchange::OrderPlan& plan) {
    step(Named(ZALVON_TR_NOOP("CoreText", "Order like")),
         [&] { ApplyOrderPlan(parts_->db, parts_->favourites, plan); });
    recomposeFilters();
}

MergeCounts Document::mergeFrom(const channeldb::TDM_7xx& other,
                                const exchange::ListComparison& comparison,
                                const std::vector<bool>& chosen, std::string_view fileLabel) {
    MergeCounts counts;
    bulkStep(Named(ZALVON_TR_NOOP("CoreText", "Merge from %1"),
                   {MarkedText::FileName(std::string(fileLabel))}),
             [&] {
                 // Ends before `bulkStep` returns the tables to their rows, so the views are
                 // attached again by then.
                 ViewsDetached detached(parts_->db);
                 counts = MergeChosen(parts_->db, parts_->favourites, other, comparison, chosen);
             });
    recomposeFilters();
    return counts;
}

void Document::importTransponders(const exchange::ImportPlan& plan) {
    bulkStep(Named(ZALVON_TR_NOOP("CoreText", "Import transponders")),
             [&] { ApplyImportPlan(parts_->db, plan); });
    recomposeFilters();
}

void Document::addSatellite() {
    step(Named(ZALVON_TR_NOOP("CoreText", "Add %1"),
               {MarkedText(ZALVON_TR_NOOP("CoreText", "satellite"))}),
         [&] { parts_->editing.addSatellite(); });
}
void Document::addTransponder() {
    step(Named(ZALVON_TR_NOOP("CoreText", "Add %1"),
               {MarkedText(ZALVON_TR_NOOP("CoreText", "transponder"))}),
         [&] { parts_->editing.addTransponder(); });
}
void Document::addChannel() {
    step(Named(ZALVON_TR_NOOP("CoreText", "Add %1"),
               {MarkedText(ZALVON_TR_NOOP("CoreText", "channel"))}),
         [&] { parts_->editing.addChannel(); });
}
void Document::clearLnb() {
    step(Named(ZALVON_TR_NOOP("CoreText", "Clear LNB")), [&] { parts_->editing.clearLnb(); });
}
void Document::deleteChannel() {
    // False, so a single deletion leaves the current row wherever `deleteChannel` puts it.
    // Deleting transponders and satellites passes true, and the tables go back to their rows even
    // for one.
    selectionStep(DeleteStepName(parts_->db, parts_->db.ServiceTable), parts_->db.ServiceTable,
                  false, [&] { parts_->editing.deleteChannel(); });
}

void Document::deleteTransponder() {
    selectionStep(DeleteStepName(parts_->db, parts_->db.TrTable), parts_->db.TrTable, true,
                  [&] { parts_->editing.deleteTransponder(); });
}

void Document::deleteSatellite() {
    selectionStep(DeleteStepName(parts_->db, parts_->db.SatelliteTable), parts_->db.SatelliteTable,
                  true, [&] { parts_->editing.deleteSatellite(); });
}

void Document::deleteChannelsOfSatellite() {
    bulkStep(Named(ZALVON_TR_NOOP("CoreText", "Delete channels of satellite")),
             [&] { parts_->editing.deleteChannelsOfSatellite(); });
}

void Document::deleteChannelsOfTransponder() {
    bulkStep(Named(ZALVON_TR_NOOP("CoreText", "Delete channels of transponder")),
             [&] { parts_->editing.deleteChannelsOfTransponder(); });
}

std::vector<FavouriteGroupItem> Document::favouriteGroupItems() {
    std::vector<FavouriteGroupItem> items = parts_->favourites.groupItems();
    // A group is offered while one of the selected services is not yet in it.
    const Table& services = parts_->db.ServiceTable;
    const std::vector<std::int32_t> codes = parts_->selection.shownCodes(services);
    if (codes.size() <= 1) return items;
    // Starts with all bits set and keeps those that every selected channel has. Masks 0b0011 and
    // 0b0110 leave 0b0010, so only the group of bit 1 is disabled. A channel whose mask was never
    // set counts as being in no group and clears all bits.
    std::uint32_t inEvery = ~0u;
    for (const std::int32_t code : codes) {
        const auto mask =
            services.valueAt(services.visibleIndexOfCode(code), channeldb::SvcField::FavIdx);
        inEvery &= mask ? static_cast<std::uint32_t>(std::get<std::int32_t>(*mask)) : 0u;
    }
    for (FavouriteGroupItem& item : items)
        item.enabled = !settingsfile::IsFavBitSet(inEvery, item.groupCode);
    return items;
}
void Document::addToGroup(std::int32_t groupCode) {
    const auto name = [&](std::size_t count) {
        if (count <= 1) return Named(ZALVON_TR_NOOP("CoreText", "Add to favourite group"));
        return Named(ZALVON_TR_NOOP("CoreText", "Add %1 to favourite group"),
                     {RowsNamed(parts_->db, parts_->db.ServiceTable, count)});
    };
    selectionStep(name, parts_->db.ServiceTable, false,
                  [&] { parts_->favourites.addToGroup(groupCode); });
}
void Document::deleteFavourite() {
    selectionStep(DeleteStepName(parts_->db, parts_->db.FavTable), parts_->db.FavTable, false,
                  [&] { parts_->favourites.deleteFavourite(); });
}
void Document::moveFavouriteUp() {
    step(Named(ZALVON_TR_NOOP("CoreText", "Move favourite up")),
         [&] { parts_->favourites.moveUp(); });
}
void Document::moveFavouriteDown() {
    step(Named(ZALVON_TR_NOOP("CoreText", "Move favourite down")),
         [&] { parts_->favourites.moveDown(); });
}

// Sorts the view, then writes the shown order into the row order. If the rows already lie that
// way, no step is made and there is nothing to undo; the sort stays on in both cases.
void Document::sortBy(Table& table, const std::vector<channeldb::FieldIndex>& fields,
                      bool descending, const MarkedText& name) {
    table.sortBy(fields, descending);
    if (ShowsRowOrder(table)) return;
    // Read while the sort shows, because clearing it takes the shown order away.
    const std::vector<int> places = RowPlacesInShownOrder(table);
    step(name, [&] {
        // The row order cannot change while the sort shows.
        table.clearSort();
        table.moveRowsTo(places, 1);
        table.sortBy(fields, descending);
    });
}

// True means refused, and the caller must return without moving anything. The reason goes out as
// the status message instead of an exception, so the window has to be told here, where no step
// does it.
bool Document::refuseMoveWhileSorted(const Table& table) {
    if (!table.isSorted()) return false;
    AtScopeEnd announce([this] { changed(); });
    parts_->lastAction = {Named(ZALVON_TR_NOOP(
        "CoreText", "The list is sorted by a column: remove the sort to move rows"))};
    return true;
}

void Document::moveRowToPosition(Table& table, int n) {
    if (refuseMoveWhileSorted(table)) return;
    const std::vector<std::int32_t> codes = parts_->selection.shownCodes(table);
    step(MoveStepName(parts_->db, table, codes.size()),
         [&] { MoveBlockToPosition(table, codes, n); });
}

void Document::moveSelection(Table& table, BlockStep step) {
    if (refuseMoveWhileSorted(table)) return;
    // A key becomes a drop place. With the rows at shown indexes 4 and 5 selected in a list of
    // ten, Up gives 3 and Down gives 7, in front of the row after the one passed. Nullopt, for a
    // block already at that end, makes no step.
    const auto dropIndex = DropIndexOfStep(table, parts_->selection.shownCodes(table), step);
    if (dropIndex) dropSelection(table, *dropIndex);
}

void Document::dropSelection(Table& table, int dropIndex) {
    // Asked again because a drop comes here directly, without `moveSelection`.
    if (refuseMoveWhileSorted(table)) return;
    const std::vector<std::int32_t> codes = parts_->selection.shownCodes(table);
    step(MoveStepName(parts_->db, table, codes.size()), [&] {
        if (&table == &parts_->db.FavTable) {
            parts_->favourites.moveBlock(codes, dropIndex);
        } else {
            MoveBlockToShownPlace(table, codes, dropIndex);
        }
    });
}

// A service's code page shortens its name.
std::int32_t Document::codePageOf(const Table& table, int visibleIndex) {
    // The result is 0 for every other table and for a service whose code page was never set.
    if (&table != &parts_->db.ServiceTable) return 0;
    const auto codePage = table.valueAt(visibleIndex, channeldb::SvcField::CodePage);
    return codePage ? std::get<std::int32_t>(*codePage) : 0;
}

std::size_t Document::textWidth(const Table& table, int visibleIndex, FieldIndex field) {
    return settingsfile::StorableTextWidth(parts_->db, table, field,
                                           codePageOf(table, visibleIndex));
}

// Throws `CommandRefused` with the reason and changes nothing. What the file can hold is checked
// first, the PID range second.
void Document::refuseUnstorable(const Table& table, int visibleIndex, FieldIndex field,
                                const FieldValue& value) {
    Parts& p = *parts_;
    if (auto why = settingsfile::WhyNotStorable(p.db, table, field, value,
                                                codePageOf(table, visibleIndex)))
        throw CommandRefused(*why);
    if (auto why = WhyNotAPid(p.db, table, field, value)) throw CommandRefused(*why);
}

// Every selected row the value goes into must keep it (a service's code page shortens its
// name): all are checked before anything changes, and the current row stays where it was.
void Document::refuseUnstorableInSelection(Table& table, FieldIndex field,
                                           const FieldValue& value) {
    const std::vector<std::int32_t> codes = parts_->selection.shownCodes(table);
    if (codes.size() <= 1)
        return refuseUnstorable(table, table.currentVisibleIndex(), field, value);
    const std::int32_t current = CurrentCode(table);
    // Each check needs its row current to learn its visible index; the guard goes back to the
    // starting row also when a check throws.
    AtScopeEnd backToCurrent([&] { table.locate(kCodeField, current); });
    for (const std::int32_t code : codes)
        if (table.locate(kCodeField, code))
            refuseUnstorable(table, table.currentVisibleIndex(), field, value);
}

// All selected rows are checked before the step opens, so a value that one of five services cannot
// hold changes none of them.
void Document::setField(Table& table, FieldIndex field, const FieldValue& value) {
    refuseUnstorableInSelection(table, field, value);
    const auto& def = table.fields()[static_cast<std::size_t>(field)];
    const MarkedText title = MarkedText::Plain(std::string(def.title()));
    const auto name = [&](std::size_t count) {
        if (count <= 1) return Named(ZALVON_TR_NOOP("CoreText", "Edit %1"), {title});
        return Named(ZALVON_TR_NOOP("CoreText", "Edit %1 of %2"),
                     {title, RowsNamed(parts_->db, table, count)});
    };
    selectionStep(name, table, false, [&] {
        StoreValue(table, field, value);
        table.post();
    });
}

// Edits one grid cell, whatever is selected. `visibleIndex` must mean the same row in the check
// and in the step, since that row's code page decides whether a name fits.
void Document::setCell(Table& table, int visibleIndex, FieldIndex field, const FieldValue& value) {
    refuseUnstorable(table, visibleIndex, field, value);
    const auto& def = table.fields()[static_cast<std::size_t>(field)];
    step(
        Named(ZALVON_TR_NOOP("CoreText", "Edit %1"), {MarkedText::Plain(std::string(def.title()))}),
        [&] {
            table.goToVisible(visibleIndex);
            StoreValue(table, field, value);
            table.post();
        });
}

void Document::deleteRow(Table& table) {
    step(Named(ZALVON_TR_NOOP("CoreText", "Delete %1"),
               {MarkedText(ZALVON_TR_NOOP("CoreText", "row"))}),
         [&] { table.remove(); });
}

void Document::appendRow(Table& table) {
    step(Named(ZALVON_TR_NOOP("CoreText", "Add %1"),
               {MarkedText(ZALVON_TR_NOOP("CoreText", "row"))}),
         [&] {
             table.append();
             table.post();
         });
}

bool Document::canUndo() const { return parts_->journal.canUndo(); }
bool Document::canRedo() const { return parts_->journal.canRedo(); }
std::string Document::undoName() const { return parts_->journal.undoName(); }
std::string Document::redoName() const { return parts_->journal.redoName(); }
MarkedText Document::undoStep() const { return parts_->journal.undoStep(); }
MarkedText Document::redoStep() const { return parts_->journal.redoStep(); }

void Document::undo() {
    if (!canUndo()) return;
    AtScopeEnd announce([this] { changed(); });
    // Read before the undo, after which `undoStep` would name a different step.
    parts_->lastAction = UndoneMessage(undoStep());
    parts_->selection.collapseAll();
    parts_->journal.undo();
    recomposeFilters();
}

void Document::redo() {
    if (!canRedo()) return;
    AtScopeEnd announce([this] { changed(); });
    parts_->lastAction = RedoneMessage(redoStep());
    parts_->selection.collapseAll();
    parts_->journal.redo();
    recomposeFilters();
}

ActionMessage Document::takeLastAction() { return std::exchange(parts_->lastAction, {}); }

// Works from the top down: the satellite is settled before the transponders are filtered by it,
// and the transponder before the channels. After an undo or redo the rows come from the journal,
// otherwise from the tables themselves.
void Document::recomposeFilters() {
    channeldb::TDM_7xx& db = parts_->db;
    // A filter laid again puts its table on the first shown row; the transponder and channel
    // come back where the new filters show them. The rows are taken after any step: rows left
    // by an undo that failed part-way must not steer a later step.
    const auto restored = parts_->currentRows.takeRestored();
    // Both rows are read before a filter is laid, since laying one moves its table to another row.
    // After an undo or redo an empty value means that the view had no current row then, so none is
    // looked for.
    const auto transponder = restored ? restored->transponder : CurrentCodeOf(db.TrTable);
    const auto channel = restored ? restored->service : CurrentCodeOf(db.ServiceTable);
    if (restored) ReturnToShownRow(db.SatelliteTable, restored->satellite);
    auto same = ViewFilters::SameFilter::Kept;
    // If the wanted satellite is not shown, the first one takes its place before the transponder
    // filter is composed.
    ShowFirstRowIfCurrentHidden(db.SatelliteTable);
    const std::string transponders = db.TrTable.filterText();
    parts_->filters.ApplySatelliteFilter(same);
    // Another satellite came back: its lists are composed as clicks on it and on the
    // transponder would.
    if (db.TrTable.filterText() != transponders) same = ViewFilters::SameFilter::LaidAgain;
    ReturnToShownRow(db.TrTable, transponder);
    ShowFirstRowIfCurrentHidden(db.TrTable);
    parts_->filters.ApplyTransponderFilter(same);
    ReturnToShownRow(db.ServiceTable, channel);
    // Satellites and transponders had their turn above, before the filters that depend on them.
    for (Table* table : {&db.LnbTable, &db.ServiceTable, &db.GroupFavTable, &db.FavTable})
        ShowFirstRowIfCurrentHidden(*table);
}

}  // namespace zalvon::editor
