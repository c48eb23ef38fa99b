#include "channeldb/change_report.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "channeldb/table.h"

namespace zalvon::channeldb {

ChangeReport::~ChangeReport() { setJournal(nullptr); }

void ChangeReport::setListener(StoreListener* listener) {
    listener_ = listener;
    gathered_.clear();
}

void ChangeReport::setJournal(ChangeJournal* journal) {
    if (journal_ == journal) return;
    if (journal_) journal_->removeStepWatcher(*this);
    journal_ = journal;
    if (journal_) journal_->addStepWatcher(*this);
}

void ChangeReport::moved(const Table& table) {
    if (!listener_) return;
    Gathered& gathered = gatheredOf(table);
    gathered.moved = !gathered.emptied;
    changeEnded();
}

// What came before the rows went all at once no longer matters, nor what the rows that came
// after went through: each row the table holds when the step is done is new.
void ChangeReport::emptied(const Table& table) {
    if (!listener_) return;
    Gathered& gathered = gatheredOf(table);
    gathered.events.clear();
    gathered.moved = false;
    gathered.emptied = true;
    changeEnded();
}

ChangeReport::Gathered& ChangeReport::findGathered(const Table& table) {
    for (last_ = 0; last_ < gathered_.size(); ++last_)
        if (gathered_[last_].table == &table) return gathered_[last_];
    return gathered_.emplace_back(Gathered{&table, {}});
}

void ChangeReport::changeEnded() {
    if (held_ > 0) return;
    if (!journal_ || !(journal_->inStep() || journal_->paused() || journal_->replaying()))
        tell(false);
}

// A table operation's own step ends before the operation does, which then tells.
void ChangeReport::stepDone(bool replayed) {
    if (held_ == 0) tell(replayed);
}

void ChangeReport::tell(bool replayed) {
    if (!listener_ || gathered_.empty()) return;
    // Taken first: the listener may change the rows, which is a change of its own.
    const std::vector<Gathered> gathered = std::exchange(gathered_, {});
    StoreChanges changes{replayed, {}};
    for (const Gathered& table : gathered) {
        TableChanges folded = Folded(table);
        if (folded != TableChanges{}) changes.tables.emplace_back(table.table, std::move(folded));
    }
    if (!changes.tables.empty()) listener_->storeChanged(changes);
}

// Each row's changes in the order they came make one: it came, went, or was there before and
// after with the fields that changed (all of them when it went and came back).
TableChanges ChangeReport::Folded(const Gathered& gathered) {
    const std::vector<Event>& events = gathered.events;
    TableChanges folded;
    folded.moved = gathered.moved;
    folded.emptied = gathered.emptied;
    if (gathered.emptied) {
        folded.inserted = gathered.table->codesInOrder();
        return folded;
    }
    const auto fold = [&](std::int32_t code, Fate first, Fate last, FieldSet fields) {
        const bool before = first != Fate::Came, after = last != Fate::Went;
        if (before && after)
            folded.edited.emplace_back(code, fields);
        else if (after)
            folded.inserted.push_back(code);
        else if (before)
            folded.removed.push_back(code);
    };
    // A load brings each row once, in the order of its `Code`: nothing to gather by row.
    if (std::adjacent_find(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.code >= b.code;
        }) == events.end()) {
        for (const Event& event : events) fold(event.code, event.fate, event.fate, event.fields);
        return folded;
    }
    std::vector<std::size_t> order(events.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return events[a].code < events[b].code; });
    std::vector<std::pair<std::size_t, std::int32_t>> came;  // first change, Code
    for (std::size_t start = 0, end = 0; start < order.size(); start = end) {
        const std::int32_t code = events[order[start]].code;
        FieldSet fields;
        bool replaced = false;
        for (end = start; end < order.size() && events[order[end]].code == code; ++end) {
            const Event& event = events[order[end]];
            if (event.fate == Fate::Edited)
                fields |= event.fields;
            else
                replaced = true;
        }
        const Fate first = events[order[start]].fate, last = events[order[end - 1]].fate;
        if (first == Fate::Came && last != Fate::Went)
            came.emplace_back(order[start], code);
        else
            fold(code, first, last, replaced ? FieldSet().set() : fields);
    }
    // New rows in the order they came.
    std::sort(came.begin(), came.end());
    for (const auto& [firstChange, code] : came) folded.inserted.push_back(code);
    return folded;
}

}  // namespace zalvon::channeldb
