#pragma once

// The open and save sequences around CRir, shared by the window and rirtool.
// Both run with every view detached and re-attach the views at the end, also when the
// load or save ends part-way with an error (the error then goes on to the caller).

#include <string>

#include "channeldb/channel_tables.h"
#include "settingsfile/rir.h"

namespace zalvon::editor {

// ClearAllFilters, DetachAllViews, EmptyAllTables, Reset, LoadFile(path), AttachAllViews.
void LoadSequence(channeldb::TDM_7xx& db, settingsfile::CRir& rir, const std::string& path);

// ClearAllFilters, DetachAllViews, Reset, SaveFile(FileName), AttachAllViews. Returns
// SaveFile's result: kRirOk, or kRirNoMemory when nothing was written.
int SaveSequence(channeldb::TDM_7xx& db, settingsfile::CRir& rir);

}  // namespace zalvon::editor
