/*
 * Keeps a bounded history of changes as steps on an undo and a redo stack, and replays them
 * against the attached targets. Nested beginStep and endStep calls share one open step; record
 * fills it with opaque change data, and the outermost endStep files it on the undo stack. undo and
 * redo run a step's records backwards or forwards, then move the step to the other stack. Steps
 * hold plain pointers to targets and participants, so removing either clears the history.
 */
#include "channeldb/change_journal.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "channeldb/at_scope_end.h"
#include "channeldb/table.h"

namespace zalvon::channeldb {
namespace {

// Why a replay failed: the table facility's own marked words, anything else as it stands.
MarkedText ReplayError(const std::exception& error) {
    if (const auto* table = dynamic_cast<const TableError*>(&error)) return table->why();
    return MarkedText::Plain(error.what());
}

}  // namespace

// One undoable unit. Each record points into the shared bytes by offset, while before and after
// hold the targets' positions at either end of the step.
struct ChangeJournal::Step {
    MarkedText name;
    std::uint64_t id = 0;
    std::vector<JournalRecord> records;
    std::vector<std::byte> bytes;
    std::vector<TargetState> before;
    std::vector<TargetState> after;
    std::vector<ParticipantImage> participants;

    // Counts capacity, not size, because capacity is what the step really occupies. The byte limit
    // is measured with this figure.
    std::size_t heldBytes() const {
        std::size_t held = sizeof(Step) + name.English().capacity() +
                           records.capacity() * sizeof(JournalRecord) + bytes.capacity() +
                           (before.capacity() + after.capacity()) * sizeof(TargetState);
        for (const ParticipantImage& image : participants)
            held += sizeof image + image.before.capacity() + image.after.capacity();
        return held;
    }
};

ChangeJournal::ChangeJournal(HistoryLimits limits) : limits_(limits) {}

// Targets and watchers keep their own reference to the journal, so they are told before it
// disappears.
ChangeJournal::~ChangeJournal() {
    for (JournalTarget* target : targets_) target->journalGone();
    for (StepWatcher* watcher : watchers_) watcher->journalGone();
}

void ChangeJournal::addStepWatcher(StepWatcher& watcher) {
    if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end())
        watchers_.push_back(&watcher);
}

void ChangeJournal::removeStepWatcher(StepWatcher& watcher) {
    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), &watcher), watchers_.end());
}

// Stays silent inside an open step, a pause or a replay, so watchers see only settled states. The
// outermost endStep or the last resume reports instead.
void ChangeJournal::tellStepDone(bool replayed) {
    if (depth_ > 0 || paused() || replaying_) return;
    const std::vector<StepWatcher*> watchers = watchers_;  // a watcher may go
    for (StepWatcher* watcher : watchers) watcher->stepDone(replayed);
}

void ChangeJournal::attach(JournalTarget& target) {
    if (std::find(targets_.begin(), targets_.end(), &target) == targets_.end())
        targets_.push_back(&target);
}

void ChangeJournal::detach(JournalTarget& target) {
    std::erase(targets_, &target);
    // The recorded steps still point to this target, so none of them may survive it.
    clear();
}

void ChangeJournal::addParticipant(JournalParticipant& participant) {
    if (std::find(participants_.begin(), participants_.end(), &participant) == participants_.end())
        participants_.push_back(&participant);
}

void ChangeJournal::removeParticipant(JournalParticipant& participant) {
    std::erase(participants_, &participant);
    clear();
}

std::vector<ChangeJournal::TargetState> ChangeJournal::positions() const {
    std::vector<TargetState> states;
    states.reserve(targets_.size());
    for (JournalTarget* target : targets_) states.push_back({target, target->position()});
    return states;
}

void ChangeJournal::openStep(MarkedText name) {
    open_ = std::make_unique<Step>();
    open_->name = std::move(name);
    open_->before = positions();
    open_->participants.reserve(participants_.size());
    for (JournalParticipant* participant : participants_)
        open_->participants.push_back({participant, participant->snapshot(), {}});
}

// Files the open step, or discards it when it has no records and no participant changed. A
// discarded step leaves the redo stack as it was.
void ChangeJournal::closeStep() {
    std::unique_ptr<Step> step = std::move(open_);
    bool changed = !step->records.empty();
    for (ParticipantImage& image : step->participants) {
        image.after = image.participant->snapshot();
        // A participant that describes a place does not make a step by itself, but its images are
        // kept even when equal, so that a replay can return to that place.
        if (!image.participant->describesPlace()) changed |= image.after != image.before;
    }
    if (!changed) return;
    std::erase_if(step->participants, [](const ParticipantImage& image) {
        return image.after == image.before && !image.participant->describesPlace();
    });
    step->after = positions();
    step->id = nextId_++;
    // Trimmed before the limits are checked, since spare capacity would count against the byte
    // limit.
    step->records.shrink_to_fit();
    step->bytes.shrink_to_fit();
    undo_.push_back(std::move(*step));
    // The undone steps started from a state that this new change has left behind, so they can no
    // longer be redone.
    redo_.clear();
    dropOldestBeyondLimits();
}

void ChangeJournal::dropOldestBeyondLimits() {
    std::size_t held = heldBytes();
    // With a limit of 100 bytes and steps of 60 and 50, the older one goes and 50 remain. A single
    // step above the limit is dropped too, which leaves nothing to undo.
    while (!undo_.empty() && (undo_.size() > limits_.steps || held > limits_.bytes)) {
        held -= undo_.front().heldBytes();
        // Undoing everything now ends in the state after the dropped step; the state before
        // it, a save point perhaps, is never reached again.
        baseId_ = undo_.front().id;
        undo_.pop_front();
    }
}

void ChangeJournal::beginStep(MarkedText name) {
    // The depth is counted even when nothing is recorded, so that every endStep still finds its
    // matching begin.
    if (depth_++ > 0 || !recording()) return;
    openStep(std::move(name));
}

void ChangeJournal::endStep() {
    if (depth_ == 0) return;
    if (--depth_ > 0) return;
    if (open_) closeStep();
    tellStepDone(false);
}

// Copies the change data into the open step, so the caller's buffer is not needed afterwards. The
// journal never interprets kind, row or anchor; they are handed back to the target on replay.
void ChangeJournal::record(JournalTarget& target, std::uint32_t kind, std::uint32_t row,
                           std::uint32_t anchor, const std::byte* data, std::size_t size,
                           TextMark autoStepName) {
    const bool ownStep = !open_;
    if (ownStep) openStep(MarkedText(autoStepName));
    Step& step = *open_;
    // An offset stays valid when the byte vector grows, where a pointer would not. Payloads of 12
    // and 8 bytes get offsets 0 and 12.
    const std::size_t offset = step.bytes.size();
    step.bytes.insert(step.bytes.end(), data, data + size);
    step.records.push_back({&target, kind, row, anchor, static_cast<std::uint32_t>(size), offset});
    // Outside any step the change stands alone; its cascade, if any, had no step to join.
    if (ownStep && depth_ == 0) closeStep();
}

void ChangeJournal::unrecordedChange() {
    if (!undo_.empty() || !redo_.empty()) clear();
}

bool ChangeJournal::canUndo() const { return !undo_.empty(); }
bool ChangeJournal::canRedo() const { return !redo_.empty(); }
std::string ChangeJournal::undoName() const { return undoStep().English(); }
std::string ChangeJournal::redoName() const { return redoStep().English(); }
MarkedText ChangeJournal::undoStep() const {
    return undo_.empty() ? MarkedText() : undo_.back().name;
}
MarkedText ChangeJournal::redoStep() const {
    return redo_.empty() ? MarkedText() : redo_.back().name;
}

// Names the current state by the last step applied: with steps 7 and 8 done it is 8, after one
// undo 7, and after a redo 8 again. Comparing ids thus shows whether a saved state has been
// reached again.
std::uint64_t ChangeJournal::stateId() const { return undo_.empty() ? baseId_ : undo_.back().id; }

void ChangeJournal::clear() {
    undo_.clear();
    redo_.clear();
    // A fresh id: the state after clearing is not any state seen before.
    baseId_ = nextId_++;
}

void ChangeJournal::pause() { ++pauseDepth_; }
// Pauses nest, and only the resume that ends the outermost one tells the watchers. A surplus
// resume does nothing.
void ChangeJournal::resume() {
    if (pauseDepth_ > 0 && --pauseDepth_ == 0) tellStepDone(false);
}

std::size_t ChangeJournal::heldBytes() const {
    std::size_t held = 0;
    for (const Step& step : undo_) held += step.heldBytes();
    for (const Step& step : redo_) held += step.heldBytes();
    return held;
}

std::size_t ChangeJournal::undoStepBytes() const {
    return undo_.empty() ? 0 : undo_.back().heldBytes();
}

void ChangeJournal::undo() { replayLast(undo_, redo_, true); }
void ChangeJournal::redo() { replayLast(redo_, undo_, false); }

// Does nothing while a step is open. The step reaches the other stack only after its replay has
// succeeded.
void ChangeJournal::replayLast(std::deque<Step>& from, std::deque<Step>& to, bool undoing) {
    if (depth_ > 0) return;
    // A row still being typed is a change of its own: the first to be undone, and the end of
    // what could be redone.
    for (JournalTarget* target : targets_) target->settle();
    // Tested after settling, because a settled row may have just added the step to undo or emptied
    // the redo stack.
    if (from.empty()) return;
    // Runs after a failed replay as well, once replaying_ is false again. It runs in a destructor,
    // so a watcher must not throw here.
    AtScopeEnd told([this] { tellStepDone(true); });
    Step step = std::move(from.back());
    from.pop_back();
    try {
        replay(step, undoing);
    } catch (...) {
        from.push_back(std::move(step));
        throw;
    }
    to.push_back(std::move(step));
}

// Undoing three records visits 2, 1, 0, because later changes may build on earlier ones. done
// grows only after a record succeeds, so after an exception it tells how many must be reversed.
void ChangeJournal::replayRecords(Step& step, bool undoing, std::size_t& done) {
    const std::size_t count = step.records.size();
    for (; done < count; ++done) {
        const JournalRecord& record = step.records[undoing ? count - 1 - done : done];
        record.target->replay(record, step.bytes.data() + record.offset, undoing);
    }
}

void ChangeJournal::restoreOutside(const Step& step, bool undoing) {
    for (const ParticipantImage& image : step.participants)
        image.participant->restore(undoing ? image.before : image.after);
}

// Checks the whole step, replays its records, sets the targets' positions and restores the
// participants last. If that fails part-way, the records already replayed are run in the opposite
// direction before the error is passed on.
void ChangeJournal::replay(Step& step, bool undoing) {
    replaying_ = true;
    AtScopeEnd replayed([this] { replaying_ = false; });
    // Every target's records, in replay order, are checked before anything changes.
    std::unordered_map<JournalTarget*, std::vector<const JournalRecord*>> byTarget;
    const std::size_t count = step.records.size();
    for (std::size_t i = 0; i < count; ++i) {
        const JournalRecord& record = step.records[undoing ? count - 1 - i : i];
        byTarget[record.target].push_back(&record);
    }
    for (const auto& [target, records] : byTarget)
        if (!target->canReplay(records, step.bytes.data(), undoing))
            throw TableError(MarkedText(
                undoing ? ZALVON_TR_NOOP("CoreText",
                                         "The change \"%1\" no longer fits the tables and cannot "
                                         "be undone")
                        : ZALVON_TR_NOOP("CoreText",
                                         "The change \"%1\" no longer fits the tables and cannot "
                                         "be redone"),
                {step.name}));

    const std::vector<TargetState>& restored = undoing ? step.before : step.after;
    const auto finish = [&](const std::vector<TargetState>& states) {
        for (const TargetState& state : states) state.target->replayEnd(state.position);
    };
    for (JournalTarget* target : targets_) target->replayBegin();
    std::size_t done = 0;
    try {
        replayRecords(step, undoing, done);
        finish(restored);
        // Participants come after the targets have ended their replay, so they are restored
        // against finished tables.
        restoreOutside(step, undoing);
    } catch (const std::exception& error) {
        // Back to where the step stood: the records already replayed, the other way round.
        const std::vector<TargetState>& original = undoing ? step.after : step.before;
        try {
            finish(original);
            for (JournalTarget* target : targets_) target->replayBegin();
            std::size_t undone = 0;
            const std::size_t replayed = done;
            Step partial;
            // The records keep their offsets into the full byte block, so all of it is copied even
            // for a partial list.
            partial.bytes = step.bytes;
            // With five records and two replayed, a failed undo has reversed records 4 and 3, so
            // the last two are taken and run forwards. A failed redo has applied 0 and 1, so the
            // first two are taken and run backwards.
            partial.records.assign(
                undoing ? step.records.end() - static_cast<long>(replayed) : step.records.begin(),
                undoing ? step.records.end() : step.records.begin() + static_cast<long>(replayed));
            replayRecords(partial, !undoing, undone);
            finish(original);
            restoreOutside(step, !undoing);
        } catch (...) {
            clear();
        }
        throw TableError(MarkedText(
            undoing ? ZALVON_TR_NOOP("CoreText", "The change \"%1\" could not be undone: %2")
                    : ZALVON_TR_NOOP("CoreText", "The change \"%1\" could not be redone: %2"),
            {step.name, ReplayError(error)}));
    }
}

}  // namespace zalvon::channeldb
