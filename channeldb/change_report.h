#pragma once

// Gathers what the tables' stored rows go through, change by change, and tells the one listener
// once the journal's step is done. Without a journal each table operation is told when it ends,
// its rules' cascade included. Nothing is gathered while no one listens.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "channeldb/change_journal.h"
#include "channeldb/store_changes.h"

namespace zalvon::channeldb {

class ChangeReport : public StepWatcher {
public:
    ChangeReport() = default;
    ~ChangeReport() override;
    ChangeReport(const ChangeReport&) = delete;
    ChangeReport& operator=(const ChangeReport&) = delete;

    void setListener(StoreListener* listener);
    void setJournal(ChangeJournal* journal);
    // Whether the rows of `table` are worth telling one by one: not while no one listens, and
    // not after the table was emptied in this step, when every row it holds came in the step
    // (a load) and the table is told whole.
    bool wantsRowsOf(const Table& table) const {
        if (!listener_) return false;
        if (last_ < gathered_.size() && gathered_[last_].table == &table)
            return !gathered_[last_].emptied;
        return std::none_of(gathered_.begin(), gathered_.end(), [&](const Gathered& gathered) {
            return gathered.table == &table && gathered.emptied;
        });
    }

    // From the tables, as each stored change is made or replayed.
    void inserted(const Table& table, std::int32_t code) { note(table, {code, Fate::Came, {}}); }
    void removed(const Table& table, std::int32_t code) { note(table, {code, Fate::Went, {}}); }
    void edited(const Table& table, std::int32_t code, FieldSet fields) {
        if (fields.any()) note(table, {code, Fate::Edited, fields});
    }
    void moved(const Table& table);
    void emptied(const Table& table);

    void stepDone(bool replayed) override;
    void journalGone() override { journal_ = nullptr; }

    // Held for the life of a table operation, so that the listener never hears a table
    // half-way through one. A null report does nothing.
    class Held {
    public:
        explicit Held(ChangeReport* report) : report_(report) {
            if (report_) ++report_->held_;
        }
        ~Held() {
            if (report_ && --report_->held_ == 0) report_->changeEnded();
        }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        ChangeReport* report_;
    };

private:
    enum class Fate : std::uint8_t { Came, Edited, Went };
    struct Event {
        std::int32_t code;
        Fate fate;
        FieldSet fields;
    };
    struct Gathered {
        const Table* table;
        std::vector<Event> events;
        bool moved = false;
        bool emptied = false;
    };

    void note(const Table& table, Event event) {
        if (!listener_) return;
        Gathered& gathered = gatheredOf(table);
        if (!gathered.emptied) gathered.events.push_back(event);
        if (held_ == 0) changeEnded();
    }
    // A load tells one table's rows one after another: the table last told comes first.
    Gathered& gatheredOf(const Table& table) {
        if (last_ < gathered_.size() && gathered_[last_].table == &table) return gathered_[last_];
        return findGathered(table);
    }
    Gathered& findGathered(const Table& table);
    // Tells the changes at once when no table operation, step, pause or replay holds them.
    void changeEnded();
    void tell(bool replayed);
    static TableChanges Folded(const Gathered& gathered);

    StoreListener* listener_ = nullptr;
    ChangeJournal* journal_ = nullptr;
    std::vector<Gathered> gathered_;
    std::size_t last_ = 0;  // where gatheredOf found a table last
    int held_ = 0;
};

}  // namespace zalvon::channeldb
