#pragma once

// What a field can hold so that a save writes it and the receiver shows it as typed. Texts
// hold only characters the receiver shows (printable ASCII and its Cyrillic letters) and fit
// the width the file keeps; numbers fit their bits of the record. Anything else would be cut
// or changed by the next save without a word.

#include <cstdint>
#include <optional>
#include <string>

#include "channeldb/channel_tables.h"
#include "channeldb/marked_text.h"

namespace zalvon::settingsfile {

// Why `value` cannot go into `field` of a row of `table` (a table of `db`), in Windows-1251;
// nothing when it can. `codePage` is the row's `CodePage`, which costs a service name one
// character.
// The characters a text field keeps in the file; 0 for a field that the file does not limit.
std::size_t StorableTextWidth(const channeldb::TDM_7xx& db, const channeldb::Table& table,
                              channeldb::FieldIndex field, std::int32_t codePage);

std::optional<channeldb::MarkedText> WhyNotStorable(const channeldb::TDM_7xx& db,
                                                    const channeldb::Table& table,
                                                    channeldb::FieldIndex field,
                                                    const channeldb::FieldValue& value,
                                                    std::int32_t codePage);

}  // namespace zalvon::settingsfile
