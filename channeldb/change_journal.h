#pragma once

// The change journal: every stored change of the channel tables (insert, edit, delete, row
// move) and of the side tables, with what it was before and after, grouped into one step per
// user action, so that the action can be undone and redone exactly. The rules' cascades run
// through the table facility and land in the same step. Undo and redo put the images back
// without running a rule.
//
// Sorting and filtering are views, not data, and are not recorded. While paused (loading and
// saving a file) nothing is recorded; the writers' renumbering of `N` and `NameIndex` then
// stays what it is across later undo and redo, because an edit is undone and redone field by
// field, touching only the fields the action itself changed.
//
// The history is bounded: past its limits the oldest steps are dropped. The state they led
// away from can then no longer come back, so it is never taken for the current one.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "channeldb/journal_target.h"
#include "channeldb/marked_text.h"

namespace zalvon::channeldb {

// Small state beside the tables that a command may change (the settings file's favourite
// counters and group block): taken as bytes when a step begins and kept in the step only
// when it changed.
struct JournalParticipant {
    virtual ~JournalParticipant() = default;
    virtual std::string snapshot() const = 0;
    virtual void restore(std::string_view image) = 0;
    // Where the user stood rather than data: kept with every step that changed anything else,
    // and never a step of its own.
    virtual bool describesPlace() const { return false; }
};

// Told when the changes of a step are complete: the outermost step ends, the outermost pause
// ends (a load, a save), or an undo or a redo is done.
struct StepWatcher {
    virtual ~StepWatcher() = default;
    virtual void stepDone(bool replayed) = 0;
    virtual void journalGone() = 0;
};

// How much history a journal holds, whichever limit comes first.
struct HistoryLimits {
    std::size_t steps = 1000;
    std::size_t bytes = std::size_t{256} << 20;
};

class ChangeJournal {
public:
    explicit ChangeJournal(HistoryLimits limits = {});
    ~ChangeJournal();
    ChangeJournal(const ChangeJournal&) = delete;
    ChangeJournal& operator=(const ChangeJournal&) = delete;

    // Every stored change between beginStep and the matching endStep is one step named `name`
    // ("Delete satellite"). Steps nest: inner ones join the outermost. A step that changed
    // nothing is not kept. Keeping a new step clears the redo list. A change made outside any
    // step is a step of its own, named after what the table did ("Edit", "Delete", "Move").
    void beginStep(MarkedText name);
    void endStep();
    bool inStep() const { return depth_ > 0; }

    bool canUndo() const;
    bool canRedo() const;
    // The names in the core's English, empty when there is nothing to undo or redo; the steps
    // themselves for the window to translate.
    std::string undoName() const;
    std::string redoName() const;
    MarkedText undoStep() const;
    MarkedText redoStep() const;

    // Restore exactly, without running rules; a pending row of any table is posted first. A
    // failure inside rolls the step back, keeps it where it was and throws TableError.
    void undo();
    void redo();

    void clear();  // Open clears the history; Save does not

    // Nestable; load and save run paused.
    void pause();
    void resume();
    bool paused() const { return pauseDepth_ > 0; }

    // Identifies the data state: equal after undoing back to a state (the modified marker).
    std::uint64_t stateId() const;

    void addParticipant(JournalParticipant& participant);
    void removeParticipant(JournalParticipant& participant);
    void addStepWatcher(StepWatcher& watcher);
    void removeStepWatcher(StepWatcher& watcher);

    // The bytes the history holds, and those of the step that undo would take back.
    std::size_t heldBytes() const;
    std::size_t undoStepBytes() const;

    // For the table facility and the side tables.
    bool recording() const { return pauseDepth_ == 0 && !replaying_; }
    bool replaying() const { return replaying_; }
    void attach(JournalTarget& target);
    void detach(JournalTarget& target);
    // Keeps one change of `target`; `data` holds whatever the target needs to replay it.
    void record(JournalTarget& target, std::uint32_t kind, std::uint32_t row, std::uint32_t anchor,
                const std::byte* data, std::size_t size, TextMark autoStepName);
    // A change to the rows' identity that was not recorded (rows added, removed or moved
    // while paused, a table emptied): the history no longer fits the tables and is dropped.
    void unrecordedChange();

private:
    struct Step;
    struct TargetState {
        JournalTarget* target;
        JournalTarget::Position position;
    };
    struct ParticipantImage {
        JournalParticipant* participant;
        std::string before;
        std::string after;
    };

    void openStep(MarkedText name);
    void closeStep();
    std::vector<TargetState> positions() const;
    void replayLast(std::deque<Step>& from, std::deque<Step>& to, bool undoing);
    void dropOldestBeyondLimits();
    void replay(Step& step, bool undoing);
    void replayRecords(Step& step, bool undoing, std::size_t& done);
    void restoreOutside(const Step& step, bool undoing);
    void tellStepDone(bool replayed);

    std::vector<JournalTarget*> targets_;
    std::vector<JournalParticipant*> participants_;
    std::vector<StepWatcher*> watchers_;
    HistoryLimits limits_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::unique_ptr<Step> open_;  // the step being recorded
    int depth_ = 0;
    int pauseDepth_ = 0;
    bool replaying_ = false;
    bool autoStep_ = false;
    std::uint64_t nextId_ = 1;
    std::uint64_t baseId_ = 0;
};

// One step for the life of the object. A null journal records nothing.
class JournalStep {
public:
    JournalStep(ChangeJournal& journal, MarkedText name) : JournalStep(&journal, std::move(name)) {}
    JournalStep(ChangeJournal* journal, MarkedText name) : journal_(journal) {
        if (journal_) journal_->beginStep(std::move(name));
    }
    // The name is made only when a step begins: a table change outside any step, as every row
    // of a load is, makes none.
    JournalStep(ChangeJournal* journal, TextMark name) : journal_(journal) {
        if (journal_) journal_->beginStep(MarkedText(name));
    }
    ~JournalStep() {
        if (journal_) journal_->endStep();
    }
    JournalStep(const JournalStep&) = delete;
    JournalStep& operator=(const JournalStep&) = delete;

private:
    ChangeJournal* journal_;
};

// Nothing recorded for the life of the object. A null journal does nothing.
class JournalPause {
public:
    explicit JournalPause(ChangeJournal& journal) : JournalPause(&journal) {}
    explicit JournalPause(ChangeJournal* journal) : journal_(journal) {
        if (journal_) journal_->pause();
    }
    ~JournalPause() {
        if (journal_) journal_->resume();
    }
    JournalPause(const JournalPause&) = delete;
    JournalPause& operator=(const JournalPause&) = delete;

private:
    ChangeJournal* journal_;
};

}  // namespace zalvon::channeldb
