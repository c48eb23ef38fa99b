// Values a save would cut or change, or the receiver would show otherwise, are refused when
// they are entered, so that nothing is mangled later without a word.

#include <ostream>

#include "editor/command_refused.h"
#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

using channeldb::FieldValue;
using channeldb::TDM_7xx;

// One value tried in one field of the current row, with the exact text of the refusal expected.
struct ValueCase {
    const char* name;
    // A pointer to member lets the constant list of cases name a table before any database exists;
    // the test joins it to its own `db`.
    channeldb::Table TDM_7xx::*table;
    channeldb::FieldIndex field;
    FieldValue value;
    const char* refusal;  // nullptr: stored
    // Given to the service before the value is tried. It matters for the length of a name: 32
    // characters fit with 0, but with 5 only 31 do. Being last with a default, it is left out of
    // the other cases.
    std::int32_t codePage = 0;
};

std::ostream& operator<<(std::ostream& out, const ValueCase& c) { return out << c.name; }

class StorableValues : public EditorTest, public ::testing::WithParamInterface<ValueCase> {
protected:
    // Makes one row in each of the four tables the cases use, so that there is a current row to
    // set. The satellite and transponder come before the service because it needs their codes.
    void SetUp() override {
        addGroup("Kids");
        const auto sat = addSatellite("Astra");
        const auto tp = addTransponder(sat, 11000, "ASTRA");
        addService(sat, tp, 1, "One");
        db.ServiceTable.setInt(channeldb::SvcField::CodePage, GetParam().codePage);
        db.ServiceTable.post();
    }
};

TEST_P(StorableValues, AreStoredOrRefusedWithTheReason) {
    const ValueCase& c = GetParam();
    channeldb::Table& table = db.*c.table;
    // Value and undo name are taken before the attempt, to be compared after a refusal.
    const auto before = table.value(c.field);
    const std::string lastStep = document.undoName();
    if (c.refusal == nullptr) {
        // A refusal here would leave the test as an exception and so fail it.
        document.setField(table, c.field, c.value);
        EXPECT_EQ(table.value(c.field), c.value);
        return;
    }
    try {
        document.setField(table, c.field, c.value);
        // Reached only when nothing was thrown. It does not end the test, so the comparisons below
        // still run and show what was changed.
        ADD_FAILURE() << "stored";
    } catch (const CommandRefused& refused) {
        EXPECT_STREQ(refused.what(), c.refusal);
    }
    EXPECT_EQ(table.value(c.field), before);
    // A refused entry must leave no step behind, or the next undo would appear to do nothing.
    EXPECT_EQ(document.undoName(), lastStep);
}

// These two stand above the list of cases because objects of one file are initialized in the order
// they are defined, and the list is built from them.
const std::string k32(32, 'x');
const std::string k33(33, 'x');

// Texts are Windows-1251: "\xCF\xF0\xE8" is "При", "\xAF" is "Ї", "\xA8" is "Ё".
const ValueCase kValueCases[] = {
    {"ServiceNameOf32", &TDM_7xx::ServiceTable, channeldb::SvcField::Name, k32, nullptr},
    {"ServiceNameOf33", &TDM_7xx::ServiceTable, channeldb::SvcField::Name, k33,
     "Name: at most 32 characters"},
    {"ServiceNameOf32WithACodePage", &TDM_7xx::ServiceTable, channeldb::SvcField::Name, k32,
     "Name: at most 31 characters", 5},
    {"CyrillicAndUkrainianLetters", &TDM_7xx::ServiceTable, channeldb::SvcField::Name,
     std::string("\xCF\xF0\xE8 \xAF TV"), nullptr},
    {"LetterTheReceiverShowsOtherwise", &TDM_7xx::ServiceTable, channeldb::SvcField::Name,
     std::string("\xA8lka"), "Name: the receiver cannot show the character \"\xA8\""},
    {"SignAbove7F", &TDM_7xx::ServiceTable, channeldb::SvcField::Name, std::string("TV\xB9"),
     "Name: the receiver cannot show the character \"\xB9\""},
    {"SatelliteNameOf33", &TDM_7xx::SatelliteTable, channeldb::SatField::Name, k33,
     "Name: at most 32 characters"},
    {"TransponderNameOf33", &TDM_7xx::TrTable, channeldb::TpField::NetName, k33,
     "NetName: at most 32 characters"},
    {"GroupNameOf127", &TDM_7xx::GroupFavTable, channeldb::GroupField::Name, std::string(127, 'g'),
     nullptr},
    {"GroupNameOf128", &TDM_7xx::GroupFavTable, channeldb::GroupField::Name, std::string(128, 'g'),
     "Name: at most 127 characters"},
    {"SvcIdOf65535", &TDM_7xx::ServiceTable, channeldb::SvcField::SvcId, 65535, nullptr},
    {"SvcIdOf65536", &TDM_7xx::ServiceTable, channeldb::SvcField::SvcId, 65536,
     "SvcId: from 0 to 65535"},
    {"NegativeSvcId", &TDM_7xx::ServiceTable, channeldb::SvcField::SvcId, -1,
     "SvcId: from 0 to 65535"},
    {"AudioPidOf8191", &TDM_7xx::ServiceTable, channeldb::SvcField::AudioPid, 8191, nullptr},
    {"AudioPidOf8192", &TDM_7xx::ServiceTable, channeldb::SvcField::AudioPid, 8192,
     "AudioPid: from 0 to 8191"},
    {"TransponderFrequencyOf65536", &TDM_7xx::TrTable, channeldb::TpField::Freq, 65536,
     "Freq: from 0 to 65535"},
    // A whole 32-bit place keeps every value, the "unknown" system 0xCA000000 included.
    {"CaSystemWithTheHighBit", &TDM_7xx::ServiceTable, channeldb::SvcField::CaSystemId,
     static_cast<std::int32_t>(0xCA000000u), nullptr},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Fields, StorableValues, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zalvon::editor::testing
